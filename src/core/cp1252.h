#pragma once
// Text in the binary files is Windows-1252; inside the program it is UTF-8.
#include <string>

namespace vantrel {

// Characters that Windows-1252 cannot hold become '?'.
std::string Utf8ToCp1252(const std::string& utf8);
// Undefined Windows-1252 bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the same code point.
std::string Cp1252ToUtf8(const std::string& bytes);

}  // namespace vantrel

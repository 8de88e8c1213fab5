#pragma once
// Where the library fixtures of the associations' tests lie.
#include <string>

namespace vantrel::test {

inline std::string Data(const std::string& name) { return std::string(VANTREL_TEST_DATA) + "/assoc/" + name; }

}  // namespace vantrel::test

#pragma once
// Number text of DXF output: the same whatever the machine's locale.
#include <string>

namespace vantrel {

// A 32-bit value in the general form with at most 7 significant digits ("4", "3.333333",
// "0.5", "-2", "2E+07", "1E-05"); a 64-bit value with at most 15. Always a point as the
// decimal separator, no trailing zeros, never "-0"; a value that is not finite gives "0".
// The Append forms add the text to `out`.
std::string DxfReal32(float x);
std::string DxfReal64(double x);
void AppendDxfReal32(std::string& out, float x);
void AppendDxfReal64(std::string& out, double x);

// An integer right-aligned in `width` characters ("     1", "  3020"); wider numbers are
// written whole.
void AppendDxfInt(std::string& out, long long n, int width = 6);

}  // namespace vantrel

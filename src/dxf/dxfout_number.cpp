// Number text of DXF output.
#include "dxf/dxfout_number.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace vantrel {

namespace {

// Writes x (already of the wanted width) in the general form with `digits` significant
// digits; the exponent letter is upper case and "-0" becomes "0".
template <typename T>
void AppendGeneral(std::string& out, T x, int digits) {
    if (!std::isfinite(x)) {
        out += '0';
        return;
    }
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, digits);
    std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
    if (text == "-0") text = "0";
    const std::size_t start = out.size();
    out.append(text);
    for (std::size_t i = start; i < out.size(); ++i)
        if (out[i] == 'e') out[i] = 'E';
}

}  // namespace

void AppendDxfReal32(std::string& out, float x) { AppendGeneral(out, x, 7); }
void AppendDxfReal64(std::string& out, double x) { AppendGeneral(out, x, 15); }

std::string DxfReal32(float x) {
    std::string s;
    AppendDxfReal32(s, x);
    return s;
}

std::string DxfReal64(double x) {
    std::string s;
    AppendDxfReal64(s, x);
    return s;
}

void AppendDxfInt(std::string& out, long long n, int width) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, n);
    const int len = static_cast<int>(r.ptr - buf);
    if (len < width) out.append(static_cast<std::size_t>(width - len), ' ');
    out.append(buf, static_cast<std::size_t>(len));
}

}  // namespace vantrel

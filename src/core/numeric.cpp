/*
 * Rounds doubles and converts them to and from the text the program shows and reads. Most
 * formatters go through RoundedDigits, which takes the number's 15-significant-digit decimal form
 * from to_chars and rounds that digit string half away from zero, so a value rounds as its shown
 * decimals do rather than as its binary value does. FormatPattern pads that string to a pattern's
 * integer width, FormatFixed builds such a pattern, and PlainNumberText and ThreeDecimalDegrees
 * trim FormatPattern's output. TrimmedFixedText, GeneralText and SingleSettingText call to_chars
 * directly. Formatters that print a fraction put DecimalSeparator(decimalMode) in place of the
 * point, and ParseNumber accepts either a point or a comma.
 */
#include "core/numeric.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace vantrel {

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Non-finite input gives 0. Results at
// or beyond ±9.2e18 saturate, and 9.2e18 is below 2^63, so the cast never leaves the int64 range.
std::int64_t RoundHalfEven(double x) {
    if (!std::isfinite(x)) return 0;
    double r = std::nearbyint(x);  // default rounding mode: to nearest, ties to even
    if (r >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    if (r <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(r);
}

std::optional<std::int16_t> RoundHalfEven16(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    double r = std::nearbyint(x);
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(r);
}

namespace {

// The exponent after the "e" at `e` of a to_chars scientific form ("e+05", "e-12").
int ExponentOf(const char* e, const char* end) {
    if (e >= end) return 0;
    // A '+' is skipped because from_chars refuses a leading plus sign. When no 'e' was found, e
    // equals end and the exponent is 0.
    const char* p = e + 1;
    if (p < end && *p == '+') ++p;
    int exp = 0;
    std::from_chars(p, end, exp);
    return exp;
}

void ApplySeparator(std::string& s, int decimalMode) {
    const char sep = DecimalSeparator(decimalMode);
    for (char& c : s)
        if (c == '.') c = sep;
}

// Decimal digits of |x| rounded half away from zero to `decimals` places, from the number's
// shortest faithful decimal form (15 significant digits, as the value is shown).
// Returns the digits without a point; `intDigits` receives how many belong before the point.
std::string RoundedDigits(double x, int decimals, int& intDigits) {
    char buf[64];
    // Precision 14 after the point gives 15 significant digits. Example: 0.125 to 2 places gives
    // mantissa "125000000000000" and exp -1, so digits become "0125…", the dropped digit is '5',
    // and "012" rounds up to "013", which reads as 0.13.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
    // buf: d.dddddddddddddde[+-]XX
    std::string mant;
    mant.push_back(buf[0]);
    const char* p = buf + 2;
    while (p < res.ptr && *p != 'e') mant.push_back(*p++);
    const int exp = ExponentOf(p, res.ptr);
    // Digits before the point: exp + 1 (may be <= 0).
    int before = exp + 1;
    std::string digits;
    if (before <= 0) {
        // One '0' is the integer digit and -before more zeros follow it. For 0.00123, exp is -3
        // and before is -2, so "000" + "123…" reads as 0.00123.
        digits = std::string(static_cast<size_t>(-before) + 1, '0') + mant;  // leading "0"
        before = 1;
    } else {
        digits = mant;
        if (static_cast<int>(digits.size()) < before) digits.append(before - digits.size(), '0');
    }
    int keep = before + decimals;
    if (static_cast<int>(digits.size()) < keep) digits.append(keep - digits.size(), '0');
    // Only the first dropped digit decides, which is exactly rounding half away from zero on the
    // decimal digits.
    bool up = static_cast<int>(digits.size()) > keep && digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0) {
            if (digits[i] == '9') {
                digits[i] = '0';
                --i;
            } else {
                ++digits[i];
                break;
            }
        }
        // The carry ran off the front. 9.995 to 2 places turns "999" into "000", a '1' is
        // prepended, and the result reads as 10.00.
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            ++before;
        }
    }
    // Strip redundant leading zeros of the integer part, keep at least one.
    while (before > 1 && digits[0] == '0') {
        digits.erase(digits.begin());
        --before;
    }
    intDigits = before;
    return digits;
}

}  // namespace

// The rounded digits are rebuilt as "int.frac" text and read back, so the result is the double
// nearest the rounded decimal.
double RoundDecimalsAwayFromZero(double x, int decimals) {
    if (!std::isfinite(x)) return x;
    int intDigits = 0;
    std::string d = RoundedDigits(x, decimals, intDigits);
    std::string s = x < 0 ? "-" : "";
    s.append(d, 0, static_cast<std::size_t>(intDigits));
    s += '.';
    s.append(d, static_cast<std::size_t>(intDigits));
    double r = 0;
    std::from_chars(s.data() + (s[0] == '-' ? 1 : 0), s.data() + s.size(), r);
    if (s[0] == '-') r = -r;
    // A negative zero becomes positive zero, so -0.004 rounded to 2 places returns +0.
    return r == 0 ? 0.0 : r;
}

// Only the pattern's length around the '.' matters: its characters before the point set the
// minimum integer width and those after set the decimal places. "0.000" means width 1 with 3
// places.
std::string FormatPattern(double x, const std::string& pattern, int decimalMode) {
    auto dot = pattern.find('.');
    int minInt = static_cast<int>(dot == std::string::npos ? pattern.size() : dot);
    int decimals = dot == std::string::npos ? 0 : static_cast<int>(pattern.size() - dot - 1);
    if (!std::isfinite(x)) x = 0;
    int intDigits = 0;
    std::string d = RoundedDigits(x, decimals, intDigits);
    std::string ip = d.substr(0, intDigits);
    std::string fp = d.substr(intDigits);
    if (static_cast<int>(ip.size()) < minInt) ip.insert(0, minInt - ip.size(), '0');
    // With no integer width (pattern ".00"), 0.5 prints as ".50".
    if (minInt == 0 && ip == "0") ip.clear();
    // A value that rounds to all zeros loses its minus sign, so -0.001 with "0.00" prints "0.00".
    bool zero = ip.find_first_not_of('0') == std::string::npos &&
                fp.find_first_not_of('0') == std::string::npos;
    std::string out = (x < 0 && !zero) ? "-" : "";
    out += ip;
    if (decimals > 0) {
        out.push_back(DecimalSeparator(decimalMode));
        out += fp;
    }
    return out;
}

std::string FormatFixed(double x, int decimals, int decimalMode) {
    std::string pattern = "0";
    if (decimals > 0) {
        pattern += '.';
        pattern.append(static_cast<std::size_t>(decimals), '0');
    }
    return FormatPattern(x, pattern, decimalMode);
}

// Unlike FormatFixed, to_chars rounds the binary value itself. A value too long for the buffer
// yields an empty string. Trailing zeros go only after a point, so "2.50" becomes "2.5" while
// "100" stays.
std::string TrimmedFixedText(double x, int decimals, int decimalMode) {
    char buf[512];
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
    std::string s(buf, res.ec == std::errc() ? res.ptr : buf);
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    ApplySeparator(s, decimalMode);
    return s;
}

// Uppercasing turns the exponent 'e' into 'E', and also turns "inf" and "nan" into uppercase.
std::string GeneralText(double x, int significant, int decimalMode) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, significant);
    std::string s(buf, res.ec == std::errc() ? res.ptr : buf);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    ApplySeparator(s, decimalMode);
    return s;
}

std::string SingleSettingText(float x, int decimalMode) {
    if (!std::isfinite(x)) return "0";
    if (x == 0) return "0";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    size_t epos = sci.find('e');
    std::string mant = sci.substr(0, epos);
    size_t significant = 0;
    for (char c : mant) significant += (c >= '0' && c <= '9');
    if (significant > 7) {
        // More than seven significant digits: round to seven.
        res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 6);
        sci.assign(buf, res.ptr);
        epos = sci.find('e');
        mant = sci.substr(0, epos);
    }
    const int exp = ExponentOf(sci.data() + epos, sci.data() + sci.size());
    bool negative = mant[0] == '-';
    std::string digits;
    for (char c : mant)
        if (c >= '0' && c <= '9') digits.push_back(c);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const char sep = DecimalSeparator(decimalMode);

    std::string out = negative ? "-" : "";
    if (exp < -4 || exp >= 7) {
        out += digits[0];
        if (digits.size() > 1) out += sep + digits.substr(1);
        int a = exp < 0 ? -exp : exp;
        out += exp < 0 ? "E-" : "E+";
        if (a < 10) out += '0';
        out += std::to_string(a);
    } else if (exp >= 0) {
        std::string ip = digits.substr(0, std::min<size_t>(digits.size(), exp + 1));
        while (static_cast<int>(ip.size()) < exp + 1) ip += '0';
        out += ip;
        if (static_cast<int>(digits.size()) > exp + 1) out += sep + digits.substr(exp + 1);
    } else {
        out += "0";
        out += sep;
        out += std::string(static_cast<size_t>(-exp - 1), '0') + digits;
    }
    return out;
}

// Negative decimals count as 0. Because it goes through FormatFixed, it rounds half away from zero
// on the shown digits, and then trims trailing zeros.
std::string PlainNumberText(double x, int decimals, int decimalMode) {
    if (decimals < 0) decimals = 0;
    std::string s = FormatFixed(x, decimals, decimalMode);
    const char sep = DecimalSeparator(decimalMode);
    if (s.find(sep) != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == sep) s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

// Trims blanks and tabs and reads a comma as a decimal point, so "1,5" gives 1.5 and "1,000" gives
// 1. Empty text, "+-5", "++5", trailing text such as "1.2.3" and overflow all give no value.
std::optional<double> ParseNumber(const std::string& text) {
    size_t b = text.find_first_not_of(" \t");
    if (b == std::string::npos) return std::nullopt;
    size_t e = text.find_last_not_of(" \t");
    std::string s = text.substr(b, e - b + 1);
    for (char& c : s)
        if (c == ',') c = '.';
    if (s.find_first_not_of("+-.0123456789eE") != std::string::npos) return std::nullopt;
    // from_chars reads the same whatever C locale the window toolkit has switched on.
    const char* first = s.data();
    const char* last = s.data() + s.size();
    if (*first == '+') {
        ++first;
        if (first == last || *first == '-' || *first == '+') return std::nullopt;
    }
    double r = 0;
    auto [ptr, ec] = std::from_chars(first, last, r);
    if (ec != std::errc() || ptr != last || !std::isfinite(r)) return std::nullopt;
    return r;
}

std::string ThreeDecimalDegrees(double degrees, int decimalMode) {
    std::string text = FormatPattern(degrees, "0.000", decimalMode);
    // A leading zero directly before the separator is dropped, so 0.5 gives ".500". A negative
    // value keeps it, as "-0.500".
    if (text.size() > 1 && text[0] == '0' && !(text[1] >= '0' && text[1] <= '9')) text.erase(0, 1);
    return text;
}

// Splits whole seconds into degrees, minutes and seconds: 3725 gives 1 degree, 2 minutes, 5
// seconds.
std::string DegreesMinutesSecondsText(std::int64_t seconds) {
    const std::int64_t d = seconds / 3600;
    const std::int64_t m = (seconds % 3600) / 60;
    const std::int64_t s = seconds % 60;
    return std::to_string(d) + kDegreeSign + " " + std::to_string(m) + "' " + std::to_string(s) + "\"";
}

// A comma goes before any digit that has a multiple of three digits after it, so 1234567 gives
// "1,234,567". The comma does not follow the decimal mode.
std::string GroupedCount(std::size_t n) {
    const std::string digits = std::to_string(n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

}  // namespace vantrel

#include "core/cp1252.h"

#include <algorithm>
#include <cstdint>

namespace vantrel {

namespace {

// Code points of bytes 0x80..0x9F.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::size_t kEscapeBytes = 7;  // "\U+XXXX"
constexpr char32_t kReplacement = 0xFFFD;

void PutUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F; }
bool IsSurrogate(char32_t c) { return c >= 0xD800 && c < 0xE000; }

// The Windows-1252 byte of a code point; -1 when the code page lacks it.
int ToByte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c) return 0x80 + i;
    return -1;
}

// The code point of a Windows-1252 byte (the bytes the code page leaves undefined as the same
// code points).
char32_t FromByte(unsigned char b) { return b < 0x80 ? char32_t{b} : b < 0xA0 ? kHigh[b - 0x80] : char32_t{b}; }

int HexValue(char h) {
    return h >= '0' && h <= '9' ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10 : h >= 'A' && h <= 'F' ? h - 'A' + 10 : -1;
}

// The code of the escape "\U+XXXX" at t[i] (either case of hexadecimal digit).
bool EscapeAt(std::string_view t, std::size_t i, char32_t& code) {
    if (i + kEscapeBytes > t.size() || t[i] != '\\' || t[i + 1] != 'U' || t[i + 2] != '+') return false;
    code = 0;
    for (std::size_t d = i + 3; d < i + kEscapeBytes; ++d) {
        const int v = HexValue(t[d]);
        if (v < 0) return false;
        code = code * 16 + static_cast<char32_t>(v);
    }
    return true;
}

// The character of the UTF-8 at s[i], i moved past it: a byte that begins no sound
// character is U+FFFD (one byte taken).
char32_t NextUtf8(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
        ++i;
        return b;
    }
    std::size_t n;
    char32_t c, least;
    if (b >= 0xC2 && b <= 0xDF) n = 2, c = b & 0x1F, least = 0x80;
    else if (b >= 0xE0 && b <= 0xEF) n = 3, c = b & 0x0F, least = 0x800;
    else if (b >= 0xF0 && b <= 0xF4) n = 4, c = b & 0x07, least = 0x10000;
    else {
        ++i;
        return kReplacement;
    }
    if (i + n > s.size()) {
        ++i;
        return kReplacement;
    }
    for (std::size_t k = 1; k < n; ++k) {
        const auto cb = static_cast<unsigned char>(s[i + k]);
        if ((cb & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        c = (c << 6) | (cb & 0x3F);
    }
    if (c < least || c > 0x10FFFF || IsSurrogate(c)) {
        ++i;
        return kReplacement;
    }
    i += n;
    return c;
}

// The bytes of the file form of character c (s[i] being its first byte when it is a
// backslash).
std::size_t FormBytes(std::string_view s, std::size_t i, char32_t c) {
    if (c == '\\') {
        char32_t ignored;
        return EscapeAt(s, i, ignored) ? kEscapeBytes : 1;
    }
    if (IsControl(c)) return kEscapeBytes;
    if (c >= 0x10000) return 2 * kEscapeBytes;
    return ToByte(c) < 0 ? kEscapeBytes : 1;
}

// Whether the escape at t[i], of code `high`, is the high half of a UTF-16 pair whose low half
// is the escape right after it; `low` is then that half's code.
bool PairAt(std::string_view t, std::size_t i, char32_t high, char32_t& low) {
    return high >= 0xD800 && high < 0xDC00 && EscapeAt(t, i + kEscapeBytes, low) && low >= 0xDC00 && low < 0xE000;
}

void PutEscape(std::string& out, char32_t code) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\U+";
    for (int shift = 12; shift >= 0; shift -= 4) out.push_back(kDigits[(code >> shift) & 0xF]);
}

// True when the text needs no more than a copy: printable ASCII without a backslash.
bool PlainAscii(std::string_view s) {
    for (char ch : s) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x20 || b >= 0x7F || b == '\\') return false;
    }
    return true;
}

}  // namespace

void AppendTextChar(std::string& out, char32_t c) {
    if (IsControl(c)) c = ' ';
    else if (IsSurrogate(c) || c > 0x10FFFF) c = kReplacement;
    PutUtf8(out, c);
}

bool TakeUnicodeEscape(std::string_view t, std::size_t& i, std::string& out) {
    char32_t c;
    if (!EscapeAt(t, i, c)) return false;
    char32_t low;
    if (PairAt(t, i, c, low)) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        i += kEscapeBytes;
    }
    i += kEscapeBytes;
    AppendTextChar(out, c);
    return true;
}

std::string Utf8ToCp1252(std::string_view s) {
    if (PlainAscii(s)) return std::string(s);
    std::string out;
    out.reserve(s.size() + 8);
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t at = i;
        const char32_t c = NextUtf8(s, i);
        const int b = ToByte(c);
        if (c == '\\') {
            char32_t ignored;
            if (EscapeAt(s, at, ignored)) PutEscape(out, c);
            else out.push_back('\\');
        } else if (IsControl(c)) {
            PutEscape(out, c);
        } else if (c >= 0x10000) {
            PutEscape(out, 0xD800 + ((c - 0x10000) >> 10));
            PutEscape(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
        } else if (b < 0) {
            PutEscape(out, c);
        } else {
            out.push_back(static_cast<char>(b));
        }
    }
    return out;
}

std::size_t Cp1252Bytes(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t at = i;
        n += FormBytes(s, at, NextUtf8(s, i));
    }
    return n;
}

std::size_t Utf8BytesWithin(std::string_view s, std::size_t fileBytes) {
    // No character takes more than seven bytes of the file form a byte of its UTF-8.
    if (s.size() <= fileBytes / kEscapeBytes) return s.size();
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t at = i;
        n += FormBytes(s, at, NextUtf8(s, i));
        if (n > fileBytes) return at;
    }
    return s.size();
}

std::size_t WholeEscapeBytes(std::string_view form, std::size_t n) {
    n = std::min(n, form.size());
    // An escape cut by the n-th byte began at most 13 bytes before it (the low half of a pair
    // being the last of 14 bytes).
    for (std::size_t p = n > 2 * kEscapeBytes - 1 ? n - (2 * kEscapeBytes - 1) : 0; p < n; ++p) {
        char32_t c, low;
        if (!EscapeAt(form, p, c)) continue;
        if (p + kEscapeBytes > n) return p;
        if (PairAt(form, p, c, low) && p + 2 * kEscapeBytes > n) return p;
    }
    return n;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    if (PlainAscii(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == '\\' && TakeUnicodeEscape(bytes, i, out)) continue;
        AppendTextChar(out, FromByte(b));
        ++i;
    }
    return out;
}

bool IsUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t at = i;
        NextUtf8(s, i);
        if (i - at == 1) return false;  // a byte that begins no sound character
    }
    return true;
}

std::string PlainText(std::string_view bytes) { return PlainText(bytes, IsUtf8(bytes)); }

std::string PlainText(std::string_view bytes, bool utf8) {
    bool plain = true;
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x20 || b >= 0x7F) plain = false;
    }
    if (plain) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    if (utf8) {
        for (std::size_t i = 0; i < bytes.size();) AppendTextChar(out, NextUtf8(bytes, i));
        return out;
    }
    for (unsigned char b : bytes) AppendTextChar(out, FromByte(b));
    return out;
}

std::string ReadUnicodeEscapes(std::string_view s) {
    if (PlainAscii(s)) return std::string(s);
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == '\\' && TakeUnicodeEscape(s, i, out)) continue;
        AppendTextChar(out, NextUtf8(s, i));
    }
    return out;
}

}  // namespace vantrel

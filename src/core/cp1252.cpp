#include "core/cp1252.h"

#include <algorithm>
#include <cstdint>

#include "core/utf8.h"

namespace vantrel {

namespace {

// Code points of bytes 0x80..0x9F.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::size_t kEscapeBytes = 7;  // "\U+XXXX"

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

// The bytes of the file form of character c (s[i] being its first byte when it is a
// backslash).
std::size_t FormBytes(std::string_view s, std::size_t i, char32_t c) {
    if (c == '\\') {
        char32_t ignored;
        return EscapeAt(s, i, ignored) ? kEscapeBytes : 1;
    }
    if (IsControlChar(c)) return kEscapeBytes;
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
    if (IsControlChar(c)) c = ' ';
    else if (IsSurrogate(c) || c > 0x10FFFF) c = kReplacementChar;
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
        const char32_t c = NextUtf8Char(s, i);
        const int b = ToByte(c);
        if (c == '\\') {
            char32_t ignored;
            if (EscapeAt(s, at, ignored)) PutEscape(out, c);
            else out.push_back('\\');
        } else if (IsControlChar(c)) {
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
        n += FormBytes(s, at, NextUtf8Char(s, i));
    }
    return n;
}

std::size_t Utf8BytesWithin(std::string_view s, std::size_t fileBytes) {
    // No character takes more than seven bytes of the file form a byte of its UTF-8.
    if (s.size() <= fileBytes / kEscapeBytes) return s.size();
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t at = i;
        n += FormBytes(s, at, NextUtf8Char(s, i));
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

bool CutToStoredText(std::string& utf8) {
    const std::size_t keep = Utf8BytesWithin(utf8, kMostTextChars);
    if (keep == utf8.size()) return false;
    utf8.resize(keep);
    return true;
}

bool KeepStoredText(const std::uint8_t* p, std::size_t n, std::size_t room, std::string& utf8) {
    const std::string_view form(reinterpret_cast<const char*>(p), n);
    if (n <= kShortTextChars) {
        utf8 = Cp1252ToUtf8(form);
        return false;
    }
    // Each stored byte gives at most three bytes of UTF-8 (an escape of seven bytes gives at
    // most four): at most `most` of the stored bytes can be kept, never part of an escape,
    // and they hold the first kShortTextChars characters whatever their form.
    const std::size_t most = std::max(room, kShortTextFormBytes);
    const std::size_t looked = n <= most ? n : WholeEscapeBytes(form, most);
    utf8 = Cp1252ToUtf8(form.substr(0, looked));
    if (utf8.size() <= room) return looked < n;
    // Cut at a character's first byte: the whole characters within `room` bytes, but never
    // fewer than the first kShortTextChars characters.
    utf8.resize(std::max(WholeUtf8Bytes(utf8.data(), std::min(room, utf8.size())),
                         Utf8CharsBytes(utf8, kShortTextChars)));
    return true;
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
        for (std::size_t i = 0; i < bytes.size();) AppendTextChar(out, NextUtf8Char(bytes, i));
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
        AppendTextChar(out, NextUtf8Char(s, i));
    }
    return out;
}

}  // namespace vantrel

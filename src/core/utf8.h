#pragma once
// Walks of UTF-8 text, the form of every text inside the program: its characters, cuts that
// fall between characters, the decoding of one character and the encoding of one. The file
// form of a text (Windows-1252 with escapes) is in core/cp1252.h.
#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel {

// What a byte or a code that is no sound character reads as.
constexpr char32_t kReplacementChar = 0xFFFD;

// Whether a byte of UTF-8 lies within a character (a continuation byte), not at its start.
constexpr bool IsUtf8Continuation(char b) { return (static_cast<unsigned char>(b) & 0xC0) == 0x80; }
// The characters of a UTF-8 text.
std::size_t Utf8Chars(std::string_view utf8);
// The UTF-16 units of a UTF-8 text (two for a character beyond U+FFFF): its length as the
// window's text boxes count it.
std::size_t Utf16Units(std::string_view utf8);
// The bytes of the first `chars` characters of a UTF-8 text (all its bytes when it has fewer).
std::size_t Utf8CharsBytes(std::string_view utf8, std::size_t chars);
// The bytes of the last `chars` characters of a UTF-8 text (all its bytes when it has fewer).
std::size_t Utf8LastCharsBytes(std::string_view utf8, std::size_t chars);
// How many of the first `n` bytes of UTF-8 at `bytes` hold whole characters: `n` less the
// bytes of a character that the n-th byte would cut (only the last three bytes are looked at).
std::size_t WholeUtf8Bytes(const char* bytes, std::size_t n);

// The character of the UTF-8 at s[i] (i < s.size()), i moved past it: a byte that begins no
// sound character (an overlong form, a half of a UTF-16 pair, a code beyond U+10FFFF, a lone
// or cut sequence) reads as kReplacementChar, one byte taken.
inline char32_t NextUtf8Char(std::string_view s, std::size_t& i);
// True when `s` is sound UTF-8: no overlong form, no half of a UTF-16 pair, nothing beyond
// U+10FFFF.
bool IsUtf8(std::string_view s);
// Appends the UTF-8 of code `c` (at most U+10FFFF).
void PutUtf8(std::string& out, char32_t c);

// A half of a UTF-16 pair, which is no character of its own.
constexpr bool IsSurrogate(char32_t c) { return c >= 0xD800 && c < 0xE000; }

inline char32_t NextUtf8Char(std::string_view s, std::size_t& i) {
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
        return kReplacementChar;
    }
    if (n > s.size() - i) {
        ++i;
        return kReplacementChar;
    }
    for (std::size_t k = 1; k < n; ++k) {
        const auto cb = static_cast<unsigned char>(s[i + k]);
        if ((cb & 0xC0) != 0x80) {
            ++i;
            return kReplacementChar;
        }
        c = (c << 6) | (cb & 0x3F);
    }
    if (c < least || c > 0x10FFFF || IsSurrogate(c)) {
        ++i;
        return kReplacementChar;
    }
    i += n;
    return c;
}

// A control character: U+0000 to U+001F and U+007F. No text the readers let in holds one.
constexpr bool IsControlChar(char32_t c) { return c < 0x20 || c == 0x7F; }

}  // namespace vantrel

/*
 * Counts and cuts UTF-8 text by telling lead bytes from continuation bytes, checks a whole text
 * through NextUtf8Char, and encodes single code points. The counters look only at whether a byte
 * is a continuation, so they count malformed input rather than refuse it; IsUtf8 is the one
 * routine here that judges soundness.
 */
#include "core/utf8.h"

namespace vantrel {

std::size_t Utf8Chars(std::string_view utf8) {
    std::size_t n = 0;
    for (char c : utf8) n += !IsUtf8Continuation(c);
    return n;
}

std::size_t Utf16Units(std::string_view utf8) {
    std::size_t n = 0;
    for (char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        // A lead byte of 0xF0 or more starts a character beyond U+FFFF, which takes two UTF-16
        // units: "a€😀" is 1+3+4 bytes, 3 characters and 4 units.
        if (!IsUtf8Continuation(ch)) n += c >= 0xF0 ? 2 : 1;
    }
    return n;
}

std::size_t Utf8CharsBytes(std::string_view utf8, std::size_t chars) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (IsUtf8Continuation(utf8[i])) continue;
        // The answer is the index of the lead byte of character number `chars`, counted from 0.
        // For "aé" and chars 1 that index is 1.
        if (count == chars) return i;
        ++count;
    }
    return utf8.size();
}

std::size_t Utf8LastCharsBytes(std::string_view utf8, std::size_t chars) {
    if (chars == 0) return 0;
    std::size_t count = 0;
    for (std::size_t i = utf8.size(); i > 0; --i) {
        if (IsUtf8Continuation(utf8[i - 1])) continue;
        // Lead bytes are counted from the end. For "aé" (61 C3 A9) and chars 1, the lead C3 is at
        // index 1, which gives 3 - 1 = 2 bytes.
        if (++count == chars) return utf8.size() - (i - 1);
    }
    return utf8.size();
}

std::size_t WholeUtf8Bytes(const char* bytes, std::size_t n) {
    for (std::size_t k = 1; k <= 3 && k <= n; ++k) {
        const auto c = static_cast<unsigned char>(bytes[n - k]);
        if (IsUtf8Continuation(bytes[n - k])) continue;
        const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        // The first lead byte met from the end decides the answer. When it wants more bytes than
        // remain, its character is cut off: for n 5 ending in E2 82, the lead at k 2 wants 3
        // bytes, so the answer is 3.
        return length > k ? n - k : n;
    }
    return n;
}

bool IsUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t at = i;
        NextUtf8Char(s, i);
        // Every sound non-ASCII character spans at least two bytes, so a step of one byte means
        // NextUtf8Char refused it.
        if (i - at == 1) return false;  // a byte that begins no sound character
    }
    return true;
}

void PutUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // For é (U+00E9) this gives 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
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

}  // namespace vantrel

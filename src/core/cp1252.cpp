#include "core/cp1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/utf8.h"

namespace vantrel {

namespace {

// The steps of the encoder and decoder that run for every character: inlined whatever the
// compiler's estimate of their size.
#define VANTREL_INLINE [[gnu::always_inline]] inline

// Code points of bytes 0x80..0x9F. The five bytes the code page leaves undefined read as the
// same code points, as they always have; those code points (like the rest of U+0080 to
// U+009F) are written as escapes, so that every byte a writer puts out is defined.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::size_t kEscapeBytes = 7;  // "\U+XXXX"

// The Windows-1252 bytes of the code points the code page has beyond ASCII, in two ranges:
// U+0080 to U+02FF and U+2000 to U+212F (0 where it has none).
constexpr char32_t kLowEnd = 0x300, kPunctBegin = 0x2000, kPunctEnd = 0x2130;
struct ByteTables {
    std::array<std::uint8_t, kLowEnd> low{};
    std::array<std::uint8_t, kPunctEnd - kPunctBegin> punct{};
};
constexpr ByteTables MakeByteTables() {
    ByteTables t;
    for (char32_t c = 0xA0; c <= 0xFF; ++c) t.low[c] = static_cast<std::uint8_t>(c);
    for (int i = 0; i < 32; ++i) {
        const char32_t c = kHigh[i];
        if (c < 0xA0) continue;  // an undefined byte: its code point is written as an escape
        if (c < kLowEnd) t.low[c] = static_cast<std::uint8_t>(0x80 + i);
        else t.punct[c - kPunctBegin] = static_cast<std::uint8_t>(0x80 + i);
    }
    return t;
}
constexpr ByteTables kBytes = MakeByteTables();

// The Windows-1252 byte of a code point beyond ASCII; 0 when it is written as an escape.
VANTREL_INLINE unsigned ByteOf(char32_t c) {
    if (c < kLowEnd) return kBytes.low[c];
    if (c - kPunctBegin < kPunctEnd - kPunctBegin) return kBytes.punct[c - kPunctBegin];
    return 0;
}

// The UTF-8 of the character each byte 0x80..0xFF reads as: its length and bytes.
struct Utf8OfByte {
    std::uint8_t n;
    char b[3];
};
constexpr std::array<Utf8OfByte, 128> MakeUtf8OfByte() {
    std::array<Utf8OfByte, 128> t{};
    for (unsigned b = 0x80; b <= 0xFF; ++b) {
        const char32_t c = b < 0xA0 ? kHigh[b - 0x80] : b;
        Utf8OfByte& u = t[b - 0x80];
        if (c < 0x800) {
            u.n = 2;
            u.b[0] = static_cast<char>(0xC0 | (c >> 6));
            u.b[1] = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            u.n = 3;
            u.b[0] = static_cast<char>(0xE0 | (c >> 12));
            u.b[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            u.b[2] = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return t;
}
constexpr std::array<Utf8OfByte, 128> kUtf8OfByte = MakeUtf8OfByte();

// Whether b is one of the five bytes the code page leaves undefined.
constexpr bool IsUndefinedByte(unsigned char b) { return b >= 0x80 && b < 0xA0 && kHigh[b - 0x80] < 0xA0; }

// The code point of a Windows-1252 byte (the bytes the code page leaves undefined as the same
// code points).
char32_t FromByte(unsigned char b) { return b < 0x80 ? char32_t{b} : b < 0xA0 ? kHigh[b - 0x80] : char32_t{b}; }

// The value of each byte as a hexadecimal digit (either case); kNoDigit when it is none.
constexpr std::uint16_t kNoDigit = 0x100;
constexpr std::array<std::uint16_t, 256> MakeHexValues() {
    std::array<std::uint16_t, 256> t{};
    for (auto& v : t) v = kNoDigit;
    for (int d = 0; d < 10; ++d) t['0' + d] = static_cast<std::uint16_t>(d);
    for (int d = 0; d < 6; ++d) t['a' + d] = t['A' + d] = static_cast<std::uint16_t>(10 + d);
    return t;
}
constexpr std::array<std::uint16_t, 256> kHexValue = MakeHexValues();

// The two upper-case hexadecimal digits of each byte, as the two bytes of a little-endian
// word (the first digit first).
constexpr std::array<std::uint16_t, 256> MakeHexDigits() {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::array<std::uint16_t, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[b] = static_cast<std::uint16_t>(static_cast<unsigned char>(kDigits[b >> 4]) |
                                          static_cast<unsigned char>(kDigits[b & 0xF]) << 8);
    return t;
}
constexpr std::array<std::uint16_t, 256> kHexDigits = MakeHexDigits();
// "\U+" as the first three bytes of a little-endian word.
constexpr std::uint64_t kEscapeHead = std::uint64_t{'\\'} | std::uint64_t{'U'} << 8 | std::uint64_t{'+'} << 16;

// Bytes that a text's file form and its UTF-8 hold alike, and that every reader takes as they
// stand: printable ASCII but the backslash.
constexpr bool IsPlainByte(unsigned char b) { return b >= 0x20 && b < 0x7F && b != '\\'; }

// Where the run of plain bytes that begins at s[i] ends: sixteen bytes looked at at once.
std::size_t PlainRunEnd(std::string_view s, std::size_t i) {
    using Bytes16 = unsigned char __attribute__((vector_size(16)));
    const char* const p = s.data();
    const std::size_t n = s.size();
    while (n - i >= 16) {
        Bytes16 v;
        std::memcpy(&v, p + i, 16);
        const auto odd = (v < 0x20) | (v >= 0x7F) | (v == '\\');
        std::uint64_t half[2];
        std::memcpy(half, &odd, 16);
        if ((half[0] | half[1]) == 0) {
            i += 16;
            continue;
        }
        return i + (half[0] != 0 ? static_cast<std::size_t>(__builtin_ctzll(half[0])) / 8
                                 : 8 + static_cast<std::size_t>(__builtin_ctzll(half[1])) / 8);
    }
    while (i < n && IsPlainByte(static_cast<unsigned char>(p[i]))) ++i;
    return i;
}

#if defined(__SSE2__)
// The bits of the bytes of a comparison's result (set where it holds), the first byte lowest.
inline unsigned Bits(__m128i m) { return static_cast<unsigned>(_mm_movemask_epi8(m)); }
inline __m128i Bytes16(unsigned char c) { return _mm_set1_epi8(static_cast<char>(c)); }
// Where the bytes of v lie within lo .. hi (all bits of those bytes set).
inline __m128i Within(__m128i v, unsigned char lo, unsigned char hi) {
    return _mm_cmpeq_epi8(_mm_min_epu8(_mm_max_epu8(v, Bytes16(lo)), Bytes16(hi)), v);
}
inline __m128i Is(__m128i v, unsigned char c) { return _mm_cmpeq_epi8(v, Bytes16(c)); }

// The first `n` bytes of sixteen set, for n = 0 .. 16.
struct Heads {
    alignas(16) unsigned char bytes[32];
    constexpr Heads() : bytes() {
        for (int k = 0; k < 16; ++k) bytes[k] = 0xFF;
    }
};
constexpr Heads kHeads;
inline __m128i Head(unsigned n) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(kHeads.bytes + 16 - n)); }

// Counts the file form of the characters that begin in the sixteen bytes at p (the start of a
// character) into n, as far as they are plain bytes or sound characters that are written as
// escapes whatever they are (see kEscapedLeads): the bytes taken, 0 when the first character
// is another.
std::size_t CountSixteen(const char* p, std::size_t& n) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i plain = _mm_andnot_si128(Is(v, '\\'), Within(v, 0x20, 0x7E));
    const unsigned plainBits = Bits(plain);
    if (plainBits == 0xFFFF) {
        n += 16;
        return 16;
    }
    const __m128i cont = _mm_cmpeq_epi8(_mm_and_si128(v, Bytes16(0xC0)), Bytes16(0x80));
    const __m128i two = _mm_andnot_si128(_mm_or_si128(_mm_or_si128(Is(v, 0xC5), Is(v, 0xC6)), Is(v, 0xCB)),
                                         Within(v, 0xC4, 0xDF));
    const __m128i three = _mm_andnot_si128(Is(v, 0xE2), Within(v, 0xE0, 0xEF));
    const __m128i four = Within(v, 0xF0, 0xF4);
    const unsigned twoBits = Bits(two), threeBits = Bits(three), fourBits = Bits(four);
    const unsigned twoUp = twoBits | threeBits | fourBits, threeUp = threeBits | fourBits;
    // Each continuation byte where a character's first byte calls for one, and only there.
    const unsigned called = (twoUp << 1 | threeUp << 2 | fourBits << 3) & 0xFFFF;
    const unsigned contBits = Bits(cont);
    unsigned other = (~(plainBits | contBits | twoUp) | (contBits ^ called)) & 0xFFFF;
    // The second bytes that make an overlong form, a half of a UTF-16 pair or a code beyond
    // U+10FFFF, after the first bytes that allow them.
    const __m128i edge = _mm_or_si128(_mm_or_si128(Is(v, 0xE0), Is(v, 0xED)), _mm_or_si128(Is(v, 0xF0), Is(v, 0xF4)));
    if (Bits(edge) != 0) {
        const __m128i next = _mm_srli_si128(v, 1);  // the byte after each
        const __m128i sound = _mm_or_si128(
            _mm_or_si128(_mm_and_si128(Is(v, 0xE0), Within(next, 0xA0, 0xBF)),
                         _mm_and_si128(Is(v, 0xED), Within(next, 0x80, 0x9F))),
            _mm_or_si128(_mm_and_si128(Is(v, 0xF0), Within(next, 0x90, 0xBF)),
                         _mm_and_si128(Is(v, 0xF4), Within(next, 0x80, 0x8F))));
        other |= Bits(_mm_andnot_si128(sound, edge));
    }
    const unsigned end = other ? static_cast<unsigned>(__builtin_ctz(other)) : 16;
    // A character that the end cuts is left to the next look.
    unsigned take = end;
    if (end >= 3 && (fourBits >> (end - 3) & 1)) take = end - 3;
    else if (end >= 2 && (threeUp >> (end - 2) & 1)) take = end - 2;
    else if (end >= 1 && (twoUp >> (end - 1) & 1)) take = end - 1;
    // The bytes of the file form of each character, at its first byte, summed.
    const __m128i form = _mm_and_si128(
        Head(take), _mm_or_si128(_mm_or_si128(_mm_and_si128(plain, Bytes16(1)),
                                              _mm_and_si128(_mm_or_si128(two, three), Bytes16(kEscapeBytes))),
                                 _mm_and_si128(four, Bytes16(2 * kEscapeBytes))));
    const __m128i sums = _mm_sad_epu8(form, _mm_setzero_si128());
    n += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) + static_cast<std::size_t>(_mm_extract_epi16(sums, 4));
    return take;
}
#endif

// The code of the escape "\U+XXXX" at t[i] (either case of hexadecimal digit).
VANTREL_INLINE bool EscapeAt(std::string_view t, std::size_t i, char32_t& code) {
    if (kEscapeBytes > t.size() - i) return false;
    std::uint32_t head;
    std::memcpy(&head, t.data() + i, 4);
    if ((head & 0xFFFFFF) != kEscapeHead) return false;
    const auto* d = reinterpret_cast<const unsigned char*>(t.data() + i + 3);
    const unsigned h0 = kHexValue[d[0]], h1 = kHexValue[d[1]], h2 = kHexValue[d[2]], h3 = kHexValue[d[3]];
    if ((h0 | h1 | h2 | h3) & kNoDigit) return false;
    code = static_cast<char32_t>(h0 << 12 | h1 << 8 | h2 << 4 | h3);
    return true;
}

// Whether the escape at t[i], of code `high`, is the high half of a UTF-16 pair whose low half
// is the escape right after it; `low` is then that half's code.
VANTREL_INLINE bool PairAt(std::string_view t, std::size_t i, char32_t high, char32_t& low) {
    return high >= 0xD800 && high < 0xDC00 && i + kEscapeBytes < t.size() && EscapeAt(t, i + kEscapeBytes, low) &&
           low >= 0xDC00 && low < 0xE000;
}

// Text put out a piece at a time: through a small buffer of the caller's, which goes into
// the string whenever it fills, so that no piece checks the string's room. The buffer lies
// outside the Put, so that the Put's own pointer can stay in a register.
class Put {
public:
    static constexpr std::size_t kRoom = 4096;
    using Buffer = char[kRoom];
    Put(std::string& out, Buffer& buf) : out_(&out), buf_(buf), w_(buf) {}
    ~Put() { Flush(); }
    Put(const Put&) = delete;
    Put& operator=(const Put&) = delete;

    VANTREL_INLINE void Bytes(const char* p, std::size_t n) {
        if (n == 1) return Byte(*p);  // the blank between words
        if (n > static_cast<std::size_t>(buf_ + kRoom - w_)) {
            Flush();
            if (n > kRoom) {
                out_->append(p, n);
                return;
            }
        }
        std::memcpy(w_, p, n);
        w_ += n;
    }
    VANTREL_INLINE void Byte(char b) {
        Ready();
        *w_++ = b;
    }
    // The escape of a code up to U+FFFF, put as one word of eight bytes of which seven count
    // (the buffer always has that room).
    VANTREL_INLINE void Escape(char32_t code) {
        Ready();
        const std::uint64_t word = kEscapeHead | std::uint64_t{kHexDigits[(code >> 8) & 0xFF]} << 24 |
                                   std::uint64_t{kHexDigits[code & 0xFF]} << 40;
        std::memcpy(w_, &word, 8);
        w_ += kEscapeBytes;
    }
    // The UTF-8 of a code up to U+10FFFF.
    VANTREL_INLINE void Utf8(char32_t c) {
        Ready();
        char* w = w_;
        if (c < 0x80) {
            w[0] = static_cast<char>(c);
            w_ = w + 1;
        } else if (c < 0x800) {
            w[0] = static_cast<char>(0xC0 | (c >> 6));
            w[1] = static_cast<char>(0x80 | (c & 0x3F));
            w_ = w + 2;
        } else if (c < 0x10000) {
            w[0] = static_cast<char>(0xE0 | (c >> 12));
            w[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            w[2] = static_cast<char>(0x80 | (c & 0x3F));
            w_ = w + 3;
        } else {
            w[0] = static_cast<char>(0xF0 | (c >> 18));
            w[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            w[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            w[3] = static_cast<char>(0x80 | (c & 0x3F));
            w_ = w + 4;
        }
    }
    // The UTF-8 of a code from U+0080 to U+FFFF, put as one word of four bytes of which two
    // or three count.
    VANTREL_INLINE void Utf8Of2Or3(char32_t c) {
        Ready();
        const std::uint32_t two = (0xC0 | c >> 6) | (0x80 | (c & 0x3F)) << 8;
        const std::uint32_t three = (0xE0 | c >> 12) | (0x80 | ((c >> 6) & 0x3F)) << 8 | (0x80 | (c & 0x3F)) << 16;
        const std::uint32_t word = c < 0x800 ? two : three;
        std::memcpy(w_, &word, 4);
        w_ += c < 0x800 ? 2 : 3;
    }
    // The character a reader takes in for code `c` (see AppendTextChar).
    VANTREL_INLINE void TextChar(char32_t c) {
        if (IsControlChar(c)) c = ' ';
        else if (IsSurrogate(c) || c > 0x10FFFF) c = kReplacementChar;
        Utf8(c);
    }
    // The character of Windows-1252 byte b.
    VANTREL_INLINE void FromCodePage(unsigned char b) {
        if (b < 0x80) return TextChar(b);
        const Utf8OfByte& u = kUtf8OfByte[b - 0x80];
        Ready();
        std::memcpy(w_, u.b, 3);
        w_ += u.n;
    }

private:
    // The most one piece but a run of bytes takes: a pair of escapes, and the eighth byte of
    // the word an escape is put as.
    static constexpr std::size_t kMostPiece = 2 * kEscapeBytes + 1;
    VANTREL_INLINE void Ready() {
        if (buf_ + kRoom - w_ < static_cast<std::ptrdiff_t>(kMostPiece)) Flush();
    }
    void Flush() {
        out_->append(buf_, static_cast<std::size_t>(w_ - buf_));
        w_ = buf_;
    }
    std::string* out_;
    char* buf_;
    char* w_;
};

// Counts what a Put would put out.
struct Count {
    std::size_t n = 0;
    void Bytes(const char*, std::size_t k) { n += k; }
    void Byte(char) { ++n; }
    void Escape(char32_t) { n += kEscapeBytes; }
};

// The first bytes of UTF-8 whose every character the code page lacks, so that each is
// written as an escape (two for a character beyond U+FFFF) whatever its other bytes: its
// length, and the range its second byte must lie in for the character to be sound (no
// overlong form, no half of a UTF-16 pair, nothing beyond U+10FFFF). A length of 0 marks the
// other bytes, whose characters are looked at one by one.
struct EscapedLead {
    std::uint8_t len = 0, lo = 0x80, hi = 0xBF;
};
constexpr std::array<EscapedLead, 256> MakeEscapedLeads() {
    std::array<EscapedLead, 256> t{};
    for (unsigned b = 0xC4; b <= 0xDF; ++b)
        if (b != 0xC5 && b != 0xC6 && b != 0xCB) t[b].len = 2;  // those hold letters of the code page
    for (unsigned b = 0xE0; b <= 0xEF; ++b)
        if (b != 0xE2) t[b].len = 3;  // U+2000 to U+2FFF holds its punctuation
    for (unsigned b = 0xF0; b <= 0xF4; ++b) t[b].len = 4;
    t[0xE0].lo = 0xA0;
    t[0xED].hi = 0x9F;
    t[0xF0].lo = 0x90;
    t[0xF4].hi = 0x8F;
    return t;
}
constexpr std::array<EscapedLead, 256> kEscapedLeads = MakeEscapedLeads();

// Puts out the escape (or pair of escapes) of the character at s[i] when its first byte is
// one of kEscapedLeads, it is sound and four bytes are left from it; i moved past it. False,
// with nothing done, otherwise.
template <class Out>
VANTREL_INLINE bool PutEscapedChar(std::string_view s, std::size_t& i, Out& out) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data() + i);
    const EscapedLead& lead = kEscapedLeads[p[0]];
    if (lead.len == 0 || s.size() - i < 4 || p[1] < lead.lo || p[1] > lead.hi) return false;
    if (lead.len == 2) {
        out.Escape((char32_t{p[0]} & 0x1F) << 6 | (p[1] & 0x3F));
        i += 2;
        return true;
    }
    if ((p[2] & 0xC0) != 0x80) return false;
    if (lead.len == 3) {
        out.Escape((char32_t{p[0]} & 0x0F) << 12 | (char32_t{p[1]} & 0x3F) << 6 | (p[2] & 0x3F));
        i += 3;
        return true;
    }
    if ((p[3] & 0xC0) != 0x80) return false;
    const char32_t c = (char32_t{p[0]} & 0x07) << 18 | (char32_t{p[1]} & 0x3F) << 12 | (char32_t{p[2]} & 0x3F) << 6 |
                       (p[3] & 0x3F);
    out.Escape(0xD800 + ((c - 0x10000) >> 10));
    out.Escape(0xDC00 + ((c - 0x10000) & 0x3FF));
    i += 4;
    return true;
}

// Puts out the file form of the character at s[i] (not a plain byte), i moved past it. The one
// rule of the file form: the writer and every count of it go through here.
template <class Out>
VANTREL_INLINE void PutFormOfChar(std::string_view s, std::size_t& i, Out& out) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
        char32_t ignored;
        if (b == '\\') {
            // A backslash that would begin an escape is written as one.
            if (EscapeAt(s, i, ignored)) out.Escape(b);
            else out.Byte('\\');
        } else if (IsControlChar(b)) {
            out.Escape(b);
        } else {
            out.Byte(static_cast<char>(b));
        }
        ++i;
        return;
    }
    // Two bytes (Latin, Greek, Cyrillic ...): sound when a continuation byte follows.
    if (b >= 0xC2 && b <= 0xDF && i + 1 < s.size() && IsUtf8Continuation(s[i + 1])) {
        const char32_t c = (char32_t{b} & 0x1F) << 6 | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
        i += 2;
        if (const unsigned byte = c < kLowEnd ? kBytes.low[c] : 0) out.Byte(static_cast<char>(byte));
        else out.Escape(c);
        return;
    }
    const char32_t c = NextUtf8Char(s, i);
    if (c >= 0x10000) {
        out.Escape(0xD800 + ((c - 0x10000) >> 10));
        out.Escape(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else if (const unsigned byte = ByteOf(c)) {
        out.Byte(static_cast<char>(byte));
    } else {
        out.Escape(c);
    }
}

// The end of the run of plain bytes at s[i], a plain byte: the next byte is looked at first,
// since in most texts that are not plain a run is a word's blank.
VANTREL_INLINE std::size_t RunFrom(std::string_view s, std::size_t i) {
    ++i;
    return i < s.size() && IsPlainByte(static_cast<unsigned char>(s[i])) ? PlainRunEnd(s, i) : i;
}

// Goes through a text: each run of plain bytes put out as it is, each other character handed
// to `other` (which moves i past it).
template <class Out, class Other>
VANTREL_INLINE void EachPiece(std::string_view s, Out& out, Other other) {
    for (std::size_t i = 0; i < s.size();) {
        if (IsPlainByte(static_cast<unsigned char>(s[i]))) {
            const std::size_t run = RunFrom(s, i);
            out.Bytes(s.data() + i, run - i);
            i = run;
        } else {
            other(i);
        }
    }
}

template <class Out>
void PutFileForm(std::string_view s, Out& out) {
    EachPiece(s, out, [&](std::size_t& i) __attribute__((always_inline)) {
        if (!PutEscapedChar(s, i, out)) PutFormOfChar(s, i, out);
    });
}

// The escape at t[i] (and the low half of a pair after it) as a reader takes it in; false when
// none begins there.
template <class Out>
VANTREL_INLINE bool TakeEscape(std::string_view t, std::size_t& i, Out& out) {
    char32_t c;
    if (!EscapeAt(t, i, c)) return false;
    char32_t low;
    if (PairAt(t, i, c, low)) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        i += kEscapeBytes;
    }
    i += kEscapeBytes;
    out.TextChar(c);
    return true;
}

#undef VANTREL_INLINE

}  // namespace

void AppendTextChar(std::string& out, char32_t c) {
    if (IsControlChar(c)) c = ' ';
    else if (IsSurrogate(c) || c > 0x10FFFF) c = kReplacementChar;
    PutUtf8(out, c);
}

bool TakeUnicodeEscape(std::string_view t, std::size_t& i, std::string& out) {
    Put::Buffer buf;
    Put put(out, buf);
    return TakeEscape(t, i, put);
}

namespace {

// A text written anew through a Put by `write`; a text of plain bytes alone is copied.
template <class Write>
std::string Rewritten(std::string_view s, std::size_t room, Write write) {
    std::string out;
    if (PlainRunEnd(s, 0) == s.size()) {
        out.assign(s);
        return out;
    }
    out.reserve(room);
    {
        Put::Buffer buf;
        Put put(out, buf);
        write(put);
    }
    return out;
}

}  // namespace

std::string Utf8ToCp1252(std::string_view s) {
    // Most texts that are not plain are of one script: room for the form of a Cyrillic text.
    return Rewritten(s, s.size() * 4, [&](Put& put) __attribute__((always_inline)) { PutFileForm(s, put); });
}

std::size_t Cp1252Bytes(std::string_view s) {
#if defined(__SSE2__)
    // Sixteen bytes at a time where they hold nothing but plain bytes and characters written
    // as escapes; one character at a time where they hold another.
    Count count;
    for (std::size_t i = 0; i < s.size();) {
        if (s.size() - i >= 16)
            if (const std::size_t took = CountSixteen(s.data() + i, count.n)) {
                i += took;
                continue;
            }
        if (IsPlainByte(static_cast<unsigned char>(s[i]))) {
            ++count.n;
            ++i;
        } else if (!PutEscapedChar(s, i, count)) {
            PutFormOfChar(s, i, count);
        }
    }
    return count.n;
#else
    Count count;
    PutFileForm(s, count);
    return count.n;
#endif
}

std::size_t Utf8BytesWithin(std::string_view s, std::size_t fileBytes) {
    // No character takes more than seven bytes of the file form a byte of its UTF-8.
    if (s.size() <= fileBytes / kEscapeBytes) return s.size();
    Count count;
    for (std::size_t i = 0; i < s.size();) {
        if (IsPlainByte(static_cast<unsigned char>(s[i]))) {
            const std::size_t run = RunFrom(s, i);
            if (count.n + (run - i) > fileBytes) return i + (fileBytes - count.n);
            count.n += run - i;
            i = run;
            continue;
        }
        const std::size_t at = i;
        if (!PutEscapedChar(s, i, count)) PutFormOfChar(s, i, count);
        if (count.n > fileBytes) return at;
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

std::string Cp1252ToUtf8(std::string_view bytes) {
    bool cut = false;
    return Cp1252ToUtf8(bytes, cut);
}

std::string Cp1252ToUtf8(std::string_view bytes, bool& cut) {
    // The bytes the code page leaves undefined, each read as a character stored in seven bytes.
    std::size_t undefined = 0;
    std::string text = Rewritten(bytes, bytes.size() + bytes.size() / 2, [&](Put& put) __attribute__((always_inline)) {
        EachPiece(bytes, put, [&](std::size_t& i) __attribute__((always_inline)) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            if (b == '\\') {
                // Most escapes are of a character of another script, neither a control character
                // nor a half of a pair.
                char32_t code;
                if (EscapeAt(bytes, i, code) && code >= 0x80 && !IsSurrogate(code)) {
                    put.Utf8Of2Or3(code);
                    i += kEscapeBytes;
                    return;
                }
                if (TakeEscape(bytes, i, put)) return;
            }
            undefined += IsUndefinedByte(b);
            put.FromCodePage(b);
            ++i;
        });
    });
    // Every other character's form takes, in all, no more bytes than those it was read from: an
    // escape read as a character of the code page takes fewer, and a backslash written as an
    // escape (as the characters after it would read as one) is followed by one of them read
    // from an escape of seven bytes and written in one.
    cut = bytes.size() + (kEscapeBytes - 1) * undefined > kMostTextChars && CutToStoredText(text);
    return text;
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
    return Rewritten(s, s.size(), [&](Put& put) __attribute__((always_inline)) {
        EachPiece(s, put, [&](std::size_t& i) __attribute__((always_inline)) {
            if (s[i] == '\\' && TakeEscape(s, i, put)) return;
            put.TextChar(NextUtf8Char(s, i));
        });
    });
}

}  // namespace vantrel

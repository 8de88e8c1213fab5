#pragma once
// Four slots at a time: the numbers of four consecutive slots of a column side by side in one
// of the processor's vector registers (GCC's and Clang's vector extensions), so that a pass
// over the table tests four slots with each instruction. The same operations on one number
// (Abs, Max, Select on float and bool) let one formula serve one slot and four, so that a
// search that tests four slots at once decides each of them exactly as it decides one.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vantrel::lanes {

constexpr int kWidth = 4;

// Four numbers, and four answers or codes: an answer is all ones (true) or zero in its lane.
using Floats = float __attribute__((vector_size(16)));
using Ints = std::int32_t __attribute__((vector_size(16)));

// The four slots from p on; the caller keeps p + 3 within the column.
inline Floats Load(const float* p) {
    Floats v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline Ints Load(const std::int16_t* p) {
    using Shorts = std::int16_t __attribute__((vector_size(8)));
    Shorts s;
    std::memcpy(&s, p, sizeof s);
    return __builtin_convertvector(s, Ints);
}

// x in every lane; x itself for one number.
template <class N>
constexpr N Splat(float x) {
    if constexpr (sizeof(N) == sizeof(float))
        return x;
    else
        return N{x, x, x, x};
}

inline Floats Abs(Floats x) { return reinterpret_cast<Floats>(reinterpret_cast<Ints>(x) & 0x7fffffff); }
inline float Abs(float x) { return std::fabs(x); }

// a where m holds, else b.
inline Floats Select(Ints m, Floats a, Floats b) {
    return reinterpret_cast<Floats>((m & reinterpret_cast<Ints>(a)) | (~m & reinterpret_cast<Ints>(b)));
}
inline float Select(bool m, float a, float b) { return m ? a : b; }

// std::max's rule in every lane: b where a < b, else a (a when either is not a number).
inline Floats Max(Floats a, Floats b) {
#if defined(__SSE2__)
    return _mm_max_ps(b, a);  // b where b > a, else a
#else
    return Select(a < b, b, a);
#endif
}
inline float Max(float a, float b) { return std::max(a, b); }

// Bit k set where lane k holds.
inline unsigned Bits(Ints m) {
#if defined(__SSE2__)
    return static_cast<unsigned>(_mm_movemask_ps(reinterpret_cast<__m128>(m)));
#else
    return (m[0] & 1u) | (m[1] & 2u) | (m[2] & 4u) | (m[3] & 8u);
#endif
}

}  // namespace vantrel::lanes

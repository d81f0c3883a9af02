#include "engine/render/PixelSpans.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::pixels {

namespace {

#if defined(__SSE2__)
// Four pixels, the same lanes in 16-bit halves; the sum saturates where Over clamps.
inline __m128i Over4(__m128i s, __m128i d) {
    const __m128i a = _mm_srli_epi32(s, 24);
    __m128i inv = _mm_sub_epi32(_mm_set1_epi32(255), a);
    inv = _mm_or_si128(inv, _mm_slli_epi32(inv, 16));
    const __m128i ones = _mm_set1_epi16(1);
    __m128i rb = _mm_mullo_epi16(_mm_and_si128(d, _mm_set1_epi32(0x00FF00FF)), inv);
    __m128i ag = _mm_mullo_epi16(_mm_srli_epi16(d, 8), inv);
    rb = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(rb, ones), _mm_srli_epi16(rb, 8)), 8);
    ag = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(ag, ones), _mm_srli_epi16(ag, 8)), 8);
    const __m128i o = _mm_adds_epu8(s, _mm_or_si128(rb, _mm_slli_epi16(ag, 8)));
    const __m128i keep = _mm_cmpeq_epi32(a, _mm_setzero_si128());
    return _mm_or_si128(_mm_and_si128(keep, d), _mm_andnot_si128(keep, o));
}
#endif

}  // namespace

void BlendSpan(uint8_t* d, const uint8_t* s, int n) {
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4, d += 16, s += 16) {
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), Over4(sv, dv));
    }
#endif
    for (; i < n; ++i, d += 4, s += 4) BlendPixel(d, s);
}

void BlendFill(uint8_t* d, const uint8_t* s, int n) {
    int i = 0;
#if defined(__SSE2__)
    uint32_t sw;
    std::memcpy(&sw, s, 4);
    const __m128i sv = _mm_set1_epi32(static_cast<int>(sw));
    for (; i + 4 <= n; i += 4, d += 16) {
        const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), Over4(sv, dv));
    }
#endif
    for (; i < n; ++i, d += 4) BlendPixel(d, s);
}

}  // namespace engine::pixels

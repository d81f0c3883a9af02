/*
 * Blends, resamples and reorders rows of RGBA8 pixels in steps of falling width: blends go eight
 * pixels at a time with AVX2, then four with SSE2, then singly, while the other rows start at the
 * SSE2 step. Each step carries on from the count `i` and the pointers the one before it left, so
 * their order matters. The wide forms must give the same bytes as the scalar ones, because a
 * pixel's place in the run decides which form it meets. The AVX2 blends are chosen at run time
 * through g_wide; the SSE2 code is fixed when the file is built.
 */
#include "engine/render/PixelSpans.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
// AVX2 is enabled function by function through the target attribute, so the file as a whole need
// not be built for it.
#define SPIDER_AVX2 1
#endif

namespace engine::pixels {

namespace {

#if defined(__SSE2__)
// Four pixels, the same lanes in 16-bit halves; the sum saturates where Over clamps.
inline __m128i Over4(__m128i s, __m128i d) {
    const __m128i a = _mm_srli_epi32(s, 24);
    __m128i inv = _mm_sub_epi32(_mm_set1_epi32(255), a);
    // 255 - alpha sits in the low half of each pixel; copying it to the high half lets one 16-bit
    // multiply scale two channels.
    inv = _mm_or_si128(inv, _mm_slli_epi32(inv, 16));
    const __m128i ones = _mm_set1_epi16(1);
    __m128i rb = _mm_mullo_epi16(_mm_and_si128(d, _mm_set1_epi32(0x00FF00FF)), inv);
    __m128i ag = _mm_mullo_epi16(_mm_srli_epi16(d, 8), inv);
    // Divides by 255, rounding down, as (x + 1 + (x >> 8)) >> 8. For d = 200 and inv = 127, x =
    // 25400 and (25400 + 1 + 99) >> 8 = 99. The largest x, 65025, grows to 65280, which still fits
    // an unsigned 16-bit lane.
    rb = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(rb, ones), _mm_srli_epi16(rb, 8)), 8);
    ag = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(ag, ones), _mm_srli_epi16(ag, 8)), 8);
    const __m128i o = _mm_adds_epu8(s, _mm_or_si128(rb, _mm_slli_epi16(ag, 8)));
    // A source of alpha 0 may still carry colour, which the sum would add; the mask puts the old
    // destination back, as BlendPixel's early return does. Alpha 255 needs no mask: inv is 0, so
    // the sum is the source itself.
    const __m128i keep = _mm_cmpeq_epi32(a, _mm_setzero_si128());
    return _mm_or_si128(_mm_and_si128(keep, d), _mm_andnot_si128(keep, o));
}
#endif

#if defined(SPIDER_AVX2)
// Over4 eight pixels at a time, on processors that have it (chosen when the program runs).
__attribute__((target("avx2"))) inline __m256i Over8(__m256i s, __m256i d) {
    // Keep the arithmetic in step with Over4: a change to one alone would make equal pixels of the
    // same run come out different.
    const __m256i a = _mm256_srli_epi32(s, 24);
    __m256i inv = _mm256_sub_epi32(_mm256_set1_epi32(255), a);
    inv = _mm256_or_si256(inv, _mm256_slli_epi32(inv, 16));
    const __m256i ones = _mm256_set1_epi16(1);
    __m256i rb = _mm256_mullo_epi16(_mm256_and_si256(d, _mm256_set1_epi32(0x00FF00FF)), inv);
    __m256i ag = _mm256_mullo_epi16(_mm256_srli_epi16(d, 8), inv);
    rb = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(rb, ones), _mm256_srli_epi16(rb, 8)), 8);
    ag = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(ag, ones), _mm256_srli_epi16(ag, 8)), 8);
    const __m256i o = _mm256_adds_epu8(s, _mm256_or_si256(rb, _mm256_slli_epi16(ag, 8)));
    const __m256i keep = _mm256_cmpeq_epi32(a, _mm256_setzero_si256());
    return _mm256_or_si256(_mm256_and_si256(keep, d), _mm256_andnot_si256(keep, o));
}

// The pixels of a run these blend, eight at a time; the rest is left to the narrower forms.
__attribute__((target("avx2"))) int BlendSpan8(uint8_t* d, const uint8_t* s, int n) {
    int i = 0;
    for (; i + 8 <= n; i += 8, d += 32, s += 32) {
        const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
        const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), Over8(sv, dv));
    }
    // The count done, a multiple of 8. The pointers were advanced only as local copies, so the
    // caller must move its own by this many pixels.
    return i;
}

__attribute__((target("avx2"))) int BlendFill8(uint8_t* d, uint32_t sw, int n) {
    int i = 0;
    // The one source pixel is repeated in all eight lanes, so only the destination is loaded in
    // the loop.
    const __m256i sv = _mm256_set1_epi32(static_cast<int>(sw));
    for (; i + 8 <= n; i += 8, d += 32) {
        const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), Over8(sv, dv));
    }
    return i;
}

// The comma expression fills in the processor's feature data before asking for AVX2, as this
// initializer runs during program start-up.
bool g_wide = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
#endif

}  // namespace

bool UseWideForms(bool on) {
#if defined(SPIDER_AVX2)
    const bool was = g_wide;
    // Asking for the wide forms on a processor without AVX2 leaves them off, since running them
    // there would be an illegal instruction.
    g_wide = on && __builtin_cpu_supports("avx2");
    return was;
#else
    (void)on;
    return false;
#endif
}

void BlendSpan(uint8_t* d, const uint8_t* s, int n) {
    int i = 0;
#if defined(SPIDER_AVX2)
    // A run of 13 pixels goes 8 here, 4 through Over4 and 1 through BlendPixel; a run under 8
    // skips the call.
    if (g_wide && n >= 8) {
        i = BlendSpan8(d, s, n);
        d += i * 4;
        s += i * 4;
    }
#endif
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
    // Copied rather than read through a cast pointer, as `s` need not be aligned to four bytes.
    std::memcpy(&sw, s, 4);
#if defined(SPIDER_AVX2)
    if (g_wide && n >= 8) {
        i = BlendFill8(d, sw, n);
        d += i * 4;
    }
#endif
    const __m128i sv = _mm_set1_epi32(static_cast<int>(sw));
    for (; i + 4 <= n; i += 4, d += 16) {
        const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), Over4(sv, dv));
    }
#endif
    for (; i < n; ++i, d += 4) BlendPixel(d, s);
}

void BilinearRow(const uint8_t* top, const uint8_t* bottom, const uint32_t* c0, const uint32_t* c1, const uint32_t* cx, uint32_t ay,
                 const uint32_t* k, uint8_t* out, int n) {
    // The two weights add up to 256, so `ay` must lie in 0..256; at 0 only the top row counts,
    // though both rows are still read.
    const uint32_t ny = 256 - ay;
    int i = 0;
#if defined(__SSE2__)
    // Two pixels at a time, a channel to a 16-bit lane: a row's mean across is at most 255 * 256,
    // the sum down is taken in 32 bits.
    const __m128i zero = _mm_setzero_si128();
    const __m128i vny = _mm_set1_epi16(static_cast<short>(ny)), vay = _mm_set1_epi16(static_cast<short>(ay));
    const __m128i vk = k ? _mm_setr_epi16(static_cast<short>(k[0]), static_cast<short>(k[1]), static_cast<short>(k[2]), static_cast<short>(k[3]),
                                          static_cast<short>(k[0]), static_cast<short>(k[1]), static_cast<short>(k[2]), static_cast<short>(k[3]))
                         : zero;
    // Widens two texels to 16-bit channels, the first in the low four lanes and the second in the
    // high four. The offsets are in bytes, and four bytes are read at each.
    auto texels = [&zero](const uint8_t* row, uint32_t a, uint32_t b) {
        uint32_t x, y;
        std::memcpy(&x, row + a, 4);
        std::memcpy(&y, row + b, 4);
        return _mm_unpacklo_epi8(_mm_setr_epi32(static_cast<int>(x), static_cast<int>(y), 0, 0), zero);
    };
    for (; i + 2 <= n; i += 2, out += 8) {
        const uint32_t a0 = c0[i], b0 = c0[i + 1], a1 = c1[i], b1 = c1[i + 1];
        const short ax = static_cast<short>(cx[i]), bx = static_cast<short>(cx[i + 1]);
        const __m128i wx = _mm_setr_epi16(ax, ax, ax, ax, bx, bx, bx, bx);
        const __m128i nx = _mm_sub_epi16(_mm_set1_epi16(256), wx);
        const __m128i up = _mm_add_epi16(_mm_mullo_epi16(texels(top, a0, b0), nx), _mm_mullo_epi16(texels(top, a1, b1), wx));
        const __m128i down = _mm_add_epi16(_mm_mullo_epi16(texels(bottom, a0, b0), nx), _mm_mullo_epi16(texels(bottom, a1, b1), wx));
        // The low and high halves of each 16 by 16 bit product are taken apart here and
        // interleaved below into whole 32-bit products, which a 16-bit lane could not hold.
        const __m128i upLo = _mm_mullo_epi16(up, vny), upHi = _mm_mulhi_epu16(up, vny);
        const __m128i downLo = _mm_mullo_epi16(down, vay), downHi = _mm_mulhi_epu16(down, vay);
        const __m128i first = _mm_srli_epi32(_mm_add_epi32(_mm_unpacklo_epi16(upLo, upHi), _mm_unpacklo_epi16(downLo, downHi)), 16);
        const __m128i second = _mm_srli_epi32(_mm_add_epi32(_mm_unpackhi_epi16(upLo, upHi), _mm_unpackhi_epi16(downLo, downHi)), 16);
        __m128i t = _mm_packs_epi32(first, second);
        // t is at most 255 and k at most 256, so the product stays within 65280; the shift must be
        // the logical one, as the top bit can be set.
        if (k) t = _mm_srli_epi16(_mm_mullo_epi16(t, vk), 8);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(t, zero));
    }
#endif
    for (; i < n; ++i, out += 4) {
        const uint32_t i0 = c0[i], i1 = c1[i], ax = cx[i], nx = 256 - ax;
        for (int ch = 0; ch < 4; ++ch) {
            // With texels 100 and 200 in both rows, ax = 64 and ay = 128, each row gives 100 * 192
            // + 200 * 64 = 32000, and (32000 * 128 + 32000 * 128) >> 16 = 125.
            uint32_t t = ((top[i0 + ch] * nx + top[i1 + ch] * ax) * ny + (bottom[i0 + ch] * nx + bottom[i1 + ch] * ax) * ay) >> 16;
            if (k) t = (t * k[ch]) >> 8;
            out[ch] = static_cast<uint8_t>(t < 255 ? t : 255);
        }
    }
}

void SwapRedBlue(const uint8_t* src, uint8_t* dst, int n) {
    int i = 0;
#if defined(__SSE2__)
    // Green and alpha stay in place under `ga`; `low` picks out red and blue, which trade places
    // by shifts of 16 bits.
    const __m128i ga = _mm_set1_epi32(static_cast<int>(0xFF00FF00u)), low = _mm_set1_epi32(0xFF);
    auto swap = [&](const uint8_t* from) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const __m128i rb = _mm_or_si128(_mm_slli_epi32(_mm_and_si128(p, low), 16), _mm_and_si128(_mm_srli_epi32(p, 16), low));
        return _mm_or_si128(_mm_and_si128(p, ga), rb);
    };
    // Long rows go to the window's memory, which only the display reads next: stores that pass by
    // the cache spare reading each line of it first.
    if (n >= 256 && (reinterpret_cast<uintptr_t>(dst) & 3) == 0) {
        // Streaming stores fault unless the address is a multiple of 16. From a 4-byte aligned
        // start at most three single pixels get there; any other start would never reach it, hence
        // the test above.
        for (; i < n && (reinterpret_cast<uintptr_t>(dst) & 15) != 0; ++i, src += 4, dst += 4) {
            dst[0] = src[2];
            dst[1] = src[1];
            dst[2] = src[0];
            dst[3] = src[3];
        }
        for (; i + 4 <= n; i += 4, src += 16, dst += 16) _mm_stream_si128(reinterpret_cast<__m128i*>(dst), swap(src));
        // Streaming stores are weakly ordered; the fence makes them visible before any store that
        // follows.
        _mm_sfence();
    }
    // Takes short rows and those not aligned to four bytes; after the streaming loop fewer than
    // four pixels are left, so it does nothing.
    for (; i + 4 <= n; i += 4, src += 16, dst += 16) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), swap(src));
#endif
    for (; i < n; ++i, src += 4, dst += 4) {
        const uint8_t r = src[0], g = src[1], b = src[2], a = src[3];
        dst[0] = b;
        dst[1] = g;
        dst[2] = r;
        dst[3] = a;
    }
}

}  // namespace engine::pixels

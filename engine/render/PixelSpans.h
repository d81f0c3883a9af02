#pragma once
// Row work of the offscreen renderer on premultiplied RGBA8 pixels, several pixels at a time where
// the processor allows; each gives exactly what its one-pixel form gives.
#include <cstdint>
#include <cstring>

namespace engine::pixels {

// The four channels of a pixel at once, two to a word: each 16-bit lane holds at most 255 * 255
// before the division and 510 after the sum, so none spills.
inline uint32_t Over(uint32_t s, uint32_t d, uint32_t inv) {
    constexpr uint32_t kLanes = 0x00FF00FF, kOnes = 0x00010001, kOver = 0x01000100;
    uint32_t rb = (d & kLanes) * inv, ag = ((d >> 8) & kLanes) * inv;
    rb = ((rb + kOnes + ((rb >> 8) & kLanes)) >> 8) & kLanes;
    ag = ((ag + kOnes + ((ag >> 8) & kLanes)) >> 8) & kLanes;
    rb += s & kLanes;
    ag += (s >> 8) & kLanes;
    uint32_t o = rb & kOver;
    rb = (rb | (o - (o >> 8))) & kLanes;
    o = ag & kOver;
    ag = (ag | (o - (o >> 8))) & kLanes;
    return rb | (ag << 8);
}

// Premultiplied source over destination for one pixel: each channel min(255, s + d * (255 - a) / 255)
// with the division rounded as Div255 does; a source of alpha 0 leaves the destination as it was.
inline void BlendPixel(uint8_t* d, const uint8_t* s) {
    const uint32_t a = s[3];
    if (a == 0) return;
    if (a == 255) {
        std::memcpy(d, s, 4);
        return;
    }
    uint32_t sw, dw;
    std::memcpy(&sw, s, 4);
    std::memcpy(&dw, d, 4);
    dw = Over(sw, dw, 255 - a);
    std::memcpy(d, &dw, 4);
}
// BlendPixel over `n` pixels.
void BlendSpan(uint8_t* d, const uint8_t* s, int n);
// BlendPixel of the one pixel `s` over `n` pixels.
void BlendFill(uint8_t* d, const uint8_t* s, int n);

// Whether the blends may use the widest forms the processor has (it has them: on by itself); a
// test compares each form. Returns what was set before.
bool UseWideForms(bool on);

// One row of a picture sampled at another size: pixel i of `out` is the bilinear mean of the
// texels at byte offsets c0[i] and c1[i] of the rows `top` and `bottom`, weighted cx[i] (of 256)
// across and `ay` (of 256) down, each channel then times k (0..256) when k is given.
void BilinearRow(const uint8_t* top, const uint8_t* bottom, const uint32_t* c0, const uint32_t* c1, const uint32_t* cx, uint32_t ay,
                 const uint32_t* k, uint8_t* out, int n);

// `n` pixels of `src` (R, G, B, A bytes) to `dst` in B, G, R, A order: the window surfaces' own.
void SwapRedBlue(const uint8_t* src, uint8_t* dst, int n);

}  // namespace engine::pixels

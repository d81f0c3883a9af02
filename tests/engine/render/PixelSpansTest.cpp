// The renderer's row blends give, pixel for pixel, what its per-pixel path gives: every source
// alpha with every source and destination channel value, over runs of every length a fast form
// splits into blocks and a tail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/render/PixelSpans.h"

using namespace engine;

namespace {

uint32_t Div255(uint32_t v) { return (v + 1 + (v >> 8)) >> 8; }

// The per-pixel path: a clear source leaves the pixel, any other adds to what its alpha leaves.
void Expected(uint8_t* d, const uint8_t* s) {
    const uint32_t a = s[3];
    if (a == 0) return;
    for (int ch = 0; ch < 4; ++ch) d[ch] = static_cast<uint8_t>(std::min(255u, s[ch] + Div255(d[ch] * (255 - a))));
}

// Destination pixels whose four channels run through every value, each channel differently.
std::vector<uint8_t> Destination(int n) {
    std::vector<uint8_t> d(static_cast<size_t>(n) * 4);
    for (int i = 0; i < n; ++i) {
        const uint8_t v = static_cast<uint8_t>(i);
        d[i * 4] = v;
        d[i * 4 + 1] = static_cast<uint8_t>(255 - v);
        d[i * 4 + 2] = static_cast<uint8_t>(v * 7 + 3);
        d[i * 4 + 3] = static_cast<uint8_t>(v ^ 0x5A);
    }
    return d;
}

TEST(PixelSpansTest, EveryAlphaOverEveryDestinationBlendsAsOnePixelAtATime) {
    const std::vector<uint8_t> dest = Destination(256);
    std::vector<uint8_t> src(256 * 4), fast, want;
    int differ = 0;
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; ++c) {
            // Source channels above the alpha too: the blend never relies on them being premultiplied.
            const uint8_t pixel[4] = {static_cast<uint8_t>(c), static_cast<uint8_t>(255 - c), static_cast<uint8_t>(c / 2),
                                      static_cast<uint8_t>(a)};
            for (int i = 0; i < 256; ++i) std::copy(pixel, pixel + 4, &src[static_cast<size_t>(i) * 4]);
            want = dest;
            for (int i = 0; i < 256; ++i) Expected(&want[i * 4], pixel);
            fast = dest;
            pixels::BlendSpan(fast.data(), src.data(), 256);
            differ += fast != want;
            fast = dest;
            pixels::BlendFill(fast.data(), pixel, 256);
            differ += fast != want;
        }
    EXPECT_EQ(differ, 0);
}

// Runs of each length and start: blocks, the tail after them, and nothing past the run's end.
TEST(PixelSpansTest, RunsOfEveryLengthBlendOnlyTheirOwnPixels) {
    const std::vector<uint8_t> dest = Destination(64);
    std::vector<uint8_t> src(64 * 4);
    for (int i = 0; i < 64; ++i) {
        src[i * 4] = static_cast<uint8_t>(i * 3);
        src[i * 4 + 1] = static_cast<uint8_t>(i);
        src[i * 4 + 2] = static_cast<uint8_t>(200 - i);
        src[i * 4 + 3] = static_cast<uint8_t>(i % 5 == 0 ? 0 : i % 7 == 0 ? 255 : i * 4);
    }
    for (int start = 0; start < 8; ++start)
        for (int n = 0; start + n <= 64; ++n) {
            SCOPED_TRACE(testing::Message() << "start " << start << ", " << n << " pixels");
            std::vector<uint8_t> want = dest, span = dest, fill = dest, fillWant = dest;
            for (int i = start; i < start + n; ++i) {
                Expected(&want[i * 4], &src[i * 4]);
                Expected(&fillWant[i * 4], &src[start * 4]);
            }
            pixels::BlendSpan(&span[start * 4], &src[start * 4], n);
            pixels::BlendFill(&fill[start * 4], &src[start * 4], n);
            EXPECT_EQ(span, want);
            EXPECT_EQ(fill, fillWant);
        }
}

}  // namespace

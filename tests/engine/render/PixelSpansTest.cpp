// The renderer's row blends give, pixel for pixel, what its per-pixel path gives: every source
// alpha with every source and destination channel value, over runs of every length a fast form
// splits into blocks and a tail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "engine/render/PixelSpans.h"

#include <SDL.h>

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

// Each test runs with the widest forms the processor has and without them.
class PixelSpansTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { m_was = pixels::UseWideForms(GetParam()); }
    void TearDown() override { pixels::UseWideForms(m_was); }

private:
    bool m_was = false;
};

INSTANTIATE_TEST_SUITE_P(Forms, PixelSpansTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "Widest" : "Narrower"; });

TEST_P(PixelSpansTest, EveryAlphaOverEveryDestinationBlendsAsOnePixelAtATime) {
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
TEST_P(PixelSpansTest, RunsOfEveryLengthBlendOnlyTheirOwnPixels) {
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

// A row sampled at another size: each pixel the bilinear mean of its four texels, times the colour
// when one is given, for every weight down, weights across and texel places of every kind (the two
// texels apart, the same one at an edge), rows of every length.
TEST_P(PixelSpansTest, ASampledRowIsTheBilinearMeanOfEachPixelsFourTexels) {
    constexpr int kTexels = 37;
    std::vector<uint8_t> top(kTexels * 4), bottom(kTexels * 4);
    uint32_t seed = 12345;
    auto next = [&seed] { seed = seed * 1664525u + 1013904223u; return seed >> 8; };
    for (auto* row : {&top, &bottom})
        for (auto& v : *row) v = static_cast<uint8_t>(next() % 3 == 0 ? (next() % 2) * 255 : next() & 255);
    const uint32_t tints[][4] = {{256, 256, 256, 256}, {1, 1, 1, 1}, {200, 37, 256, 129}};
    int differ = 0;
    for (int n = 0; n <= 19; ++n)
        for (uint32_t ay = 0; ay < 256; ++ay)
            for (int tint = -1; tint < 3; ++tint) {
                std::vector<uint32_t> c0(static_cast<size_t>(n)), c1(static_cast<size_t>(n)), cx(static_cast<size_t>(n));
                for (int i = 0; i < n; ++i) {
                    const uint32_t at = next() % kTexels;
                    c0[i] = at * 4;
                    c1[i] = (next() % 4 == 0 ? at : std::min<uint32_t>(at + 1, kTexels - 1)) * 4;
                    cx[i] = i == 0 ? 0 : i == 1 ? 255 : next() & 255;
                }
                const uint32_t* k = tint < 0 ? nullptr : tints[tint];
                std::vector<uint8_t> out(static_cast<size_t>(n) * 4 + 8, 0xAB), want = out;
                for (int i = 0; i < n; ++i)
                    for (int ch = 0; ch < 4; ++ch) {
                        const uint32_t ax = cx[i], nx = 256 - ax, ny = 256 - ay;
                        uint32_t t = ((top[c0[i] + ch] * nx + top[c1[i] + ch] * ax) * ny + (bottom[c0[i] + ch] * nx + bottom[c1[i] + ch] * ax) * ay) >> 16;
                        if (k) t = (t * k[ch]) >> 8;
                        want[static_cast<size_t>(i) * 4 + ch] = static_cast<uint8_t>(std::min(255u, t));
                    }
                pixels::BilinearRow(top.data(), bottom.data(), c0.data(), c1.data(), cx.data(), ay, k, out.data(), n);
                differ += out != want;
            }
    EXPECT_EQ(differ, 0);
}

// Pictures go to the window's surface in its own byte order: for the two formats X gives, the swap
// writes what SDL's general conversion writes (the unused byte aside), and nothing past the run.
TEST(PixelSwapTest, TheSwapWritesWhatTheGeneralConversionWrites) {
    // Short rows, and long ones that take the stores past the cache, which start where the
    // destination is aligned to 16: every misalignment of it is tried.
    std::vector<int> lengths;
    for (int n = 0; n <= 22; ++n) lengths.push_back(n);
    for (int n = 256; n <= 263; ++n) lengths.push_back(n);
    std::vector<uint8_t> src(263 * 4 + 1);
    for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint8_t>(i * 37 + 11);
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888})
        for (int from = 0; from <= 1; ++from)  // (an odd start: unaligned loads)
            for (int to : {0, 4, 8, 12})
                for (int n : lengths) {
                    SCOPED_TRACE(testing::Message() << SDL_GetPixelFormatName(format) << " from " << from << " to " << to << " n " << n);
                    alignas(16) static uint8_t ours[16 + 264 * 4], sdl[16 + 264 * 4];
                    std::fill(std::begin(ours), std::end(ours), uint8_t{0xAB});
                    std::fill(std::begin(sdl), std::end(sdl), uint8_t{0xAB});
                    pixels::SwapRedBlue(src.data() + from, ours + to, n);
                    if (n > 0) {
                        ASSERT_EQ(SDL_ConvertPixels(n, 1, SDL_PIXELFORMAT_RGBA32, src.data() + from, n * 4, format, sdl + to, n * 4), 0);
                    }
                    for (size_t i = 0; i < sizeof ours; ++i) {
                        const bool inside = i >= static_cast<size_t>(to) && i < static_cast<size_t>(to + n * 4);
                        const bool unused = format == SDL_PIXELFORMAT_RGB888 && inside && (i - to) % 4 == 3;
                        if (!unused && ours[i] != sdl[i]) {
                            ADD_FAILURE() << "byte " << i << ": " << int{ours[i]} << " against " << int{sdl[i]};
                            break;
                        }
                    }
                }
}

}  // namespace

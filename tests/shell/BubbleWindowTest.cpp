// The text bubble in a real window, on an X server of the test's own: the dialog harness opens it,
// clicks skip its typing and switch it to its second text, then the window is dragged
// across the square to landscape and back in many steps, and the bubble and the game's tool bar stand
// where they stood before. The screenshots are kept in the test output. Skipped, saying why, where
// Xvfb, xdotool or ImageMagick's import cannot run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameWindow.h"

namespace {

struct Box {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    bool empty() const { return x1 < 0; }
    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Box& b) { return os << b.x0 << "," << b.y0 << " - " << b.x1 << "," << b.y1; }

class BubbleWindowTest : public test_support::GameWindowTest {
protected:
    BubbleWindowTest() : GameWindowTest("bubble_window_test_", "bubble_window_") { waitByClock = true; }
    static bool Near(engine::Color32 p, int r, int g, int b, int tolerance = 14) {
        return std::abs(p.r - r) < tolerance && std::abs(p.g - g) < tolerance && std::abs(p.b - b) < tolerance;
    }
    // The rectangle of the bubble's cream pixels (every other one each way), in window rows y0..y1.
    static Box Bubble(const engine::Texture2D& s, int y0 = 0, int y1 = -1) {
        Box b;
        if (y1 < 0) y1 = s.height();
        for (int y = y0; y < y1; y += 2)
            for (int x = 0; x < s.width(); x += 2)
                if (Near(s.GetPixel(x, y), 237, 232, 220, 6)) {  // the panel under its button's tint
                    b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y), b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
                }
        return b;
    }
    // Dark text pixels inside a box.
    static int Ink(const engine::Texture2D& s, const Box& b) {
        int n = 0;
        for (int y = b.y0; y <= b.y1; ++y)
            for (int x = b.x0; x <= b.x1; ++x) n += Near(s.GetPixel(x, y), 46, 51, 61, 40);
        return n;
    }
    // The "next" mark's green in the box's lower right quarter.
    static bool Arrow(const engine::Texture2D& s, const Box& b) {
        for (int y = (b.y0 + b.y1) / 2; y <= b.y1; ++y)
            for (int x = (b.x0 + 3 * b.x1) / 4; x <= b.x1; ++x)
                if (Near(s.GetPixel(x, y), 41, 148, 82, 30)) return true;
        return false;
    }
    // Drags the window's size from w0 x h0 through `steps` sizes to w1 x h1, a frame or two apart, as
    // a hand dragging its corner does.
    int Drag(int w0, int h0, int w1, int h1, int steps) {
        // From the screen's corner, so the landscape window lies wholly on it.
        std::vector<std::string> args = {"xdotool", "windowmove", id, "0", "0"};
        for (int i = 1; i <= steps; ++i)
            args.insert(args.end(), {"windowsize", id, std::to_string(w0 + (w1 - w0) * i / steps),
                                     std::to_string(h0 + (h1 - h0) * i / steps), "sleep", "0.04"});
        return RunTool(args);
    }
    // Across the square to 960 x 540, seen there, and back.
    void DragAcrossAndBack(const std::string& name) {
        ASSERT_EQ(Drag(kWidth, kHeight, 960, 540, 16), 0);
        // Drawn at that size: its far corner is no longer the blank of the grown window.
        EXPECT_TRUE(WaitFor(name, [](const engine::Texture2D& s) {
            return s.width() == 960 && s.height() == 540 && !Near(s.GetPixel(955, 535), 255, 255, 255, 4);
        }, kDeadline))
            << "the window never turned landscape";
        ASSERT_EQ(Drag(960, 540, kWidth, kHeight, 16), 0);
    }
    template <class F>
    std::shared_ptr<engine::Texture2D> WaitAtSize(const std::string& name, F seen) {
        return WaitForSettled(name, [&](const engine::Texture2D& s) { return s.width() == kWidth && s.height() == kHeight && seen(s); });
    }
};

TEST_F(BubbleWindowTest, ClicksTypeAndSwitchTheBubbleAndADragAcrossTheSquareLeavesItWhereItWas) {
    Launch({"--dialogs", "--open", "Bubble"});
    ASSERT_FALSE(FindGameWindow().empty()) << "the game opened no window";
    // The first text, at the top; a click shows all of it and the mark blinks.
    auto typing = WaitFor("top_text", [&](const engine::Texture2D& s) {
        const Box b = Bubble(s, 0, kHeight / 2);
        return !b.empty() && b.y1 < kHeight / 4 && Ink(s, b) > 20;
    }, kDeadline, 0.1);
    ASSERT_TRUE(typing) << "no bubble with text at the top";
    const Box top = Bubble(*typing, 0, kHeight / 2);
    const int cx = (top.x0 + top.x1) / 2, cy = (top.y0 + top.y1) / 2;
    // A loaded machine may have typed it all before the first screenshot.
    auto complete = typing;
    if (!Arrow(*typing, top)) {
        complete = TapUntil(cx, cy, "top_complete", [&](const engine::Texture2D& s) { return Arrow(s, top); }, 1);
        ASSERT_TRUE(complete) << "the click left the text unfinished";
    }
    // The next click goes on: the bubble folds and opens again with the second text, where it stood
    // (a reused bubble keeps the place it started at), and types it to its end.
    ASSERT_EQ(TapPixel(cx, cy), 0);
    auto second = WaitForSettled("second_text", [&](const engine::Texture2D& s) {
        return Bubble(s, 0, kHeight / 2) == top && Changed(*complete, s, top.y0, top.y1) > 100 && Arrow(s, top);
    }, kDeadline, 0, kHeight / 2);
    ASSERT_TRUE(second) << "no second text in the bubble";
    const Box before = Bubble(*second, 0, kHeight / 2);

    DragAcrossAndBack("bubble_landscape");
    auto after = WaitAtSize("after_drag", [&](const engine::Texture2D& s) { return Bubble(s, 0, kHeight / 2) == before; });
    EXPECT_TRUE(after) << "the bubble moved: it stood at " << before;
}

TEST_F(BubbleWindowTest, ADragAcrossTheSquareLeavesTheToolBarWhereItWas) {
    WritePastGuidesProfile();
    Launch();
    ASSERT_FALSE(FindGameWindow().empty()) << "the game opened no window";
    auto table = WaitForTable("table_before_drag");
    ASSERT_TRUE(table) << "no table";
    // The bar's band: the light icon pixels in the lowest fifth of the window.
    auto band = [](const engine::Texture2D& s) {
        Box b;
        for (int y = kHeight * 4 / 5; y < kHeight; y += 2)
            for (int x = 0; x < kWidth; x += 2)
                if (Near(s.GetPixel(x, y), 245, 245, 245, 12)) {
                    b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y), b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
                }
        return b;
    };
    const Box before = band(*table);
    ASSERT_FALSE(before.empty());
    DragAcrossAndBack("table_landscape");
    auto after = WaitAtSize("table_after_drag", [&](const engine::Texture2D& s) { return BarShown(s) && band(s) == before; });
    EXPECT_TRUE(after) << "the tool bar moved: its icons stood at " << before;
}

}  // namespace

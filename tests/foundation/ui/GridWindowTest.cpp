// A grid in the real window, on an X server of the test's own (Xvfb): the mouse wheel scrolls it
// through xdotool, then it jumps to an item; every frame each slot k shows item start + k. The
// screenshots are kept. Skipped, saying why, only where Xvfb or xdotool cannot run.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "support/OwnXServer.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"
#include "foundation/ui/GridFixture.h"

namespace {

using engine::Vector2;
using test_support::OwnXServer;
using test_support::RunProgram;

constexpr const char* kTitle = "grid window test";

class GridWindowTest : public gridtest::GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        if (RunProgram({"xdotool", "--version"}) != 0) GTEST_SKIP() << "xdotool is not installed; it drives the mouse";
        if (auto why = server.Start()) GTEST_SKIP() << *why;
        if (!window.Open(kTitle, 540, 960, false)) GTEST_SKIP() << "no window could be opened on the own X server";
        // The canvas follows the window: 540 x 960 pixels, canvas scale 0.5.
        canvas->UpdatePlacement();
    }
    void TearDown() override { GridTest::TearDown(); }

    // One frame in the window: events, the loop, drawing.
    void WindowFrame() {
        window.PumpEvents();
        Frame();
        engine::UISystem::S().Render(window, {0.12f, 0.14f, 0.18f, 1});
        window.Present();
        SDL_Delay(5);
    }
    void Screenshot(const std::string& name) {
        engine::UISystem::S().Render(window, {0.12f, 0.14f, 0.18f, 1});
        auto pixels = window.ReadPixels();
        window.Present();
        ASSERT_TRUE(pixels);
        EXPECT_TRUE(pixels->SavePNG(enginetest::TestOutputPath("grid_window_" + name + ".png")));
    }
    // The X id of our window, asked of xdotool while the window keeps running.
    std::string WindowId() {
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string out;
            if (RunProgram({"xdotool", "search", "--name", std::string("^") + kTitle + "$"}, &out) == 0 && !out.empty())
                return out.substr(0, out.find('\n'));
            WindowFrame();
        }
        return {};
    }

    OwnXServer server;  // outlives the window, which closes first
    engine::SdlWindow window;
};

TEST_F(GridWindowTest, TheWheelScrollsAndAJumpMovesWhileSlotsFollowTheStart) {
    gridtest::GridSpec spec;
    spec.window = {800, 1400};
    spec.item = {200, 160};
    spec.spacing = {20, 20};
    spec.padding = {0, 0};
    spec.needMask = true;
    auto* grid = MakeGrid(spec);
    grid->SetDataCount(300);
    for (int f = 0; f < 5; ++f) WindowFrame();
    ASSERT_EQ(grid->numPerRow, 3);
    ExpectSlotsFollowStart(grid, "at the top");
    Screenshot("top");

    const std::string id = WindowId();
    ASSERT_FALSE(id.empty()) << "xdotool did not find the window";
    // The pointer over the grid's middle, then the wheel down, notch by notch.
    ASSERT_EQ(RunProgram({"xdotool", "mousemove", "--window", id, "270", "480"}), 0);
    for (int f = 0; f < 10; ++f) WindowFrame();
    int notches = 0;
    for (int round = 0; round < 4; ++round) {
        ASSERT_EQ(RunProgram({"xdotool", "click", "--repeat", "3", "--delay", "30", "5"}), 0);
        notches += 3;
        for (int f = 0; f < 20; ++f) {
            WindowFrame();
            ExpectSlotsFollowStart(grid, "wheel round " + std::to_string(round) + ", frame " + std::to_string(f));
        }
    }
    const float scrolled = grid->content->anchoredPosition().y;
    EXPECT_GT(scrolled, 60.f * notches / 2) << "the wheel did not reach the grid";
    const int afterWheel = grid->GetStartIndex();
    EXPECT_GE(afterWheel, 3);
    Screenshot("after_wheel");

    int done = 0;
    grid->Jump2Index(210, 0.4f, [&] { ++done; });
    std::vector<int> starts;
    for (int f = 0; f < 40; ++f) {
        WindowFrame();
        ExpectSlotsFollowStart(grid, "jump frame " + std::to_string(f));
        starts.push_back(grid->GetStartIndex());
        if (f == 8) Screenshot("mid_jump");
    }
    EXPECT_EQ(done, 1);
    // Line 70 of 100: r = (300 - 210) / 3 = 30 is at most 100 / 1.5, so one line less: 29 / 100.
    EXPECT_NEAR(grid->normalizedPosition().y, 0.29f, 1e-3);
    EXPECT_GT(starts.back(), afterWheel);
    EXPECT_LT(starts.front(), starts.back());
    Screenshot("after_jump");
}

}  // namespace

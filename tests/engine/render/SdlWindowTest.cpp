// The real window under a display (Xvfb in CI): it draws what the offscreen backend draws, its
// size is the screen, and a forced orientation turns it. Skipped when there is no display.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/render/SdlWindow.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;
using enginetest::UiTest;

namespace {

class SdlWindowTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under Xvfb)";
        if (!window.Open("window test", 270, 480, false)) GTEST_SKIP() << "no window could be opened";
    }
    // Frames until the window manager has answered a resize.
    void Settle() {
        for (int i = 0; i < 30; ++i) {
            window.PumpEvents();
            PlayerLoop::Tick(1.0 / 60);
            SDL_Delay(10);
        }
    }
    SdlWindow window;
};

TEST_F(SdlWindowTest, DrawsTheSceneAndReadsItBack) {
    EXPECT_EQ(Screen::width(), window.width());
    EXPECT_EQ(Screen::height(), window.height());
    Canvas* canvas = enginetest::NewCanvas("Canvas");
    RectTransform* box = enginetest::NewRect("box", canvas->transform());
    box->set_sizeDelta({400, 400});
    box->gameObject()->AddComponent<Image>()->set_color({1, 0, 0, 1});
    UISystem::S().Render(window, Color::black());
    auto pixels = window.ReadPixels();
    window.Present();
    EXPECT_EQ(pixels->GetPixel(window.width() / 2, window.height() / 2), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(pixels->GetPixel(2, 2), (Color32{0, 0, 0, 255}));
}

TEST_F(SdlWindowTest, ForcedLandscapeTurnsTheWindowAndPortraitTurnsItBack) {
    Screen::set_orientation(ScreenOrientation::LandscapeLeft);
    Settle();
    EXPECT_GT(window.width(), window.height());
    EXPECT_EQ(Screen::width(), window.width());
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    Screen::set_orientation(ScreenOrientation::Portrait);
    Settle();
    EXPECT_GT(window.height(), window.width());
    Screen::set_orientation(ScreenOrientation::AutoRotation);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
}

}  // namespace

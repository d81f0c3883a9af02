// A seeded Klondike table in a real window on an X server of the test's own (Xvfb): dealt, then the
// window is resized across the square with xdotool and back. After each turn every view stands at its
// model place and the pile views sit in the containers of the orientation. Screenshots are kept.
// Skipped, saying why, only where Xvfb, xdotool or a window cannot run.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "cardgame/solitaire/KlondikeTableHost.h"
#include "engine/core/PlayerLoop.h"
#include "support/OwnXServer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"

namespace {

using namespace CardGame;
using namespace CardGame::Solitaire;
using namespace SolitaireTest;
using test_support::OwnXServer;
using test_support::RunProgram;

constexpr const char* kTitle = "klondike window test";

class KlondikeWindowTest : public KlondikeTableFixture {
protected:
    void SetUp() override
    {
        if (RunProgram({"xdotool", "--version"}) != 0) GTEST_SKIP() << "xdotool is not installed; it resizes the window";
        if (auto why = server.Start()) GTEST_SKIP() << *why;
        KlondikeTableFixture::SetUp();
        if (!window.Open(kTitle, 540, 960, false)) GTEST_SKIP() << "no window could be opened on the own X server";
    }
    void WindowFrame()
    {
        window.PumpEvents();
        Frame();
        engine::UISystem::S().Render(window, {0, 0, 0, 1});
        window.Present();
        SDL_Delay(5);
    }
    void Screenshot(const std::string& name)
    {
        engine::UISystem::S().Render(window, {0, 0, 0, 1});
        auto pixels = window.ReadPixels();
        window.Present();
        ASSERT_TRUE(pixels);
        EXPECT_TRUE(pixels->SavePNG(enginetest::TestOutputPath("klondike_window_" + name + ".png")));
    }
    std::string WindowId()
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string out;
            if (RunProgram({"xdotool", "search", "--name", std::string("^") + kTitle + "$"}, &out) == 0 && !out.empty())
                return out.substr(0, out.find('\n'));
            WindowFrame();
        }
        return {};
    }
    // Frames until the screen has the size, then until the table rests.
    void WaitFor(int w, int h)
    {
        for (int f = 0; f < 300 && !(engine::Screen::width() == w && engine::Screen::height() == h); ++f) WindowFrame();
        for (int f = 0; f < 600 && !Idle(); ++f) WindowFrame();
        for (int f = 0; f < 3; ++f) WindowFrame();
    }
    void ExpectInPlace(bool portrait, const std::string& when)
    {
        EXPECT_EQ(table->isPortrait(), portrait) << when;
        engine::Transform* tableau = (portrait ? table->m_goPortraitTableau : table->m_goLandscapeTableau).get();
        engine::Transform* foundation = (portrait ? table->m_goPortraitFoundation : table->m_goLandscapeFoundation).get();
        for (auto& t : table->m_goTableauPiles) EXPECT_EQ(t->transform()->parent(), tableau) << when;
        for (auto& f : table->m_goFoundationPiles) EXPECT_EQ(f->transform()->parent(), foundation) << when;
        EXPECT_EQ(table->m_goWastePile->transform()->parent(),
                  (portrait ? table->m_goPortraitWaste : table->m_goLandscapeWaste).get())
            << when;
        EXPECT_EQ(table->m_goHandPile->transform()->parent(),
                  (portrait ? table->m_goPortraitHand : table->m_goLandscapeHand).get())
            << when;
        EXPECT_EQ(MismatchWithModel(), "") << when;
    }

    OwnXServer server;  // outlives the window, which closes first
    engine::SdlWindow window;
};

TEST_F(KlondikeWindowTest, ResizedAcrossTheSquareAndBackEveryViewStaysInPlace)
{
    round = Deal(11);
    table->set_gameRound(round.get());
    table->ShowGame(true);
    WaitFor(540, 960);
    ExpectInPlace(true, "dealt in portrait");
    Screenshot("portrait");

    const std::string id = WindowId();
    ASSERT_FALSE(id.empty()) << "xdotool did not find the window";
    ASSERT_EQ(RunProgram({"xdotool", "windowsize", id, "960", "540"}), 0);
    WaitFor(960, 540);
    ASSERT_EQ(engine::Screen::width(), 960);
    ExpectInPlace(false, "turned to landscape");
    Screenshot("landscape");

    ASSERT_EQ(RunProgram({"xdotool", "windowsize", id, "540", "960"}), 0);
    WaitFor(540, 960);
    ASSERT_EQ(engine::Screen::height(), 960);
    ExpectInPlace(true, "back to portrait");
    Screenshot("portrait_again");
}

} // namespace

// The Klondike harness in a real window on an X server of the test's own (Xvfb), played through xdotool
// with the mouse and the keys: a stock click draws, a drag lands a card on a column, the hint key dims the
// table, the magic key lands its card, a resize across the square keeps play working, and the developer
// win ends with every card face down in the stock. A second test plays seeded deals to a win with the
// mouse in both draw modes and both orientations. Screenshots are kept in the test output folder.
// Skipped, saying why, only where Xvfb, xdotool or a window cannot run.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "cardgame/Card.h"
#include "cardgame/DataMgr.h"
#include "cardgame/MovableButton.h"
#include "cardgame/Pile.h"
#include "cardgame/solitaire/ComStep.h"
#include "cardgame/solitaire/OperationGroup.h"
#include "cardgame/solitaire/OperationPileTrans.h"
#include "cardgame/solitaire/PlayDriver.h"
#include "cardgame/solitaire/SolitaireTableCanvas.h"
#include "cardgame/solitaire/SolitaireTestUtil.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"
#include "harness/KlondikeHarness.h"
#include "support/OwnXServer.h"

namespace {

using namespace CardGame;
using namespace CardGame::Solitaire;
using test_support::OwnXServer;
using test_support::RunProgram;
using SolitaireTest::OnlyTransfer;

constexpr const char* kTitle = "klondike harness window test";

class KlondikeHarnessWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (RunProgram({"xdotool", "--version"}) != 0) GTEST_SKIP() << "xdotool is not installed; it plays the window";
        if (auto why = server.Start()) GTEST_SKIP() << *why;
        engine::PlayerLoop::ResetForTests();
        DataMgr::S().settings() = Setting{};
        if (!window.Open(kTitle, 540, 960, false)) GTEST_SKIP() << "no window could be opened on the own X server";
    }
    void TearDown() override
    {
        engine::Screen::set_orientation(engine::ScreenOrientation::AutoRotation);
        engine::PlayerLoop::ResetForTests();
        DataMgr::S().settings() = Setting{};
        DataMgr::S().SetSpecifiedAnimationIndex(0);
        MovableButton::kPixelScale = 1;
        KlondikeHarness::options = {};
        engine::Screen::SetSize(1080, 1920);
    }
    void Open(int seed, GameMode mode)
    {
        KlondikeHarness::options = {seed, mode};
        KlondikeHarness::Register();
        engine::SceneManager::LoadScene(KlondikeHarness::kSceneName);
        for (int f = 0; f < 10 && !harness; ++f) {
            WindowFrame();
            harness = KlondikeHarness::Find();
        }
        ASSERT_NE(harness, nullptr);
        id = test_support::FindWindow(kTitle, [this] { WindowFrame(); });
        ASSERT_FALSE(id.empty()) << "xdotool did not find the window";
        RunProgram({"xdotool", "windowfocus", "--sync", id});
        WaitIdle();
    }
    SolitaireTableCanvas* table() const { return harness->table(); }
    Round* round() const { return table()->gameRound(); }
    // One frame; drawn unless `draw` is false (waits draw one frame in four, to keep the test quick).
    void WindowFrame(bool draw = true)
    {
        window.PumpEvents();
        engine::PlayerLoop::Tick(1.0 / 60);
        if (!winShot.empty() && harness && table()->currentAnimation() && table()->currentAnimation()->tag == "Win" &&
            ++winFrames == 40) {
            Screenshot(winShot);
            winShown = true;
        }
        if (draw) {
            engine::UISystem::S().Render(window, {0, 0, 0, 1});
            window.Present();
        }
        SDL_Delay(1);
    }
    void Frames(int n)
    {
        for (int k = 0; k < n; ++k) WindowFrame();
    }
    bool Idle() const
    {
        if (table()->currentAnimation()) return false;
        for (int card = 0; card < 52; ++card)
            if (table()->GetCardUI(card)->isAnimating()) return false;
        return true;
    }
    bool WaitIdle(int frames = 1200)
    {
        for (int f = 0; f < frames; ++f) {
            if (Idle()) {
                Frames(2);
                if (Idle()) return true;
            }
            WindowFrame(f % 4 == 0);
        }
        return Idle();
    }
    std::vector<uint8_t> Pixels()
    {
        engine::UISystem::S().Render(window, {0, 0, 0, 1});
        auto pixels = window.ReadPixels();
        window.Present();
        if (!pixels) return {};
        const auto* data = pixels->data();
        return std::vector<uint8_t>(data, data + pixels->width() * pixels->height() * 4);
    }
    void Screenshot(const std::string& name)
    {
        engine::UISystem::S().Render(window, {0, 0, 0, 1});
        auto pixels = window.ReadPixels();
        window.Present();
        ASSERT_TRUE(pixels);
        EXPECT_TRUE(pixels->SavePNG(enginetest::TestOutputPath("klondike_harness_" + name + ".png")));
    }
    // Window coordinates (from the top-left) of a point of the engine's screen (from the bottom-left).
    std::vector<std::string> At(engine::Vector2 p) const
    {
        return {std::to_string(static_cast<int>(std::lround(p.x))),
                std::to_string(static_cast<int>(std::lround(engine::Screen::height() - p.y)))};
    }
    void MouseTo(engine::Vector2 p)
    {
        const auto xy = At(p);
        RunProgram({"xdotool", "mousemove", "--window", id, xy[0], xy[1]});
        WindowFrame();
    }
    void Button(bool down)
    {
        RunProgram({"xdotool", down ? "mousedown" : "mouseup", "1"});
        Frames(2);
    }
    void Key(const std::string& key)
    {
        RunProgram({"xdotool", "key", key});
        Frames(2);
    }
    // The top strip of a card view, the part a covered card still shows, in world units.
    static engine::Vector3 Strip(CardUI* view)
    {
        return {0, view->cardSize().y * 0.4f * view->transform()->lossyScale().y, 0};
    }
    engine::Vector2 Grab(CardUI* view) const
    {
        return view->rectTransform()->WorldToScreenPoint(view->transform()->position() + Strip(view));
    }
    void ClickCard(CardUI* view)
    {
        MouseTo(Grab(view));
        Button(true);
        Button(false);
    }
    void ClickPile(PileUI* pile)
    {
        engine::RectTransform* base = pile->pileBaseUI();
        MouseTo(base->WorldToScreenPoint(base->position()));
        Button(true);
        Button(false);
    }
    PileUI* PileView(const Pile* pile) const
    {
        const SolitaireRegion* region = SolitaireRegion::Of(pile);
        return region ? table()->GetPileUI(region->type(), pile->index()) : nullptr;
    }
    engine::Vector3 DropPoint(const Pile* pile) const
    {
        PileUI* view = PileView(pile);
        for (auto it = view->cardUIs().rbegin(); it != view->cardUIs().rend(); ++it)
            if (CardUI* v = it->get()) return v->transform()->position();
        return view->pileBaseUI()->position();
    }
    void DragCard(CardUI* view, const Pile* to)
    {
        const engine::Vector2 from = Grab(view);
        const engine::Vector2 target = view->rectTransform()->WorldToScreenPoint(
            DropPoint(to) + Strip(view));
        MouseTo(from);
        Button(true);
        for (int k = 1; k <= 8; ++k) MouseTo(from + (target - from) * (static_cast<float>(k) / 8.f));
        Button(false);
    }
    Pile* Stock() const { return round()->table()->hand.pile.get(); }
    Pile* Waste() const { return round()->table()->waste.pile.get(); }

    // One step of play through the mouse, following the round's first hint: draws and recycles as clicks,
    // one-transfer steps as drags; false when none can be followed so.
    bool PlayOneHint()
    {
        const ComSolution::Steps* hints = round()->nextHintSteps();
        if (!hints || hints->empty()) return false;
        const auto& hint = hints->front();
        if (hint->solutionType == ComSolutionType::Draw) {
            ClickCard(table()->GetCardUI(Stock()->cards.back()->cardID));
            return true;
        }
        if (hint->solutionType == ComSolutionType::WasteToHand) {
            ClickPile(table()->m_goHandPile.get());
            return true;
        }
        if (OperationPileTrans* t = OnlyTransfer(*hint)) {
            Card* card = t->from()->GetCardAtIndex(static_cast<int>(t->from()->cards.size()) - t->moveLength());
            DragCard(table()->GetCardUI(card->cardID), t->to());
            return true;
        }
        // A step of several transfers is no single gesture: the round plays it as the host would.
        if (!round()->ApplyStep(hint)) return false;
        table()->DoRealCardUIStatusChangedAnimation(0.25f);
        table()->moveCallback();
        return true;
    }

    OwnXServer server;  // outlives the window, which closes first
    engine::SdlWindow window;
    KlondikeHarness* harness = nullptr;
    std::string id;
    // While set, the win show is shot under this name 40 frames after it starts.
    std::string winShot;
    int winFrames = 0;
    bool winShown = false;
};

TEST_F(KlondikeHarnessWindow, PlayedWithTheMouseAndTheKeys)
{
    Open(3, GameMode::Draw1Card);
    ASSERT_NE(round(), nullptr);
    Screenshot("dealt");
    const std::vector<uint8_t> dealt = Pixels();

    // A click on the stock draws.
    ClickCard(table()->GetCardUI(Stock()->cards.back()->cardID));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Waste()->cards.size(), 1u);
    Screenshot("drawn");
    EXPECT_NE(Pixels(), dealt) << "the draw shows";

    // A drag lands a card on a column: the first card with a drop onto a column, drawing until one shows.
    bool dragged = false;
    for (int draws = 0; draws < 30 && !dragged; ++draws) {
        for (int cardId = 0; cardId < 52 && !dragged; ++cardId) {
            Card* card = round()->table()->GetCard(cardId);
            if (!card->faceUp || !round()->GetCardCanBeOperatedManually(card)) continue;
            for (const auto& step : round()->GetCardManualSolutions(card)) {
                OperationPileTrans* t = OnlyTransfer(*step);
                const SolitaireRegion* to = t ? SolitaireRegion::Of(t->to()) : nullptr;
                if (!to || to->type() != SolitaireRegion::Type::Tableau) continue;
                Pile* destination = t->to();
                DragCard(table()->GetCardUI(cardId), destination);
                ASSERT_TRUE(WaitIdle());
                EXPECT_EQ(card->pile, destination) << card->description2() << " did not land";
                dragged = true;
                break;
            }
        }
        if (!dragged) {
            if (Stock()->cards.empty()) ClickPile(table()->m_goHandPile.get());
            else ClickCard(table()->GetCardUI(Stock()->cards.back()->cardID));
            ASSERT_TRUE(WaitIdle());
        }
    }
    ASSERT_TRUE(dragged) << "no drop onto a column came up";
    Screenshot("dragged");

    // The hint key dims the table.
    if (round()->nextHintSteps() && !round()->nextHintSteps()->empty()) {
        Key("h");
        Frames(20);
        EXPECT_GT(table()->m_imageNLFakeMaskLight->color().a, 0.3f) << "the hint dims the table";
        Screenshot("hint");
        ASSERT_TRUE(WaitIdle());
    }

    // The magic key lands its card through the harness's effect.
    const int movesBefore = round()->moves();
    Key("m");
    EXPECT_EQ(harness->magicEffects(), 1);
    ASSERT_TRUE(WaitIdle());
    const auto* magic = dynamic_cast<const MagicStep*>(round()->lastStep());
    ASSERT_NE(magic, nullptr);
    ASSERT_NE(magic->targetCard, nullptr);
    const SolitaireRegion* home = SolitaireRegion::Of(magic->targetCard->pile);
    ASSERT_TRUE(home && home->type() == SolitaireRegion::Type::Foundation);
    EXPECT_EQ(table()->GetCardUI(magic->targetCard->cardID)->transform()->parent(),
              PileView(magic->targetCard->pile)->pileBaseUI())
        << "its view stands on the foundation";
    EXPECT_GT(round()->moves(), movesBefore);

    // Across the square: landscape, a draw still works, and back.
    ASSERT_EQ(RunProgram({"xdotool", "windowsize", id, "960", "540"}), 0);
    for (int f = 0; f < 300 && engine::Screen::width() != 960; ++f) WindowFrame();
    ASSERT_TRUE(WaitIdle());
    EXPECT_FALSE(table()->isPortrait());
    Screenshot("landscape");
    const size_t stock = Stock()->cards.size(), waste = Waste()->cards.size();
    if (stock > 0) ClickCard(table()->GetCardUI(Stock()->cards.back()->cardID));
    else ClickPile(table()->m_goHandPile.get());
    ASSERT_TRUE(WaitIdle());
    EXPECT_NE(Stock()->cards.size(), stock) << "play goes on in landscape";
    EXPECT_NE(Waste()->cards.size(), waste);
    ASSERT_EQ(RunProgram({"xdotool", "windowsize", id, "540", "960"}), 0);
    for (int f = 0; f < 300 && engine::Screen::width() != 540; ++f) WindowFrame();
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(table()->isPortrait());

    // The developer win: the win show, then every card face down in the stock, the round unbound.
    Key("w");
    for (int f = 0; f < 2400 && table()->gameRound(); ++f) WindowFrame();
    ASSERT_EQ(table()->gameRound(), nullptr);
    ASSERT_TRUE(WaitIdle());
    PileUI* stockView = table()->m_goHandPile.get();
    EXPECT_EQ(stockView->cardUIs().size(), 52u);
    for (int cardId = 0; cardId < 52; ++cardId)
        EXPECT_FALSE(table()->GetCardUI(cardId)->GetCurrentUIStatus().faceUp) << cardId;
    Screenshot("developer_win");
}

struct PlayCase {
    const char* name;
    GameMode mode;
    bool landscape;
    bool onRequest;  // played only where SPIDER_PLAY_TO_WIN is set
};

class KlondikeHarnessWin : public KlondikeHarnessWindow, public ::testing::WithParamInterface<PlayCase> {};

// A seeded deal the play driver wins in the mode, played to the win show with the mouse.
TEST_P(KlondikeHarnessWin, PlayedToAWinWithTheMouse)
{
    // A whole game through xdotool takes most of a minute: one case always plays, so every run wins one
    // game with the mouse; the others on request, as a developer plays by hand.
    const PlayCase& c = GetParam();
    if (c.onRequest && !std::getenv("SPIDER_PLAY_TO_WIN"))
        GTEST_SKIP() << "set SPIDER_PLAY_TO_WIN=1 to play whole games with the mouse in every mode";
    int seed = -1;
    for (int s = 1; s < 200 && seed < 0; ++s) {
        Round probe;
        probe.InitByDatas(Round::DealFromSeed(s), c.mode);
        if (PlayDriver(probe).Play() == Round::Status::Win) seed = s;
    }
    ASSERT_GE(seed, 0);
    Open(seed, c.mode);
    // The orientation key: portrait first, then landscape.
    Key("o");
    if (c.landscape) Key("o");
    for (int f = 0; f < 300 && table()->isPortrait() == c.landscape; ++f) WindowFrame();
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(table()->isPortrait(), !c.landscape);
    winShot = std::string("win_") + c.name;
    int actions = 0;
    while (round() && round()->status() == Round::Status::Playing && actions < 500) {
        const int before = round()->moves();
        ASSERT_TRUE(PlayOneHint()) << "action " << actions;
        ASSERT_TRUE(WaitIdle());
        ASSERT_TRUE(!round() || round()->moves() > before) << "action " << actions << " did not land";
        ++actions;
    }
    // The harness auto-completes; the win show plays and the game ends.
    for (int f = 0; f < 3000 && table()->gameRound(); ++f) WindowFrame(f % 4 == 0);
    EXPECT_TRUE(winShown) << "the win show ran";
    EXPECT_EQ(table()->gameRound(), nullptr) << "the game ended";
    ASSERT_TRUE(WaitIdle());
    Screenshot(std::string("end_") + c.name);
}

// The orientation key turns the window; the turned window stays whole on the X screen: moved back where
// it would stick out past an edge, made smaller, keeping its shape, where the screen is too small for it.
TEST_F(KlondikeHarnessWindow, TheOrientationKeyKeepsTheTurnedWindowOnTheScreen)
{
    Open(3, GameMode::Draw1Card);
    struct Geometry {
        int x = 0, y = 0, w = 0, h = 0;
    };
    auto read = [this] {
        std::string out;
        Geometry g;
        if (RunProgram({"xdotool", "getwindowgeometry", "--shell", id}, &out) != 0) return g;
        auto field = [&](const std::string& key) {
            const size_t at = out.find(key + "=");
            return at == std::string::npos ? 0 : std::atoi(out.c_str() + at + key.size() + 1);
        };
        g = {field("X"), field("Y"), field("WIDTH"), field("HEIGHT")};
        return g;
    };
    std::string display;
    ASSERT_EQ(RunProgram({"xdotool", "getdisplaygeometry"}, &display), 0);
    const int screenW = std::atoi(display.c_str()), screenH = std::atoi(display.c_str() + display.find(' ') + 1);
    ASSERT_GT(screenW, 0);
    ASSERT_GT(screenH, 0);
    // Frames until the window stands as `landscape` asks; its geometry then.
    auto turned = [&](bool landscape) {
        Geometry g;
        for (int f = 0; f < 300; ++f) {
            WindowFrame();
            g = read();
            if (g.w > 0 && (g.w > g.h) == landscape && table()->isPortrait() != landscape) break;
        }
        return g;
    };
    struct Case {
        const char* name;
        int x, y, w, h;  // the portrait window before the turn
    };
    const Case cases[] = {{"near the right edge", screenW - 560, 100, 540, 960},
                          {"wider when turned than the screen", 200, 40, 700, 1200}};
    for (const Case& c : cases) {
        Key("o");  // portrait
        SDL_SetWindowSize(window.sdlWindow(), c.w, c.h);
        SDL_SetWindowPosition(window.sdlWindow(), c.x, c.y);
        turned(false);
        Key("o");  // landscape
        const Geometry g = turned(true);
        EXPECT_GT(g.w, g.h) << c.name;
        EXPECT_GE(g.x, 0) << c.name;
        EXPECT_GE(g.y, 0) << c.name;
        EXPECT_LE(g.x + g.w, screenW) << c.name;
        EXPECT_LE(g.y + g.h, screenH) << c.name;
        EXPECT_NEAR(static_cast<float>(g.w) / g.h, static_cast<float>(c.h) / c.w, 0.01f) << c.name << ": its shape kept";
        Screenshot(std::string("turned_") + (c.w > 600 ? "shrunk" : "moved"));
        Key("o");  // the automatic orientation: the window stays as it is
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, KlondikeHarnessWin,
                         ::testing::Values(PlayCase{"draw1_portrait", GameMode::Draw1Card, false, false},
                                           PlayCase{"draw1_landscape", GameMode::Draw1Card, true, true},
                                           PlayCase{"draw3_portrait", GameMode::Draw3Cards, false, true},
                                           PlayCase{"draw3_landscape", GameMode::Draw3Cards, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

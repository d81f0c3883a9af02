// The game page frame by frame, headless on the virtual clock: the bars around the opening deal, the
// round's clock kept when the page goes or the app pauses or quits and held behind dialogs, the
// progress ring after an undo, and the idle hint's frame and timers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "android/sim/Simulator.h"
#include "cardgame/DataMgr.h"
#include "cardgame/Setting.h"
#include "cardgame/spider/Round.h"
#include "cardgame/spider/SpiderTableCanvas.h"
#include "cardgame/spider/SpiderTestUtil.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/DatasChangedMessage.h"
#include "foundation/core/EventSystem.h"
#include "foundation/core/GameMessage.h"
#include "foundation/core/UICommonMessage.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Settings.h"
#include "foundation/storage/FreshStore.h"
#include "foundation/ui/UIMgr.h"
#include "shell/ButtonMode.h"
#include "shell/GameControlBar.h"
#include "shell/GameMgr.h"
#include "shell/GamePage.h"
#include "shell/GameStatusBar.h"
#include "shell/LanguagesDialog.h"
#include "shell/PausePanel.h"
#include "shell/Scenes.h"
#include "shell/SettingDialog.h"
#include "support/FramesUntil.h"
#include "support/FreshProcess.h"
#include "support/RemoteSettingsFile.h"

using CardGame::Spider::Round;
using CardGame::Spider::SpiderTableCanvas;
using SpiderTest::Position;

namespace {

constexpr double kFrame = 1.0 / 60;

struct GamePageFrames : FreshStore {
    void SetUp() override {
        FreshStore::SetUp();
        test_support::ResetProcess();
        engine::Debug::echo = false;
        GameControlBar::s_hintSpyForTests = [this](bool isAuto) {
            if (isAuto) autoHints.push_back(clock);
        };
    }
    void TearDown() override {
        GameControlBar::s_hintSpyForTests = nullptr;
        PausePanel::ForceClose();
        test_support::RemoveRemoteSettings();
        test_support::ResetProcess();
        engine::Debug::echo = true;
        FreshStore::TearDown();
    }

    // A player with a win on the game page, the deal on the table (a saved position when given).
    void Launch(const std::string& save = "") {
        engine::PlayerPrefs::SetString("ab_version", "0,0,0");
        engine::PlayerPrefs::SetInt("Player_totalWinCount", 1);
        engine::PlayerPrefs::SetInt("Player_totalPlayCount", 3);
        engine::PlayerPrefs::SetInt("Player_failedTimes", 1);
        if (!save.empty()) engine::PlayerPrefs::SetString(GameMgr::Key("Save"), save);
        engine::SceneManager::LoadScene(Scenes::kFirstScene);
        ASSERT_GE(RunUntil([] { return engine::SceneManager::activeSceneName() == "game" && Bar(); }), 0);
    }
    void Start(const std::string& save = "") {
        Launch(save);
        Run(5);  // the deal lands, the bars come up
        NoAds();
        ASSERT_EQ(UIMgr::S().GetOpenedUIDialogCount(), 0);
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) Frame();
    }
    void Frame() {
        engine::PlayerLoop::Tick(kFrame);
        clock += kFrame;
    }
    template <class F>
    double RunUntil(F done, double limit = 10) {
        return test_support::FramesUntil([this] { Frame(); }, done, kFrame, limit);
    }
    static void NoAds() {
        auto& ads = android::Simulator::S().ads;
        ads.videos = 0;
        ads.interstitials = 0;
        ads.houseInterstitial = false;
        ads.fillIn = -1;
    }
    static GamePage* Page() {
        engine::GameObject* go = engine::GameObject::Find("Canvas/GamePage");
        return go ? go->GetComponent<GamePage>() : nullptr;
    }
    static GameControlBar* Bar() { return Page() ? Page()->m_gameControlBar.get() : nullptr; }
    static GameStatusBar* Status() { return Page() ? Page()->m_gameStatusBar.get() : nullptr; }
    static SpiderTableCanvas* Table() { return GameMgr::S() ? GameMgr::S()->playingTableUI.get() : nullptr; }
    static Round* PlayingRound() { return GameMgr::S() ? GameMgr::S()->playingRound() : nullptr; }
    static float ToolY() { return Bar()->m_rtContainer->anchoredPosition().y; }
    static float StatusY() { return Status()->m_rtContainer->anchoredPosition().y; }
    static bool Dealing() {
        return Table() && Table()->m_tableAnimation && Table()->m_tableAnimation->tag == "DealCards";
    }
    // A row from the stock: a move, so the round is begun and saved.
    static void DealRow() {
        SpiderTableCanvas* table = Table();
        ASSERT_NE(table, nullptr);
        const int moves = PlayingRound()->moves();
        for (auto& ref : table->m_goHandPile) {
            auto* hand = ref.get();
            if (!hand || !hand->pileDidClickedCallback) continue;
            hand->pileDidClickedCallback(hand);
            if (PlayingRound()->moves() != moves) return;
        }
        FAIL() << "no stock pile dealt";
    }
    static void PressW() {
        engine::Input::KeyDown(engine::KeyCode::W);
        engine::PlayerLoop::Tick(kFrame);
        engine::Input::EndFrame();
        engine::Input::KeyUp(engine::KeyCode::W);
        engine::PlayerLoop::Tick(kFrame);
        engine::Input::EndFrame();
    }

    std::vector<double> autoHints;
    double clock = 0;
};

// Frame by frame from the page's start: both bars stay out of sight while the cards are dealt, start
// up no sooner than 0.1 s after the deal, and then only ever move up to rest; a later "show" (the last
// dialog going) leaves bars that are up where they are.
TEST_F(GamePageFrames, TheBarsStayHiddenThroughTheDealThenSlideUpOnceAndStay) {
    Launch();
    bool dealt = false;
    double dealEnd = -1, firstMove = -1;
    float lastTool = ToolY(), lastStatus = StatusY();
    EXPECT_EQ(lastTool, GameControlBar::kHiddenY);
    EXPECT_EQ(lastStatus, Status()->m_offestY);
    for (int f = 0; f < 300; ++f) {
        SCOPED_TRACE(f);
        Frame();
        const float tool = ToolY(), status = StatusY();
        if (Dealing()) {
            dealt = true;
            EXPECT_EQ(tool, GameControlBar::kHiddenY) << "the tool bar shows during the deal";
            EXPECT_EQ(status, Status()->m_offestY) << "the status bar shows during the deal";
        } else if (dealt && dealEnd < 0) {
            dealEnd = clock;
        }
        if (firstMove < 0 && (tool != GameControlBar::kHiddenY || status != Status()->m_offestY)) firstMove = clock;
        EXPECT_GE(tool, lastTool) << "the tool bar drops back";
        EXPECT_LE(status, lastStatus) << "the status bar drops back";
        lastTool = tool;
        lastStatus = status;
    }
    ASSERT_TRUE(dealt) << "the deal was seen";
    ASSERT_GT(dealEnd, 0);
    ASSERT_GT(firstMove, 0) << "the bars came up";
    EXPECT_GE(firstMove - dealEnd, GamePage::kBarsDelay - kFrame * 1.5);
    EXPECT_EQ(ToolY(), 0);
    EXPECT_EQ(StatusY(), 0);

    Tessel::EventSystem::S().Send(UICommonMessage::GameToolBarShow, Tessel::Args{});
    for (int f = 0; f < 20; ++f) {
        Frame();
        EXPECT_EQ(ToolY(), 0) << f;
        EXPECT_EQ(StatusY(), 0) << f;
    }
}

// The clock runs between moves; each way the page or the app can go keeps the time it reached.
TEST_F(GamePageFrames, TheRoundsClockIsSavedWhenThePageGoesOnPauseAndOnQuit) {
    struct Case {
        const char* name;
        std::function<void(GamePageFrames&)> leave;
    };
    const std::vector<Case> cases = {
        {"pause", [](GamePageFrames&) { GameMgr::S()->OnApplicationPause(true); }},
        {"quit", [](GamePageFrames&) { GameMgr::S()->OnApplicationQuit(); }},
        {"language change", [](GamePageFrames& t) {
             engine::SceneManager::LoadScene(LanguagesDialog::kReloadScene);
             ASSERT_GE(t.RunUntil([] { return engine::SceneManager::activeSceneName() != "game"; }), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::ResetProcess();
        Start();
        DealRow();
        Run(1);
        const double savedAfterMove = GameMgr::S()->GetSavedGameInfo()->timePassed();
        Run(12);
        const int reached = PlayingRound()->timePassed();
        ASSERT_GE(reached, savedAfterMove + 10);
        c.leave(*this);
        auto saved = GameMgr::S()->GetSavedGameInfo();
        ASSERT_NE(saved, nullptr);
        EXPECT_GE(saved->timePassed(), reached);
    }
    // The language change brings the game back with the time it had.
    ASSERT_GE(RunUntil([] { return engine::SceneManager::activeSceneName() == "game" && PlayingRound(); }, 20), 0);
    EXPECT_TRUE(GameMgr::S()->isResumedRound());
}

// A dialog opened over one page (the menu's sign-in) stays over the next deal: that round's clock does
// not run behind it and its bars do not come up, until the dialog goes. The developer W key does not
// reach through a dialog.
TEST_F(GamePageFrames, ADialogThatOutlivesThePageHoldsTheNextRoundsClockAndTheDeveloperWinKey) {
    Start();
    SettingDialog::Show(SettingDialog::SettingType::HOME);
    Frame();
    ASSERT_EQ(UIMgr::S().GetOpenedUIDialogCount(), 1);
    Tessel::EventSystem::S().Send(GameMessage::StartNewGame, Tessel::Args{-1});
    Run(5);
    ASSERT_NE(PlayingRound(), nullptr);
    EXPECT_EQ(PlayingRound()->timePassed(), 0) << "the clock ran behind the dialog";
    EXPECT_EQ(ToolY(), GameControlBar::kHiddenY) << "the bars came up under the dialog";

    // The developer switches answer only in a developer build (SPIDER_DEV_BUILD).
    android::Simulator::S().SetTestSwitch("TestWin", true);
    PressW();
    Run(1);
    ASSERT_NE(PlayingRound(), nullptr) << "the developer key won through the dialog";
    EXPECT_EQ(PlayingRound()->status(), Round::Status::Playing);

    UIMgr::S().CloseUIDialog(UIDialogName::SettingDialog);
    Run(2.5);
    EXPECT_GE(PlayingRound()->timePassed(), 2);
    EXPECT_EQ(ToolY(), 0);
    if (!android::kDeveloperBuild) return;
    Round* before = PlayingRound();
    PressW();
    Run(0.5);
    EXPECT_TRUE(PlayingRound() != before || before->status() == Round::Status::Win)
        << "with no dialog the developer key wins";
}

// Spades from King to Two in one column and the Ace alone in the next: the Ace's move collects the run.
Position OneMoveFromACollection() {
    Position pos;
    pos.Column(0, "KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S").Column(1, "AS").Column(2, "KS").RestFaceDownInStock();
    return pos;
}

TEST_F(GamePageFrames, TheModeRingGoesBackWhenTheCollectionItCountedIsUndone) {
    Start(OneMoveFromACollection().SavedGame());
    ButtonMode* mode = ButtonMode::S();
    ASSERT_NE(mode, nullptr);
    engine::Image* ring = mode->m_imageProgressBar.get();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->fillAmount(), 0);

    Round* round = PlayingRound();
    CardGame::Card* ace = round->table()->tableau.piles[1]->cards.back();
    Table()->OnCardDidClicked(Table()->GetCardUI(ace->cardID));
    ASSERT_GE(RunUntil([&] { return ring->fillAmount() == 0.125f; }, 5), 0) << "the collection counts";

    Table()->Undo();
    ASSERT_EQ(Table()->collectionPlan(), 0);
    EXPECT_GE(RunUntil([&] { return ring->fillAmount() == 0; }, 2), 0) << "the ring stays at 1/8";
    Run(1);
    EXPECT_EQ(ring->fillAmount(), 0);
}

// The Jack of spades goes onto the Queen: the idle hint frames the Jack.
Position AHintToShow() {
    Position pos;
    pos.Column(0, "KS QS").Column(1, "JS").Column(2, "5S").RestFaceDownInStock();
    return pos;
}

// In both orientations, frame by frame through two hand switches.
TEST_F(GamePageFrames, TheIdleHintFrameSitsOnItsCardAfterAHandSwitch) {
    Start(AHintToShow().SavedGame());
    const int w0 = engine::Screen::width(), h0 = engine::Screen::height();
    bool moved = false;
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        if (landscape) engine::Screen::SetSize(1920, 1080);
        Run(0.5);
        SpiderTableCanvas* table = Table();
        table->AutoHint();
        engine::GameObject* frame = table->m_goAutoHint.get();
        ASSERT_TRUE(frame && frame->activeSelf());
        CardGame::Card* jack = PlayingRound()->table()->tableau.piles[1]->cards.back();
        engine::Transform* card = table->GetCardUI(jack->cardID)->transform();
        for (int side = 0; side < 2; ++side) {
            SCOPED_TRACE(side);
            const engine::Vector3 before = card->position();
            Settings& s = DataMgr::S().settings();
            s.set_handMode(!s.handMode());
            Tessel::EventSystem::S().Send(DatasChangedMessage::RefreshSettings,
                                          Tessel::Args{static_cast<int>(CardGame::Setting::Type::Hand)});
            for (int f = 0; f < 3; ++f) {
                EXPECT_TRUE(frame->activeSelf());
                EXPECT_NEAR(frame->transform()->position().x, card->position().x, 0.5f) << "frame " << f;
                EXPECT_NEAR(frame->transform()->position().y, card->position().y, 0.5f) << "frame " << f;
                Frame();
            }
            if (card->position().x != before.x) moved = true;
        }
    }
    EXPECT_TRUE(moved) << "a hand switch moved the columns";
    engine::Screen::SetSize(w0, h0);
}

TEST_F(GamePageFrames, AutomaticHintsWaitWhileADialogIsOpen) {
    Start();
    DataMgr::S().settings().set_autoHint(true);
    DealRow();
    Run(3);
    autoHints.clear();
    SettingDialog::Show(SettingDialog::SettingType::HOME);
    Frame();
    Run(40);
    EXPECT_TRUE(autoHints.empty()) << autoHints.size() << " automatic hints under the dialog";
    EXPECT_FALSE(Table()->m_goAutoHint->activeSelf());
    UIMgr::S().CloseUIDialog(UIDialogName::SettingDialog);
    Run(25);
    EXPECT_FALSE(autoHints.empty()) << "hints come again once the dialog is gone";
}

}  // namespace

// The play controls in the whole game, headless on the virtual clock: the tool bar's help timers and
// offers, the wand's ways to pay, the menu, the pause screen and the settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "android/ClassRegistry.h"
#include "android/MessageQueue.h"
#include "android/sim/Simulator.h"
#include "cardgame/DataMgr.h"
#include "cardgame/Setting.h"
#include "cardgame/spider/Round.h"
#include "cardgame/spider/SpiderHandPile.h"
#include "cardgame/spider/SpiderTableCanvas.h"
#include "cardgame/spider/SpiderTestUtil.h"
#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/core/DatasChangedMessage.h"
#include "foundation/core/EventSystem.h"
#include "foundation/core/GameMessage.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/data/Settings.h"
#include "foundation/storage/FreshStore.h"
#include "foundation/ui/UIMgr.h"
#include "platform/ad/ADMgr.h"
#include "foundation/adapt/AdaptMgr.h"
#include "platform/PnJni.h"
#include "platform/PnJni_Android.h"
#include "platform/ad/AdInfo.h"
#include "platform/share/ZuShare.h"
#include "shell/AutoCompleteNotification.h"
#include "shell/GameControlBar.h"
#include "shell/GameMgr.h"
#include "shell/GameOverNotification.h"
#include "shell/GamePage.h"
#include "shell/HomeDialog.h"
#include "shell/InGameModeDialog.h"
#include "shell/MagicWandDialog.h"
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

// One step of the virtual clock in seconds. Waits in these tests are counted in such steps, not in
// real time.
constexpr double kFrame = 1.0 / 60;

// Nothing to move and nothing left in the stock.
Position Stuck() {
    Position pos(CardGame::Spider::GameMode::FourSuit);
    // The front cards are eight kings, a five and a nine. A five needs a six, a nine needs a ten
    // and a king needs an empty column, and none of these is there.
    const char* columns[] = {"#6S KD", "KD", "KH", "KH", "KS", "KS", "KC", "KC", "5C", "9H"};
    for (int k = 0; k < 10; ++k) pos.Column(k, columns[k]);
    pos.RestFaceDownUnderColumns();
    return pos;
}

// Everything open, the stock empty: the round can finish by itself.
Position LastRun() {
    Position pos;
    // Moving the six-to-ace run onto the seven completes the spade suit from king to ace, and
    // every other card is already collected.
    pos.Column(0, "KS QS JS TS 9S 8S 7S").Column(1, "6S 5S 4S 3S 2S AS").CollectRest();
    return pos;
}

struct PlayControlsTest : FreshStore {
    // The store is made fresh before the process is reset. The hint spy then notes each hint with
    // the virtual time, which is how the timer tests measure intervals.
    void SetUp() override {
        FreshStore::SetUp();
        ResetProcess();
        engine::Debug::echo = false;
        GameControlBar::s_hintSpyForTests = [this](bool isAuto) { hints.push_back({clock, isAuto}); };
    }
    // Hooks are cleared first because they hold references: the spy to this fixture, the URL
    // recorder to a local of a test that has already returned. Closing the pause panel covers a
    // test that stopped on an ASSERT while paused, and removing the remote settings keeps them
    // from the next test.
    void TearDown() override {
        GameControlBar::s_hintSpyForTests = nullptr;
        engine::Application::openURLRecorderForTests = nullptr;
        PausePanel::ForceClose();
        test_support::RemoveRemoteSettings();
        ResetProcess();
        engine::Debug::echo = true;
        FreshStore::TearDown();
    }
    static void ResetProcess() { test_support::ResetProcess(); }

    // A player with a win, coins and the wand met, on the game page with the deal landed; a saved
    // position to resume when given.
    void Start(const std::string& save = "", int coins = 100, int wins = 1) {
        // Preferences are written before the first scene loads, so the game starts up with them.
        // The level is one above the number of wins: 14 wins make level 15.
        engine::PlayerPrefs::SetString("ab_version", "0,0,0");
        engine::PlayerPrefs::SetInt("Player_totalWinCount", wins);
        engine::PlayerPrefs::SetInt("Player_totalPlayCount", 3);
        engine::PlayerPrefs::SetInt("Player_coins", coins);
        engine::PlayerPrefs::SetInt("Player_failedTimes", 1);
        // An empty save writes nothing, and the game then begins with a fresh deal.
        if (!save.empty()) engine::PlayerPrefs::SetString(GameMgr::Key("Save"), save);
        engine::SceneManager::LoadScene(Scenes::kFirstScene);
        // A failed ASSERT leaves only this helper, not the test that called it. That is why
        // callers check the bar or another object again before using it.
        ASSERT_GE(RunUntil([] { return engine::SceneManager::activeSceneName() == "game" && Bar(); }), 0);
        Run(5);  // the deal lands, the bars come up
        // Comes last because ads may have been filled during the five seconds above; from here a
        // test decides itself what is cached.
        NoAds();
    }
    // Runs whole frames, rounding a part of a frame up. The small margin absorbs the error of
    // adding 1/60 repeatedly: Run(0.1) takes 6 frames, where a sum just under 0.1 would otherwise
    // add a seventh.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) Frame();
    }
    // The clock moves on after the tick, so whatever is recorded during a tick carries the time at
    // which that frame began. A hint may thus read one frame (about 0.017 s) early, which the 0.05
    // s tolerances allow for.
    void Frame() {
        engine::PlayerLoop::Tick(kFrame);
        clock += kFrame;
    }
    // Steps frames until the condition holds or the limit in seconds is reached; callers treat a
    // result below 0 as a timeout.
    template <class F>
    double RunUntil(F done, double limit = 10) {
        return test_support::FramesUntil([this] { Frame(); }, done, kFrame, limit);
    }

    // Looked up by path on every call, since a new deal can bring a new page. It gives null while
    // no page exists, which lets the start-up wait poll it.
    static GamePage* Page() {
        engine::GameObject* go = engine::GameObject::Find("Canvas/GamePage");
        return go ? go->GetComponent<GamePage>() : nullptr;
    }
    // Fetch the bar again after a new deal rather than keeping the old pointer; the bar can go
    // away with its round.
    static GameControlBar* Bar() { return Page() ? Page()->m_gameControlBar.get() : nullptr; }
    static SpiderTableCanvas* Table() { return GameMgr::S() ? GameMgr::S()->playingTableUI.get() : nullptr; }
    static Round* PlayingRound() { return GameMgr::S() ? GameMgr::S()->playingRound() : nullptr; }
    static Player& player() { return DataMgr::S().player(); }
    static AdInfo& adInfo() { return DataMgr::S().adInfo(); }
    // Gives null both when the dialog isn't open and when its object lacks a component of this
    // type, so a caller's null check covers the two cases.
    template <class T>
    static T* Opened(UIDialogName name) {
        engine::GameObject* go = UIMgr::S().GetOpenedUIDialogByName(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Reads only the button object's own active flag. A button can count as shown while its dialog
    // is still hidden, so the wand tests check isShown() separately.
    static bool Shown(const engine::Ref<engine::Button>& b) { return b && b->gameObject()->activeSelf(); }
    // Calls the click handler directly, without pointer events. Something lying over the button
    // would not stop this tap.
    static void Tap(const engine::Ref<engine::Button>& b) {
        ASSERT_TRUE(b.get());
        b->onClick();
    }
    // A move: a row from the stock.
    static void DealRow() {
        SpiderTableCanvas* table = Table();
        ASSERT_NE(table, nullptr);
        // The move count tells whether a pile really dealt. Piles are tried in turn until the
        // count changes, so exactly one row is dealt, and a stock that deals nothing fails the
        // test instead of passing quietly.
        const int moves = PlayingRound()->moves();
        for (auto& ref : table->m_goHandPile) {
            auto* hand = ref.get();
            // Slots without a pile, and piles that nobody listens to, are skipped.
            if (!hand || !hand->pileDidClickedCallback) continue;
            hand->pileDidClickedCallback(hand);
            if (PlayingRound()->moves() != moves) return;
        }
        FAIL() << "no stock pile dealt";
    }
    // A cached rewarded video, and one watched to the end.
    static void CacheVideo() { android::Simulator::S().ads.videos = 1; }
    // Nothing cached that could play as a video (the SDK fills ads soon after the start).
    static void NoAds() {
        // CacheVideo raises only the video count again, so the interstitial settings made here
        // stay in force after it.
        auto& ads = android::Simulator::S().ads;
        ads.videos = 0;
        ads.interstitials = 0;
        ads.houseInterstitial = false;
        ads.fillIn = -1;
    }
    void WatchVideo() {
        // The video gets 3 s to appear. It then runs its full length plus a little, so that
        // closing it counts as watched, and the last few frames let the result reach the game.
        // Closing sooner would test an abandoned video instead.
        ASSERT_GE(RunUntil([] { return android::Simulator::S().adScreen() == android::Simulator::AdScreen::Video; }, 3), 0);
        Run(android::Simulator::S().ads.videoSeconds + 0.1);
        android::Simulator::S().CloseAd();
        Run(0.1);
    }
    // The wand in flight lands and its "Magic" animation ends.
    void LandWand() {
        // A missing table counts as "not yet", so the wait goes on instead of reading through
        // null. Coins are taken within this helper's span, which is why balances are checked
        // before and after it.
        ASSERT_GE(RunUntil([] { return Table() && !Table()->isMagicRunning(); }, 5), 0);
        Run(3);
    }

    // One hint as the spy saw it: the virtual time in seconds and whether a timer, not the player,
    // asked for it.
    struct Hint {
        double at;
        bool isAuto;
    };
    // Grows for the whole test; a test clears it to begin a new span of observation.
    std::vector<Hint> hints;
    // Virtual seconds run through Frame(). It is not set back within a test, so times are compared
    // as differences from a noted start.
    double clock = 0;
};

// Loads the scene by hand because Start() runs five seconds past the deal, and the deal is what
// has to be watched here.
TEST_F(PlayControlsTest, TheOpeningDealKeepsItsInputBlockWhenTheBarComesUp) {
    engine::PlayerPrefs::SetString("ab_version", "0,0,0");
    engine::SceneManager::LoadScene(Scenes::kFirstScene);
    ASSERT_GE(RunUntil([] { return engine::SceneManager::activeSceneName() == "game" && Bar(); }), 0);
    // Frame by frame until the deal has landed: the block stays while the cards fly.
    bool blocked = false;
    // 240 frames are 4 s. The block is checked only on frames where the table's animation is the
    // deal, and it must be held on each of them.
    for (int f = 0; f < 240; ++f) {
        Frame();
        if (Table()->m_tableAnimation && Table()->m_tableAnimation->tag == "DealCards") {
            blocked = true;
            // Asks for more than zero, not exactly one: this is a count of openings, and something
            // else may hold the block at the same time.
            EXPECT_GT(UIMgr::S().GetGlobalControlOpeningCount(UIGlobalControlName::ControlBlock), 0) << "frame " << f;
        }
    }
    // Without this the test would also pass if the deal had never been seen and nothing had been
    // checked.
    EXPECT_TRUE(blocked) << "the deal was seen flying";
}

TEST_F(PlayControlsTest, TheIconPulsesEvery8SecondsAndAutomaticHintsComeAt20ThenEvery12UntilAMove) {
    Start();
    GameControlBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    engine::Animator* icon = bar->m_animatorHint.get();
    ASSERT_NE(icon, nullptr);
    DealRow();
    Run(3);  // the row lands
    bar->OnInvalidOperationCallback();  // a refused move starts the timers again
    const double t0 = clock;
    hints.clear();
    // Frame by frame: the pulse starts at 8 s and again at 16 s, resting in between.
    std::vector<double> pulses;
    // The huge value stands for "not pulsing", so the first frame of a pulse always reads as a
    // drop in time and is counted. Later frames of the same pulse only go up and are not, while an
    // animation restarted without a rest would drop and count again.
    float lastTime = 1e9f;
    while (clock - t0 < 17) {
        Frame();
        const auto state = icon->GetCurrentAnimatorStateInfo();
        if (state.IsName("HintIcon") && state.normalizedTime < lastTime) pulses.push_back(clock - t0);
        lastTime = state.IsName("HintIcon") ? state.normalizedTime : 1e9f;
    }
    // The 17 s window takes in the pulses at 8 and 16 s and ends before the one due at 24 s.
    ASSERT_EQ(pulses.size(), 2u);
    EXPECT_NEAR(pulses[0], 8, 0.05);
    EXPECT_NEAR(pulses[1], 16, 0.05);

    while (clock - t0 < 45) Frame();
    // The first hint comes after 20 s and the next ones 12 s apart: 20, 32 and 44 s lie inside the
    // 45 s, and 56 s does not.
    ASSERT_EQ(hints.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(hints[i].isAuto);
        EXPECT_NEAR(hints[i].at - t0, 20 + 12 * i, 0.05) << i;
    }

    // A move (at 45 s, 1 s before the next automatic hint was due) puts the next one 20 s on.
    hints.clear();
    DealRow();
    const double t1 = clock;
    while (clock - t1 < 19.9) Frame();
    // Had the move not reset the timer, the hint due at 56 s would have come about 11 s after the
    // move and shown up here.
    EXPECT_TRUE(hints.empty());
    while (clock - t1 < 23) Frame();
    // 23 s after the move only the hint at 20 s is due; its follower would come at 32 s.
    EXPECT_EQ(hints.size(), 1u);
}

TEST_F(PlayControlsTest, WithAutoHintOffNothingComesAndTurningItOnStartsTheTimersAtOnce) {
    engine::PlayerPrefs::SetInt("Setting_autoHint", 0);
    Start();
    DataMgr::S().settings().set_autoHint(false);
    DealRow();
    // Drops whatever was recorded during the start, so only the idle time below counts.
    hints.clear();
    Run(30);
    EXPECT_TRUE(hints.empty());
    DataMgr::S().settings().set_autoHint(true);
    // The message tells the bar that the hint setting changed. The timers count from here and the
    // 30 idle seconds are not credited, so the first hint is due 20 s later, just inside the 20.1
    // s run below.
    Tessel::EventSystem::S().Send(DatasChangedMessage::RefreshSettings,
                                  Tessel::Args{static_cast<int>(CardGame::Setting::Type::Hint)});
    Run(20.1);
    EXPECT_EQ(hints.size(), 1u);
}

TEST_F(PlayControlsTest, TheAutoCompleteOfferComesOncePerDealAndLeavesTheButton) {
    Start(LastRun().SavedGame());
    GameControlBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(PlayingRound()->status(), Round::Status::Autocompletable);
    // Status 1 means the offer is on screen, and 2, checked below, that it has been answered. The
    // button appears only with the second.
    EXPECT_EQ(bar->m_autoWinStatus, 1);
    ASSERT_NE(UIMgr::S().GetOpenedUINotificationByName(UINotificationName::AutoCompleteNotification), nullptr);
    EXPECT_FALSE(Shown(bar->m_buttonAutoWin)) << "not while the offer is on screen";

    AutoCompleteNotification::Hide(true);  // withdrawn: answered "no"
    Run(0.5);
    EXPECT_EQ(bar->m_autoWinStatus, 2);
    EXPECT_TRUE(Shown(bar->m_buttonAutoWin));
    // Reports a move again while the round can still finish by itself, the same condition that
    // raised the first offer. Only the remembered status keeps a second one away.
    bar->OnMoveCallback();
    Run(0.5);
    EXPECT_EQ(UIMgr::S().GetOpenedUINotificationByName(UINotificationName::AutoCompleteNotification), nullptr)
        << "no second offer in the same deal";
}

TEST_F(PlayControlsTest, TheWandIsFreeOnceThenPaidByVideoOrCoinsTakenWhenItsAnimationEnds) {
    Start();
    GameControlBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    // Guards the first part: without the free wand still unused, the dialog would not offer Use
    // straight away.
    ASSERT_TRUE(adInfo().firstOfMagicNormal());

    // Free: the tool bar's dialog tries the video first; none can start, so it shows Use and Coin.
    bar->OnMagicClick();
    Frame();
    auto* dialog = Opened<MagicWandDialog>(UIDialogName::MagicWandDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isShown());
    EXPECT_TRUE(Shown(dialog->m_buttonUse));
    EXPECT_TRUE(Shown(dialog->m_buttonCoin));
    EXPECT_FALSE(Shown(dialog->m_buttonVideo));
    EXPECT_EQ(dialog->m_textTitle->text(), "Magic Wand");
    Tap(dialog->m_buttonUse);
    EXPECT_TRUE(Table()->isMagicRunning());
    LandWand();
    // The free wand costs no coins but uses up its flag, so the next dialog has to ask for
    // payment.
    EXPECT_EQ(player().coins(), 100);
    EXPECT_FALSE(adInfo().firstOfMagicNormal());

    // Coins: reserved by the dialog, taken when the wand's animation has ended.
    NoAds();
    bar->OnMagicClick();
    Frame();
    dialog = Opened<MagicWandDialog>(UIDialogName::MagicWandDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(Shown(dialog->m_buttonUse));
    ASSERT_TRUE(Shown(dialog->m_buttonCoin));
    Tap(dialog->m_buttonCoin);
    // Paying only notes the price in useCoinMagic; the balance stays at 100 until the wand has
    // finished. Use replaces Close at this point, so a paid wand can't be dropped from the dialog.
    EXPECT_EQ(player().useCoinMagic, 100);
    EXPECT_EQ(player().coins(), 100) << "only reserved";
    EXPECT_TRUE(Shown(dialog->m_buttonUse));
    EXPECT_FALSE(Shown(dialog->m_buttonClose)) << "paid: the wand must be used";
    Tap(dialog->m_buttonUse);
    ASSERT_TRUE(Table()->isMagicRunning());
    EXPECT_EQ(player().coins(), 100);
    LandWand();
    EXPECT_EQ(player().coins(), 0);
    // The reservation must go back to 0 together with the charge, or the next wand to land would
    // be charged as well.
    EXPECT_EQ(player().useCoinMagic, 0);

    // Video: the dialog stays hidden until the video has paid, then shows only Use.
    CacheVideo();
    bar->OnMagicClick();
    Frame();
    dialog = Opened<MagicWandDialog>(UIDialogName::MagicWandDialog);
    ASSERT_NE(dialog, nullptr);
    // The dialog is open but not visible while the video is being tried. That is why it can be
    // found by name here although isShown() is false.
    EXPECT_FALSE(dialog->isShown());
    WatchVideo();
    dialog = Opened<MagicWandDialog>(UIDialogName::MagicWandDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isShown());
    EXPECT_TRUE(Shown(dialog->m_buttonUse));
    EXPECT_FALSE(Shown(dialog->m_buttonCoin));
    Tap(dialog->m_buttonUse);
    EXPECT_TRUE(Table()->isMagicRunning());
    LandWand();
    // The balance was already 0 before the video, so this also shows that a wand paid by video
    // books no coins.
    EXPECT_EQ(player().coins(), 0);
}

TEST_F(PlayControlsTest, CoinsPaidForAWandThatStartsNothingAreNeverTaken) {
    Start();
    GameControlBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    // Both free wands are marked as used, the ordinary one and the one for a stuck round, so every
    // dialog below has to take a payment.
    adInfo().set_firstOfMagicNormal(false);
    adInfo().set_firstOfMagicDead(false);
    // A wand already in flight (its effect strikes after 0.6 s).
    ASSERT_TRUE(Table()->Magic());

    NoAds();
    bar->OnMagicClick();
    Frame();
    EXPECT_EQ(UIMgr::S().GetOpenedUIDialogByName(UIDialogName::MagicWandDialog), nullptr)
        << "the tool bar's wand does nothing while one flies";

    // The stuck-round offer has no such guard: paying there reserves coins for a wand that cannot start.
    bar->ShowMagicWandDialog();
    Frame();
    auto* dialog = Opened<MagicWandDialog>(UIDialogName::MagicWandDialog);
    ASSERT_NE(dialog, nullptr);
    Tap(dialog->m_buttonCoin);
    ASSERT_EQ(player().useCoinMagic, 100);
    Tap(dialog->m_buttonUse);
    // Use was refused because a wand is already flying. If the reservation stayed, the landing of
    // that other wand would take the 100 coins.
    EXPECT_EQ(player().useCoinMagic, 0) << "nothing started, nothing reserved";
    LandWand();
    EXPECT_EQ(player().coins(), 100) << "the wand in flight was free";

    // The next free wand charges nothing either.
    NoAds();
    // Gives the free wand back to show that nothing is left over from the refused payment: the
    // balance must still be 100 once this one has landed.
    adInfo().set_firstOfMagicNormal(true);
    bar->OnMagicClick();
    Frame();
    dialog = Opened<MagicWandDialog>(UIDialogName::MagicWandDialog);
    ASSERT_NE(dialog, nullptr);
    Tap(dialog->m_buttonUse);
    ASSERT_TRUE(Table()->isMagicRunning());
    LandWand();
    EXPECT_EQ(player().coins(), 100);
}

TEST_F(PlayControlsTest, AReservationNeverOutlivesItsRoundAndNeverTakesMoreThanTheBalance) {
    Start("", 40);
    // Set directly, without the dialog, and larger than the balance of 40. Starting a graded game
    // and resuming a saved one must each clear it.
    player().useCoinMagic = 100;
    GameMgr::S()->StartGradedGame();
    EXPECT_EQ(player().useCoinMagic, 0);
    player().useCoinMagic = 100;
    // Saved first so that the resume has a position to load.
    GameMgr::S()->SaveGame();
    GameMgr::S()->ResumeGame();
    EXPECT_EQ(player().useCoinMagic, 0);

    // Coins spent elsewhere meanwhile: the end of the wand takes what is there, no debt.
    Tessel::EventSystem::S().Send(GameMessage::StartNewGame, Tessel::Args{-1});
    Run(5);
    ASSERT_TRUE(Table()->Magic());
    player().useCoinMagic = 100;
    LandWand();
    // 100 coins are reserved but only 40 are there, so 40 are taken and the balance ends at 0, not
    // at -60.
    EXPECT_EQ(player().coins(), 0);
    EXPECT_EQ(player().useCoinMagic, 0);
}

TEST_F(PlayControlsTest, AStuckRoundOffersTheWandOnceAfterAPauseAndThenTheGameOverNotice) {
    Start(Stuck().SavedGame());
    GameControlBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    // The restored position has to be recognised as lost, since the offer depends on that status.
    ASSERT_EQ(PlayingRound()->status(), Round::Status::Failed);
    // The offer may already be waiting; further stuck reports add none.
    bar->OnMoveCallback();
    bar->OnMoveCallback();
    Run(1);
    auto* dialog = Opened<MagicWandDialog>(UIDialogName::MagicWandDialog);
    ASSERT_NE(dialog, nullptr);
    // One offer in all, although the lost round was reported at least twice.
    EXPECT_EQ(adInfo().magicWandCount, 1);
    EXPECT_EQ(dialog->m_textTitle->text(), "No useful moves detected");
    EXPECT_TRUE(Shown(dialog->m_buttonUse)) << "the first stuck wand is free";
    EXPECT_TRUE(dialog->isShown());

    // Closing is the answer "no". Only then does the game-over notice come up, and the stuck
    // round's free wand stays available for another time.
    Tap(dialog->m_buttonClose);
    Run(0.5);
    EXPECT_NE(UIMgr::S().GetOpenedUINotificationByName(UINotificationName::GameOverNotification), nullptr);
    EXPECT_TRUE(adInfo().firstOfMagicDead()) << "refused: nothing spent";
}

TEST_F(PlayControlsTest, ARemoteDelayBeyondAMinuteShowsReplayOnTheGameOverNoticeAfterAMinute) {
    // Written before Start() so that the settings are in place when the game comes up. 3e38 lies
    // just below the largest float, so it stays a finite number and has to be limited as one.
    test_support::WriteRemoteSettings(R"({"DelayShowBtn": 3e38})");
    Start(Stuck().SavedGame());
    Run(1);
    auto* dialog = Opened<MagicWandDialog>(UIDialogName::MagicWandDialog);
    ASSERT_NE(dialog, nullptr);
    Tap(dialog->m_buttonClose);
    Run(0.5);
    engine::GameObject* go = UIMgr::S().GetOpenedUINotificationByName(UINotificationName::GameOverNotification);
    ASSERT_NE(go, nullptr);
    auto* notice = go->GetComponent<GameOverNotification>();
    ASSERT_NE(notice, nullptr);
    // Half a second has passed since the tap on Close, so this ends at 59.5 s, before the minute
    // is up. The run after it ends at 61 s, past it.
    Run(59);
    EXPECT_FALSE(Shown(notice->m_buttonReplay));
    Run(1.5);
    EXPECT_TRUE(Shown(notice->m_buttonReplay)) << "a remote value must not hide Replay for good";
}

TEST_F(PlayControlsTest, UndoBehindTheVideoGateWaitsForAPaidVideoAndTheBarDropsItsListenerWhenItGoes) {
    Start("", 100, 14);  // level 15 opens the undo video
    GameControlBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->m_showAD);
    EXPECT_TRUE(bar->m_AD->activeSelf());
    DealRow();
    Run(1);
    // Noted after the row was dealt, so there is a move to undo and any change from here on comes
    // from the undo.
    const int moves = PlayingRound()->moves();
    CacheVideo();
    bar->OnUndoClick();
    EXPECT_EQ(PlayingRound()->moves(), moves) << "no undo before the video";
    // The bar listens for the reward while the video is pending; the undo itself runs only when
    // that reward arrives.
    EXPECT_EQ(ADMgr::S().rewardVideoListenerCount(), 1u);
    WatchVideo();
    EXPECT_FALSE(Bar()->m_showAD) << "free for the rest of the deal";
    // The undo asked for before the video is carried out by the reward, with no second tap.
    EXPECT_NE(PlayingRound()->moves(), moves);

    // A new deal brings the gate back; a bar that goes while its video plays stops listening.
    Tessel::EventSystem::S().Send(GameMessage::StartNewGame, Tessel::Args{-1});
    Run(5);
    // The new deal may have replaced the bar, so the pointer from before must not be used any
    // more.
    bar = Bar();
    ASSERT_TRUE(bar->m_showAD);
    DealRow();
    Run(1);
    CacheVideo();
    Run(16);  // past the video's cool-down
    bar->OnUndoClick();
    ASSERT_EQ(ADMgr::S().rewardVideoListenerCount(), 1u);
    // The new deal comes while the video is still playing, so the bar goes away with its listener
    // registered and has to remove it itself.
    Tessel::EventSystem::S().Send(GameMessage::StartNewGame, Tessel::Args{-1});
    Run(1);
    EXPECT_EQ(ADMgr::S().rewardVideoListenerCount(), 0u) << "a gone bar listens no more";
    // Closing the video now delivers its result after the listener has gone, which must do no
    // harm.
    android::Simulator::S().CloseAd();
    Run(0.5);
}

TEST_F(PlayControlsTest, TheMenuMarksItsNewDealAndRestartBeforeRunningThem) {
    Start();
    Bar()->OnMenuClick();
    Frame();
    auto* menu = Opened<HomeDialog>(UIDialogName::HomeDialog);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->m_rtEntryButtons.get(), nullptr);
    EXPECT_EQ(menu->m_rtEntryButtons->gameObject()->name(), HomeDialog::kEntryButtonsName);
    bool marked = false;
    // Takes the place of the menu's own restart callback, so nothing is restarted here. It reads
    // the flag at the moment of the call, which shows that the flag is set before the callback
    // runs and not after.
    menu->m_restartCallback = [&] { marked = GameMgr::S()->m_isNewGameOrRestart; };
    Tap(menu->m_buttonRestart);
    EXPECT_TRUE(marked);
    Run(0.5);
    EXPECT_EQ(UIMgr::S().GetOpenedUIDialogByName(UIDialogName::HomeDialog), nullptr);

    // New Game from the menu deals again without booking a loss.
    DealRow();
    // Taken after a row was dealt, so the round is under way when New Game leaves it.
    const int plays = player().totalPlayCount();
    Bar()->OnMenuClick();
    Frame();
    menu = Opened<HomeDialog>(UIDialogName::HomeDialog);
    ASSERT_NE(menu, nullptr);
    // Kept only to compare addresses; the round may be gone after the new deal, so it must not be
    // read through this pointer.
    Round* before = PlayingRound();
    Tap(menu->m_buttonNewGame);
    Run(1);
    EXPECT_NE(PlayingRound(), before);
    EXPECT_EQ(player().totalPlayCount(), plays);
}

TEST_F(PlayControlsTest, ThePauseScreenStopsTimeOffersAVideoForCoinsAndContinueRestoresTime) {
    Start();
    PausePanel::Show(PausePanel::PanelType::Pause);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    engine::GameObject* go = UIMgr::S().GetOpenedGlobalControl(UIGlobalControlName::PausePanel);
    ASSERT_NE(go, nullptr);
    auto* panel = go->GetComponent<PausePanel>();
    ASSERT_NE(panel, nullptr);
    Frame();
    EXPECT_EQ(panel->m_textWatchReward->text(), "+100");
    EXPECT_FALSE(panel->m_goWatchResultDialog->activeSelf());

    // No video: the failure box.
    panel->onClickWatchVideo();
    ASSERT_TRUE(panel->m_goWatchResultDialog->activeSelf());
    EXPECT_EQ(panel->m_textTitle->text(), "Warning");
    EXPECT_EQ(player().coins(), 100);
    Tap(panel->m_buttonDone);
    EXPECT_FALSE(panel->m_goWatchResultDialog->activeSelf());

    // A paid video adds the reward once, shown with a blank.
    CacheVideo();
    panel->onClickWatchVideo();
    WatchVideo();
    // 100 coins plus the reward of 100. The labels differ on purpose of the check: the offer reads
    // "+100", the result "+ 100".
    EXPECT_EQ(player().coins(), 200);
    EXPECT_EQ(panel->m_textRewardCount->text(), "+ 100");
    // Reports the same video's end a second time. The reward has already been paid, so the balance
    // must stay at 200.
    android::MessageQueue::S().PostToReceiver("videoDismiss", "1");
    Run(0.2);
    EXPECT_EQ(player().coins(), 200);

    // A second Pause while open changes nothing; Continue restores time.
    PausePanel::Show(PausePanel::PanelType::Pause);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    Tap(panel->m_buttonStart);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_FALSE(PausePanel::isOpen());
    EXPECT_EQ(adInfo().lastShowPauseFullSecs, 0) << "no pause interstitial after a paid video";
}

TEST_F(PlayControlsTest, ContinueShowsThePauseInterstitialAtMostOnceAMinute) {
    Start("", 100, 4);  // level 5 opens the pause interstitial
    // Pauses, continues, and gives an interstitial time to appear and be closed. An ASSERT in here
    // leaves only the lambda, so the checks on the recorded time are made outside it.
    const auto continueOnce = [this] {
        PausePanel::Show(PausePanel::PanelType::Pause);
        engine::GameObject* go = UIMgr::S().GetOpenedGlobalControl(UIGlobalControlName::PausePanel);
        ASSERT_NE(go, nullptr);
        // Refilled on every call, so when no ad comes the second time it is the interval that held
        // it back, not an empty cache.
        android::Simulator::S().ads.interstitials = 1;
        go->GetComponent<PausePanel>()->OnClickStart();
        EXPECT_EQ(engine::Time::timeScale(), 1.f);
        Run(2);
        android::Simulator::S().CloseAd();
        Run(0.5);
    };
    continueOnce();
    // The time of the last pause interstitial serves as evidence. The second continue comes about
    // 2.5 s after the first, well inside the minute, and an unchanged value means that no further
    // ad was shown.
    const double first = adInfo().lastShowPauseFullSecs;
    ASSERT_GT(first, 0) << "the first continue after a start may show one";
    continueOnce();
    EXPECT_EQ(adInfo().lastShowPauseFullSecs, first);
}

TEST_F(PlayControlsTest, SuitModeConfirmationDealsNowOrKeepsTheGameAndNothingIsStoredWithoutARound) {
    Start();
    // Opens the settings and switches on the suit toggle at this child index, which is also the
    // number stored as the suit. It ticks the player loop directly, so the fixture's clock does
    // not advance.
    const auto pickSuit = [](int index) {
        SettingDialog::Show(SettingDialog::SettingType::HOME);
        engine::PlayerLoop::Tick(kFrame);
        auto* settings = Opened<SettingDialog>(UIDialogName::SettingDialog);
        ASSERT_NE(settings, nullptr);
        auto* toggle = settings->m_goCardOption->transform()->GetChild(index)->gameObject()->GetComponent<engine::Toggle>();
        ASSERT_NE(toggle, nullptr);
        // Switching the toggle on runs the same change handling as a choice by the player; the
        // frame after it lets the confirmation open.
        toggle->set_isOn(true);
        engine::PlayerLoop::Tick(kFrame);
    };
    ASSERT_EQ(DataMgr::S().settings().suit(), 0);
    Round* round = PlayingRound();

    pickSuit(1);
    auto* confirm = Opened<InGameModeDialog>(UIDialogName::InGameModeDialog);
    ASSERT_NE(confirm, nullptr);
    Tap(confirm->m_okButton);
    EXPECT_EQ(DataMgr::S().settings().suit(), 1);
    // OK stores the mode while the round in play stays as it was, the same object as before.
    EXPECT_EQ(PlayingRound(), round) << "OK keeps the game";
    // Closed here because choosing OK leaves the settings open, and the next pick opens them anew.
    UIMgr::S().CloseUIDialog(UIDialogName::SettingDialog);
    Run(0.5);

    pickSuit(2);
    confirm = Opened<InGameModeDialog>(UIDialogName::InGameModeDialog);
    ASSERT_NE(confirm, nullptr);
    Tap(confirm->m_newDealButton);
    Run(1);
    EXPECT_EQ(DataMgr::S().settings().suit(), 2);
    ASSERT_NE(PlayingRound(), nullptr);
    EXPECT_NE(PlayingRound(), round);
    // The stored suit counts from 0, so 2 means three suits.
    EXPECT_EQ(PlayingRound()->gameMode(), CardGame::Spider::GameMode::ThreeSuit);
    EXPECT_EQ(UIMgr::S().GetOpenedUIDialogByName(UIDialogName::SettingDialog), nullptr);

    // The same mode asks nothing; with no round in play the choice is not stored.
    pickSuit(2);
    EXPECT_EQ(UIMgr::S().GetOpenedUIDialogByName(UIDialogName::InGameModeDialog), nullptr);
    UIMgr::S().CloseUIDialog(UIDialogName::SettingDialog);
    Run(0.5);
    // Takes the round away without leaving the page, the one condition under which a different
    // choice must neither ask nor be stored.
    GameMgr::S()->m_currentRound.reset();
    pickSuit(3);
    EXPECT_EQ(UIMgr::S().GetOpenedUIDialogByName(UIDialogName::InGameModeDialog), nullptr);
    // Still 2 although toggle 3 was switched on.
    EXPECT_EQ(DataMgr::S().settings().suit(), 2);
}

TEST_F(PlayControlsTest, HandAndCardSizeLayTheTableOutAgainAtOnce) {
    Start();
    SettingDialog::Show(SettingDialog::SettingType::HOME);
    Frame();
    auto* settings = Opened<SettingDialog>(UIDialogName::SettingDialog);
    ASSERT_NE(settings, nullptr);
    auto* stock = Table()->m_goHandPile[0].get();
    ASSERT_NE(stock, nullptr);
    // A copy of the position, so it keeps the old place when the stock moves.
    const engine::Vector3 before = stock->transform()->position();
    const bool hand = DataMgr::S().settings().handMode();
    Tap(settings->m_buttonHandMode);
    EXPECT_EQ(DataMgr::S().settings().handMode(), !hand);
    // No frame is run between the tap and this check, so a layout put off to the next frame would
    // fail.
    EXPECT_NE(stock->transform()->position().x, before.x) << "the stock changed sides in the same call";

    const bool large = DataMgr::S().settings().fontSize();
    // Picks the toggle that isn't on at the moment, Toggle1 when the cards are large and Toggle2
    // otherwise. Switching on the one already on would change nothing.
    engine::Transform* other = settings->m_goFontSize->transform()->Find(large ? "Toggle1" : "Toggle2");
    ASSERT_NE(other, nullptr);
    other->gameObject()->GetComponent<engine::Toggle>()->set_isOn(true);
    EXPECT_EQ(DataMgr::S().settings().fontSize(), !large);
    // The choice lives in two places, the player's settings and the card game's own. Both must
    // follow: from large to Medium, or the other way to Large.
    EXPECT_EQ(CardGame::DataMgr::S().settings().cardSize,
              large ? CardGame::Setting::CardSize::Medium : CardGame::Setting::CardSize::Large);
}

TEST_F(PlayControlsTest, TheFeedbackMailGoesOutAsOneEncodedLink) {
    Start();
    // The backup task's id of its last device pull or push.
    TasksMgr::SetTaskSettingString(TaskID::Backup, "CachedDeviceId", "dev-42_x", false, false);
    std::vector<std::string> opened;
    // Records the link instead of opening it. The lambda refers to the local list, so TearDown
    // clears the hook before another test can reach it.
    engine::Application::openURLRecorderForTests = [&](const std::string& url) { opened.push_back(url); };
    SettingDialog::Show(SettingDialog::SettingType::HOME);
    Frame();
    auto* settings = Opened<SettingDialog>(UIDialogName::SettingDialog);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(Shown(settings->m_buttonShowContact));
    Tap(settings->m_buttonShowContact);
    ASSERT_EQ(opened.size(), 1u);
    const std::string& link = opened[0];
    const std::string head = "mailto:" + ZuShare::feedbackAddress + "?subject=";
    // A search allowed to match only at position 0, in other words a test that the link starts
    // with this head.
    ASSERT_EQ(link.rfind(head, 0), 0u) << link;
    EXPECT_EQ(link.find_first_of(" +\n"), std::string::npos) << "spaces as %20, never +";
    // An ampersand inside the escaped text would read %26, so a plain one can only separate the
    // fields, and the subject is all that lies between the head and this point.
    const size_t body = link.find("&body=");
    ASSERT_NE(body, std::string::npos);
    EXPECT_EQ(link.substr(head.size(), body - head.size()),
              ZuShare::EscapeForMail("Spider Solitaire feedback (version " + PnJni::GetAppVersion() + ")"));
    // The body's first detail line is the cached device id.
    EXPECT_NE(link.find(ZuShare::EscapeForMail("Please write your feedback above this line.\n\ndev-42_x\n ")), std::string::npos)
        << link;
    // The escaped line break in front shows that the package id begins a line of its own.
    EXPECT_NE(link.find(ZuShare::EscapeForMail(std::string("\n") + ZuShare::kPackageId)), std::string::npos);
}

TEST_F(PlayControlsTest, TheSettingsLinksOpenTheirDialogsAndThePrivacyPageAndTheOrientationIsApplied) {
    Start();
    SettingDialog::Show(SettingDialog::SettingType::HOME);
    Frame();
    auto* settings = Opened<SettingDialog>(UIDialogName::SettingDialog);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(Shown(settings->m_buttonDataMigration)) << "the simulated device has a social login";
    EXPECT_FALSE(Shown(settings->m_buttonName));
    EXPECT_FALSE(settings->m_goNotification->activeSelf()) << "the remote switch is off by default";
    // Each button is paired with the dialog it must open. The loop closes every dialog before the
    // next tap, so none is found open merely because an earlier link left it there.
    const std::pair<engine::Ref<engine::Button>, UIDialogName> links[] = {
        {settings->m_buttonStat, UIDialogName::StatisticsDialog},
        {settings->m_buttonRule, UIDialogName::GameRuleDialog},
        {settings->m_buttonScoreRule, UIDialogName::ScoreRuleDialog},
        {settings->m_buttonShowRate, UIDialogName::RateDialog},
        {settings->m_buttonLanguage, UIDialogName::LanguagesDialog},
        {settings->m_buttonDataMigration, UIDialogName::FBRecoverSelectDialog},
    };
    for (const auto& [button, name] : links) {
        // Adds the dialog's number to a failure message, since all the links share the same check.
        SCOPED_TRACE(static_cast<int>(name));
        Tap(button);
        Frame();
        EXPECT_NE(UIMgr::S().GetOpenedUIDialogByName(name), nullptr);
        UIMgr::S().CloseUIDialog(name);
        Frame();
    }
    // Forgets earlier calls into the Java side, so the single call counted below can only come
    // from this tap.
    android::ClassRegistry::S().ClearCalls();
    Tap(settings->m_buttonPrivacyPolicy);
    EXPECT_EQ(android::ClassRegistry::S().CallsTo(PnJni_Android::kClass, "showPrivacyPolicy").size(), 1u);

    auto* landscape = settings->m_goAdaptMode->transform()->Find("Landscape");
    ASSERT_NE(landscape, nullptr);
    // The choice has to be stored and also applied at once: the setting reads 1, and the adapt
    // manager already reports landscape.
    landscape->gameObject()->GetComponent<engine::Toggle>()->set_isOn(true);
    EXPECT_EQ(DataMgr::S().settings().adaptMode(), 1);
    ASSERT_NE(AdaptMgr::S(), nullptr);
    EXPECT_EQ(AdaptMgr::S()->type(), AdaptMgr::Type::Lanscape);
}

TEST(ZuShareTest, MailTextIsEscapedFormStyleWithSpacesAsPercent20) {
    // A real plus sign becomes %2B and a space %20, so neither can be mistaken for the other when
    // the mail app decodes the link.
    EXPECT_EQ(ZuShare::EscapeForMail("a b+c&d=e/f\n"), "a%20b%2Bc%26d%3De%2Ff%0A");
    // Escaping works on bytes: this letter is two bytes in UTF-8 and yields two escapes.
    EXPECT_EQ(ZuShare::EscapeForMail("é"), "%C3%A9");
    EXPECT_EQ(ZuShare::EscapeForMail("Az09-_.*"), "Az09-_.*");
}

}  // namespace

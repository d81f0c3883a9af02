// The goals dialog's claim with its chests, the chest popup, the goal rows, the goal button, the
// daily button's pulse and the new-day banner, driven frame by frame on the virtual clock.
#include <memory>
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "cardgame/spider/SpiderTestUtil.h"
#include "shell/GameMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"
#include "foundation/core/GameMessage.h"
#include "foundation/core/UICommonMessage.h"
#include "foundation/data/Player.h"
#include "foundation/storage/FreshStore.h"
#include "platform/ad/ADMgr.h"
#include "shell/ButtonDaily.h"
#include "shell/ButtonDailyGoal.h"
#include "tasks/TaskDailyGoals.h"
#include "tasks/ui/DailyGoalCell.h"
#include "tasks/ui/DailyGoalDialog.h"
#include "tasks/ui/DailyGoalNotification.h"
#include "tasks/ui/DailyGoalRewardDialog.h"
#include "tasks/ui/DailyGoalsChestBehaviour.h"
#include "tasks/ui/DailyGoalsUI.h"

namespace {

using dialogtest::DialogTest;
using Type = TaskDailyGoals::DailyGoalType;
// The unit for expected rewards: a chest of level n pays n times this, and a paid video adds twice
// that again.
constexpr int kBase = GameDefines::kDefaultDailyGoalBaseReward;

// Shared ground for the tests below: the three goals loaded fresh for a new day, plus counters for
// the coin announcements and for the requests to start a game.
class DailyGoalsUITest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        DailyGoalsUI::Register();
        task = TaskDailyGoals::S();
        ASSERT_NE(task, nullptr);
        // The order matters: the table has to be loaded before its size is checked and before the
        // new day sets the goals up.
        task->OnStart();  // the table from its bundle
        ASSERT_EQ(task->GetAllDailyGoals().size(), 3u);
        task->OnNewDay();
        // The coin display: records each announcement and reports its end at once.
        Tessel::EventSystem::S().Register(UICommonMessage::RefreshCoins, coinsId, [this](int, const Tessel::Args& a) {
            shown.push_back(std::any_cast<int>(a[0]));
            // The third argument is optional and carries the callback for the end of the display.
            // Calling it here stands in for the coin animation, so whoever waits for it can go on.
            // The cast needs exactly this function type and throws on another.
            if (a[2].has_value()) std::any_cast<std::function<void()>>(a[2])();
        });
        Tessel::EventSystem::S().Register(GameMessage::StartNewGame, newGameId, [this](int, const Tessel::Args&) { ++newGames; });
        ADMgr::S().ResetForTests();
        engine::Time::set_timeScale(1);
    }
    void TearDown() override {
        // The time scale is global, and one test sets it to 0. Setting it back here also covers a
        // test that an ASSERT ended early.
        engine::Time::set_timeScale(1);
        DialogTest::TearDown();
    }
    // Goals 1..c finished and claimed, the next u finished only.
    void Prepare(int claimed, int unclaimed) {
        // Goals are taken by type number from 1, so claimed + unclaimed may be at most 3.
        // Prepare(1, 2) claims goal 1 and leaves goals 2 and 3 finished but unclaimed.
        for (int k = 1; k <= claimed + unclaimed; ++k) {
            TaskDailyGoals::Goal* goal = task->GetDailyGoalByType(static_cast<Type>(k));
            goal->set_progress(goal->conditionValue);
            if (k <= claimed) goal->set_isClaimed(true);
        }
    }
    static int Coins() { return DataMgr::S().player().coins(); }
    static void SetCoins(int c) { DataMgr::S().player().set_coins(c); }
    // Null while the popup is not open, which is what the waits and the closing checks rely on.
    // Look it up again after frames have run instead of keeping an old pointer.
    static DailyGoalRewardDialog* Popup() { return Opened<DailyGoalRewardDialog>(UIDialogName::DailyGoalRewardDialog); }
    static DailyGoalDialog* Goals() { return Opened<DailyGoalDialog>(UIDialogName::DailyGoalDialog); }
    // Frames until the condition holds; false after `seconds` of game time.
    template <class F>
    static bool RunUntil(F f, float seconds = 10) {
        // Counts 60 frames to a second, so the default of 10 s is at most 600 frames. The
        // condition is tested before each frame: one that already holds costs no frame at all.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (f()) return true;
            Frame();
        }
        // The loop ends on a frame, so the state which that last frame produced still needs a
        // look.
        return f();
    }
    static bool BoxOpen(DailyGoalDialog* d, int box) {
        // Boxes count from 0 and chest levels from 1: the chest of level 3 is box 2.
        return d->m_goRewardBoxs[box]->transform()->Find("ImageBoxOpen")->gameObject()->activeSelf();
    }

    TaskDailyGoals* task = nullptr;
    std::vector<int> shown;
    int newGames = 0;
    engine::ListenerId coinsId = engine::ListenerId::Token(), newGameId = engine::ListenerId::Token();
};

// One row of the claim table: the goals' state before the claim and what the claim has to open and
// pay.
struct ClaimCase {
    const char* name;
    int claimedBefore, unclaimed;
    std::vector<int> chests;      // levels opened, in order
    // At most one chest in a case has its video watched; the others are answered with Done.
    int paidVideoOn;              // 0 none, else the chest level whose video pays
    // Base and video parts together, without the balance from before. A level 3 chest with its
    // video gives 3 + 6 = 9 times the base.
    int expectedTotal;            // what the closing display shows
};

class DailyGoalsClaim : public DailyGoalsUITest, public ::testing::WithParamInterface<ClaimCase> {};

// Runs a whole claim: the coins go in first, then one popup follows another, and at the end the
// dialog closes itself, announces the total and calls back.
TEST_P(DailyGoalsClaim, OpensTheDaysNextChestsAndPaysLevelTimesBase) {
    const ClaimCase& c = GetParam();
    Prepare(c.claimedBefore, c.unclaimed);
    SetCoins(1000);
    int levels = 0;
    // Chests 1, 2 and 3 add up to 6 levels, so 6 times the base.
    for (int level : c.chests) levels += level;
    int called = 0;
    task->ProcessDailyGoals(1.5f, [&] { ++called; });
    Frame();
    DailyGoalDialog* dialog = Goals();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->m_autoOpen);
    EXPECT_FALSE(dialog->m_buttonClose->gameObject()->activeSelf());
    // The base part of every chest goes in at once, and the goals are stored as claimed.
    EXPECT_EQ(Coins(), 1000 + kBase * levels);
    EXPECT_EQ(task->finishedAndClaimedCount(), c.claimedBefore + c.unclaimed);
    // Only the boxes of earlier claims stand open at this point. The new ones stay shut until
    // their popup is answered, although their coins are already in the balance.
    for (int b = 0; b < 3; ++b) EXPECT_EQ(BoxOpen(dialog, b), b < c.claimedBefore) << b;

    int extra = 0;
    for (size_t i = 0; i < c.chests.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(RunUntil([] { return Popup() != nullptr; }));
        DailyGoalRewardDialog* popup = Popup();
        EXPECT_EQ(popup->chestLevel, c.chests[i]);
        // The bar moves on by one chest before each popup. With one goal claimed earlier it shows
        // 2/3 at the first popup and 3/3 at the second.
        EXPECT_EQ(dialog->m_sliderActive->value(), static_cast<float>(c.claimedBefore + i + 1) / 3);
        Frame();
        if (c.chests[i] == c.paidVideoOn) {
            // Calls the ad listener directly with a paid result, so no ad has to run.
            popup->OnVideoDismiss(true, ADMgr::AdType::RewardedVideo);
            // The video pays twice the chest's base part on top of it: 6 times the base for level
            // 3.
            extra += c.chests[i] * kBase * 2;
        } else {
            popup->onClickDone();
        }
        // Checked before another frame runs: the video's coins must be in the balance as soon as
        // the popup is answered.
        EXPECT_EQ(Coins(), 1000 + kBase * levels + extra);
        EXPECT_TRUE(BoxOpen(dialog, c.chests[i] - 1));
        // Lets the answered popup go, so that the next wait finds the following chest and not this
        // one.
        Frame();
    }
    ASSERT_TRUE(RunUntil([] { return Goals() == nullptr; }));
    EXPECT_EQ(called, 1);
    // Comparing the whole vector also proves that there was a single announcement, however many
    // chests were opened.
    EXPECT_EQ(shown, std::vector<int>{c.expectedTotal});
    // The closing display adds nothing: the balance already holds it all.
    EXPECT_EQ(Coins(), 1000 + kBase * levels + extra);
}

// The chest level follows how many goals were claimed before on that day. With one claimed, the
// next two open chests 2 and 3, which makes 5 times the base.
INSTANTIATE_TEST_SUITE_P(
    Table, DailyGoalsClaim,
    ::testing::Values(ClaimCase{"first_of_three", 0, 1, {1}, 0, kBase},
                      ClaimCase{"all_three_at_once", 0, 3, {1, 2, 3}, 0, 6 * kBase},
                      ClaimCase{"third_after_two", 2, 1, {3}, 0, 3 * kBase},
                      ClaimCase{"third_after_two_with_video", 2, 1, {3}, 3, 9 * kBase},
                      ClaimCase{"second_and_third", 1, 2, {2, 3}, 0, 5 * kBase}),
    [](const auto& info) { return std::string(info.param.name); });

// The dialog goes into claim mode by itself when a finished goal is waiting, even when the player
// opens it from the button.
TEST_F(DailyGoalsUITest, OpenedFromTheButtonWithAnUnclaimedGoalTheDialogClaims) {
    Prepare(0, 1);
    auto* page = engine::GameObject::Create("Page");
    page->AddComponent<engine::RectTransform>()->SetParent(uiCanvas->transform(), false);
    ButtonDailyGoal* button = ButtonDailyGoal::Build(page->transform(), {0, 0});
    Frame();
    EXPECT_EQ(ButtonDailyGoal::S(), button);
    // The button counts claimed goals, so the finished but unclaimed one does not show yet.
    EXPECT_EQ(button->m_textCout->text(), "0/3");
    button->m_buttonGoal->onClick();
    Frame();
    DailyGoalDialog* dialog = Goals();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->m_autoOpen);
    EXPECT_FALSE(dialog->m_buttonClose->gameObject()->activeSelf());
    ASSERT_TRUE(RunUntil([] { return Popup() != nullptr; }));
    Popup()->onClickDone();
    ASSERT_TRUE(RunUntil([] { return Goals() == nullptr; }));
    // The dialog refreshed the button as it closed.
    EXPECT_EQ(button->m_textCout->text(), "1/3");
    EXPECT_TRUE(button->m_goChecklist[0]->activeSelf());
    EXPECT_FALSE(button->m_goChecklist[1]->activeSelf());
    EXPECT_TRUE(button->m_imageNewtag->gameObject()->activeSelf());
    engine::Destroy(page);
    // The page takes the button with it, and after this frame the static accessor must no longer
    // hand out the destroyed button.
    Frame();
    EXPECT_EQ(ButtonDailyGoal::S(), nullptr);
}

// With nothing left to claim the dialog is an ordinary one. The callback belongs to the end of a
// claim, so closing by hand must not run it.
TEST_F(DailyGoalsUITest, InNormalModeTheCloseButtonClosesWithoutTheCallback) {
    Prepare(1, 0);
    int called = 0;
    DailyGoalDialog::Show(false, 0, [&] { ++called; });
    Frame();
    DailyGoalDialog* dialog = Goals();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->m_autoOpen);
    EXPECT_TRUE(BoxOpen(dialog, 0));
    EXPECT_FALSE(BoxOpen(dialog, 1));
    EXPECT_FLOAT_EQ(dialog->m_sliderActive->value(), 1.f / 3);
    ASSERT_EQ(dialog->m_cells.size(), 3u);
    // The claimed row is stamped; the others offer Go.
    EXPECT_TRUE(dialog->m_cells[0]->m_imageFinish->gameObject()->activeSelf());
    EXPECT_FALSE(dialog->m_cells[0]->m_buttonGo->gameObject()->activeSelf());
    EXPECT_FALSE(dialog->m_cells[0]->m_goExpReward->activeSelf());
    EXPECT_TRUE(dialog->m_cells[1]->m_buttonGo->gameObject()->activeSelf());
    EXPECT_EQ(dialog->m_cells[0]->m_textTaskContent->text(), "Win 3 games");
    EXPECT_EQ(dialog->m_cells[0]->m_textTaskCondition->text(), "3/3");
    Tap(dialog->m_buttonClose);
    Frame();
    EXPECT_EQ(Goals(), nullptr);
    EXPECT_EQ(called, 0);
}

// Each round of the loop opens a level 2 chest and answers it with Done, with an unpaid video or
// with a paid one. The callback reports only the video's extra coins, which are 2 * 2 * base = 4
// times the base when paid and 0 otherwise.
TEST_F(DailyGoalsUITest, TheChestPopupShowsDoneAfterItsDelayOfRealTimeAndPaysItsVideoOnce) {
    struct Case {
        bool video, paid;
        int extra;
    };
    for (const Case c : {Case{false, false, 0}, Case{true, false, 0}, Case{true, true, 2 * 2 * kBase}}) {
        SCOPED_TRACE(c.paid);
        engine::Time::set_timeScale(0);  // the game's time stands still: real time still counts
        std::vector<int> got;
        DailyGoalRewardDialog::Show(2, [&](int coins) { got.push_back(coins); });
        Frame();
        DailyGoalRewardDialog* popup = Popup();
        ASSERT_NE(popup, nullptr);
        auto* chest = popup->m_goBonusBox->GetComponent<DailyGoalsChestBehaviour>();
        EXPECT_EQ(chest->m_textPicReward->text(), "+" + std::to_string(2 * kBase));
        // The sprite list is used in steps of three: level 2 takes index 1 for the box, 4 for the
        // open one and 7 for the closed one.
        EXPECT_EQ(chest->m_imageBox->sprite(), chest->m_resBoxs[1]);
        EXPECT_EQ(chest->m_imageBoxOpen->sprite(), chest->m_resBoxs[4]);
        EXPECT_EQ(chest->m_imageBoxClose->sprite(), chest->m_resBoxs[7]);
        // With the frame after Show this makes 51 frames, or 0.85 s, when Done must still be
        // hidden. The 20 frames below bring it to about 1.18 s, when it must be there.
        for (int f = 0; f < 50; ++f) Frame();
        EXPECT_FALSE(popup->m_buttonDone->gameObject()->activeSelf());
        for (int f = 0; f < 20; ++f) Frame();
        EXPECT_TRUE(popup->m_buttonDone->gameObject()->activeSelf());
        if (c.video) popup->OnVideoDismiss(c.paid, ADMgr::AdType::RewardedVideo);
        else popup->onClickDone();
        // Matters only for the video cases: once a video result has come in, the offer must be
        // gone. After a plain Done the check always passes.
        EXPECT_FALSE(c.video && popup->m_buttonFreeCoin->gameObject()->activeSelf());
        popup->onClickDone();  // a second Done, or a late video result, pays nothing
        popup->OnVideoDismiss(true, ADMgr::AdType::RewardedVideo);
        // One entry means one call, so the repeated answers above must not have reached the
        // callback at all.
        EXPECT_EQ(got, std::vector<int>{c.extra});
        Frame();
        EXPECT_EQ(Popup(), nullptr);
        engine::Time::set_timeScale(1);
    }
}

TEST_F(DailyGoalsUITest, TheChestPopupOverTheClaimingDialogAnswersARealTapOnDone) {
    // The tap below is worked out for this size, where the centre is at (540, 960) and one unit is
    // taken as one pixel.
    engine::Screen::SetSize(1080, 1920);
    Prepare(0, 1);
    task->ProcessDailyGoals(1.5f, nullptr);
    ASSERT_TRUE(RunUntil([] { return Popup() != nullptr; }));
    // 70 frames are about 1.17 s, enough for Done to have appeared.
    for (int f = 0; f < 70; ++f) Frame();
    ASSERT_TRUE(Popup()->m_buttonDone->gameObject()->activeSelf());
    // Done sits 370 units below the centre; input counts pixels from the bottom left.
    engine::Input::PointerDown({540, 960 - 370});
    // Press and release fall into separate frames, so that the UI sees both and makes a click of
    // them.
    Frame();
    engine::Input::PointerUp({540, 960 - 370});
    Frame();
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(DailyGoalsUITest, TheRemoteDelayMovesDone) {
    // Written before Show, so that the popup finds the setting when it opens.
    test_support::WriteRemoteSettings(R"({"DelayShowBtn": 2.5})");
    DailyGoalRewardDialog::Show(1, nullptr);
    Frame();
    DailyGoalRewardDialog* popup = Popup();
    // 141 frames with the one above are 2.35 s, just short of the 2.5 s; 20 more make about 2.68
    // s.
    for (int f = 0; f < 140; ++f) Frame();
    EXPECT_FALSE(popup->m_buttonDone->gameObject()->activeSelf());
    for (int f = 0; f < 20; ++f) Frame();
    EXPECT_TRUE(popup->m_buttonDone->gameObject()->activeSelf());
}

TEST_F(DailyGoalsUITest, ARemoteDelayBeyondAMinuteShowsDoneAfterAMinute) {
    // Still a valid float, but as a delay it would never run out. The popup has to cut it to 60 s,
    // which the two runs below close in on from 59 s and 60.5 s.
    test_support::WriteRemoteSettings(R"({"DelayShowBtn": 3e38})");
    DailyGoalRewardDialog::Show(1, nullptr);
    Frame();
    DailyGoalRewardDialog* popup = Popup();
    engine::PlayerLoop::RunFor(59);
    EXPECT_FALSE(popup->m_buttonDone->gameObject()->activeSelf());
    engine::PlayerLoop::RunFor(1.5);
    EXPECT_TRUE(popup->m_buttonDone->gameObject()->activeSelf()) << "a remote value must not hide Done for good";
}

// A paid video must not wait for the end of the claim: its coins and the claimed goals have to
// survive an exit while chests are still to come.
TEST_F(DailyGoalsUITest, AChestsPaidVideoIsInTheStoreAtOnce) {
    Prepare(0, 3);
    SetCoins(1000);
    task->ProcessDailyGoals(1.5f, nullptr);
    ASSERT_TRUE(RunUntil([] { return Popup() != nullptr; }));
    Popup()->OnVideoDismiss(true, ADMgr::AdType::RewardedVideo);
    // All three base parts (1 + 2 + 3 = 6) are in from the start; the level 1 video adds 2 * 1.
    EXPECT_EQ(Coins(), 1000 + 6 * kBase + 2 * kBase);
    PlayerPrefsMgr::Save(true);
    // The process ends before the last chest: what is not on disk is gone.
    UIMgr::S().Reset();
    // Drops the player data held in memory, so that the balance read below comes from the store.
    DataMgr::S().Reset();
    FreshStore::Restart();
    EXPECT_EQ(Coins(), 1000 + 6 * kBase + 2 * kBase);
    // Each goal is stored as type, progress and claimed flag: goal 1 stands at 3 wins and is
    // claimed. All three are claimed although only the first chest was answered.
    EXPECT_EQ(PlayerPrefsMgr::GetString("Task_5_Progress", ""), "1-3-1,2-1-1,3-2-1");
}

TEST_F(DailyGoalsUITest, GoOnARowTakesThePlayerWhereTheGoalAdvances) {
    for (Type type : {Type::Play, Type::Challenge, Type::PlayOrWatchVideo}) {
        SCOPED_TRACE(static_cast<int>(type));
        // The counter belongs to the fixture and would otherwise carry over from the previous
        // type.
        newGames = 0;
        DailyGoalDialog::Show(false, 0, nullptr);
        Frame();
        DailyGoalDialog* dialog = Goals();
        ASSERT_NE(dialog, nullptr);
        Frame();  // the rows wake
        // Rows lie in type order and types start at 1, hence the minus one.
        DailyGoalCell* cell = dialog->m_cells[static_cast<int>(type) - 1].get();
        EXPECT_EQ(cell->m_eDailyGoalType, type);
        Tap(cell->m_buttonGo);  // no video is ready: win-or-video plays, like Play
        // The challenge row closes the dialog too, but must not ask for a new ordinary game.
        EXPECT_EQ(newGames, type == Type::Challenge ? 0 : 1);
        EXPECT_EQ(Goals(), nullptr);
        // Lets the closed dialog go before the next round of the loop opens another.
        Frame();
    }
}

// The video's own reward comes first, then the dialog is replaced by one that claims the goal. The
// chest is level 2 because one goal was claimed before, though the row is the third.
TEST_F(DailyGoalsUITest, APaidRowVideoPaysAndClaimsThatGoalWithTheDaysNextChest) {
    Prepare(1, 0);
    SetCoins(500);
    DailyGoalDialog::Show(false, 0, nullptr);
    Frame();
    DailyGoalDialog* first = Goals();
    DailyGoalCell* cell = first->m_cells[2].get();
    cell->OnVideoDismiss(false, ADMgr::AdType::RewardedVideo);  // unpaid: nothing
    EXPECT_NE(Goals(), nullptr);
    EXPECT_EQ(Coins(), 500);
    task->OnWatchVideo();  // the framework counts the video before its listener runs
    cell->OnVideoDismiss(true, ADMgr::AdType::RewardedVideo);
    EXPECT_EQ(UIMgr::S().GetOpenedUIDialogCount(), 1);
    // Compares addresses only; the first dialog is closed by now and must not be used any more.
    EXPECT_NE(Goals(), first);  // closed first, then opened anew to claim
    EXPECT_EQ(Coins(), 500 + GameDefines::kDefaultWatchAdReward);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], GameDefines::kDefaultWatchAdReward);
    Frame();
    DailyGoalDialog* again = Goals();
    ASSERT_NE(again, nullptr);  // opened again, claiming
    EXPECT_TRUE(again->m_autoOpen);
    // The chest's base part came with the frame above: the video reward alone was in the balance
    // before it, and 2 times the base has been added since.
    EXPECT_EQ(Coins(), 500 + GameDefines::kDefaultWatchAdReward + 2 * kBase);
    ASSERT_TRUE(RunUntil([] { return Popup() != nullptr; }));
    EXPECT_EQ(Popup()->chestLevel, 2);
}

TEST_F(DailyGoalsUITest, TheClaimAnimationStampsTheRowFrameByFrame) {
    Prepare(0, 1);
    task->ProcessDailyGoals(1.5f, nullptr);
    Frame();
    DailyGoalCell* cell = Goals()->m_cells[0].get();
    engine::GameObject* stamp = cell->m_imageFinish->gameObject();
    auto* rt = dynamic_cast<engine::RectTransform*>(stamp->transform());
    // Read before the animation moves the stamp, because the later checks measure its fall from
    // here.
    const engine::Vector2 rest = rt->anchoredPosition();
    EXPECT_FALSE(cell->m_buttonGo->gameObject()->activeSelf());  // claim mode: no Go
    // 56 frames with the one after the start, so still short of one second. The next 10 end at 1.1
    // s, early in the stamp's fall, and 30 more at 1.6 s, past its end at 1.5 s.
    for (int f = 0; f < 55; ++f) Frame();  // within the first second: hidden
    EXPECT_FALSE(stamp->activeSelf());
    for (int f = 0; f < 10; ++f) Frame();  // knocked on from above, larger
    EXPECT_TRUE(stamp->activeSelf());
    EXPECT_GT(rt->anchoredPosition().y, rest.y + 100);
    EXPECT_GT(rt->localScale().x, 1.4f);
    for (int f = 0; f < 30; ++f) Frame();  // at rest after 0.5 s
    EXPECT_NEAR(rt->anchoredPosition().y, rest.y, 0.5f);
    EXPECT_NEAR(rt->localScale().x, 1.f, 1e-3f);
    ASSERT_TRUE(RunUntil([] { return Popup() != nullptr; }));
    // By the time the chest popup opens, the row's reward has shrunk away.
    EXPECT_NEAR(cell->m_goExpReward->transform()->localScale().x, 0.f, 1e-3f);
}

// Progress 0 of 0 counts as finished, and the bar must show 1 instead of the result of dividing
// zero by zero.
TEST_F(DailyGoalsUITest, AGoalOfValueZeroShowsAFullBar) {
    TaskDailyGoals::Goal* goal = task->GetDailyGoalByType(Type::Challenge);
    goal->conditionValue = 0;
    goal->set_progress(0);
    DailyGoalDialog::Show(false, 0, nullptr);
    Frame();
    DailyGoalDialog* dialog = Goals();
    ASSERT_NE(dialog, nullptr);  // the goal is finished: the dialog claims
    EXPECT_FLOAT_EQ(dialog->m_cells[1]->m_sliderTaskCondition->value(), 1.f);
    EXPECT_EQ(dialog->m_cells[1]->m_textTaskCondition->text(), "0/0");
}

// ---- the banner and the daily button

class DailyGoalsBanner : public DailyGoalsUITest {
protected:
    // Puts a daily button on a page of its own, and the frame lets it wake before a banner looks
    // for it. Destroying the page removes the button again.
    ButtonDaily* PlaceDaily() {
        page = engine::GameObject::Create("Page");
        page->AddComponent<engine::RectTransform>()->SetParent(uiCanvas->transform(), false);
        ButtonDaily* daily = ButtonDaily::Build(page->transform(), {300, 600});
        Frame();
        return daily;
    }
    static DailyGoalNotification* Banner() {
        engine::GameObject* go = UIMgr::S().GetOpenedUINotificationByName(UINotificationName::DailyGoalNotification);
        return go ? go->GetComponent<DailyGoalNotification>() : nullptr;
    }
    engine::GameObject* page = nullptr;
};

// Follows one banner through its whole run, with checks placed shortly before or after each change
// of phase. The queue's callback travels on to the button and runs when the pulse ends, not when
// the banner disappears.
TEST_F(DailyGoalsBanner, SlidesHoldsAndFliesToTheDailyButtonWhichPulsesAndTellsTheQueueOnce) {
    ButtonDaily* daily = PlaceDaily();
    int told = 0;
    DailyGoalNotification::Show([&] { ++told; }, 0.3f);
    Frame();
    DailyGoalNotification* banner = Banner();
    ASSERT_NE(banner, nullptr);
    auto y = [&] { return banner->m_rtT->anchoredPosition().y; };
    EXPECT_FLOAT_EQ(y(), 600);
    // Frame k is at k / 60 s of the run.
    int frame = 0;
    // Takes a time since the start, not a length: until(0.28f) stops at frame 16 and until(4.5f)
    // goes on from wherever the last call stopped to frame 270.
    auto until = [&](float seconds) {
        while (frame < static_cast<int>(seconds * 60)) {
            Frame();
            ++frame;
        }
    };
    until(0.28f);  // the 0.3 s wait
    EXPECT_FLOAT_EQ(y(), 600);
    until(0.45f);  // sliding
    EXPECT_LT(y(), 600);
    EXPECT_GT(y(), 0);
    until(0.65f);
    EXPECT_FLOAT_EQ(y(), 0);
    until(3.55f);  // the hold
    EXPECT_FLOAT_EQ(banner->m_rtBg->localScale().x, 1);
    EXPECT_FLOAT_EQ(banner->m_rtRound->localScale().x, 1);
    until(3.97f);  // shrunk to the badge
    EXPECT_NEAR(banner->m_rtBg->localScale().x, 0, 1e-3f);
    EXPECT_NEAR(banner->m_rtRound->anchoredPosition().x, 0, 1e-3f);
    until(4.25f);  // the pause
    EXPECT_FLOAT_EQ(banner->m_rtRound->localScale().x, 1);
    until(4.5f);  // flying
    const float midScale = banner->m_rtRound->localScale().x;
    EXPECT_LT(midScale, 1);
    EXPECT_GT(midScale, 0.88f);
    until(4.68f);  // all but landed on the check mark
    EXPECT_NEAR(banner->m_rtRound->position().x, daily->worldPos().x, 15);
    EXPECT_NEAR(banner->m_rtRound->position().y, daily->worldPos().y, 15);
    until(4.76f);  // the banner has gone; the button pulses
    EXPECT_EQ(Banner(), nullptr);
    // The banner is gone but the queue must still wait, since the button's pulse is part of the
    // show.
    EXPECT_EQ(told, 0);
    EXPECT_GT(daily->m_trCheck->localScale().x, 1.01f);
    until(5.2f);
    EXPECT_EQ(told, 1);
    until(6);
    EXPECT_EQ(told, 1);
}

TEST_F(DailyGoalsBanner, ADialogOpeningInTheFirstWaitClosesItAndTheQueueHearsOnce) {
    PlaceDaily();
    int told = 0;
    DailyGoalNotification::Show([&] { ++told; }, 0.3f);
    Frame();
    // With the frame above this is 0.1 s, well inside the 0.3 s wait.
    for (int f = 0; f < 5; ++f) Frame();
    DailyGoalDialog::Show(false, 0, nullptr);
    // No frame has run since Show: the banner must tell the queue while the dialog is opening.
    EXPECT_EQ(told, 1);
    // About 6.7 s, longer than a full run of the banner and the pulse, so a second call from a
    // leftover step would be noticed.
    for (int f = 0; f < 400; ++f) Frame();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Banner(), nullptr);
}

TEST_F(DailyGoalsBanner, WithoutADailyButtonTheBannerTellsTheQueueItself) {
    int told = 0;
    DailyGoalNotification::Show([&] { ++told; }, 0.3f);
    // Stops at the first call; 400 frames are only the limit if it never comes.
    for (int f = 0; f < 400 && told == 0; ++f) Frame();
    EXPECT_EQ(told, 1);
    Frame();
    EXPECT_EQ(Banner(), nullptr);
}

TEST_F(DailyGoalsBanner, TheDailyButtonGoneMidPulseStillTellsTheQueueOnce) {
    ButtonDaily* daily = PlaceDaily();
    int told = 0;
    daily->Animation(1.3f, [&] { ++told; });
    Frame();
    Frame();
    EXPECT_EQ(told, 0);
    engine::Destroy(page);
    // The pulse cannot finish any more, so the button's end has to make the call, or the queue
    // would wait for ever.
    Frame();
    EXPECT_EQ(told, 1);
    for (int f = 0; f < 30; ++f) Frame();
    EXPECT_EQ(told, 1);
}

TEST_F(DailyGoalsBanner, TheNewDaysBannerIsQueuedOnceAndShowsOnlyWhileARoundIsPlayedWithNoDialog) {
    PlaceDaily();
    // A later day of play (the first day was stored earlier).
    DataMgr::S().player().days();
    PlayerPrefsMgr::SetInt("Player_FirstDay", PlayerPrefsMgr::GetInt("Player_FirstDay", 0) - 86400, true);
    // Setting up already stored today as the goals' day. Clearing it makes the first call below
    // see a new day, while the second finds the date stored again.
    PlayerPrefsMgr::SetInt("Task_5_Day", 0, true);
    task->OnNewDay();
    task->OnNewDay();  // the same date again: nothing more
    EXPECT_EQ(NotificationMgr::S().queuedCount(), 1);
    NotificationMgr::S().set_isRunning(true);
    for (int f = 0; f < 30; ++f) Frame();
    EXPECT_EQ(Banner(), nullptr) << "no round is being played";

    // With a round in play the only thing left to hold the banner back is the dialog opened next.
    auto round = SpiderTest::RoundFixture::Deal(1);
    ASSERT_EQ(round->status(), CardGame::Spider::Round::Status::Playing);
    DailyGoalDialog::Show(false, 0, nullptr);
    for (int f = 0; f < 30; ++f) Frame();
    EXPECT_EQ(Banner(), nullptr) << "a dialog is open";
    UIMgr::S().CloseUIDialog(UIDialogName::DailyGoalDialog);
    for (int f = 0; f < 30; ++f) Frame();
    ASSERT_NE(Banner(), nullptr);
    EXPECT_EQ(NotificationMgr::S().queuedCount(), 0);
    // Long enough for the banner and the button's pulse to finish, after which the queue must be
    // free for the next notification.
    for (int f = 0; f < 400; ++f) Frame();
    EXPECT_EQ(Banner(), nullptr);
    EXPECT_FALSE(NotificationMgr::S().isShowing()) << "the queue heard back";
    // The round lives in the game manager, beyond this test, so it and its save are removed for
    // the tests that follow.
    GameMgr::S()->m_currentRound.reset();
    GameMgr::S()->ClearSave();
}

TEST_F(DailyGoalsBanner, TheGoalButtonsSwingBlocksInputAndCallsBackOnce) {
    auto* holder = engine::GameObject::Create("Page");
    holder->AddComponent<engine::RectTransform>()->SetParent(uiCanvas->transform(), false);
    ButtonDailyGoal* button = ButtonDailyGoal::Build(holder->transform(), {0, 0});
    Frame();
    int called = 0;
    button->PlayAnimation([&] { ++called; });
    for (int f = 0; f < 30; ++f) Frame();
    EXPECT_NE(button->m_imageIcon->transform()->localEulerAngles().z, 0.f) << "swinging";
    EXPECT_EQ(called, 0);
    for (int f = 0; f < 70; ++f) Frame();
    EXPECT_EQ(called, 1);
    // Openings of the block are counted, so each must be matched by a closing; a count left above
    // 0 would keep input blocked.
    EXPECT_EQ(UIMgr::S().GetGlobalControlOpeningCount(UIGlobalControlName::ControlBlock), 0);
}

// ---- offscreen pictures of the dialogs and the banner, in both orientations

struct Screen {
    const char* name;
    int w, h;
};

class DailyGoalsRender : public DailyGoalsUITest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        DailyGoalsUITest::SetUp();
        // Screen and picture get the same size, so the layout fills the image exactly. This comes
        // before any dialog is opened.
        engine::Screen::SetSize(GetParam().w, GetParam().h);
        out = std::make_unique<engine::SoftwareRenderer>(GetParam().w, GetParam().h);
    }
    void Draw(const std::string& file) {
        engine::UISystem::S().Render(*out, engine::Color{0.05f, 0.25f, 0.12f, 1});
        // Only the saving is checked; the pictures are for looking at. The orientation in the name
        // keeps the two runs apart, as in goals_banner_portrait.png.
        EXPECT_TRUE(out->SavePNG(enginetest::TestOutputPath("goals_" + file + "_" + GetParam().name + ".png")));
    }
    std::unique_ptr<engine::SoftwareRenderer> out;
};

TEST_P(DailyGoalsRender, TheDialogTheChestPopupAndTheBanner) {
    Prepare(1, 1);
    // Gives the picture a third state: one row claimed, one waiting to be claimed and one part of
    // the way.
    task->GetDailyGoalByType(Type::PlayOrWatchVideo)->set_progress(1);
    DailyGoalDialog::Show(false, 0, nullptr);
    for (int f = 0; f < 3; ++f) Frame();
    Draw("dialog_claiming");
    ASSERT_TRUE(RunUntil([] { return Popup() != nullptr; }));
    // Past the delay of about a second, so that Done is in the picture.
    for (int f = 0; f < 80; ++f) Frame();
    Draw("chest_popup");
    Popup()->onClickDone();
    ASSERT_TRUE(RunUntil([] { return Goals() == nullptr; }));
    DailyGoalDialog::Show(false, 0, nullptr);
    for (int f = 0; f < 3; ++f) Frame();
    Draw("dialog");
    UIMgr::S().CloseUIDialog(UIDialogName::DailyGoalDialog);
    Frame();
    DailyGoalNotification::Show(nullptr, 0);
    // Without a wait the banner has slid in by now, about 0.67 s, and is holding still.
    for (int f = 0; f < 40; ++f) Frame();
    Draw("banner");
}

INSTANTIATE_TEST_SUITE_P(Orientations, DailyGoalsRender,
                         ::testing::Values(Screen{"portrait", 540, 960}, Screen{"landscape", 960, 540}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

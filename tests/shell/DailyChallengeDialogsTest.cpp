/*
 * Drives the daily challenge screens with taps and simulated frames: the calendar, the date
 * banner, the win dialog and the medal room, along with the button that opens the calendar. A test
 * pins the local date, writes past results under the task's storage keys and calls StartTask so
 * that the shared task reads them. It then opens a screen and checks its widgets, the task's
 * records and how often the callback ran. The clock, the task and the game manager are shared
 * between tests, so the fixture puts the clock back and resets the game after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "android/sim/Simulator.h"
#include "cardgame/spider/Round.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "foundation/ui/NotificationMgr.h"
#include "shell/ButtonChallenge.h"
#include "shell/DialogFixture.h"
#include "shell/GameMgr.h"
#include "tasks/TaskDailyChallenge.h"
#include "tasks/ui/ChallengeCell.h"
#include "tasks/ui/ChallengeDialogs.h"
#include "tasks/ui/DailyChallengeDateDialog.h"
#include "tasks/ui/DailyChallengeDialog.h"
#include "tasks/ui/DailyChallengeGrid.h"
#include "tasks/ui/InGameDailyChallengeDialog.h"
#include "tasks/ui/MedalCell.h"
#include "tasks/ui/MedalRoomDialog.h"

namespace {

using Task = TaskDailyChallenge;
using DayType = Task::DailyRecord::DayType;

// Base of the tests below, with helpers to pin the date, store past months and pass time. The zone
// is fixed before a test builds its local dates.
class ChallengeDialogsTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        engine::Clock::SetTimeZoneForTests("UTC");
        RegisterChallengeDialogs();
    }
    void TearDown() override {
        // A test that taps Play leaves a dealt round behind, so the game is reset before the
        // dialogs are torn down. The manager may not exist, hence the null check.
        if (GameMgr* m = GameMgr::S()) m->Reset();
        DialogTest::TearDown();
        engine::Clock::SetNowForTests(std::nullopt);
        engine::Clock::SetTimeZoneForTests("");
    }
    // Takes a local date, noon by default, so that a test which doesn't care about the hour stays
    // well away from midnight.
    static void SetLocalNow(int y, int mo, int d, int h = 12) {
        engine::Clock::SetNowForTests(DateTime(y, mo, d, h, 0, 0, DateTime::Kind::Local).ToUniversalTime().wallMillis());
    }
    // Makes the shared task read its records again. Call it after storing values and before
    // opening a dialog, and again whenever a test stores more.
    static Task& StartTask() {
        Task* task = Task::S();
        task->RefreshRecord();
        return *task;
    }
    static void Store(const std::string& name, const std::string& v) { PlayerPrefsMgr::SetString("Task_6_" + name, v, true); }
    static void StoreInt(const std::string& name, int v) { PlayerPrefsMgr::SetInt("Task_6_" + name, v, true); }
    // Marks days 1 to wonUpTo as won with the given value and stores the medal count beside them.
    // StoreMonth(2024, 3, 2, 4) puts 4 on 1 and 2 March, 0 on the rest and a count of 2. wonUpTo
    // must not exceed 31, the size of the list.
    static void StoreMonth(int year, int month, int wonUpTo, int value = 2) {
        std::vector<int> values(31, 0);
        for (int d = 0; d < wonUpTo; ++d) values[static_cast<size_t>(d)] = value;
        Store("MonthlyRecord_" + std::to_string(year) + "_" + std::to_string(month),
              Task::EncodeMonth(values, Task::DaysInMonth(year, month)));
        StoreInt("Medals_" + std::to_string(year) + "_" + std::to_string(month), wonUpTo);
    }
    // Runs 60 frames for each second. Summing 1/60 rounds, so the count can be one off; the timing
    // checks below add 0.05 s, three frames, to stay clear of that.
    static void Frames(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) Frame();
    }
    static DailyChallengeDialog* OpenCalendar() {
        DailyChallengeDialog::Show(-1, nullptr);
        Frame();
        Frame();
        return Opened<DailyChallengeDialog>(UIDialogName::DailyChallenge);
    }
    // These overloads look at the object's own switch, not its parents': a widget that is on under
    // a hidden parent still counts as active.
    static bool Active(engine::GameObject* go) { return go && go->activeSelf(); }
    template <class T>
    static bool Active(const engine::Ref<T>& c) { return c.get() && c->gameObject()->activeSelf(); }
    static bool Active(const engine::Ref<engine::GameObject>& g) { return g.get() && g->activeSelf(); }
};

// --- calendar -----------------------------------------------------------------------------------------

TEST_F(ChallengeDialogsTest, CalendarShowsTheMonthAndSelectsByCell) {
    SetLocalNow(2024, 3, 7);
    StoreMonth(2024, 3, 2, 4);  // 1 and 2 March won on their dates
    StartTask();
    DailyChallengeDialog* dialog = OpenCalendar();
    ASSERT_NE(dialog, nullptr);
    DailyChallengeGrid* grid = dialog->m_dailyChallengeGrid.get();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->m_monthly->text(), "2024 - 03");
    // March 2024 starts on a Friday: 5 fillers and 31 days make 36 cells, which need six rows of
    // seven, 42. The rows then sit closer together, 15 apart where a five-row month has 30.
    ASSERT_EQ(grid->cells().size(), 42u);
    EXPECT_EQ(grid->m_goGrid->spacing.y, 15);
    EXPECT_EQ(grid->m_goGrid->spacing.x, 30);
    EXPECT_TRUE(Active(grid->m_buttonL));
    // March is the current month, so there is no later month to go to and the right arrow is
    // hidden.
    EXPECT_FALSE(Active(grid->m_buttonR));
    EXPECT_EQ(dialog->m_textHzNum->text(), "2/31");
    EXPECT_EQ(dialog->m_textAllMedal->text(), ": 0");
    EXPECT_TRUE(Active(dialog->m_textDate[0]));  // today is selected
    EXPECT_EQ(dialog->m_textDate[1]->text(), "March.7");
    EXPECT_TRUE(Active(dialog->m_buttonPlays));
    EXPECT_FALSE(Active(dialog->m_buttonReplays));

    // Cell 5 + 2 - 1 = 6 is 2 March, won: replay.
    ChallengeCell* second = grid->cells()[6].get();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(Active(second->m_textDay));
    EXPECT_TRUE(Active(second->m_imageHzW));
    Tap(second->m_buttonMain);
    EXPECT_EQ(grid->monthlyRecord->selectedDay(), 2);
    EXPECT_FALSE(Active(dialog->m_buttonPlays));
    EXPECT_TRUE(Active(dialog->m_buttonReplays));
    // The trophy shows because 2 March was stored with the value 4, a win on the day's own date.
    EXPECT_TRUE(Active(dialog->m_goTodayTrophy));
    EXPECT_FALSE(Active(dialog->m_textDate[0]));
    // Fillers, locked days and the selected day cannot be tapped.
    for (int index : {0, 6, 5 + 8}) {
        ChallengeCell* cell = grid->cells()[static_cast<size_t>(index)].get();
        EXPECT_FALSE(cell->m_buttonMain->interactable()) << index;
    }
    // Cell 13 is 9 March, two days ahead of today, so it wears the colour of a locked day.
    EXPECT_EQ(grid->cells()[5 + 8]->m_textDay->color().r, 72 / 255.f);

    // The arrow to last month.
    Tap(grid->m_buttonL);
    EXPECT_EQ(grid->m_monthly->text(), "2024 - 02");
    // February 2024 starts on a Thursday: 4 fillers and 29 days make 33 cells, which fit into five
    // rows of seven, 35.
    EXPECT_EQ(grid->cells().size(), 35u);
    EXPECT_EQ(grid->m_goGrid->spacing.y, 30);
    EXPECT_TRUE(Active(grid->m_buttonR));
}

TEST_F(ChallengeDialogsTest, CalendarOpensOnLastMonthWhenThisMonthIsWonUpToToday) {
    SetLocalNow(2024, 3, 7);
    StoreMonth(2024, 3, 7);
    StoreMonth(2024, 2, 20);  // 21..29 February unwon, all after the 7th
    StartTask();
    // March has nothing left to win up to the 7th, and February's open days all come after the
    // 7th, so the calendar stays on March.
    EXPECT_EQ(OpenCalendar()->monthlyRecord()->month(), 3);

    UIMgr::S().CloseUIDialog(UIDialogName::DailyChallenge);
    Frame();
    StoreMonth(2024, 2, 5);  // 6 February unwon
    StartTask();
    DailyChallengeDialog* dialog = OpenCalendar();
    EXPECT_EQ(dialog->monthlyRecord()->month(), 2);
    // The open 6 February, not later than the 7th, sends the calendar back a month. The day
    // selected there is the 29th, the last open one, not the 6th.
    EXPECT_EQ(dialog->monthlyRecord()->selectedDay(), 29);
}

TEST_F(ChallengeDialogsTest, PlayClosesTheCalendarAndDealsTheDayInOneSuit) {
    SetLocalNow(2024, 3, 7);
    StartTask();
    int called = 0;
    DailyChallengeDialog::Show(-1, [&] { ++called; });
    Frame();
    Frame();
    DailyChallengeDialog* dialog = Opened<DailyChallengeDialog>(UIDialogName::DailyChallenge);
    ASSERT_NE(dialog, nullptr);
    Tap(dialog->m_buttonPlays);
    // Play acts after a short wait, during which the dialog is still open and can be tapped. The
    // callback count of 1 below shows that the second tap was ignored.
    Tap(dialog->m_buttonPlays);  // a second tap in the wait plays nothing more
    EXPECT_TRUE(IsOpen(UIDialogName::DailyChallenge));
    Frames(0.15);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(IsOpen(UIDialogName::DailyChallenge));
    Task* task = Task::S();
    ASSERT_TRUE(task->playingChallenge());
    // The challenge's day is local midnight, though the clock stands at noon.
    EXPECT_EQ(task->playingChallenge()->day(), DateTime(2024, 3, 7, 0, 0, 0, DateTime::Kind::Local));
    ASSERT_NE(GameMgr::S()->playingRound(), nullptr);
    EXPECT_EQ(GameMgr::S()->GameID(), "challenge");
    EXPECT_EQ(GameMgr::S()->playingRound()->gameMode(), CardGame::Spider::GameMode::OneSuit);
}

// The developer's skip: only a developer build has the switch.
TEST_F(ChallengeDialogsTest, SkipWinsTheDayWithoutAGameAndKeepsTheCalendarOpen) {
    android::Simulator::S().SetTestSwitch("challenge", true);
    if (!android::kDeveloperBuild) GTEST_SKIP() << "the developer switch answers false outside a developer build";
    SetLocalNow(2024, 3, 7);
    StartTask();
    DailyChallengeDialog* dialog = OpenCalendar();
    ASSERT_TRUE(Active(dialog->m_buttonTest));
    Tap(dialog->m_buttonTest);
    Tap(dialog->m_buttonPlays);
    Frames(0.15);
    EXPECT_TRUE(IsOpen(UIDialogName::DailyChallenge));
    EXPECT_EQ(Task::S()->playingChallenge(), nullptr);
    // Index 6 is 7 March. Once it is won the selection moves back to the 6th, the latest day still
    // open.
    EXPECT_TRUE(dialog->monthlyRecord()->dailyRecords[6]->isDone());
    EXPECT_EQ(dialog->monthlyRecord()->selectedDay(), 6);
    EXPECT_EQ(dialog->m_textHzNum->text(), "1/31");
}

TEST_F(ChallengeDialogsTest, CalendarAcrossMidnightFollowsTheFreshRecords) {
    SetLocalNow(2024, 3, 31, 23);
    StartTask();
    DailyChallengeDialog* dialog = OpenCalendar();
    DailyChallengeGrid* grid = dialog->m_dailyChallengeGrid.get();
    ASSERT_EQ(grid->monthlyRecord->month(), 3);
    Task* task = Task::S();
    SetLocalNow(2024, 4, 1, 0);
    // The new day rebuilds the task's month records. The checks below compare pointers, so a
    // calendar still holding the old March would fail even with the same month on show.
    task->OnNewDay();
    Frame();
    EXPECT_EQ(grid->monthlyRecord, task->GetMonthlyRecord(2024, 3));  // the fresh March, now last month
    EXPECT_TRUE(Active(grid->m_buttonR));
    Tap(grid->m_buttonR);
    EXPECT_EQ(grid->monthlyRecord, task->GetMonthlyRecord(2024, 4));
    Tap(grid->m_buttonL);
    ASSERT_EQ(grid->monthlyRecord, task->GetMonthlyRecord(2024, 3));
    // A month no longer held keeps the screen.
    grid->ReloadData(2);
    EXPECT_EQ(grid->monthlyRecord, task->GetMonthlyRecord(2024, 3));
    Tap(grid->cells()[5 + 29]->m_buttonMain);  // cell of 30 March (March 2024 starts on a Friday)
    Tap(dialog->m_buttonPlays);
    Frames(0.15);
    ASSERT_TRUE(task->playingChallenge());
    // The challenge must be the very object inside the fresh March record; otherwise the win below
    // would be noted on a record that is no longer in use.
    EXPECT_EQ(task->playingChallenge(), task->GetMonthlyRecord(2024, 3)->dailyRecords[29]->challenges);
    task->OnGameWin();
    // 30 March is won on 1 April, after its own date, so 2 is stored and not the 4 of a win on the
    // day itself.
    EXPECT_EQ(Task::DecodeMonth(PlayerPrefsMgr::GetString("Task_6_MonthlyRecord_2024_3"))[29], 2);
}

TEST_F(ChallengeDialogsTest, ClosingCallsBackAndRefreshesTheChallengeButton) {
    SetLocalNow(2024, 3, 7);
    StartTask();
    engine::GameObject* buttonGo = ButtonChallenge::BuildTemplate();
    buttonGo->transform()->SetParent(uiCanvas->transform(), false);
    buttonGo->SetActive(true);
    Frame();
    ButtonChallenge* button = ButtonChallenge::S();
    ASSERT_NE(button, nullptr);
    // The tag shows while there are days left to win; nothing has been won yet here.
    EXPECT_TRUE(Active(button->m_imageNewtag));
    Tap(button->m_button);
    Frame();
    DailyChallengeDialog* dialog = Opened<DailyChallengeDialog>(UIDialogName::DailyChallenge);
    ASSERT_NE(dialog, nullptr);
    int called = 0;
    // The button opened the calendar itself, so the test puts its own callback into the dialog to
    // count the call.
    dialog->m_callBack = [&] { ++called; };
    // Both months are now won as far as they can be: March up to today and all 29 days of
    // February. With nothing left to win, closing the calendar has to take the tag off the button.
    StoreMonth(2024, 3, 7);
    StoreMonth(2024, 2, 29);
    StartTask();
    Tap(dialog->m_buttonClose);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(Active(button->m_imageNewtag));
    Frame();
    EXPECT_FALSE(IsOpen(UIDialogName::DailyChallenge));
    engine::Destroy(buttonGo);
    // The destruction takes effect with the next frame, and after it the button no longer answers
    // as the shared instance.
    Frame();
    EXPECT_EQ(ButtonChallenge::S(), nullptr);
}

TEST_F(ChallengeDialogsTest, MedalRoomButtonClearsTheNewTrophy) {
    SetLocalNow(2024, 3, 7);
    // The flag is stored before StartTask so that the task picks it up. Opening the medal room
    // clears both the tag and the task's flag.
    StoreInt("isNewTrophy", 1);
    StartTask();
    DailyChallengeDialog* dialog = OpenCalendar();
    EXPECT_TRUE(Active(dialog->m_goNewTag));
    Tap(dialog->m_buttonMedalRoom);
    EXPECT_FALSE(Active(dialog->m_goNewTag));
    EXPECT_FALSE(Task::S()->isNewTrophy());
    EXPECT_TRUE(IsOpen(UIDialogName::MedalRoomDailog));
}

// --- banner ---------------------------------------------------------------------------------------

TEST_F(ChallengeDialogsTest, BannerSlidesInStaysAndATouchSendsItAwayOnce) {
    SetLocalNow(2024, 3, 7);
    Task& task = StartTask();
    // The banner's text comes from the challenge being played, so that is set before the banner is
    // shown.
    task.set_playingChallenge(task.currentMonthlyRecord()->selectedDailyRecord()->challenges);
    int finished = 0;
    DailyChallengeDateDialog::Show([&] { ++finished; }, 0);
    Frame();
    engine::GameObject* go = UIMgr::S().GetOpenedUINotificationByName(UINotificationName::DailyChallengeDateNotification);
    ASSERT_NE(go, nullptr);
    auto* banner = go->GetComponent<DailyChallengeDateDialog>();
    EXPECT_EQ(banner->m_textPic->text(), "Daily Challenge 03/07/2024");
    // Frame by frame the panel comes down from 600 to 0 in 0.3 s and never overshoots.
    float last = banner->m_rtT->anchoredPosition().y;
    EXPECT_GT(last, 500);
    // 18 frames at 60 a second are the 0.3 s of the slide. Comparing with the previous frame
    // catches a bounce that the end position alone would not show.
    for (int i = 0; i < 18; ++i) {
        Frame();
        const float y = banner->m_rtT->anchoredPosition().y;
        EXPECT_LE(y, last);
        EXPECT_GE(y, 0);
        last = y;
    }
    Frames(0.05);
    EXPECT_EQ(banner->m_rtT->anchoredPosition().y, 0);
    Frames(1);
    EXPECT_EQ(banner->m_rtT->anchoredPosition().y, 0);  // still staying

    // The press is held over one frame so that the banner can see it, then let go.
    engine::Input::PointerDown({10, 10});
    Frame();
    engine::Input::PointerUp({10, 10});
    EXPECT_TRUE(banner->m_bPlayerRemoveAction);
    Frame();
    EXPECT_GT(banner->m_rtT->anchoredPosition().y, 0);
    // A second touch while the banner is already leaving must neither start the exit again nor
    // report the end twice.
    engine::Input::PointerDown({10, 10});
    Frame();
    engine::Input::PointerUp({10, 10});
    Frames(0.4);
    EXPECT_EQ(finished, 1);
    Frame();
    EXPECT_EQ(UIMgr::S().GetOpenedUINotificationByName(UINotificationName::DailyChallengeDateNotification), nullptr);
    // Four more seconds outlast the normal stay, so a stay timer left running after the touch
    // would show up here as a second call.
    Frames(4);
    EXPECT_EQ(finished, 1);
}

TEST_F(ChallengeDialogsTest, BannerLeftAloneGoesAfterItsStay) {
    SetLocalNow(2024, 3, 7);
    StartTask();
    int finished = 0;
    DailyChallengeDateDialog::Show([&] { ++finished; }, 0.5f);
    // Adds up the 0.5 s delay, the 0.3 s slide in and the 3 s stay: at 3.8 s the banner has not
    // finished yet. The next 0.4 s cover the slide out.
    Frames(0.5 + 0.3 + 3.0);
    EXPECT_EQ(finished, 0);
    Frames(0.4);
    EXPECT_EQ(finished, 1);
}

// --- win dialog -----------------------------------------------------------------------------------

struct WinCase {
    int wonBefore;     // days won in February 2026 before this win
    int trophy;        // index of the trophy that flies, -1 none
};

class ChallengeWinDialogTest : public ChallengeDialogsTest, public ::testing::WithParamInterface<WinCase> {};

// Follows the win animation stage by stage. The waits add up the stages' lengths, so changing a
// duration in the dialog means changing the sum here.
TEST_P(ChallengeWinDialogTest, StampsTheDayGrowsTheBarAndFliesTheTrophy) {
    const WinCase c = GetParam();
    SetLocalNow(2026, 2, 28);
    // With wonBefore at 9, days 1 to 9 are won and index 9, the 10th, is the day played, which
    // makes the tenth medal. Today is the 28th, so no day of the month is locked.
    StoreMonth(2026, 2, c.wonBefore);
    Task& task = StartTask();
    auto record = task.GetMonthlyRecord(2026, 2);
    task.set_currentMonthlyRecord(record);
    task.set_playingChallenge(record->dailyRecords[static_cast<size_t>(c.wonBefore)]->challenges);
    task.OnGameWin();
    int called = 0;
    task.ShowGameWinNotificationUI([&] {
        ++called;
        EXPECT_NE(task.playingChallenge(), nullptr);  // the flow hears back before the challenge is cleared
    });
    Frame();
    auto* dialog = Opened<InGameDailyChallengeDialog>(UIDialogName::InGameDailyChallengeDialog);
    ASSERT_NE(dialog, nullptr);
    Frame();
    Frame();
    const int medals = c.wonBefore + 1;
    // The win is already recorded, but the bar and the count start from the number before it, so
    // that the dialog can show them grow.
    EXPECT_EQ(dialog->m_sliderJd->value(), medals - 1);
    EXPECT_EQ(dialog->m_textHzNum->text(), std::to_string(medals - 1) + "/28");
    ASSERT_NE(dialog->m_selectedCell.get(), nullptr);
    EXPECT_TRUE(Active(dialog->m_selectedCell->m_textDay));  // not stamped yet
    EXPECT_LT(dialog->m_rtContainer->anchoredPosition().y, -1000);
    // The slide waits for the clip, then takes 0.4 s.
    Frames(0.5 + 0.4 + 0.05);
    EXPECT_NEAR(dialog->m_rtContainer->anchoredPosition().y, 0, 0.5);
    Frames(0.3 + 0.6 + 0.05);
    EXPECT_EQ(dialog->step(), 2);
    EXPECT_FALSE(Active(dialog->m_selectedCell->m_textDay));  // stamped
    EXPECT_TRUE(Active(dialog->m_selectedCell->m_imageHzB));
    // The bar's time grows with the medals, 0.03 s for each earlier one: nothing for the first
    // medal, 27 * 0.03 = 0.81 s for the 28th. The whole wait is thus 2.65 s to 3.46 s.
    Frames(0.6 + 0.6 + 0.6 + (medals - 1) * 0.03 + 0.5 + 0.3 + 0.05);
    EXPECT_EQ(dialog->m_sliderJd->value(), medals);
    EXPECT_EQ(dialog->m_textHzNum->text(), std::to_string(medals) + "/28");
    Frames(0.35);
    // Without a trophy the dialog is finished here. With one, the callback has to wait until the
    // trophy has flown and its light has been shown.
    if (c.trophy < 0) {
        EXPECT_EQ(called, 1);
    } else {
        EXPECT_EQ(called, 0);
        EXPECT_TRUE(Active(dialog->m_trTrophy[static_cast<size_t>(c.trophy)]));
        Frames(0.5 + 0.3 + 0.05);
        EXPECT_TRUE(Active(dialog->m_goLight));
        EXPECT_FALSE(Active(dialog->m_goContent));
        Frames(3 + 0.3 + 0.05);
        EXPECT_EQ(called, 1);
    }
    Frame();
    EXPECT_FALSE(IsOpen(UIDialogName::InGameDailyChallengeDialog));
    // The callback still saw the challenge; after it the task has dropped it, in memory and in
    // storage, so the same day is not taken up again.
    EXPECT_EQ(task.playingChallenge(), nullptr);
    EXPECT_EQ(PlayerPrefsMgr::GetString("Task_6_playingChallenge"), "");
    // Waits well past the end to catch a late second callback.
    Frames(5);
    EXPECT_EQ(called, 1);
}

// The wins reach 1, 10, 20, 28 and 15 medals. Trophies come at 10, at 20 and for the full month of
// 28; the 1st and the 15th medal bring none.
INSTANTIATE_TEST_SUITE_P(Medals, ChallengeWinDialogTest,
                         ::testing::Values(WinCase{0, -1}, WinCase{9, 0}, WinCase{19, 1}, WinCase{27, 2},
                                           WinCase{14, -1}));

TEST_F(ChallengeDialogsTest, WinDialogWhoseChallengeWasClearedClosesAndCallsBackOnce) {
    SetLocalNow(2024, 3, 7);
    Task& task = StartTask();
    // The first pass clears the challenge after the dialog has opened, the second before. Both
    // must end by themselves with one callback, since the game's flow waits for it.
    for (bool clearedBeforeOpening : {false, true}) {
        task.set_playingChallenge(task.currentMonthlyRecord()->selectedDailyRecord()->challenges);
        int called = 0;
        if (clearedBeforeOpening) task.set_playingChallenge(nullptr);
        InGameDailyChallengeDialog::Show([&] { ++called; });
        engine::Ref<InGameDailyChallengeDialog> dialog =
            Opened<InGameDailyChallengeDialog>(UIDialogName::InGameDailyChallengeDialog);
        ASSERT_NE(dialog.get(), nullptr);
        // A new day clears the task's challenge; the dialog keeps the one it opened with.
        task.set_playingChallenge(nullptr);
        Frames(0.5);
        ASSERT_NE(dialog.get(), nullptr);
        // The dialog finds its cell when it opened with a challenge, even though the task has
        // dropped it since. Opened without one, it has no cell to stamp.
        EXPECT_EQ(dialog->m_selectedCell.get() != nullptr, !clearedBeforeOpening);
        // Ten seconds in all leave room for the whole animation of the first pass.
        Frames(9.5);
        EXPECT_EQ(called, 1) << clearedBeforeOpening;
        Frame();
        EXPECT_FALSE(IsOpen(UIDialogName::InGameDailyChallengeDialog));
    }
}

TEST_F(ChallengeDialogsTest, BackToHomePopupOpensTheCalendarAndDropsTheChallenge) {
    SetLocalNow(2024, 3, 7);
    Task& task = StartTask();
    task.set_playingChallenge(task.currentMonthlyRecord()->selectedDailyRecord()->challenges);
    int called = 0;
    task.ShowBackToHomeNotificationUI([&] { ++called; });
    Frame();
    // The challenge is dropped as the calendar opens, but the callback waits until the calendar is
    // closed.
    EXPECT_EQ(task.playingChallenge(), nullptr);
    auto* dialog = Opened<DailyChallengeDialog>(UIDialogName::DailyChallenge);
    ASSERT_NE(dialog, nullptr);
    Frame();
    Tap(dialog->m_buttonClose);
    EXPECT_EQ(called, 1);
}

// --- medal room -----------------------------------------------------------------------------------

TEST_F(ChallengeDialogsTest, MedalRoomShowsTheMonthsSinceTheFirstWin) {
    auto open = [] {
        UIMgr::S().OpenUIDialog(UIDialogName::MedalRoomDailog);
        Frame();
        return Opened<MedalRoomDialog>(UIDialogName::MedalRoomDailog);
    };
    // Lists the months in cell order, newest first, leaving out the cells switched off for the
    // year on show.
    auto shownMonths = [](MedalRoomDialog* room) {
        std::vector<int> months;
        for (auto& ref : room->m_listMedalCells)
            if (ref.get() && ref->gameObject()->activeSelf()) months.push_back(ref->month);
        return months;
    };
    // Never won: this month only, no arrows.
    SetLocalNow(2024, 3, 7);
    StartTask();
    MedalRoomDialog* room = open();
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->m_listMedalCells.size(), 12u);
    // The cells run from December down to January, so a month's index is 12 minus its number:
    // November is 1 and February is 10.
    EXPECT_EQ(room->m_listMedalCells[0]->gameObject()->name(), "Month12");
    EXPECT_EQ(shownMonths(room), std::vector<int>{3});
    EXPECT_FALSE(Active(room->m_buttonLastYear));
    EXPECT_FALSE(Active(room->m_buttonNextYear));
    // Bronze takes 10 medals, and with none won all 10 are missing.
    EXPECT_EQ(room->m_textContent->text(), "0/31 medals: 10 more for Bronze");
    UIMgr::S().CloseUIDialog(UIDialogName::MedalRoomDailog);
    Frame();

    // First win last November.
    StoreInt("FirstDay", static_cast<int>(DateTime::DaysFromCivil(2023, 11, 20) * 86400));
    // November gets a medal count but no record of its days. The count is enough for the room to
    // show its grade and its 12/30.
    StoreInt("Medals_2023_11", 12);
    StoreMonth(2024, 2, 29);
    StartTask();
    room = open();
    EXPECT_EQ(shownMonths(room), (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(Active(room->m_buttonLastYear));
    Tap(room->m_buttonLastYear);
    EXPECT_EQ(room->m_textShowYear->text(), "2023");
    // The first win was on 20 November 2023, so that year shows December and November, and there
    // is no earlier year to go to.
    EXPECT_EQ(shownMonths(room), (std::vector<int>{12, 11}));
    EXPECT_FALSE(Active(room->m_buttonLastYear));
    EXPECT_TRUE(Active(room->m_buttonNextYear));
    MedalCell* november = room->m_listMedalCells[1].get();
    // 12 medals are past the 10 for Bronze, grade 1, and short of the 20 for Silver, which leaves
    // the 8 named in the text below.
    EXPECT_EQ(november->grade(), 1);
    EXPECT_EQ(november->m_textMedalInfo->text(), "12/30");
    Tap(november->m_buttonMainButton);
    EXPECT_TRUE(november->isSelected());
    EXPECT_EQ(room->m_textDate->text(), "November 2023");
    EXPECT_EQ(room->m_textContent->text(), "12/30 medals: 8 more for Silver");
    EXPECT_TRUE(Active(room->m_imageLight));
    Tap(room->m_buttonNextYear);
    MedalCell* february = room->m_listMedalCells[10].get();
    // All 29 days of February 2024 are won, which gives the top grade and the text without a next
    // goal.
    EXPECT_EQ(february->grade(), 3);
    Tap(february->m_buttonMainButton);
    EXPECT_EQ(room->m_textContent->text(), "You won every medal of this month!");
    EXPECT_EQ(room->contentGrade(), 3);
}

}  // namespace

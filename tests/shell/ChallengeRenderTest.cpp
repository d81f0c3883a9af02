// The calendar, the win dialog mid-stamp and the medal room drawn offscreen in portrait and in
// landscape: their titles, counts and cells show on the screen with the texts they should; the PNGs
// are kept in the test output for a reviewer.
#include <algorithm>
#include <memory>
#include <string>

#include "DialogFixture.h"
#include "engine/core/Clock.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"
#include "foundation/services/Loc.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "support/ShownOnScreen.h"
#include "tasks/TaskDailyChallenge.h"
#include "tasks/ui/ChallengeCell.h"
#include "tasks/ui/ChallengeDialogs.h"
#include "tasks/ui/DailyChallengeGrid.h"
#include "tasks/ui/DailyChallengeDialog.h"
#include "tasks/ui/InGameDailyChallengeDialog.h"
#include "tasks/ui/MedalCell.h"
#include "tasks/ui/MedalRoomDialog.h"

namespace {

// One screen to run the test on. The name ends up in the test's name and in the PNG file names, so
// it must be unique and hold letters, digits or underscores.
struct Screen {
    const char* name;
    int w, h;
};

// Runs the dialogs at a fixed date on a screen of the parameter's size, with a software renderer
// of the same size to read the pixels back from.
class ChallengeRender : public dialogtest::DialogTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        engine::Clock::SetTimeZoneForTests("UTC");
        // Noon on 7 March 2024, in the zone set just above, makes today the 7th. The month
        // strings, the unwon day that gets selected and the medal room's year below all follow
        // from this date.
        engine::Clock::SetNowForTests(DateTime(2024, 3, 7, 12, 0, 0, DateTime::Kind::Utc).wallMillis());
        // The screen and the renderer must have the same size: Draw walks the parameter's width
        // and height and reads those pixels from the renderer.
        engine::Screen::SetSize(GetParam().w, GetParam().h);
        out = std::make_unique<engine::SoftwareRenderer>(GetParam().w, GetParam().h);
        RegisterChallengeDialogs();
    }
    // The base fixture is torn down while the fixed clock still holds. The clock is static state,
    // so leaving it set would carry this date and zone into later tests in the same process.
    void TearDown() override {
        DialogTest::TearDown();
        engine::Clock::SetNowForTests(std::nullopt);
        engine::Clock::SetTimeZoneForTests("");
    }
    // Draws the screen; the share of pixels that are not the black background.
    float Draw(const std::string& file) {
        engine::UISystem::S().Render(*out, engine::Color::black());
        EXPECT_TRUE(out->SavePNG(enginetest::TestOutputPath("challenge_" + file + "_" + GetParam().name + ".png")));
        int lit = 0, n = 0;
        // Samples one pixel in 8 both ways. Portrait gives 135 columns by 240 rows, 32400 samples,
        // and landscape gives the same number, so one threshold serves both: a share above 0.3
        // means more than 9720 lit samples.
        for (int y = 0; y < GetParam().h; y += 8)
            for (int x = 0; x < GetParam().w; x += 8, ++n) {
                const engine::Color32 p = out->GetPixel(x, y);
                // A sample counts as lit when its three channels add up to more than 60, so nearly
                // black pixels count as background too.
                lit += p.r + p.g + p.b > 60;
            }
        return static_cast<float>(lit) / static_cast<float>(n);
    }
    // The pixels of each graphic the screen shows (see ShownOnScreen.h).
    std::vector<int> Shown(const std::vector<engine::Graphic*>& graphics) { return test_support::ShownPixels(*out, graphics); }
    int Shown(engine::Graphic* g) { return test_support::ShownPixels(*out, g); }
    // A text that shows on the screen saying `expected`.
    void ExpectSays(const engine::Ref<engine::Text>& t, const std::string& expected, const std::string& what) {
        // An ASSERT leaves this helper alone, not the test that called it. A missing text is
        // reported under its label and the test goes on.
        ASSERT_TRUE(t) << what;
        EXPECT_EQ(t->text(), expected) << what;
        EXPECT_GT(Shown(t.get()), 0) << what << " is not on the screen";
    }
    // The text of the element `name` under `root`.
    static engine::Ref<engine::Text> TextUnder(engine::Component* root, const std::string& name) {
        engine::Transform* t = root ? root->transform()->Find(name) : nullptr;
        return t ? engine::Ref<engine::Text>(t->GetComponent<engine::Text>()) : engine::Ref<engine::Text>();
    }
    // Collects the win dialog's cells in the order of the grid's children, which ExpectDaysShown
    // relies on to number the days. Without a grid the list is empty, and the count of days there
    // then fails.
    static std::vector<engine::Ref<ChallengeCell>> CellsOf(InGameDailyChallengeDialog& win) {
        std::vector<engine::Ref<ChallengeCell>> cells;
        if (!win.m_trGrid) return cells;
        engine::Transform* grid = win.m_trGrid->transform();
        for (int i = 0; i < grid->childCount(); ++i)
            if (auto* cell = grid->GetChild(i)->GetComponent<ChallengeCell>()) cells.emplace_back(cell);
        return cells;
    }
    // Each day of the month on screen: its medal where won, else its number.
    void ExpectDaysShown(const std::vector<engine::Ref<ChallengeCell>>& cells, const std::vector<int>& wonDays, int days) {
        // marks and dayOf grow together, one entry for each day found, so that a pixel count can
        // be traced back to its day in the failure message.
        std::vector<engine::Graphic*> marks;
        std::vector<int> dayOf;
        int first = -1;
        for (size_t i = 0; i < cells.size(); ++i) {
            ChallengeCell* cell = cells[i].get();
            ASSERT_NE(cell, nullptr);
            // A cell with neither its number nor its medal switched on is a filler before the 1st
            // or after the last day. It is skipped and gets no day number.
            if (!cell->m_textDay || !cell->m_textDay->gameObject()->activeSelf()) {
                if (!cell->m_imageHzB || !cell->m_imageHzB->gameObject()->activeSelf()) continue;
            }
            if (first < 0) first = static_cast<int>(i);
            // Days are counted from the first cell that is not a filler. March 2024 starts on a
            // Friday, so first is 5 and the cell at index 11 is day 11 - 5 + 1 = 7.
            const int day = static_cast<int>(i) - first + 1;
            const bool won = std::count(wonDays.begin(), wonDays.end(), day) > 0;
            if (won) {
                EXPECT_FALSE(cell->m_textDay->gameObject()->activeInHierarchy()) << "day " << day;
                marks.push_back(cell->m_imageHzB.get());
            } else {
                EXPECT_EQ(cell->m_textDay->text(), std::to_string(day));
                marks.push_back(cell->m_textDay.get());
            }
            dayOf.push_back(day);
        }
        // Guards the loop below, which would pass without checking anything if no day had been
        // found.
        ASSERT_EQ(static_cast<int>(marks.size()), days);
        const std::vector<int> shown = Shown(marks);
        for (size_t i = 0; i < shown.size(); ++i) EXPECT_GT(shown[i], 0) << "day " << dayOf[i] << " is not on the screen";
    }
    std::unique_ptr<engine::SoftwareRenderer> out;
};

// The three screens share one run of state: the calendar shows three medals, winning 7 March adds
// the fourth, and the medal room then reads that fourth one. The order of the steps therefore
// matters.
TEST_P(ChallengeRender, CalendarWinDialogAndMedalRoom) {
    // Index 0 is the 1st, so the nonzero values mark days 1, 2 and 4 as won. That gives the 3/31
    // expected below and leaves the 7th open to be won.
    std::vector<int> march(31, 0);
    march[0] = march[1] = 4;
    march[3] = 2;
    PlayerPrefsMgr::SetString("Task_6_MonthlyRecord_2024_3", TaskDailyChallenge::EncodeMonth(march, 31), true);
    PlayerPrefsMgr::SetInt("Task_6_FirstDay", 1709251200, true);  // 1 March 2024
    TaskDailyChallenge& task = *TaskDailyChallenge::S();
    // The records are read after the stored values are in place and before a dialog opens, so the
    // calendar shows the prepared month.
    task.RefreshRecord();

    DailyChallengeDialog::Show(-1, nullptr);
    for (int f = 0; f < 3; ++f) Frame();
    EXPECT_GT(Draw("calendar"), 0.3f);
    {
        auto* calendar = Opened<DailyChallengeDialog>(UIDialogName::DailyChallenge);
        ASSERT_NE(calendar, nullptr);
        DailyChallengeGrid* grid = calendar->m_dailyChallengeGrid.get();
        ASSERT_NE(grid, nullptr);
        ExpectSays(grid->m_monthly, "2024 - 03", "the month");
        ExpectSays(calendar->m_textHzNum, "3/31", "the month's medals");
        ExpectSays(calendar->m_textDate[0], "Today", "the selected day");
        ExpectDaysShown(grid->cells(), {1, 2, 4}, 31);
    }
    UIMgr::S().CloseUIDialog(UIDialogName::DailyChallenge);
    Frame();

    task.set_playingChallenge(task.currentMonthlyRecord()->selectedDailyRecord()->challenges);
    // The win is recorded before the dialog opens, yet the dialog first shows 3/31 and goes up to
    // 4/31 once the stamp has been counted.
    task.OnGameWin();
    InGameDailyChallengeDialog::Show(nullptr);
    {
        // Slid in, the crown about to leave: the won day and the count before this win.
        auto* win = Opened<InGameDailyChallengeDialog>(UIDialogName::InGameDailyChallengeDialog);
        ASSERT_NE(win, nullptr);
        // f lives outside both loops. The first stops as soon as step 1 is reached, the second
        // fills up to 120 frames in all, so the picture below is taken at the same frame however
        // early step 1 came.
        int f = 0;
        for (; f < 60 * 2 && win->step() < 1; ++f) Frame();
        ASSERT_EQ(win->step(), 1);
        ExpectSays(TextUnder(win->m_goContent->transform(), "Title"), Loc::Get("Daily Challenge"), "the title");
        ExpectSays(win->m_monthly, "2024-03-07", "the won day");
        ExpectSays(win->m_textHzNum, "3/31", "the medals before this win");
        ASSERT_TRUE(win->m_goCrow);
        EXPECT_GT(Shown(win->m_goCrow->GetComponent<engine::Image>()), 0) << "the crown";
        ExpectDaysShown(CellsOf(*win), {1, 2, 4}, 31);
        for (; f < 60 * 2; ++f) Frame();  // the crown has stamped the day
    }
    EXPECT_GT(Draw("win"), 0.3f);
    {
        auto* win = Opened<InGameDailyChallengeDialog>(UIDialogName::InGameDailyChallengeDialog);
        ASSERT_NE(win, nullptr);
        // Once counted: today's cell wears its medal and the count has risen.
        for (int f = 0; f < 60 * 5 && win->step() < 3; ++f) Frame();
        ASSERT_GE(win->step(), 3);
        // This draw is for the kept PNG; its share of lit pixels is not checked.
        Draw("win_stamped");
        ExpectSays(win->m_textHzNum, "4/31", "the medals after this win");
        ExpectDaysShown(CellsOf(*win), {1, 2, 4, 7}, 31);
    }
    UIMgr::S().CloseUIDialog(UIDialogName::InGameDailyChallengeDialog);
    Frame();

    UIMgr::S().OpenUIDialog(UIDialogName::MedalRoomDailog);
    for (int f = 0; f < 3; ++f) Frame();
    EXPECT_GT(Draw("medal_room"), 0.3f);
    auto* room = Opened<MedalRoomDialog>(UIDialogName::MedalRoomDailog);
    ASSERT_NE(room, nullptr);
    ExpectSays(TextUnder(room, "Panel/Title"), Loc::Get("Medal Room"), "the title");
    ExpectSays(room->m_textShowYear, "2024", "the year");
    ExpectSays(room->m_textDate, "March 2024", "the selected month");
    // One cell a month since the first win, March alone, with its medals.
    std::vector<MedalCell*> shownCells;
    for (const auto& ref : room->m_listMedalCells)
        if (ref && ref->gameObject()->activeInHierarchy()) shownCells.push_back(ref.get());
    // The first win is stored as 1 March and today is 7 March, so the range of months holds March
    // alone.
    ASSERT_EQ(shownCells.size(), 1u);
    ExpectSays(shownCells[0]->m_textDate, "March", "the month's cell");
    ExpectSays(shownCells[0]->m_textMedalInfo, "4/31", "the month's medals");
    EXPECT_GT(Shown(shownCells[0]->m_imageMedal.get()), 0) << "the month's grade";
}

// Both orientations run the whole test. The name generator gives them readable endings, portrait
// and landscape, in place of index numbers.
INSTANTIATE_TEST_SUITE_P(Screens, ChallengeRender,
                         ::testing::Values(Screen{"portrait", 1080, 1920}, Screen{"landscape", 1920, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

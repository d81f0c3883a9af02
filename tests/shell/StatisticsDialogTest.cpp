// The statistics dialog: its rows per suit mode, value forms, pages and the reset.
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/data/GameInfo.h"
#include "foundation/data/Record.h"
#include "foundation/ui/CommonAlertDialog.h"
#include "shell/StatisticsDialog.h"

namespace {

using dialogtest::DialogTest;
using CellType = StatisticsDialog::CellType;
using Rows = std::vector<StatisticsDialog::CellInfo>;

// Feeds games into the shared Record, opens the dialog through the fixture and compares the
// strings in its two row lists. Both lists are flat: each suit mode owns one run of consecutive
// rows, 12 on the daily page and 10 on the overview page. Labels recur from mode to mode, so Row
// searches a single run. Games are recorded before the dialog opens, and the tests that read the
// table's cells or scroll position let frames run first.
class StatisticsDialogTest : public DialogTest {
protected:
    // The value column(s) of the row of a suit mode's block whose label is `label`.
    static const StatisticsDialog::CellInfo& Row(const Rows& rows, int suit, size_t blockSize, const std::string& label) {
        // Suit 1 with blocks of 12 covers rows 12 to 23, and the first matching label wins. The
        // list must hold at least (suit + 1) * blockSize rows, since the index is not checked
        // here.
        for (size_t i = suit * blockSize; i < (suit + 1) * blockSize; ++i)
            if (rows[i].info1 == label) return rows[i];
        // Static because the function returns a reference, which must outlive the call.
        // ADD_FAILURE marks the test failed without leaving it, so something still has to be
        // returned.
        static StatisticsDialog::CellInfo none(CellType::GroupInterval);
        ADD_FAILURE() << "no row " << label << " for suit " << suit;
        return none;
    }
};

TEST(StatisticsFormats, TimesAndWinRates) {
    EXPECT_EQ(StatisticsDialog::FormatTime(0), "00:00");
    EXPECT_EQ(StatisticsDialog::FormatTime(75), "01:15");
    // Minutes do not roll over into hours: 3725 is 62 * 60 + 5.
    EXPECT_EQ(StatisticsDialog::FormatTime(3725), "62:05");
    // Rates are cut, not rounded: 2 of 3 is 66.67 and shows 66%. A mode that was played and lost
    // has a real rate of 0%, while no games at all gives a dash.
    struct Case { int won, played; const char* shown; };
    // 57 of 100 in double precision would truncate to 56.
    for (const Case& c : {Case{57, 100, "57%"}, Case{1, 3, "33%"}, Case{2, 3, "66%"}, Case{7, 7, "100%"},
                          Case{0, 5, "0%"}, Case{0, 0, "-"}})
        EXPECT_EQ(StatisticsDialog::FormatRate(c.won, c.played), c.shown) << c.won << "/" << c.played;
}

TEST_F(StatisticsDialogTest, AModeNeverPlayedShowsDashesAndPlayedModesTheirRecords) {
    Record& record = DataMgr::S().record();
    // Games 0 to 56 are wins, all in mode index 1, whose title is "2 Suits". The last argument is
    // the time, and its smallest value, 300, belongs to game 0, which is a win.
    for (int i = 0; i < 100; ++i) record.AddNewRecord(i < 57, 1, 600 + i, 150 + i, 300 + i);
    auto* dialog = Open<StatisticsDialog>(UIDialogName::StatisticsDialog);
    ASSERT_NE(dialog, nullptr);
    const Rows& day = dialog->dailyCellInfos();
    const Rows& all = dialog->overviewCellInfos();
    // Four modes of 12 and of 10 rows. These are asserted because the indexing below relies on
    // both sizes.
    ASSERT_EQ(day.size(), 48u);
    ASSERT_EQ(all.size(), 40u);
    EXPECT_EQ(day[0].cellType, CellType::GroupTitle);
    EXPECT_EQ(day[0].info1, "1 Suit");
    EXPECT_EQ(day[12].info1, "2 Suits");
    // A block runs from its title to an interval row, so row 11 closes the first mode and row 12
    // is the next title.
    EXPECT_EQ(day[11].cellType, CellType::GroupInterval);

    // One suit never played.
    const auto& score = Row(day, 0, 12, "Score");
    EXPECT_EQ(score.info2, "-");
    EXPECT_EQ(score.info3, "-");
    EXPECT_EQ(Row(day, 0, 12, "Moves").info2, "-");
    EXPECT_EQ(Row(day, 0, 12, "Time").info3, "-");
    // Counts and sums start from zero and show it; only values that need at least one game fall
    // back to the dash.
    EXPECT_EQ(Row(day, 0, 12, "Games Won").info2, "0");
    EXPECT_EQ(Row(day, 0, 12, "Games Played").info2, "0");
    EXPECT_EQ(Row(day, 0, 12, "Win Rate").info2, "-");
    EXPECT_EQ(Row(day, 0, 12, "Total Time").info2, "00:00");
    EXPECT_EQ(Row(all, 0, 10, "Best Score").info2, "-");
    EXPECT_EQ(Row(all, 0, 10, "Fewest Moves").info2, "-");
    EXPECT_EQ(Row(all, 0, 10, "Shortest Time").info2, "-");
    EXPECT_EQ(Row(all, 0, 10, "Win Rate").info2, "-");

    // Two suits: 57 of 100 won.
    EXPECT_EQ(Row(all, 1, 10, "Win Rate").info2, "57%");
    EXPECT_EQ(Row(day, 1, 12, "Win Rate").info2, "57%");
    EXPECT_EQ(Row(all, 1, 10, "Games Won").info2, "57");
    EXPECT_EQ(Row(all, 1, 10, "Games Played").info2, "100");
    EXPECT_EQ(Row(all, 1, 10, "Shortest Time").info2, StatisticsDialog::FormatTime(300));
    EXPECT_EQ(Row(day, 1, 12, "Score").info3, std::to_string(DataMgr::S().record().GetTotalRecord(false, 1).score));
    EXPECT_NE(Row(day, 1, 12, "Score").info3, "-");
}

TEST_F(StatisticsDialogTest, TabsSwitchPagesOnceAndTheTableShowsTheRows) {
    auto* dialog = Open<StatisticsDialog>(UIDialogName::StatisticsDialog);
    ASSERT_NE(dialog, nullptr);
    Frame();
    UITableView* table = dialog->m_tableView.get();
    ASSERT_NE(table, nullptr);
    ASSERT_FALSE(table->GetVisibleCells().empty());
    auto* first = static_cast<StatisticCell*>(table->GetVisibleCells()[0].get());
    EXPECT_EQ(first->identifier, "GroupTitle");
    EXPECT_EQ(first->m_textInfo1->text(), "1 Suit");
    // Comparing addresses proves that the accessor hands out one of the two lists itself, not an
    // equal copy.
    EXPECT_EQ(&dialog->usingCellInfo(), &dialog->dailyCellInfos());
    // The content must be exactly as tall as its 48 rows together, with no gap added between them.
    EXPECT_FLOAT_EQ(table->Content()->rect().height, [&] {
        float sum = 0;
        for (int i = 0; i < 48; ++i) sum += dialog->HeightForIndex(table, i);
        return sum;
    }());

    int reloads = 0;
    // Counts cells leaving the table. Changing the page makes the visible ones disappear, so a
    // count of zero means the table was left alone.
    table->eventCellWillDisappear.Add([&](UITableViewCell*) { ++reloads; });
    dialog->m_topToggles[1]->set_isOn(true);
    EXPECT_EQ(dialog->m_nShowPageIndex, 1);
    EXPECT_EQ(&dialog->usingCellInfo(), &dialog->overviewCellInfos());
    EXPECT_GT(reloads, 0);
    // The tab already shown does nothing.
    reloads = 0;
    // The handler is called directly while page 1 is still showing, so it has to notice by itself
    // that there is nothing to switch.
    dialog->OnTopToggleValueChanged(true);
    EXPECT_EQ(reloads, 0);
    dialog->m_topToggles[0]->set_isOn(true);
    EXPECT_EQ(dialog->m_nShowPageIndex, 0);
    // Today's day of the month, two digits.
    EXPECT_EQ(dialog->m_textsDay[0]->text().size(), 2u);
}

TEST_F(StatisticsDialogTest, ResetAfterConfirmingWipesEveryMode) {
    Record& record = DataMgr::S().record();
    // One win in each mode, so that a reset which skipped a mode would leave a 1 behind.
    for (int s = 0; s < 4; ++s) record.AddNewRecord(true, s, 900, 120, 400);
    auto* dialog = Open<StatisticsDialog>(UIDialogName::StatisticsDialog);
    Frame();
    EXPECT_EQ(Row(dialog->overviewCellInfos(), 3, 10, "Games Won").info2, "1");
    Tap(dialog->m_buttonReset);
    auto* alert = Opened<CommonAlertDialog>(UIDialogName::CommonAlert);
    ASSERT_NE(alert, nullptr);
    // Closing the alert changes nothing.
    alert->onClickClose();
    Frame();
    EXPECT_EQ(DataMgr::S().record().GetTotalRecord(true, 3).winCount, 1);
    Tap(dialog->m_buttonReset);
    // The alert is looked up again because the first one was closed. No frame runs before the
    // checks below, so confirming must rebuild the open dialog's rows at once.
    Opened<CommonAlertDialog>(UIDialogName::CommonAlert)->onClickDone();
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(Row(dialog->overviewCellInfos(), s, 10, "Games Won").info2, "0");
        EXPECT_EQ(Row(dialog->overviewCellInfos(), s, 10, "Best Score").info2, "-");
        EXPECT_EQ(Row(dialog->dailyCellInfos(), s, 12, "Win Rate").info2, "-");
    }
    Tap(dialog->m_buttonClose);
    EXPECT_FALSE(IsOpen(UIDialogName::StatisticsDialog));
}

TEST_F(StatisticsDialogTest, TheScrollHintPlaysOncePerInstallation) {
    ASSERT_TRUE(DataMgr::S().gameInfo().bStaticsRoll());
    auto* dialog = Open<StatisticsDialog>(UIDialogName::StatisticsDialog);
    Frame();
    Frame();
    // The flag is true until the hint has started; two frames after opening it must already be
    // cleared.
    EXPECT_FALSE(DataMgr::S().gameInfo().bStaticsRoll());
    engine::ScrollRect* scroll = dialog->m_tableView->ScrollRect();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 0.01f);  // at the bottom, then back up
    float last = 0;
    for (int f = 0; f < 90; ++f) {
        Frame();
        const float v = scroll->verticalNormalizedPosition();
        // The way up may pause but not turn back, apart from a 0.001 tolerance; by the end of the
        // 90 frames it must have reached the top, 1.
        EXPECT_GE(v, last - 0.001f) << "frame " << f;
        last = v;
    }
    EXPECT_NEAR(last, 1, 0.01f);
}

}  // namespace

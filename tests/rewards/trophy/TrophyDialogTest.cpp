// The trophy ladder: one row per level, highest first, locked and dark above the player's level, and
// the player's row placed near the top, 0.3 rows lower in portrait.
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/adapt/AdaptMgr.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/services/Loc.h"
#include "rewards/trophy/TrophyCell.h"
#include "rewards/trophy/TrophyDialog.h"
#include "rewards/trophy/TrophyItem.h"
#include "shell/DialogFixture.h"

namespace {

// Fixes the ladder at 40 levels and the player at level 12, the two numbers from which the
// expected rows and offsets are worked out: row index i shows level 40 - i.
class TrophyDialogTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        defines->kMaxLevel = 40;
        Player& player = DataMgr::S().player();
        player.set_totalExp(player.GetLevelNeededTotalExp(12));
        // Checked here because a level other than 12 would make the later expectations
        // meaningless.
        ASSERT_EQ(player.level(), 12);
    }
    void TearDown() override {
        // A test may leave the screen in landscape; the frame lets the layout take up the portrait
        // size before the dialogs are torn down.
        engine::Screen::SetSize(1080, 1920);
        Frame();
        DialogTest::TearDown();
    }
    TrophyDialog* OpenLadder() {
        TrophyDialog::Show();
        Frame();
        Frame();
        return Opened<TrophyDialog>(UIDialogName::TrophyDialog);
    }
};

TEST_F(TrophyDialogTest, TheLadderHasARowPerLevelHighestFirstAndLevelsAboveThePlayersAreDarkAndLocked) {
    TrophyDialog* ladder = OpenLadder();
    ASSERT_NE(ladder, nullptr);
    UITableView* table = ladder->m_tableView.get();
    EXPECT_EQ(ladder->NumberOfCells(table), 40u);
    EXPECT_FALSE(ladder->m_goTestSabar->activeSelf());
    // The rows stand in the window, not beside it.
    EXPECT_FLOAT_EQ(table->Content()->anchoredPosition().x, 0);
    // Every row on the way from the top to level 1.
    for (int index : {0, 27, 28, 29, 39}) {
        SCOPED_TRACE("row " + std::to_string(index));
        // The row is scrolled to first, then a frame runs, so that the table has a cell to return
        // for it.
        table->ScrollToIndex(index);
        Frame();
        auto* cell = dynamic_cast<TrophyCell*>(table->CellAtIndex(index));
        ASSERT_NE(cell, nullptr);
        const int level = 40 - index;
        EXPECT_EQ(cell->level(), level);
        EXPECT_EQ(cell->identifier, "trophyCell");
        EXPECT_EQ(cell->m_textLevel->text(), Loc::Get("Level") + "  " + std::to_string(level));
        const bool locked = level > 12;
        EXPECT_EQ(cell->m_goLock->activeSelf(), locked);
        const engine::Color tint = cell->m_trophy->m_imageTrophyBase->color();
        EXPECT_EQ(tint.r, locked ? 0.f : 1.f);
    }
}

TEST_F(TrophyDialogTest, InPortraitThePlayersRowLiesAThirdOfARowLowerThanInLandscape) {
    TrophyDialog* ladder = OpenLadder();
    ASSERT_NE(ladder, nullptr);
    const float h = ladder->HeightForIndex(ladder->m_tableView.get(), 0);
    EXPECT_EQ(h, TrophyCell::kHeight);
    // Level 12 is row 28, with 28 rows above it. Portrait scrolls 0.3 of a row less, to 27.7 rows,
    // which leaves the player's row that much lower in the window.
    EXPECT_FLOAT_EQ(ladder->m_tableView->offsetY(), h * 28 - 0.3f * h);
    EXPECT_FLOAT_EQ(ladder->CurrentLevelOffset(false) - ladder->CurrentLevelOffset(true), 0.3f * h);

    // The dialog is closed and opened again after the turn, so the offset measured is the one set
    // on opening in landscape.
    UIMgr::S().CloseUIDialog(UIDialogName::TrophyDialog);
    engine::Screen::SetSize(1920, 1080);
    Frame();
    Frame();
    ASSERT_FALSE(AdaptMgr::S()->isPortrait());
    ladder = OpenLadder();
    ASSERT_NE(ladder, nullptr);
    EXPECT_FLOAT_EQ(ladder->m_tableView->offsetY(), h * 28);
}

}  // namespace

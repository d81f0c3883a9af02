#include <gtest/gtest.h>

#include "cardgame/spider/PlayDriver.h"
#include "cardgame/spider/SpiderTestUtil.h"

using namespace CardGame;
using namespace CardGame::Spider;
using SpiderTest::Describe;
using SpiderTest::Position;
using Status = Round::Status;

class PlayDriverTest : public SpiderTest::RoundFixture {};

TEST_F(PlayDriverTest, PlaysAOneSuitDealToAWin)
{
    auto r = Deal(1);
    PlayDriver driver(*r);
    EXPECT_EQ(driver.Play(), Status::Win);
    EXPECT_LT(driver.steps(), PlayDriver::kMaxSteps);
    for (auto& pile : r->table()->collection.piles)
        EXPECT_EQ(pile->cards.size(), 13u);
    EXPECT_GT(r->score(), 8 * 120);  // runs plus uncovers plus the time bonus
    EXPECT_FALSE(driver.Step());
    // The last save is the won game, and it reads back.
    ASSERT_TRUE(Saved());
    Round resumed;
    resumed.InitDataBySavedObj(*Round::FromJson(SavedText()));
    EXPECT_EQ(resumed.status(), Status::Win);
}

TEST_F(PlayDriverTest, StopsAtTheStepLimit)
{
    auto r = Deal(2, GameMode::FourSuit);
    PlayDriver driver(*r, 25);
    driver.Play();
    EXPECT_EQ(driver.steps(), 25);
    const int moves = r->moves();
    EXPECT_FALSE(driver.Step());
    EXPECT_EQ(r->moves(), moves);
}

TEST_F(PlayDriverTest, AnEmptyPileAdviceTapsTheFirstColumnWithAFrozenCard)
{
    Position pos(GameMode::FourSuit);
    pos.Column(0, "KD").Column(1, "#KS 4S").Column(2, "#5S 9H 8H").RestFaceDownInStock();
    auto r = pos.MakeRound();
    ASSERT_EQ(r->HintMoves().at(0)->solutionType, UserSolutionType::EmptyPile);
    PlayDriver driver(*r);
    ASSERT_TRUE(driver.Step());
    // Column 1 is the first with a face-down card; its 4S goes to the first empty column.
    EXPECT_EQ(Describe(*r->table()->tableau.piles[1]), "KS");
    EXPECT_EQ(Describe(*r->table()->tableau.piles[3]), "4S");
}

/*
 * Lets PlayDriver play whole rounds by itself and checks how they end. The rounds come from seeded
 * deals or from one hand-laid Position, and the driver works on a reference to the round, so the
 * tests can read score, moves and recorded steps from the round afterwards. Play runs until the
 * game ends or the step limit is reached, and Step then returns false.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>

#include "cardgame/solitaire/PlayDriver.h"
#include "cardgame/solitaire/SolitaireTestUtil.h"

using namespace CardGame;
using namespace CardGame::Solitaire;
using namespace SolitaireTest;
using Status = Round::Status;

namespace {

// A deal the driver wins in Draw1Card.
constexpr int kWonSeed = 3;

std::unique_ptr<Round> Deal(int seed, GameMode mode)
{
    auto r = std::make_unique<Round>();
    r->InitByDatas(Round::DealFromSeed(seed), mode);
    return r;
}

// Gives NoSolution for a null pointer as well as for a step that is not a UserStep, since the cast
// yields null in both cases.
UserSolutionType TypeOf(const SolitaireStep* step)
{
    auto* user = dynamic_cast<const UserStep*>(step);
    return user ? user->solutionType : UserSolutionType::NoSolution;
}

} // namespace

TEST(SolitairePlayDriver, WinsASeededDrawOneDeal)
{
    auto r = Deal(kWonSeed, GameMode::Draw1Card);
    PlayDriver driver(*r);
    EXPECT_EQ(driver.Play(), Status::Win);
    EXPECT_LT(driver.steps(), PlayDriver::kMaxSteps);
    for (auto& pile : r->table()->foundation.piles)
        EXPECT_EQ(pile->cards.size(), 13u);
    EXPECT_GT(r->score(), 52 * 10) << "foundation moves and the time bonus";
    EXPECT_FALSE(driver.Step());
}

TEST(SolitairePlayDriver, DrawsByTappingTheStockAndRecyclesByTappingItsPile)
{
    Position pos;
    pos.Foundation(0, UpTo('S', 'K')).Foundation(1, UpTo('H', 'K')).Foundation(2, UpTo('C', 'K'));
    pos.Tableau(0, "#AD 2D").Tableau(1, "3D").Tableau(2, "4D").Tableau(3, "8D").Tableau(4, "9D").Tableau(5, "TD");
    pos.Tableau(6, "JD QD KD").Stock("#5D #6D #7D");
    auto r = StartRound(pos);
    PlayDriver driver(*r);
    // The ace of diamonds is hidden under 2D and nothing else fits, so only the stock is left to
    // play. Three draws empty it, the recycle is the fourth step, and finding only a draw once
    // more fails the round.
    EXPECT_EQ(driver.Play(), Status::Failed);
    ASSERT_EQ(r->userSteps().size(), 4u);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(TypeOf(r->userSteps()[k].get()), UserSolutionType::Draw) << k;
    EXPECT_EQ(TypeOf(r->userSteps()[3].get()), UserSolutionType::WasteToHand);
    EXPECT_EQ(driver.steps(), 4);
}

TEST(SolitairePlayDriver, StopsAtTheStepLimit)
{
    auto r = Deal(2, GameMode::Draw3Cards);
    PlayDriver driver(*r, 25);
    driver.Play();
    EXPECT_EQ(driver.steps(), 25);
    const int moves = r->moves();
    // A step beyond the limit must be refused before it touches the round.
    EXPECT_FALSE(driver.Step());
    EXPECT_EQ(r->moves(), moves);
}

// Every step but a draw or recycle makes progress, and the fail test ends a pass of draws and recycles, so
// a game played by the first hint always ends.
TEST(SolitairePlayDriver, EveryGameEndsWonOrLostLongBeforeAHighLimit)
{
    constexpr int kLimit = 100000;
    for (auto mode : {GameMode::Draw1Card, GameMode::Draw3Cards}) {
        int longest = 0;
        int won = 0;
        for (int seed = 1; seed <= 100; ++seed) {
            auto r = Deal(seed, mode);
            PlayDriver driver(*r, kLimit);
            const Status end = driver.Play();
            EXPECT_TRUE(end == Status::Win || end == Status::Failed) << "seed " << seed;
            EXPECT_LT(driver.steps(), kLimit) << "seed " << seed;
            // The longest game and the number of wins are only reported, not checked, so a change
            // in playing strength does not fail the test.
            longest = std::max(longest, driver.steps());
            won += end == Status::Win ? 1 : 0;
        }
        const std::string name = mode == GameMode::Draw1Card ? "Draw1Card" : "Draw3Cards";
        RecordProperty(name + "_longest", longest);
        RecordProperty(name + "_won", won);
        std::cout << name << ": longest game " << longest << " steps, " << won << " of 100 won\n";
    }
}

#pragma once
// Hand-made Spider positions for tests.
//
// A pile is written bottom to top as tokens: rank (A23456789TJQK) and suit (S H C D), prefixed by '#' for a
// face-down card or '.' for a face-up card that is not touchable; no prefix is face up and touchable.
// Example: "#KS #3H .9C 5S 4S".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cardgame/spider/Round.h"
#include "cardgame/spider/Table.h"

namespace SpiderTest {

using namespace CardGame;
using namespace CardGame::Spider;

// Lays piles onto a table built with no deal, taking for each token the first card of that suit and rank
// not placed yet. Unplaced cards can then be collected as complete runs, so the snapshot holds all 104.
class Position {
public:
    explicit Position(GameMode mode = GameMode::OneSuit);

    Position& Column(int k, const std::string& tokens);
    Position& Stock(int k, const std::string& tokens);
    Position& Collected(int k, const std::string& tokens);
    // Puts every card not placed yet into the next empty collection piles as Ace-to-King runs of one suit.
    Position& CollectRest();
    // Puts every card not placed yet face down into the stock piles, in turn (piles may exceed ten).
    Position& RestFaceDownInStock();
    // Puts every card not placed yet face down under the columns' cards, in turn.
    Position& RestFaceDownUnderColumns();

    Table& table() { return *m_table; }
    GameMode mode() const { return m_mode; }

    // A saved game whose table is this position. Its log holds one step that swaps the dealt layout for
    // this position, so the saved game is complete and the first undo goes back to the deal.
    std::string SavedGame(double timePassed = 0) const;
    // A round continued from that saved game (the round in play of the game manager when `inPlay`).
    std::shared_ptr<Round> MakeRound(bool inPlay = true, double timePassed = 0) const;

private:
    Position& Lay(Pile& pile, const std::string& tokens);

    GameMode m_mode;
    std::unique_ptr<Table> m_table;
    std::vector<bool> m_used;
};

// Rounds under test are the game manager's round in play, so their save points write "GameMgr_Save";
// the fixture starts each test with no save and no round in play.
class RoundFixture : public ::testing::Test {
public:
    static bool Saved();
    static std::string SavedText();
    static void ForgetSave();
    // A fresh deal of a seed, in play.
    static std::shared_ptr<Round> Deal(int seed, GameMode mode = GameMode::OneSuit);

protected:
    void SetUp() override;
    void TearDown() override;
};

// Texts of a pile in the token form, for readable comparisons.
std::string Describe(const Pile& pile);
// The card in a pile at a position from the bottom.
Card* At(Pile& pile, int position);

// The deal used by hand-made positions.
const std::vector<uint8_t>& FixedDeal();

} // namespace SpiderTest

#pragma once
// Hand-made Klondike positions for tests.
//
// A pile is written bottom to top as tokens: rank (A23456789TJQK) and suit (S H C D), prefixed by '#' for a
// face-down card; no prefix is face up. Example: "#KS #3H 9C 8D".
#include <memory>
#include <string>
#include <vector>

#include "cardgame/solitaire/OperationPileTrans.h"
#include "cardgame/solitaire/Round.h"
#include "cardgame/solitaire/SolitaireStep.h"
#include "cardgame/solitaire/Table.h"

namespace SolitaireTest {

using namespace CardGame;
using namespace CardGame::Solitaire;

// Lays piles onto a table built with no deal; each token's card must not be placed yet.
class Position {
public:
    Position();

    Position& Tableau(int k, const std::string& tokens);
    Position& Foundation(int k, const std::string& tokens);
    Position& Waste(const std::string& tokens);
    Position& Stock(const std::string& tokens);
    // The four foundations complete, suit k on pile k.
    Position& FullFoundations();
    // Every card not placed yet, face down at the bottom of the stock in index order (so all 52 lie on the
    // table and the snapshot is whole).
    Position& RestToStock();

    Table& table() { return *m_table; }
    // The card a token names ("7C").
    Card* C(const std::string& token) { return m_table->GetCard(Index(token)); }

    static int Index(const std::string& token);

private:
    Position& Lay(Pile& pile, const std::string& tokens, bool front = false);

    std::unique_ptr<Table> m_table;
    std::vector<bool> m_placed;
};

// A round in play on the position, which must hold all 52 cards (RestToStock places the others). Dealt
// first, then laid out from the position's snapshot, with the status decided for the new layout.
std::unique_ptr<Round> StartRound(Position& pos, GameMode mode = GameMode::Draw1Card);
// The card a token names on the round's table.
Card* C(Round& round, const std::string& token);
// Pile tokens: a suit's cards from the ace up to (and with) the given rank, e.g. UpTo('H', '5') is "AH .. 5H".
std::string UpTo(char suit, char upTo);

// A pile's short name: "T3", "F0", "W", "S" (stock), "X" (shuffle), "A" (animation).
std::string Name(const Pile* pile);
// The destination of the step's first transfer, by Name.
std::string Target(const Step& step);
inline std::string Target(const Pile& pile) { return Name(&pile); }
// The names of the steps' (or piles') targets joined by " ".
template <class Steps>
std::string Targets(const Steps& steps)
{
    std::string s;
    for (const auto& step : steps)
        s += (s.empty() ? "" : " ") + Target(*step);
    return s;
}
// The pile bottom to top as tokens (face-down cards with '#').
std::string Cards(const Pile& pile);
// The transfer of a step that makes one: its only operation, or a group holding exactly one; else null.
OperationPileTrans* OnlyTransfer(const Step& step);

} // namespace SolitaireTest

#pragma once
#include <memory>

#include "cardgame/solitaire/GameMode.h"
#include "cardgame/solitaire/SolitaireRules.h"
#include "cardgame/solitaire/UserStep.h"

namespace CardGame::Solitaire {

class Table;

// What a tap does: at most one step, chosen by the table. It only builds steps; the round applies them.
class UserAutomaticSolution {
public:
    explicit UserAutomaticSolution(GameMode mode) : m_gameMode(mode) {}

    // The step of a tap on a card: a move, a draw, or a NoSolution step holding an OperationError; nullptr
    // for a card the tap means nothing on (not the top of the waste, stock or foundation pile, face down).
    std::shared_ptr<UserStep> Find(Card* card, Table& table) const;
    // The step of a tap on a pile: only the empty stock with cards in the waste gives one, the recycle.
    std::shared_ptr<UserStep> Find(Pile* pile, Table& table) const;

    // The foundation pile each card would go to (aces: the lowest-numbered empty pile).
    static SolitaireRules::PileTable GetFoundationNextCardsConditions(const Table& table);
    // The tableau piles accepting each card, 0..6; kings name only the first empty pile.
    static SolitaireRules::PileListTable GetTableauNextCardsConditions(const Table& table);

private:
    GameMode m_gameMode;
};

} // namespace CardGame::Solitaire

#pragma once
#include "cardgame/solitaire/SolitaireOperation.h"

namespace CardGame {
class Card;
}

namespace CardGame::Solitaire {

// The card of a tap that has no move (the view shakes it); changes nothing.
class OperationError : public SolitaireOperation {
public:
    explicit OperationError(Card* card) : m_card(card) {}

    Card* card() const { return m_card; }

    void Apply() override {}
    void Revert() override {}

private:
    Card* m_card;
};

} // namespace CardGame::Solitaire

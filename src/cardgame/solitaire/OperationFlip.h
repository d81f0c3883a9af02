#pragma once
#include "cardgame/Card.h"
#include "cardgame/solitaire/SolitaireOperation.h"

namespace CardGame::Solitaire {

// Turns a card over; a toggle both ways.
class OperationFlip : public SolitaireOperation {
public:
    explicit OperationFlip(Card* card) : m_card(card) {}

    Card* card() const { return m_card; }

    void Apply() override { m_card->faceUp = !m_card->faceUp; }
    void Revert() override { m_card->faceUp = !m_card->faceUp; }

private:
    Card* m_card;
};

} // namespace CardGame::Solitaire

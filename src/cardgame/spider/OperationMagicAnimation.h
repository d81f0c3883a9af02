#pragma once
#include "cardgame/spider/OperationPileTrans.h"

namespace CardGame {
class Card;
}

namespace CardGame::Spider {

// The wand pulling one card into the animation pile. Apply takes the card out wherever it lies (the card
// keeps naming its old pile, so the views know where it flies from); Revert is the plain transfer back.
// Read back from a log it has no card, which only Revert would need - and Revert does not.
class OperationMagicAnimation : public OperationPileTrans {
public:
    OperationMagicAnimation() = default;
    OperationMagicAnimation(Pile* from, Pile* to, Card* card, int fromPosition, int toPosition);

    Card* card() const { return m_card; }

    void Apply() override;
    // Also takes note of the card it moves back, so a log read from storage can be replayed forward.
    void RevertChecked() override;
    OperationType type() const override { return OperationType::MagicAnimation; }

private:
    Card* m_card = nullptr;
};

} // namespace CardGame::Spider

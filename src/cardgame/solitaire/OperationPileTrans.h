#pragma once
#include "cardgame/solitaire/SolitaireOperation.h"

namespace CardGame {
class Pile;
}

namespace CardGame::Solitaire {

// Moves cards between two piles. Both positions -1: the top `length` cards onto the top of `to`. Otherwise
// the `length` cards from `fromPosition` (0 = bottom) go in before the card at `toPosition` of `to`, or on
// top when `toPosition` is its count. Revert makes the same move back with the positions exchanged.
// A move that does not fit its piles raises std::out_of_range and moves nothing.
class OperationPileTrans : public SolitaireOperation {
public:
    OperationPileTrans(Pile* from, Pile* to, int length, int fromPosition = -1, int toPosition = -1);

    Pile* from() const { return m_pileFrom; }
    Pile* to() const { return m_pileTo; }
    int moveLength() const { return m_moveLength; }
    int fromPosition() const { return m_fromPosition; }
    int toPosition() const { return m_toPosition; }

    void Apply() override;
    void Revert() override;

private:
    static void Move(Pile& from, Pile& to, int length, int fromPosition, int toPosition);

    Pile* m_pileFrom;
    Pile* m_pileTo;
    int m_moveLength;
    int m_fromPosition;
    int m_toPosition;
};

} // namespace CardGame::Solitaire

#pragma once
#include "cardgame/spider/Round.h"

namespace CardGame::Spider {

// Plays a round by calls the way the table does, always taking the first hint: a move goes through
// OnDragEnd, a Draw advice through OnPileClick, an EmptyPile advice is a tap on the lowest movable card of the
// first column that holds a frozen or face-down card; the collect check follows each action. Once the round
// is auto-completable it auto-completes to the end. Tests, benchmarks and the seed grading use it.
class PlayDriver {
public:
    static constexpr int kMaxSteps = 1000;

    explicit PlayDriver(Round& round, int maxSteps = kMaxSteps);

    // One action and its collect check; false, doing nothing, once the round is won, lost, out of steps, or
    // the advice cannot be followed.
    bool Step();
    // Steps until it stops; returns the status it stopped in.
    Round::Status Play();

    int steps() const { return m_steps; }

private:
    bool FollowAdvice();
    Card* EmptyPileTapTarget() const;

    Round& m_round;
    int m_maxSteps;
    int m_steps = 0;
};

} // namespace CardGame::Spider

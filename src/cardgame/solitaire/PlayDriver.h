#pragma once
#include "cardgame/solitaire/Round.h"

namespace CardGame::Solitaire {

// Plays a round by calls the way the table does, always taking the first hint: a Draw as a tap on the stock's
// top card, a WasteToHand as a tap on the stock pile, any other step through ApplyStep. Once the round is
// auto-completable it auto-completes to the end. Tests and benchmarks use it.
class PlayDriver {
public:
    static constexpr int kMaxSteps = 1000;

    explicit PlayDriver(Round& round, int maxSteps = kMaxSteps);

    // One action; false, doing nothing, once the round is won, lost, stopped, out of steps, or the hint
    // cannot be followed.
    bool Step();
    // Steps until it stops; returns the status it stopped in.
    Round::Status Play();

    int steps() const { return m_steps; }

private:
    bool FollowHint();

    Round& m_round;
    int m_maxSteps;
    int m_steps = 0;
};

} // namespace CardGame::Solitaire

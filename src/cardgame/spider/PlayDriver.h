#pragma once
#include "cardgame/PlayDriverOf.h"
#include "cardgame/spider/Round.h"

namespace CardGame::Spider {

// Plays a round by calls the way the table does, always taking the first hint: a move goes through
// OnDragEnd, a Draw advice through OnPileClick, an EmptyPile advice is a tap on the lowest movable card of the
// first column that holds a frozen or face-down card; the collect check follows each action. Once the round
// is auto-completable it auto-completes to the end. Tests, benchmarks and the seed grading use it.
class PlayDriver : public PlayDriverOf<Round> {
public:
    using PlayDriverOf::PlayDriverOf;

private:
    bool FollowHint() override { return FollowAdvice(); }
    void AfterStep() override { m_round.CheckCollect(); }
    bool FollowAdvice();
    Card* EmptyPileTapTarget() const;
};

} // namespace CardGame::Spider

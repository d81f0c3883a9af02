#pragma once
#include "cardgame/PlayDriverOf.h"
#include "cardgame/solitaire/Round.h"

namespace CardGame::Solitaire {

// Plays a round by calls the way the table does, always taking the first hint: a Draw as a tap on the stock's
// top card, a WasteToHand as a tap on the stock pile, any other step through ApplyStep. Once the round is
// auto-completable it auto-completes to the end. Tests and benchmarks use it.
class PlayDriver : public PlayDriverOf<Round> {
public:
    using PlayDriverOf::PlayDriverOf;

private:
    bool FollowHint() override;
};

} // namespace CardGame::Solitaire

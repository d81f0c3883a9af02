#pragma once
#include <memory>

#include "cardgame/solitaire/SolitaireStep.h"

namespace CardGame::Solitaire {

class Table;

// The shuffle booster: the waste, the stock and the face-down tableau cards dealt anew among themselves.
// Every area keeps its card count and the face-up runs stay; the draws come from the engine's Range.
class ShuffleSolution {
public:
    // A step of two snapshots (old to the pool laid in the shuffle pile, then to the new deal); nullptr with
    // stock and waste empty or no face-down tableau card. The table's snapshot must hold all 52 cards, as it
    // does in play; otherwise the copy it works on is refused with DataFormatError.
    std::shared_ptr<ShuffleStep> Find(Table& table) const;
};

} // namespace CardGame::Solitaire

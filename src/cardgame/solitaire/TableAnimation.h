#pragma once
// The table animations of this table: the shared one-shot animation, run on this table's canvas.
#include "cardgame/TableAnimation.h"

namespace CardGame::Solitaire {

class SolitaireTableCanvas;

using TableAnimation = TableAnimationOf<SolitaireTableCanvas>;
using TableAnimationPtr = std::shared_ptr<TableAnimation>;

}  // namespace CardGame::Solitaire

#pragma once
#include "cardgame/Operation.h"

namespace CardGame::Solitaire {

// A reversible change of the Klondike table.
class SolitaireOperation : public Operation {};

} // namespace CardGame::Solitaire

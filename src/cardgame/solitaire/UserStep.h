#pragma once
#include "cardgame/solitaire/SolitaireStep.h"

namespace CardGame::Solitaire {

enum class UserSolutionType {
    TableauToFoundation = 0,
    TableauSwap = 1,
    WasteToFoundation = 2,
    WasteToTableau = 3,
    FoundationToTableau = 4,
    Draw = 5,
    WasteToHand = 6,
    NoSolution = 7,
};

// A player's tap or drag. A NoSolution step holds only an OperationError and is never applied.
class UserStep : public SolitaireStep {
public:
    explicit UserStep(UserSolutionType type) : solutionType(type) {}
    UserSolutionType solutionType;
};

} // namespace CardGame::Solitaire

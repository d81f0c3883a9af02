#pragma once
#include "cardgame/solitaire/SolitaireStep.h"

namespace CardGame::Solitaire {

enum class ComSolutionType {
    TableauToFoundation = 0,
    WasteToFoundation = 1,
    TableauSwapSingle = 2,
    WasteToTableau = 3,
    TableauSwapComplex = 4,
    FoundationBackflow = 5,
    Draw = 6,
    WasteToHand = 7,
};

// A step the hint search found; hints show it and the auto-complete plays it.
class ComStep : public SolitaireStep {
public:
    explicit ComStep(ComSolutionType type) : solutionType(type) {}
    ComSolutionType solutionType;
};

} // namespace CardGame::Solitaire

#pragma once
#include <memory>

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

    // A step of one operation, as every tap and drag makes.
    static std::shared_ptr<UserStep> Make(UserSolutionType type, std::shared_ptr<Operation> operation, int scoreHints)
    {
        auto step = std::make_shared<UserStep>(type);
        step->operations.push_back(std::move(operation));
        step->scoreHints = scoreHints;
        return step;
    }

    UserSolutionType solutionType;
};

} // namespace CardGame::Solitaire

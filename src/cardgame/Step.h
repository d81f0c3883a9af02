#pragma once
#include <memory>
#include <vector>

#include "cardgame/Operation.h"

namespace CardGame {

// One undo unit: its operations are applied in order and reverted last first.
class Step {
public:
    virtual ~Step() = default;
    void Apply();
    void Revert();

    std::vector<std::shared_ptr<Operation>> operations;  // shared: a collect answer step holds the group too
};

} // namespace CardGame

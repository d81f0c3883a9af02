#pragma once
#include "cardgame/solitaire/ComSolution.h"
#include "cardgame/solitaire/GameMode.h"

namespace CardGame::Solitaire {

// One draw from the stock, or the recycle of the waste when the stock is empty.
class ComSolutionDraw : public ComSolution {
public:
    explicit ComSolutionDraw(GameMode mode) : m_gameMode(mode) {}
    std::optional<Steps> Find(Table& table, FindOrder order) override;

private:
    GameMode m_gameMode;
};

} // namespace CardGame::Solitaire

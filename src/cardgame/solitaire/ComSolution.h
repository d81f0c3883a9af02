#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "cardgame/solitaire/ComStep.h"
#include "cardgame/solitaire/SolitaireRules.h"

namespace CardGame::Solitaire {

class Table;

// One finder of the hint search: one kind of move. It builds steps and never changes the table.
class ComSolution {
public:
    // L2R scans tableau piles 0..6 and foundation piles 0..3; R2L the reverse.
    enum class FindOrder { L2R = 0, R2L = 1 };
    using Steps = std::vector<std::shared_ptr<ComStep>>;

    virtual ~ComSolution() = default;
    // nullopt when nothing is found; never an empty list.
    virtual std::optional<Steps> Find(Table& table, FindOrder order) = 0;

    // The foundation pile each card would go to (aces: the lowest-numbered empty pile).
    static SolitaireRules::PileTable GetFoundationNextCardsConditions(const Table& table);
    // The tableau piles accepting each card in the scan order; kings name only the first empty pile met.
    static SolitaireRules::PileListTable GetTableauNextCardsConditions(const Table& table, FindOrder order);

protected:
    // Tableau pile number k of the scan, k = 0..6.
    static Pile& TableauAt(Table& table, FindOrder order, int k);
    static std::shared_ptr<ComStep> MakeStep(ComSolutionType type, int scoreHints,
                                             std::vector<std::shared_ptr<Operation>> operations);
    static std::optional<Steps> NullIfEmpty(Steps steps);
};

} // namespace CardGame::Solitaire

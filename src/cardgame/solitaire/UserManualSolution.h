#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "cardgame/solitaire/SolitaireRules.h"
#include "cardgame/solitaire/UserStep.h"

namespace CardGame::Solitaire {

class Table;

// What a drag may do: which cards can be lifted and every legal drop of one, foundation piles first (3..0),
// then tableau piles (0..6). The canvas picks among them by where the card lands.
class UserManualSolution {
public:
    using Steps = std::vector<std::shared_ptr<UserStep>>;

    // A face-up tableau card, the top card of a foundation or of the waste; never a stock card.
    static bool CanBeOperatedManually(const Card* card);
    // Every legal drop; nullopt for a stock card or a card that cannot be lifted from its pile, an empty list
    // for a card in any other region.
    std::optional<Steps> Find(Card* card, Table& table) const;

    // Every accepting foundation pile per card, 3..0 (every empty pile for every ace).
    static SolitaireRules::PileListTable GetFoundationNextCardsConditions(const Table& table);
    // Every accepting tableau pile per card, 0..6 (every empty pile for every king).
    static SolitaireRules::PileListTable GetTableauNextCardsConditions(const Table& table);
};

} // namespace CardGame::Solitaire

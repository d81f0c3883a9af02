/*
 * Turns a tap into at most one step by trying destinations in a fixed order and returning the
 * first that fits. The card overload branches on the card's region and looks the card up by its
 * index in tables worked out afresh on each call; where both are possible, a foundation wins over
 * the tableau. The pile overload handles the empty stock, where there is no card to tap.
 */
#include "cardgame/solitaire/UserAutomaticSolution.h"

#include "cardgame/Card.h"
#include "cardgame/solitaire/OperationError.h"
#include "cardgame/solitaire/OperationPileTrans.h"
#include "cardgame/solitaire/ScoreRule.h"
#include "cardgame/solitaire/Table.h"

namespace CardGame::Solitaire {

namespace {

std::shared_ptr<UserStep> NoSolution(Card* card)
{
    return UserStep::Make(UserSolutionType::NoSolution, std::make_shared<OperationError>(card), 0);
}

// Moves exactly one card out of the pile the card lies in at this moment, so the callers first
// make sure the card is on top.
std::shared_ptr<UserStep> MoveOne(UserSolutionType type, Card* card, Pile* to, int scoreHints)
{
    return UserStep::Make(type, std::make_shared<OperationPileTrans>(card->pile, to, 1), scoreHints);
}

} // namespace

SolitaireRules::PileTable UserAutomaticSolution::GetFoundationNextCardsConditions(const Table& table)
{
    return SolitaireRules::FoundationPile(table);
}

SolitaireRules::PileListTable UserAutomaticSolution::GetTableauNextCardsConditions(const Table& table)
{
    return SolitaireRules::TableauPiles(table, false, false);
}

std::shared_ptr<UserStep> UserAutomaticSolution::Find(Card* card, Table& table) const
{
    SolitaireRegion::Type region;
    if (!SolitaireRules::RegionOf(card, region))
        return nullptr;
    const int k = card->index();
    switch (region) {
    case SolitaireRegion::Type::Waste: {
        if (!SolitaireRules::IsTop(card))
            return nullptr;
        // A null entry means that no foundation pile takes the card, and the search goes on to the
        // tableau.
        if (Pile* home = GetFoundationNextCardsConditions(table)[k])
            return MoveOne(UserSolutionType::WasteToFoundation, card, home, ScoreRule::WasteToFoundation);
        const auto targets = GetTableauNextCardsConditions(table);
        // The front entry wins: a king with piles 2 and 5 empty goes to pile 2.
        if (!targets[k].empty())
            return MoveOne(UserSolutionType::WasteToTableau, card, targets[k].front(), ScoreRule::WasteToTableau);
        return NoSolution(card);
    }
    case SolitaireRegion::Type::Hand:
        if (!SolitaireRules::IsTop(card))
            return nullptr;
        return UserStep::Make(UserSolutionType::Draw, SolitaireRules::Draw(table, m_gameMode), 0);
    case SolitaireRegion::Type::Foundation: {
        if (!SolitaireRules::IsTop(card))
            return nullptr;
        const auto targets = GetTableauNextCardsConditions(table);
        if (!targets[k].empty())
            return MoveOne(UserSolutionType::FoundationToTableau, card, targets[k].front(),
                           ScoreRule::FoundationToTableau);
        return NoSolution(card);
    }
    case SolitaireRegion::Type::Tableau: {
        if (!card->faceUp)
            return nullptr;
        const int n = SolitaireRules::PositionOf(card);
        int hints = 0;
        // Only a top card may go to a foundation. A face-up card with two cards on it skips this
        // test and can only get a TableauSwap or NoSolution.
        if (SolitaireRules::IsTop(card)) {
            if (Pile* home = GetFoundationNextCardsConditions(table)[k]) {
                hints = ScoreRule::TableauToFoundation;
                // The operation is built before hints is read again, so the step gets whatever
                // value the call leaves in it.
                auto op = SolitaireRules::TransferWithUncover(*card->pile, n, *home, hints);
                return UserStep::Make(UserSolutionType::TableauToFoundation, std::move(op), hints);
            }
        }
        const auto targets = GetTableauNextCardsConditions(table);
        if (!targets[k].empty()) {
            auto op = SolitaireRules::TransferWithUncover(*card->pile, n, *targets[k].front(), hints);
            return UserStep::Make(UserSolutionType::TableauSwap, std::move(op), hints);
        }
        return NoSolution(card);
    }
    default:
        return nullptr;
    }
}

std::shared_ptr<UserStep> UserAutomaticSolution::Find(Pile* pile, Table& table) const
{
    // The identity test comes first, so the cards of the tapped pile are read only once it is
    // known to be the stock.
    if (pile != table.hand.pile.get() || !pile->cards.empty() || table.waste.pile->cards.empty())
        return nullptr;
    return UserStep::Make(UserSolutionType::WasteToHand, SolitaireRules::Recycle(table), ScoreRule::WasteToHand);
}

} // namespace CardGame::Solitaire

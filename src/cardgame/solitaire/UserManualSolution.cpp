/*
 * Lists every drop open to a dragged card, one step per accepting pile, without ranking them
 * beyond their order. Find branches on the card's region, checks that the card can be lifted, then
 * looks it up by index in the foundation and tableau tables. CanBeOperatedManually applies the
 * same lifting rules without building any step, so a change to one must be made in the other too.
 */
#include "cardgame/solitaire/UserManualSolution.h"

#include "cardgame/Card.h"
#include "cardgame/solitaire/OperationPileTrans.h"
#include "cardgame/solitaire/ScoreRule.h"
#include "cardgame/solitaire/Table.h"

namespace CardGame::Solitaire {

namespace {

// Adds one single-card step per target and nothing for an empty list. Steps keep the order of the
// targets, and successive calls append, so the order of the calls sets the order of the result.
void AddMovesOfOne(UserManualSolution::Steps& steps, UserSolutionType type, Card* card,
                   const SolitaireRules::PileList& targets, int scoreHints)
{
    for (Pile* to : targets)
        steps.push_back(UserStep::Make(type, std::make_shared<OperationPileTrans>(card->pile, to, 1), scoreHints));
}

} // namespace

SolitaireRules::PileListTable UserManualSolution::GetFoundationNextCardsConditions(const Table& table)
{
    return SolitaireRules::FoundationPiles(table);
}

SolitaireRules::PileListTable UserManualSolution::GetTableauNextCardsConditions(const Table& table)
{
    // The last argument differs from the tap's lookup: here a king gets every empty pile, so with
    // piles 2 and 5 empty it has two drops instead of one.
    return SolitaireRules::TableauPiles(table, false, true);
}

bool UserManualSolution::CanBeOperatedManually(const Card* card)
{
    SolitaireRegion::Type region;
    if (!SolitaireRules::RegionOf(card, region))
        return false;
    switch (region) {
    case SolitaireRegion::Type::Tableau:
        return card->faceUp;
    case SolitaireRegion::Type::Foundation:
    case SolitaireRegion::Type::Waste:
        return SolitaireRules::IsTop(card);
    default:
        return false;
    }
}

std::optional<UserManualSolution::Steps> UserManualSolution::Find(Card* card, Table& table) const
{
    SolitaireRegion::Type region;
    if (!SolitaireRules::RegionOf(card, region))
        return std::nullopt;
    const int k = card->index();
    Steps steps;
    switch (region) {
    case SolitaireRegion::Type::Hand:
        return std::nullopt;
    case SolitaireRegion::Type::Waste:
        if (!SolitaireRules::IsTop(card))
            return std::nullopt;
        // The table is a temporary that lives until the call ends, long enough for the list passed
        // by reference. An ace with three empty foundation piles adds three steps here.
        AddMovesOfOne(steps, UserSolutionType::WasteToFoundation, card, GetFoundationNextCardsConditions(table)[k],
                      ScoreRule::WasteToFoundation);
        AddMovesOfOne(steps, UserSolutionType::WasteToTableau, card, GetTableauNextCardsConditions(table)[k],
                      ScoreRule::WasteToTableau);
        return steps;
    case SolitaireRegion::Type::Foundation:
        if (!SolitaireRules::IsTop(card))
            return std::nullopt;
        AddMovesOfOne(steps, UserSolutionType::FoundationToTableau, card, GetTableauNextCardsConditions(table)[k],
                      ScoreRule::FoundationToTableau);
        return steps;
    case SolitaireRegion::Type::Tableau: {
        if (!card->faceUp)
            return std::nullopt;
        const int n = SolitaireRules::PositionOf(card);
        const auto homes = GetFoundationNextCardsConditions(table);
        const auto targets = GetTableauNextCardsConditions(table);
        // A card with others on it gets no foundation steps, but its tableau targets are still
        // listed below.
        if (SolitaireRules::IsTop(card)) {
            for (Pile* home : homes[k]) {
                int hints = ScoreRule::TableauToFoundation;
                auto op = SolitaireRules::TransferWithUncover(*card->pile, n, *home, hints);
                steps.push_back(UserStep::Make(UserSolutionType::TableauToFoundation, std::move(op), hints));
            }
        }
        for (Pile* to : targets[k]) {
            // Declared inside the loop so that each step starts from zero and no value left by one
            // transfer reaches the next.
            int hints = 0;
            auto op = SolitaireRules::TransferWithUncover(*card->pile, n, *to, hints);
            steps.push_back(UserStep::Make(UserSolutionType::TableauSwap, std::move(op), hints));
        }
        return steps;
    }
    default:
        return steps;
    }
}

} // namespace CardGame::Solitaire

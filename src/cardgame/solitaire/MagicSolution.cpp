/*
 * Picks one card that a foundation needs and builds the step that brings it there from any place
 * in any pile. A table of needs, indexed by card, is filled from the foundations and then searched
 * by value. Find only describes the move; the flip that goes with it depends on where the card
 * lies and whether it is face up.
 */
#include "cardgame/solitaire/MagicSolution.h"

#include "cardgame/Card.h"
#include "cardgame/solitaire/OperationFlip.h"
#include "cardgame/solitaire/OperationGroup.h"
#include "cardgame/solitaire/OperationPileTrans.h"
#include "cardgame/solitaire/ScoreRule.h"
#include "cardgame/solitaire/Table.h"

namespace CardGame::Solitaire {

SolitaireRules::PileTable MagicSolution::GetFoundationNextCardsConditions(const Table& table)
{
    SolitaireRules::PileTable needs{};
    // Counts down so that a lower-numbered empty pile overwrites a higher one: with piles 1 and 3
    // empty, the aces end up pointing to pile 1.
    for (int p = 3; p >= 0; --p) {
        Pile* pile = table.foundation.piles[p].get();
        if (!pile->cards.empty()) {
            const int next = Card::Rules::GetNextSameSuitCardIndex(pile->cards.back()->index());
            // There is no next card once the suit is complete, so a finished pile needs nothing.
            if (next != Card::Rules::kNone)
                needs[next] = pile;
            continue;
        }
        // The aces have the indices 0, 13, 26 and 39.
        for (int ace = 0; ace < 52; ace += 13) {
            SolitaireRegion::Type region;
            const bool home = SolitaireRules::RegionOf(&table.cards[ace], region) &&
                              region == SolitaireRegion::Type::Foundation;
            if (!home)
                needs[ace] = pile;
        }
    }
    return needs;
}

std::shared_ptr<MagicStep> MagicSolution::Find(Table& table) const
{
    const auto needs = GetFoundationNextCardsConditions(table);
    Card* card = nullptr;
    Pile* to = nullptr;
    // Value is the outer loop, so a low card of a later suit beats a higher one of an earlier
    // suit: with 4 and 14 both needed, v = 1, s = 1 finds 14 first.
    for (int v = 0; v < 13 && !card; ++v) {
        for (int s = 0; s < 4 && !card; ++s) {
            if (needs[s * 13 + v]) {
                card = &table.cards[s * 13 + v];
                to = needs[s * 13 + v];
            }
        }
    }
    // A card in no pile cannot be fetched; that only happens on a table no snapshot has filled.
    if (!card || !card->pile)
        return nullptr;

    const int from = SolitaireRules::PositionOf(card);
    // The card may lie in the middle of its pile, so its position is passed explicitly; it lands
    // on top, at the target's present size.
    auto transfer = std::make_shared<OperationPileTrans>(card->pile, to, 1, from, static_cast<int>(to->cards.size()));
    auto step = std::make_shared<MagicStep>();
    step->targetCard = card;
    step->scoreHints = ScoreRule::UseMagic;
    SolitaireRegion::Type region;
    SolitaireRules::RegionOf(card, region);
    Card* below = card->pile->GetCardAtIndex(from - 1);
    // Taking the card exposes the one below only when nothing lies on top of it. The flip is then
    // grouped with the transfer so that both form one operation.
    if (region == SolitaireRegion::Type::Tableau && SolitaireRules::IsTop(card) && below && !below->faceUp) {
        step->scoreHints |= ScoreRule::TableauUncover;
        step->operations.push_back(std::make_shared<OperationGroup>(
            std::initializer_list<std::shared_ptr<Operation>>{transfer, std::make_shared<OperationFlip>(below)}));
    } else if (card->faceUp) {
        step->operations.push_back(transfer);
    } else {
        // Fetched face down, so the card itself is turned up as part of the same operation.
        step->operations.push_back(std::make_shared<OperationGroup>(
            std::initializer_list<std::shared_ptr<Operation>>{transfer, std::make_shared<OperationFlip>(card)}));
    }
    return step;
}

} // namespace CardGame::Solitaire

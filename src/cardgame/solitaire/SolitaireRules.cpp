/*
 * Works out which piles accept which cards and builds the operations for moving them. The
 * acceptance tables are filled from the side of the piles: each pile looks at its top card and
 * enters itself under the indices it would take, so a finder needs just a lookup by card index.
 * The operation builders read the table as it stands and change nothing; the cards move when the
 * returned operation is applied.
 */
#include "cardgame/solitaire/SolitaireRules.h"

#include "cardgame/Card.h"
#include "cardgame/solitaire/OperationFlip.h"
#include "cardgame/solitaire/OperationGroup.h"
#include "cardgame/solitaire/OperationPileTrans.h"
#include "cardgame/solitaire/ScoreRule.h"
#include "cardgame/solitaire/Table.h"

namespace CardGame::Solitaire {

namespace {

// Thirteen indices to a suit, ace first and king last, so a suit's king is its ace + 12.
constexpr int kAces[] = {0, 13, 26, 39};
constexpr int kKings[] = {12, 25, 38, 51};

} // namespace

SolitaireRules::PileTable SolitaireRules::FoundationPile(const Table& table)
{
    PileTable t{};
    for (int p = 3; p >= 0; --p) {
        Pile* pile = table.foundation.piles[p].get();
        if (pile->cards.empty()) {
            // With piles 1 and 3 empty, the aces are first given pile 3 and then pile 1, which
            // stays.
            for (int ace : kAces)
                t[ace] = pile;
        } else {
            const int next = Card::Rules::GetNextSameSuitCardIndex(pile->cards.back()->index());
            // kNone means the top card has no successor in its suit, so a finished pile is entered
            // nowhere.
            if (next != Card::Rules::kNone)
                t[next] = pile;
        }
    }
    return t;
}

SolitaireRules::PileListTable SolitaireRules::FoundationPiles(const Table& table)
{
    PileListTable t;
    for (int p = 3; p >= 0; --p) {
        Pile* pile = table.foundation.piles[p].get();
        if (pile->cards.empty()) {
            for (int ace : kAces)
                t[ace].push_back(pile);
        } else {
            const int next = Card::Rules::GetNextSameSuitCardIndex(pile->cards.back()->index());
            if (next != Card::Rules::kNone)
                t[next].push_back(pile);
        }
    }
    return t;
}

SolitaireRules::PileListTable SolitaireRules::TableauPiles(const Table& table, bool rightToLeft, bool everyEmpty)
{
    PileListTable t;
    bool emptyEntered = false;
    for (int k = 0; k < 7; ++k) {
        Pile* pile = table.tableau.piles[rightToLeft ? 6 - k : k].get();
        if (pile->cards.empty()) {
            // With columns 2 and 5 empty, kings get 2 in a scan from the left and 5 in one from
            // the right; with `everyEmpty` they get both, in scan order.
            if (everyEmpty || !emptyEntered) {
                for (int king : kKings)
                    t[king].push_back(pile);
                emptyEntered = true;
            }
        } else if (const auto* lower = Card::Rules::GetPreDifferentColorCardIndex(pile->cards.back()->index())) {
            t[(*lower)[0]].push_back(pile);
            t[(*lower)[1]].push_back(pile);
        }
    }
    return t;
}

bool SolitaireRules::RegionOf(const Card* card, SolitaireRegion::Type& type)
{
    // When no region is found `type` keeps its old value, so callers must look at the result
    // first.
    const SolitaireRegion* region = card ? SolitaireRegion::Of(card->pile) : nullptr;
    if (!region)
        return false;
    type = region->type();
    return true;
}

bool SolitaireRules::IsTop(const Card* card)
{
    return card->pile && !card->pile->cards.empty() && card->pile->cards.back() == card;
}

int SolitaireRules::PositionOf(const Card* card)
{
    if (!card->pile)
        return -1;
    int k = 0;
    for (const Card* c : card->pile->cards) {
        if (c == card)
            return k;
        ++k;
    }
    return -1;
}

int SolitaireRules::LowestFaceUp(const Pile& pile)
{
    int k = 0;
    for (const Card* c : pile.cards) {
        if (c->faceUp)
            return k;
        ++k;
    }
    return -1;
}

bool SolitaireRules::OtherColour(const Card& a, const Card& b)
{
    // Works because suits of one colour have numbers of equal parity. The lowest bit is also right
    // for a negative difference: 0 - 3 = -3 gives 1.
    return ((ToInt(a.suit) - ToInt(b.suit)) & 1) != 0;
}

bool SolitaireRules::Stacks(const Card& higher, const Card& lower)
{
    return ToInt(higher.value) == ToInt(lower.value) + 1 && OtherColour(higher, lower);
}

std::shared_ptr<Operation> SolitaireRules::TransferWithUncover(Pile& from, int start, Pile& to, int& scoreHints)
{
    // In a pile of 8, `start` 5 means the top 3 cards.
    return TransferWithUncover(from, start, static_cast<int>(from.cards.size()) - start, to, scoreHints);
}

std::shared_ptr<Operation> SolitaireRules::TransferWithUncover(Pile& from, int start, int length, Pile& to,
                                                               int& scoreHints)
{
    auto transfer = std::make_shared<OperationPileTrans>(&from, &to, length);
    // With `start` 0 this asks for index -1; a null answer means nothing lies below, and the
    // transfer goes alone.
    Card* below = from.GetCardAtIndex(start - 1);
    if (!below || below->faceUp)
        return transfer;
    // Or-ed in, so hints the caller gathered before survive. In the group the transfer comes
    // first, and the flip then turns the card it has bared.
    scoreHints |= ScoreRule::TableauUncover;
    return std::make_shared<OperationGroup>(
        std::initializer_list<std::shared_ptr<Operation>>{transfer, std::make_shared<OperationFlip>(below)});
}

std::shared_ptr<Operation> SolitaireRules::Draw(Table& table, GameMode mode)
{
    Pile& stock = *table.hand.pile;
    Pile& waste = *table.waste.pile;
    const int take = mode == GameMode::Draw3Cards ? 3 : 1;
    std::vector<std::shared_ptr<Operation>> ops;
    auto it = stock.cards.rbegin();
    // The cards are picked now, from the top down, while the moves run later one by one, so the
    // n-th flip must meet the card the n-th move takes. Two cards left in a draw of three give two
    // pairs; an empty stock gives an empty group, not nullptr.
    for (int k = 0; k < take && it != stock.cards.rend(); ++k, ++it) {
        ops.push_back(std::make_shared<OperationFlip>(*it));
        ops.push_back(std::make_shared<OperationPileTrans>(&stock, &waste, 1));
    }
    return std::make_shared<OperationGroup>(std::move(ops));
}

std::shared_ptr<Operation> SolitaireRules::Recycle(Table& table)
{
    Pile& stock = *table.hand.pile;
    Pile& waste = *table.waste.pile;
    std::vector<std::shared_ptr<Operation>> ops;
    // Single moves reverse the order. A stock A B C with C on top was drawn as C B A; A goes back
    // first and lies at the bottom again.
    for (auto it = waste.cards.rbegin(); it != waste.cards.rend(); ++it) {
        ops.push_back(std::make_shared<OperationFlip>(*it));
        ops.push_back(std::make_shared<OperationPileTrans>(&waste, &stock, 1));
    }
    return std::make_shared<OperationGroup>(std::move(ops));
}

} // namespace CardGame::Solitaire

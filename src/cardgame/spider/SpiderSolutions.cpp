/*
 * Works out the moves of a Spider table: it finds the piles a card may go to, ranks them, and
 * turns a choice into a UserStep made of undoable operations. The finders return MatchPileInfo
 * lists with the best first, and GetUserStep converts one entry into a step for clicks, drags and
 * hints. Steps record positions from the table as it stands, so they must be used before it
 * changes. OnUseMagic does lift cards while it searches, but puts them back before returning.
 * OperationActive serves both to make a card movable and to end that, so it belongs only on cards
 * whose state must change.
 */
#include "cardgame/spider/SpiderSolutions.h"

#include <iterator>

#include "cardgame/CandidateSort.h"
#include "cardgame/Card.h"
#include "cardgame/spider/OperationActive.h"
#include "cardgame/spider/OperationError.h"
#include "cardgame/spider/OperationFlip.h"
#include "cardgame/spider/OperationGroup.h"
#include "cardgame/spider/OperationMagicAnimation.h"
#include "cardgame/spider/OperationPileTrans.h"
#include "cardgame/spider/ScoreRule.h"
#include "cardgame/spider/Table.h"

namespace CardGame::Spider {

namespace {

using Node = SpiderSolutions::Node;
using Ops = std::vector<std::shared_ptr<Operation>>;

// Ranks run from 0 for an Ace to 12 for a King, so the card under another in a run is one rank
// higher.
int Rank(const Card* c)
{
    return ToInt(c->value);
}

// The card under the node in its pile, or nullptr at the bottom.
Card* Below(Node node)
{
    Pile& pile = *(*node)->pile;
    return node == pile.cards.begin() ? nullptr : *std::prev(node);
}

// Touchable cards directly under the top card, counted downward until the first untouchable one.
int TouchableCountUnderTop(const Pile& pile)
{
    // The top card itself is neither tested nor counted: with the top three of five cards
    // touchable the result is 2.
    if (pile.cards.size() < 2)
        return 0;
    int n = 0;
    auto it = std::prev(pile.cards.end());
    while (it != pile.cards.begin()) {
        --it;
        if (!(*it)->CanTouch())
            break;
        ++n;
    }
    return n;
}

int PositionOf(Pile& pile, Node node)
{
    return static_cast<int>(std::distance(pile.cards.begin(), node));
}

template <class Op, class... A>
void Add(Ops& ops, A&&... args)
{
    ops.push_back(std::make_unique<Op>(std::forward<A>(args)...));
}

std::shared_ptr<UserStep> StepOf(UserSolutionType type, std::shared_ptr<Operation> group)
{
    auto step = std::make_shared<UserStep>(type);
    step->operations.push_back(std::move(group));
    return step;
}

// Candidates on the column tops one rank above the card, same suit or not, with the given priority.
template <class Priority>
std::vector<MatchPileInfo> TopsAbove(Table& table, Node cardNode, bool sameSuit, Priority priority)
{
    Card* card = *cardNode;
    std::vector<MatchPileInfo> list;
    for (auto& column : table.tableau.piles) {
        if (column.get() == card->pile || column->cards.empty())
            continue;
        const Card* top = column->cards.back();
        if (Rank(top) != Rank(card) + 1 || (top->suit == card->suit) != sameSuit)
            continue;
        list.push_back({card, column.get(), priority(*column)});
    }
    SpiderSolutions::SortCandidates(list);
    return list;
}

} // namespace

// Callers take front() as the best candidate, so the higher priority must sort first.
void SpiderSolutions::SortCandidates(std::vector<MatchPileInfo>& list)
{
    CandidateSort(list, [](const MatchPileInfo& a, const MatchPileInfo& b) {
        return a.priority > b.priority ? -1 : (a.priority < b.priority ? 1 : 0);
    });
}

std::vector<MatchPileInfo> SpiderSolutions::GetClickCardSameSuitPiles(Table& table, Node cardNode)
{
    // A longer movable run is the better target, since the card extends it: three touchable cards
    // under the top give 10003.
    return TopsAbove(table, cardNode, true, [](const Pile& p) { return 10000 + TouchableCountUnderTop(p); });
}

std::vector<MatchPileInfo> SpiderSolutions::GetClickCardDifferentSuitPiles(Table& table, Node cardNode)
{
    // Here the count is subtracted, because a card of another suit blocks the target's run: three
    // touchable cards under the top give 7, none gives 10.
    return TopsAbove(table, cardNode, false, [](const Pile& p) { return 10 - TouchableCountUnderTop(p); });
}

std::vector<MatchPileInfo> SpiderSolutions::GetSameSuitPiles(Table& table, Node cardNode)
{
    const Card* card = *cardNode;
    const Card* below = Below(cardNode);
    // Already sitting in its run: moving it gains nothing.
    if (below && below->faceUp && below->suit == card->suit && Rank(below) == Rank(card) + 1)
        return {};
    // Leaving a face-down card ranks highest because it can then be turned, followed by freeing a
    // face-up but blocked card. The gaps of 100 and more keep the run length added next from
    // changing this order.
    const int base = !below ? 10000 : !below->faceUp ? 11000 : !below->CanTouch() ? 10100 : 10000;
    return TopsAbove(table, cardNode, true, [base](const Pile& p) { return base + TouchableCountUnderTop(p); });
}

std::vector<MatchPileInfo> SpiderSolutions::GetDifferentSuiPiles(Table& table, Node cardNode)
{
    const Card* card = *cardNode;
    const Card* below = Below(cardNode);
    // Unlike the same-suit search, this ignores the suit of the card below: leaving one valid
    // place for a mixed-suit one gains nothing.
    if (below && below->faceUp && Rank(below) == Rank(card) + 1)
        return {};
    // The same order on a lower scale: the best value is 1010, so same-suit moves, from 10000 up,
    // come first.
    const int base = !below ? 10 : !below->faceUp ? 1010 : !below->CanTouch() ? 110 : 10;
    return TopsAbove(table, cardNode, false, [base](const Pile& p) { return base - TouchableCountUnderTop(p); });
}

// Looks for columns whose run from the King can be completed with cards from `pile`. A column with
// a movable K to 8 leaves count 6 and wanted 6, the rank of a 7; if `pile` supplies 7 to A, count
// reaches 13 and the candidate starts at the 7, even inside a longer run.
std::vector<MatchPileInfo> SpiderSolutions::GetCollectPiles(Table& table, Pile& pile)
{
    std::vector<MatchPileInfo> list;
    for (auto& column : table.tableau.piles) {
        Pile& p = *column;
        if (&p == &pile || p.cards.empty())
            continue;
        int wanted = ToInt(Card::Value::VK);
        int count = 0;
        Card::Suit suit = Card::Suit::Spade;
        for (const Card* c : p.cards) {
            if (!c->CanTouch() || Rank(c) != wanted)
                continue;
            if (count == 0)
                suit = c->suit;
            ++count;
            --wanted;
        }
        Card* first = nullptr;
        for (Card* c : pile.cards) {
            if (count >= 13)
                break;
            if (!c->CanTouch() || c->suit != suit || Rank(c) != wanted)
                continue;
            if (!first)
                first = c;
            ++count;
            --wanted;
        }
        // A column that holds all 13 by itself gives a null card, which GetHintMatchPiles drops.
        if (count == 13)
            list.push_back({first, &p, 100000});
    }
    SortCandidates(list);
    return list;
}

// Describes moving the card and everything on top of it, without changing the table. For index 5
// of 8 cards going to a pile of 4, length is 3, fromPosition 5 and toPosition 4. `cardNode` must
// point into the card's present pile.
std::shared_ptr<UserStep> SpiderSolutions::GetUserStep(const MatchPileInfo& candidate, Node cardNode)
{
    Card* card = *cardNode;
    Pile& from = *card->pile;
    Pile& to = *candidate.pile;
    const int fromPosition = PositionOf(from, cardNode);
    const int length = static_cast<int>(from.cards.size()) - fromPosition;
    const int toPosition = static_cast<int>(to.cards.size());

    auto step = std::make_shared<UserStep>(UserSolutionType::MoveCards);
    Ops ops;
    Add<OperationPileTrans>(ops, &from, &to, length, fromPosition, toPosition);

    Card* below = Below(cardNode);
    if (below && !below->CanTouch()) {
        if (below->faceUp) {
            // The uncovered face-up card and the run it tops become movable again.
            Add<OperationActive>(ops, below);
            // The number of cards under `below`: with 8 cards and 3 moved, `below` is at index 4
            // and has 4 cards under it.
            const int limit = static_cast<int>(from.cards.size()) - length - 1;
            auto it = std::prev(cardNode);
            for (int n = 0; n < limit && it != from.cards.begin(); ++n) {
                const Card* upper = *it;
                --it;
                Card* next = *it;
                if (!next->faceUp || next->suit != upper->suit || Rank(next) != Rank(upper) + 1)
                    break;
                Add<OperationActive>(ops, next);
            }
        } else {
            // The card is turned before it is made movable, and this case earns the uncover
            // points.
            Add<OperationFlip>(ops, below);
            Add<OperationActive>(ops, below);
            step->scoreHints = ScoreRule::TableauUncover;
        }
    }
    if (!to.cards.empty() && to.cards.back()->suit != card->suit) {
        // The destination's run is no longer movable under cards of another suit.
        for (auto it = to.cards.rbegin(); it != to.cards.rend(); ++it) {
            if ((*it)->CanTouch())
                Add<OperationActive>(ops, *it);
        }
    }
    step->operations.push_back(std::make_unique<OperationGroup>(std::move(ops)));
    return step;
}

// Picks one step for a click, trying in order a same-suit target, a mixed one, both again from one
// card lower, and the first empty column. Clicking a 5 on a movable 6, with no other 6 open, can
// therefore move both onto a 7.
std::shared_ptr<UserStep> SpiderSolutions::GetClickCardMatchPiles(Table& table, Node cardNode)
{
    if (auto same = GetClickCardSameSuitPiles(table, cardNode); !same.empty())
        return GetUserStep(same.front(), cardNode);
    if (auto other = GetClickCardDifferentSuitPiles(table, cardNode); !other.empty())
        return GetUserStep(other.front(), cardNode);
    Card* below = Below(cardNode);
    if (below && below->CanTouch() && below->faceUp) {
        const Node belowNode = std::prev(cardNode);
        if (auto same = GetClickCardSameSuitPiles(table, belowNode); !same.empty())
            return GetUserStep(same.front(), belowNode);
        if (auto other = GetClickCardDifferentSuitPiles(table, belowNode); !other.empty())
            return GetUserStep(other.front(), belowNode);
    }
    for (auto& column : table.tableau.piles) {
        if (column->cards.empty())
            return GetUserStep({*cardNode, column.get(), 0}, cardNode);
    }
    Ops ops;
    // A click without a move still yields a step, so the result is not null.
    Add<OperationError>(ops, *cardNode);
    auto step = std::make_shared<UserStep>(UserSolutionType::NoSolution);
    step->operations = std::move(ops);
    return step;
}

// Lists the targets for a drag, same suit first and empty columns last. The grabbed card is fixed,
// so the card below is not tried as it is for a click; no target gives an empty list.
std::vector<std::shared_ptr<UserStep>> SpiderSolutions::GetDragMatchPiles(Table& table, Node cardNode)
{
    std::vector<std::shared_ptr<UserStep>> steps;
    for (const auto& c : GetClickCardSameSuitPiles(table, cardNode))
        steps.push_back(GetUserStep(c, cardNode));
    for (const auto& c : GetClickCardDifferentSuitPiles(table, cardNode))
        steps.push_back(GetUserStep(c, cardNode));
    for (auto& column : table.tableau.piles) {
        if (column->cards.empty())
            steps.push_back(GetUserStep({*cardNode, column.get(), 0}, cardNode));
    }
    return steps;
}

std::vector<std::shared_ptr<UserStep>> SpiderSolutions::GetHintMatchPiles(Table& table, bool automatic)
{
    std::vector<MatchPileInfo> list;
    // Collect candidates go in first, so that the passes below can see their higher priority.
    if (!automatic) {
        for (auto& column : table.tableau.piles) {
            auto collect = GetCollectPiles(table, *column);
            list.insert(list.end(), collect.begin(), collect.end());
        }
    }
    // One start per column: its lowest touchable card, which takes the cards above it along.
    std::vector<Node> lowest;
    for (auto& column : table.tableau.piles) {
        for (auto it = column->cards.begin(); it != column->cards.end(); ++it) {
            if ((*it)->CanTouch()) {
                lowest.push_back(it);
                break;
            }
        }
    }
    // Adds the best target of each start card unless the list holds a higher priority for that
    // card. The same-suit pass runs first, so a card listed at 10002 gets no second entry at 1010.
    auto pass = [&](auto candidates) {
        for (Node node : lowest) {
            auto found = (this->*candidates)(table, node);
            if (found.empty())
                continue;
            const MatchPileInfo& best = found.front();
            bool beaten = false;
            for (const auto& e : list)
                beaten = beaten || (e.card == best.card && e.priority > best.priority);
            if (!beaten)
                list.push_back(best);
        }
    };
    pass(&SpiderSolutions::GetSameSuitPiles);
    pass(&SpiderSolutions::GetDifferentSuiPiles);
    SortCandidates(list);

    std::vector<std::shared_ptr<UserStep>> steps;
    steps.reserve(list.size());
    for (const auto& c : list) {
        if (!c.card)
            continue;
        Pile& pile = *c.card->pile;
        // GetUserStep needs the card's place in its pile, which the entry does not hold.
        const Node node = pile.Find(c.card);
        if (node != pile.cards.end())
            steps.push_back(GetUserStep(c, node));
    }
    return steps;
}

// Returns the 13 places of a finished run, King first, or an empty list. Untouchable cards are
// passed over.
std::vector<Node> SpiderSolutions::CheckCollectCards(Pile& pile)
{
    std::vector<Node> run;
    if (pile.cards.size() <= 12)
        return run;
    Card::Suit suit = Card::Suit::Spade;
    for (auto it = pile.cards.begin(); it != pile.cards.end(); ++it) {
        const Card* c = *it;
        if (!c->CanTouch())
            continue;
        // The run's size gives the next rank: after the King it is 12 - 1 = 11, a Queen, and after
        // 12 cards it is 0, an Ace.
        if (c->value == Card::Value::VK) {
            suit = c->suit;
            run.push_back(it);
        } else if (Rank(c) == 12 - static_cast<int>(run.size()) && it != pile.cards.begin() &&
                   (*std::prev(it))->suit == suit) {
            run.push_back(it);
        } else {
            run.clear();
        }
        if (run.size() == 13)
            return run;
    }
    run.clear();
    return run;
}

// `nodes` must hold a full run, as CheckCollectCards returns it, on top of its column, and the
// collection pile must be empty because its positions are counted from 0.
std::shared_ptr<OperationGroup> SpiderSolutions::CollectCards(Pile& collectionPile, const std::vector<Node>& nodes)
{
    Ops ops;
    Card* king = *nodes.front();
    Pile& from = *king->pile;
    const int count = static_cast<int>(from.cards.size());
    // Cards leave one at a time from the top, so each position assumes the earlier transfers are
    // done. In a column of 15 the Ace goes from 14 to 0 and the King from 2 to 12.
    for (int t = 0; t < 13; ++t)
        Add<OperationPileTrans>(ops, &from, &collectionPile, 1, count - 1 - t, t);

    Card* below = Below(nodes.front());
    if (below && below->faceUp) {
        // Nothing ranks above a King, so a face-up card under it was outside the run and must now
        // become movable, with the run it tops.
        Add<OperationActive>(ops, below);
        auto it = std::prev(nodes.front());
        for (int n = 0; n < count && it != from.cards.begin(); ++n) {
            const Card* upper = *it;
            --it;
            Card* next = *it;
            if (!next->faceUp || next->suit != upper->suit || Rank(next) != Rank(upper) + 1)
                break;
            Add<OperationActive>(ops, next);
        }
    } else if (below) {
        Add<OperationFlip>(ops, below);
        Add<OperationActive>(ops, below);
    }
    return std::make_shared<OperationGroup>(std::move(ops));
}

std::shared_ptr<UserStep> SpiderSolutions::DrawCards(Pile& stockPile, Table& table)
{
    auto step = std::make_shared<UserStep>(UserSolutionType::Draw);
    int k = 0;
    for (Card* card : stockPile.cards) {
        if (k >= 10)
            break;
        Pile& column = *table.tableau.piles[k++];
        Ops ops;
        // The source position stays 0 because the earlier transfers have taken the cards below:
        // the fourth card also leaves from 0, for column index 3.
        Add<OperationPileTrans>(ops, &stockPile, &column, 1, 0, static_cast<int>(column.cards.size()));
        Add<OperationFlip>(ops, card);
        Add<OperationActive>(ops, card);
        if (!column.cards.empty()) {
            const Card* top = column.cards.back();
            // A dealt card that continues the top card's run leaves the column movable; otherwise
            // it blocks the cards that were.
            if (top->suit != card->suit || Rank(top) != Rank(card) + 1) {
                for (auto it = column.cards.rbegin(); it != column.cards.rend(); ++it) {
                    if ((*it)->CanTouch())
                        Add<OperationActive>(ops, *it);
                }
            }
        }
        step->operations.push_back(std::make_unique<OperationGroup>(std::move(ops)));
    }
    return step;
}

// In these entries priority holds the card's index in its pile and the pile is null, so they are
// not candidates for GetUserStep. Columns come before the stock.
std::vector<MatchPileInfo> SpiderSolutions::GetCards(Table& table, bool faceUp)
{
    std::vector<MatchPileInfo> list;
    auto scan = [&](std::vector<std::unique_ptr<Pile>>& piles) {
        for (auto& p : piles) {
            int position = 0;
            for (Card* c : p->cards) {
                if (c->faceUp == faceUp)
                    list.push_back({c, nullptr, position});
                ++position;
            }
        }
    };
    scan(table.tableau.piles);
    scan(table.hand.piles);
    return list;
}

// The index counts from the bottom of the pile holding the card; -1 means neither the columns nor
// the stock have it.
int SpiderSolutions::GetCardIndex(Table& table, const Card* card)
{
    auto find = [card](std::vector<std::unique_ptr<Pile>>& piles) {
        for (auto& p : piles) {
            int position = 0;
            for (const Card* c : p->cards) {
                if (c == card)
                    return position;
                ++position;
            }
        }
        return -1;
    };
    const int inColumns = find(table.tableau.piles);
    return inColumns >= 0 ? inColumns : find(table.hand.piles);
}

std::shared_ptr<UserStep> SpiderSolutions::OnUseMagic(Table& table)
{
    // The recorded positions in the animation pile assume it starts empty.
    if (!table.animationArea.pile->cards.empty())
        return nullptr;
    // Both lists are taken before any card is lifted, so the search does not walk piles that are
    // changing.
    const std::vector<MatchPileInfo> faceUpCards = GetCards(table, true);
    const std::vector<MatchPileInfo> faceDownCards = GetCards(table, false);
    Pile& flight = *table.animationArea.pile;

    Ops ops;
    std::vector<OperationMagicAnimation*> moves;
    int wanted = ToInt(Card::Value::VK);
    Card::Suit suit = Card::Suit::Spade;
    // A King of any suit will do; the one chosen sets the suit for the other twelve.
    auto wantedCard = [&](const Card* c) {
        return Rank(c) == wanted && (wanted == ToInt(Card::Value::VK) || c->suit == suit);
    };
    auto choose = [&](Card* c, bool wasFaceUp) {
        // Pile and index are read before this card is lifted, and it goes to 0 for a King up to 12
        // for an Ace. With a King at index 3 and its Queen at 4, the Queen is recorded at 3, since
        // the King has gone.
        auto move = std::make_unique<OperationMagicAnimation>(c->pile, &flight, c, GetCardIndex(table, c), 12 - Rank(c));
        move->Apply();  // later positions are counted without the cards already chosen
        // `moves` only points at objects that `ops` owns, so undoMoves must run before `ops` is
        // handed on.
        moves.push_back(move.get());
        ops.push_back(std::move(move));
        if (wasFaceUp) {
            if (!c->CanTouch())
                Add<OperationActive>(ops, c);
        } else {
            Add<OperationFlip>(ops, c);
            Add<OperationActive>(ops, c);
        }
        if (wanted == ToInt(Card::Value::VK))
            suit = c->suit;
        --wanted;
    };
    auto undoMoves = [&] {
        // The latest goes back first, because each recorded index holds only with the earlier
        // cards gone.
        for (auto it = moves.rbegin(); it != moves.rend(); ++it)
            (*it)->Revert();
    };

    // A card missing from the pile it names stops the search; the cards already lifted go back first.
    try {
        while (wanted >= 0) {
            bool chosenInPass = false;
            // Face-up cards are taken as long as they match. A face-down card is used only for a
            // rank they cannot supply, and then the face-up cards are tried again.
            for (bool found = true; found && wanted >= 0;) {
                found = false;
                for (const auto& e : faceUpCards) {
                    if (wantedCard(e.card)) {
                        choose(e.card, true);
                        found = chosenInPass = true;
                        break;
                    }
                }
            }
            if (wanted < 0)
                break;
            for (const auto& e : faceDownCards) {
                if (wantedCard(e.card)) {
                    choose(e.card, false);
                    chosenInPass = true;
                    break;
                }
            }
            if (!chosenInPass) {
                // No card of the wanted rank is left on the table: give nothing.
                undoMoves();
                return nullptr;
            }
        }
    } catch (...) {
        undoMoves();
        throw;
    }
    // The table returns to its state before the search; the step carries the moves to be applied
    // later.
    undoMoves();
    return StepOf(UserSolutionType::Magic, std::make_unique<OperationGroup>(std::move(ops)));
}

} // namespace CardGame::Spider

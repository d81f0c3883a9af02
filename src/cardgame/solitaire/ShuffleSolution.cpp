/*
 * Builds a shuffle as a step of texts and leaves the live table as it is. Find counts the cards of
 * waste, stock and hidden parts on the live table, then works on a copy read back from the table's
 * text. The copy's cards are pooled, mixed, laid in the shuffle pile for the middle text and dealt
 * back in the order waste, stock, columns. The counts taken at the start steer both the taking and
 * the dealing, so each area gets back as many cards as it gave.
 */
#include "cardgame/solitaire/ShuffleSolution.h"

#include <array>
#include <utility>
#include <vector>

#include "cardgame/Card.h"
#include "cardgame/solitaire/OperationSnapshot.h"
#include "cardgame/solitaire/ScoreRule.h"
#include "cardgame/solitaire/Table.h"
#include "engine/core/Random.h"

namespace CardGame::Solitaire {

namespace {

// Stops at the first face-up card, so the result is the length of the hidden run from the bottom,
// not the number of face-down cards anywhere in the pile.
int FaceDownAtBottom(const Pile& pile)
{
    int n = 0;
    for (const Card* c : pile.cards) {
        if (c->faceUp)
            break;
        ++n;
    }
    return n;
}

void Put(Card* card, Pile& pile, bool faceUp)
{
    card->faceUp = faceUp;
    card->pile = &pile;
    pile.AddCard(card);
}

} // namespace

std::shared_ptr<ShuffleStep> ShuffleSolution::Find(Table& table) const
{
    const int w = static_cast<int>(table.waste.pile->cards.size());
    const int s = static_cast<int>(table.hand.pile->cards.size());
    if (w + s == 0)
        return nullptr;
    std::array<int, 7> hidden{};
    int hiddenTotal = 0;
    for (int i = 0; i < 7; ++i) {
        hidden[i] = FaceDownAtBottom(*table.tableau.piles[i]);
        hiddenTotal += hidden[i];
    }
    if (hiddenTotal == 0)
        return nullptr;

    const std::string oldText = table.Serialize();
    Table copy;
    copy.Deserialize(oldText);

    // With 3 waste cards, 10 stock cards and 15 hidden ones the pool holds 28, and the dealing
    // loops below take 3 + 10 + 15 again.
    std::vector<Card*> pool;
    for (Card* c : copy.waste.pile->cards) {
        c->faceUp = false;
        pool.push_back(c);
    }
    copy.waste.pile->ClearCards();
    for (Card* c : copy.hand.pile->cards)
        pool.push_back(c);
    copy.hand.pile->ClearCards();
    for (int i = 0; i < 7; ++i) {
        auto& cards = copy.tableau.piles[i]->cards;
        for (int k = 0; k < hidden[i]; ++k) {
            pool.push_back(cards.front());
            cards.pop_front();
        }
    }

    const int n = static_cast<int>(pool.size());
    for (int k = 0; k < n; ++k)
        std::swap(pool[engine::Random::Range(0, n)], pool[k]);

    Pile& staging = *copy.shuffleArea.pile;
    for (Card* c : pool)
        Put(c, staging, c->faceUp);
    const std::string middleText = copy.Serialize();

    // Emptied before the deal, or the new text would list the cards here as well as in their new
    // piles.
    staging.ClearCards();
    std::size_t next = 0;
    for (int k = 0; k < w; ++k)
        Put(pool[next++], *copy.waste.pile, true);
    for (int k = 0; k < s; ++k)
        Put(pool[next++], *copy.hand.pile, false);
    for (int i = 0; i < 7; ++i) {
        Pile& pile = *copy.tableau.piles[i];
        for (int k = 0; k < hidden[i]; ++k) {
            Card* c = pool[next++];
            c->faceUp = false;
            c->pile = &pile;
            // Pushed in at the bottom, under the face-up run that stayed. Of two cards A, B dealt
            // here, B ends up lowest.
            pile.cards.push_front(c);
        }
    }
    const std::string newText = copy.Serialize();

    auto step = std::make_shared<ShuffleStep>();
    step->scoreHints = ScoreRule::UseShuffle;
    // The first snapshot ends with the text the second starts from, so the two must be applied in
    // this order.
    step->operations.push_back(std::make_shared<OperationSnapshot>(&table, oldText, middleText));
    step->operations.push_back(std::make_shared<OperationSnapshot>(&table, middleText, newText));
    return step;
}

} // namespace CardGame::Solitaire

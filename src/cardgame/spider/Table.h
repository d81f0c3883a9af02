#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "cardgame/Card.h"
#include "cardgame/SpiderGameMode.h"
#include "cardgame/spider/SpiderRegion.h"

namespace CardGame::Spider {

// The model of one Spider deal: 104 cards, ten columns, the stock, eight collection piles and two transit
// piles the animations use. Cards and piles are referenced by address everywhere, so a table never moves.
class Table {
public:
    static constexpr int kCardCount = 104;
    static constexpr int kSnapshotPiles = 23;  // collection 8, stock 5, tableau 10

    // Lays out the deal (a permutation of the 104 card ids); an empty deal leaves every pile empty, ready
    // for a snapshot. Raises DataFormatError when the deal is not a permutation. `easy` has no effect.
    Table(std::span<const uint8_t> deal, GameMode mode, bool easy = false);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // The card with that cardID; nullptr outside 0..103.
    Card* GetCard(int index);
    // Tableau, Hand and Collection by position, the animation pile for any position; nullptr otherwise.
    Pile* GetPile(SpiderRegion::Type type, int position);

    // Every collection, stock and tableau pile in that order, each followed by "/".
    std::string Serialize() const;
    // Reads a snapshot written by Serialize. The whole text is checked first (23 piles, each of the 104 ids
    // exactly once, flags 0 or 1); on any fault it raises DataFormatError and the table is unchanged.
    // The animation and deal-cards piles are not touched.
    void Deserialize(const std::string& text);

    // The 23 snapshot piles in snapshot order.
    std::vector<Pile*> SnapshotPiles() const;
    // Whether every column, stock and collection pile holds the same cards with the same flags as `other`.
    bool SameLayout(const Table& other) const;
    // Whether every card in a pile names that pile as its own.
    bool CardsKnowTheirPiles() const;

    std::vector<Card> cards;
    Tableau tableau;
    Hand hand;
    Collection collection;
    AnimationArea animationArea;
    DealCardsArea dealCardsArea;
};

// True when the bytes are a permutation of 0..103.
bool IsDealPermutation(std::span<const uint8_t> deal);

} // namespace CardGame::Spider

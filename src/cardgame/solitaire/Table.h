#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "cardgame/Card.h"
#include "cardgame/solitaire/SolitaireRegion.h"

namespace CardGame::Solitaire {

// The model of one Klondike game: 52 cards (card k has suit k / 13, value k mod 13 and card id k) and the
// six regions. Cards and piles are referenced by address everywhere, so a table never moves.
class Table {
public:
    static constexpr int kCardCount = 52;
    static constexpr int kSnapshotFields = 14;  // foundation 4, waste, stock, tableau 7, shuffle

    // Every pile empty and every card in none, ready for a snapshot.
    Table();
    // Deals: entries 0..27 to the tableau (pile p takes p + 1, only its top face up), 28..51 face down to the
    // stock, the first at the bottom. Raises DataFormatError unless the deal is the 52 indexes, each once.
    explicit Table(std::span<const uint8_t> deal);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // nullptr outside 0..51.
    Card* GetCard(int index);
    Card* GetCard(Card::Suit suit, Card::Value value);

    // Fields joined by "/": foundation piles 0..3, the waste, the stock, tableau piles 0..6, the shuffle pile.
    std::string Serialize() const;
    // Reads a text written by Serialize. The whole text is checked first (14 fields of "face-touch-id"
    // entries, flags 0 or 1, every id 0..51 exactly once); on any fault it raises DataFormatError and the
    // table is unchanged. The animation pile is emptied, since every card lands in a field.
    void Deserialize(const std::string& text);

    // The 14 piles of the snapshot, in field order.
    std::vector<Pile*> SnapshotPiles() const;

    std::vector<Card> cards;
    Tableau tableau;
    Foundation foundation;
    Hand hand;
    Waste waste;
    ShuffleArea shuffleArea;
    AnimationArea animationArea;

private:
    static std::vector<Card> MakeCards();
    static std::span<const uint8_t> CheckDeal(std::span<const uint8_t> deal);
    std::vector<Card*> DealCards(std::span<const uint8_t> deal, std::size_t first, std::size_t count);
};

} // namespace CardGame::Solitaire

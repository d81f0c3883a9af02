#pragma once
#include <array>
#include <string>

#include "cardgame/Unit.h"

namespace CardGame {

class Pile;

// One playing card. The table that creates it owns it; `pile` is a back reference kept up to date by
// the operations that move cards and by the table's deal and snapshot reader.
class Card : public Unit {
public:
    enum class Suit { Spade = 0, Heart = 1, Club = 2, Diamond = 3 };
    enum class Value { VA = 0, V2, V3, V4, V5, V6, V7, V8, V9, V10, VJ, VQ, VK };

    // Lookup tables over the 52 card indexes; 52 stands for "no card". Only the Klondike finders use them.
    class Rules {
    public:
        static constexpr int kNone = 52;
        static void Init();
        static int GetPreSameSuitCardIndex(int index);
        static int GetNextSameSuitCardIndex(int index);
        // The same rank in the two suits of the other colour; nullptr for "none" (entry 52 or out of range).
        static const std::array<int, 2>* GetSameValueDifferentColorCardIndex(int index);
        // The two cards one rank lower in the other colour; nullptr for an Ace.
        static const std::array<int, 2>* GetPreDifferentColorCardIndex(int index);

    private:
        static bool s_built;
        static std::array<int, 52> s_preSameSuitCardIndexDictionary;
        static std::array<int, 52> s_nextSameSuitCardIndexDictionary;
        static std::array<std::array<int, 2>, 52> s_sameValueDifferentColorCardIndexDictionary;
    };

    explicit Card(int index);
    Card(Suit suit, Value value);
    Card(Suit suit, Value value, int cardID);

    bool CanTouch() const { return beCanTouch; }
    void set_CanTouch(bool v) { beCanTouch = v; }
    bool IsBlack() const { return (static_cast<int>(suit) % 2) == 0; }
    // "C_<suit 1..4>_<rank letter>", the name of a card view on the Klondike table.
    std::string description2() const;

    Suit suit;
    Value value;
    Pile* pile = nullptr;
    int cardID = -1;
    bool faceUp = false;

private:
    bool beCanTouch = false;
};

inline int ToInt(Card::Suit s) { return static_cast<int>(s); }
inline int ToInt(Card::Value v) { return static_cast<int>(v); }

} // namespace CardGame

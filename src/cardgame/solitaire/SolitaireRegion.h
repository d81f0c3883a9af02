#pragma once
#include <memory>
#include <vector>

#include "cardgame/Pile.h"
#include "cardgame/Region.h"

namespace CardGame {
class Card;
}

namespace CardGame::Solitaire {

// A region of the Klondike table. `Hint` has no region of the model: it names the canvas's hint view.
class SolitaireRegion : public Region {
public:
    enum class Type { Tableau = 0, Foundation = 1, Hand = 2, Waste = 3, Shuffle = 4, Animation = 5, Hint = 6 };

    Type type() const { return m_type; }

    // The region holding the pile, or nullptr when the pile is not on a Klondike table.
    static const SolitaireRegion* Of(const Pile* pile);

protected:
    SolitaireRegion(int index, Type type) : Region(index), m_type(type) {}

    Type m_type;
};

// The seven columns. Laid out from 28 cards (pile p takes the next p + 1, only its top face up), or empty.
class Tableau : public SolitaireRegion {
public:
    Tableau(const std::vector<Card*>& cards, int index);
    std::vector<std::unique_ptr<Pile>> piles;
};

// The stock. Laid out face down from the given cards, the first at the bottom.
class Hand : public SolitaireRegion {
public:
    Hand(const std::vector<Card*>& cards, int index);
    std::unique_ptr<Pile> pile;
};

class Foundation : public SolitaireRegion {
public:
    explicit Foundation(int index);
    std::vector<std::unique_ptr<Pile>> piles;  // four, one per suit as the player fills them
};

class Waste : public SolitaireRegion {
public:
    explicit Waste(int index);
    std::unique_ptr<Pile> pile;
};

// Where the shuffle lays its pool between taking the hidden cards and dealing them back.
class ShuffleArea : public SolitaireRegion {
public:
    explicit ShuffleArea(int index);
    std::unique_ptr<Pile> pile;
};

// Holds the cards during the win show only.
class AnimationArea : public SolitaireRegion {
public:
    explicit AnimationArea(int index);
    std::unique_ptr<Pile> pile;
};

} // namespace CardGame::Solitaire

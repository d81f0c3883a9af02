#pragma once
#include <memory>
#include <vector>

#include "cardgame/Pile.h"
#include "cardgame/Region.h"

namespace CardGame::Spider {

// A region of the Spider table. Its type, not its number, names it in the undo log.
class SpiderRegion : public Region {
public:
    enum class Type { Tableau = 0, Hand = 1, Collection = 2, Hint = 3, Animation = 4, DealCards = 5 };

    Type type() const { return m_type; }

protected:
    SpiderRegion(int number, Type type) : Region(number), m_type(type) {}

    Type m_type;
};

// The regions of the table; each owns its piles.
class Tableau : public SpiderRegion {
public:
    Tableau();
    std::vector<std::unique_ptr<Pile>> piles;  // the ten columns
};

class Hand : public SpiderRegion {
public:
    Hand();
    std::vector<std::unique_ptr<Pile>> piles;  // the stock: five deals of ten
};

class Collection : public SpiderRegion {
public:
    Collection();
    std::vector<std::unique_ptr<Pile>> piles;  // eight completed King-to-Ace runs
};

class AnimationArea : public SpiderRegion {
public:
    AnimationArea();
    std::unique_ptr<Pile> pile;  // cards in flight (magic move, win show)
};

class DealCardsArea : public SpiderRegion {
public:
    DealCardsArea();
    std::unique_ptr<Pile> pile;  // every card after the win show
};

} // namespace CardGame::Spider

/*
 * Builds the regions of the Spider table with their piles, numbered from 0 within each region.
 */
#include "cardgame/spider/SpiderRegion.h"

namespace CardGame::Spider {

namespace {

std::vector<std::unique_ptr<Pile>> MakePiles(Region* parent, int count)
{
    std::vector<std::unique_ptr<Pile>> piles;
    piles.reserve(count);
    for (int i = 0; i < count; ++i)
        piles.push_back(std::make_unique<Pile>(parent, i));
    return piles;
}

} // namespace

// The region base is complete before the piles are built, so `this` can serve as their parent.
Tableau::Tableau() : SpiderRegion(0, Type::Tableau), piles(MakePiles(this, 10)) {}
Hand::Hand() : SpiderRegion(1, Type::Hand), piles(MakePiles(this, 5)) {}
Collection::Collection() : SpiderRegion(2, Type::Collection), piles(MakePiles(this, 8)) {}
// Number and type differ from here on: region 3 has type Animation, whose value is 4.
AnimationArea::AnimationArea() : SpiderRegion(3, Type::Animation), pile(std::make_unique<Pile>(this, 0)) {}
DealCardsArea::DealCardsArea() : SpiderRegion(4, Type::DealCards), pile(std::make_unique<Pile>(this, 0)) {}

} // namespace CardGame::Spider

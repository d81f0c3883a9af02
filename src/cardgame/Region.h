#pragma once
#include "cardgame/Unit.h"

namespace CardGame {

// A named group of piles; every table derives its own regions. `index` is the region's number in its table.
class Region : public Unit {
public:
    virtual ~Region() = default;

protected:
    explicit Region(int number) : Unit(number) {}
};

} // namespace CardGame

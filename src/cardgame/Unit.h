#pragma once

namespace CardGame {

// Common base of cards, piles and regions: each carries one number whose meaning is its own
// (card index, position of a pile in its region, number of a region in its table).
class Unit {
public:
    int index() const { return m_index; }

protected:
    explicit Unit(int index = 0) : m_index(index) {}
    ~Unit() = default;

    int m_index;
};

} // namespace CardGame

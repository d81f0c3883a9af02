#pragma once
#include <list>
#include <string>

#include "cardgame/Unit.h"

namespace CardGame {

class Card;
class Region;

// The cards of one pile, bottom at the front, top at the back. The pile references its cards; the table
// owns them. Appending or clearing never touches a card's `pile`: only a real change of pile does.
class Pile : public Unit {
public:
    using Node = std::list<Card*>::iterator;

    Pile(Region* parent, int position);
    Pile(const Pile&) = delete;
    Pile& operator=(const Pile&) = delete;

    Region* parent() const { return m_parent; }

    void AddCard(Card* card) { cards.push_back(card); }
    void ClearCards() { cards.clear(); }
    // Position counted from the bottom (0 = bottom); nullptr when past the top.
    Card* GetCardAtIndex(int position) const;
    // The node of a card in this pile, or cards.end() when the pile does not hold it.
    Node Find(const Card* card);
    // Items "face-touch-id" bottom to top, joined by ","; an empty pile gives "".
    std::string Serialize() const;

    // Moves `length` cards starting at `fromPosition` of `from` so that they occupy `toPosition` and up in
    // `to`, in their order, and sets their pile. -1 and -1 take the top cards onto the top; -1 alone means
    // the bottom; a to position at or past the destination's count means on top. Raises std::out_of_range,
    // moving nothing, when `from` lacks the cards. Both tables move cards through it.
    static void Transfer(Pile& from, Pile& to, int length, int fromPosition, int toPosition);

    std::list<Card*> cards;

private:
    Region* m_parent;
};

} // namespace CardGame

/*
 * Looks up, prints and moves cards in a linked list of pointers that runs bottom to top. Lookups
 * walk the list from the bottom. Transfer settles its start and insertion point and makes its
 * checks before relinking nodes, then points the moved cards at their new pile.
 */
#include "cardgame/Pile.h"

#include <iterator>
#include <stdexcept>

#include "cardgame/Card.h"

namespace CardGame {

Pile::Pile(Region* parent, int position) : Unit(position), m_parent(parent) {}

Card* Pile::GetCardAtIndex(int position) const
{
    // A caller that counts down from the top can get here with a negative index when the pile is
    // too short.
    if (position < 0)
        return nullptr;
    for (Card* c : cards) {
        if (position-- == 0)
            return c;
    }
    return nullptr;
}

Pile::Node Pile::Find(const Card* card)
{
    for (auto it = cards.begin(); it != cards.end(); ++it) {
        if (*it == card)
            return it;
    }
    return cards.end();
}

// A face-down, untouchable card 7 under a face-up, touchable card 12 gives "0-0-7,1-1-12".
std::string Pile::Serialize() const
{
    std::string s;
    bool first = true;
    for (const Card* c : cards) {
        if (!first)
            s += ',';
        first = false;
        s += c->faceUp ? '1' : '0';
        s += '-';
        s += c->CanTouch() ? '1' : '0';
        s += '-';
        s += std::to_string(c->cardID);
    }
    return s;
}

void Pile::Transfer(Pile& from, Pile& to, int length, int fromPosition, int toPosition)
{
    if (length == 0)
        return;
    const int count = static_cast<int>(from.cards.size());
    // Within one list the insertion point could fall inside the moved range, which splice does not
    // allow.
    if (&from == &to || length < 0)
        throw std::out_of_range("card transfer: bad piles or length");

    int start = 0;
    auto insertAt = to.cards.end();
    if (fromPosition == -1 && toPosition == -1) {
        // Top to top: 3 cards out of 10 start at index 7.
        start = count - length;
    } else {
        start = fromPosition == -1 ? 0 : fromPosition;
        if (toPosition == -1)
            insertAt = to.cards.begin();
        else if (toPosition >= 0 && toPosition < static_cast<int>(to.cards.size()))
            insertAt = std::next(to.cards.begin(), toPosition);
        else if (toPosition < 0)
            throw std::out_of_range("card transfer: bad to position");
    }
    // This is the last check before the lists change. With 5 cards and a length of 3, start may be
    // 0, 1 or 2.
    if (start < 0 || start > count - length)
        throw std::out_of_range("card transfer: the source pile lacks the cards");

    auto first = std::next(from.cards.begin(), start);
    auto last = std::next(first, length);
    // Splice relinks the nodes instead of copying them, so `first` stays valid and can be walked
    // in the new list.
    to.cards.splice(insertAt, from.cards, first, last);
    // The moved range now sits in `to`, ending just before insertAt.
    for (auto it = first; it != insertAt; ++it)
        (*it)->pile = &to;
}

} // namespace CardGame

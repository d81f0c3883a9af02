#include "cardgame/Pile.h"

#include "cardgame/Card.h"

namespace CardGame {

Pile::Pile(Region* parent, int position) : Unit(position), m_parent(parent) {}

Card* Pile::GetCardAtIndex(int position) const
{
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

} // namespace CardGame

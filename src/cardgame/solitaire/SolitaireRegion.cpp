/*
 * Sets up the regions of the Klondike table and their piles. A region owns its piles and gives
 * itself to each as parent, which is the link Of follows back; the cards are merely pointed to.
 * The tableau and the stock can be laid out while they are built, the other regions start empty.
 */
#include "cardgame/solitaire/SolitaireRegion.h"

#include "cardgame/Card.h"

namespace CardGame::Solitaire {

namespace {

// Sets both ends of the link: the card's pile pointer and the pile's list have to agree.
void Place(Card* card, Pile& pile, bool faceUp)
{
    card->faceUp = faceUp;
    card->pile = &pile;
    pile.AddCard(card);
}

} // namespace

const SolitaireRegion* SolitaireRegion::Of(const Pile* pile)
{
    // A parent of another region class gives nullptr just as a missing pile does, so callers need
    // a single check.
    return pile ? dynamic_cast<const SolitaireRegion*>(pile->parent()) : nullptr;
}

Tableau::Tableau(const std::vector<Card*>& cards, int index) : SolitaireRegion(index, Type::Tableau)
{
    for (int p = 0; p < 7; ++p)
        piles.push_back(std::make_unique<Pile>(this, p));
    if (cards.empty())
        return;
    std::size_t next = 0;
    for (int p = 0; p < 7; ++p) {
        // Pile 2 takes cards 3, 4 and 5 and shows card 5. Fewer than 28 cards make at() throw;
        // further cards are ignored.
        for (int k = 0; k <= p; ++k)
            Place(cards.at(next++), *piles[p], k == p);
    }
}

Hand::Hand(const std::vector<Card*>& cards, int index)
    : SolitaireRegion(index, Type::Hand), pile(std::make_unique<Pile>(this, 0))
{
    for (Card* c : cards)
        Place(c, *pile, false);
}

Foundation::Foundation(int index) : SolitaireRegion(index, Type::Foundation)
{
    for (int p = 0; p < 4; ++p)
        piles.push_back(std::make_unique<Pile>(this, p));
}

Waste::Waste(int index) : SolitaireRegion(index, Type::Waste), pile(std::make_unique<Pile>(this, 0)) {}

ShuffleArea::ShuffleArea(int index) : SolitaireRegion(index, Type::Shuffle), pile(std::make_unique<Pile>(this, 0))
{
}

AnimationArea::AnimationArea(int index)
    : SolitaireRegion(index, Type::Animation), pile(std::make_unique<Pile>(this, 0))
{
}

} // namespace CardGame::Solitaire

#pragma once
#include <array>
#include <memory>
#include <vector>

#include "cardgame/solitaire/GameMode.h"
#include "cardgame/solitaire/SolitaireRegion.h"

namespace CardGame {
class Card;
class Operation;
class Pile;
}

namespace CardGame::Solitaire {

class Table;

// The Klondike acceptance rules and the operations every finder builds alike. A foundation pile accepts the
// next card of its top card's suit (an empty one any ace); a tableau pile accepts either card one value
// below its top card in the other colour (an empty one any king). Tables are indexed by card index (52).
class SolitaireRules {
public:
    using PileList = std::vector<Pile*>;
    using PileTable = std::array<Pile*, 52>;
    using PileListTable = std::array<PileList, 52>;

    // One foundation pile per card, scanned from pile 3 down to 0, a later pile overwriting: the aces name
    // the lowest-numbered empty pile.
    static PileTable FoundationPile(const Table& table);
    // Every accepting foundation pile per card, in the order 3..0; every empty pile for every ace.
    static PileListTable FoundationPiles(const Table& table);
    // Every accepting tableau pile per card in the scan order (0..6, or 6..0 when `rightToLeft`). Kings get
    // every empty pile with `everyEmpty`, else only the first empty pile met.
    static PileListTable TableauPiles(const Table& table, bool rightToLeft, bool everyEmpty);

    // The type of the region the card lies in; false when it lies in no Klondike pile.
    static bool RegionOf(const Card* card, SolitaireRegion::Type& type);
    static bool IsTop(const Card* card);
    // Place in its pile from the bottom; -1 when in none.
    static int PositionOf(const Card* card);
    // The place of the pile's lowest face-up card; -1 when it has none.
    static int LowestFaceUp(const Pile& pile);
    static bool OtherColour(const Card& a, const Card& b);
    // One value above `lower` in the other colour: whether `lower` may lie on `higher` in the tableau.
    static bool Stacks(const Card& higher, const Card& lower);

    // The top `length` cards of tableau pile `from` onto `to` (top mode), `start` being where they begin when
    // the transfer runs; when the card below them is face down, a group that also turns it up, and
    // `scoreHints` gains TableauUncover. The card below is read now, so `start` counts in the present pile.
    static std::shared_ptr<Operation> TransferWithUncover(Pile& from, int start, int length, Pile& to,
                                                          int& scoreHints);
    // The same for the cards from `start` to the top.
    static std::shared_ptr<Operation> TransferWithUncover(Pile& from, int start, Pile& to, int& scoreHints);
    // The stock's top card (up to three in Draw3Cards), each turned up and moved onto the waste.
    static std::shared_ptr<Operation> Draw(Table& table, GameMode mode);
    // The waste back onto the stock, top card first, each turned down: the stock's old order again.
    static std::shared_ptr<Operation> Recycle(Table& table);
};

} // namespace CardGame::Solitaire

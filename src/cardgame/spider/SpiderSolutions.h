#pragma once
#include <memory>
#include <vector>

#include "cardgame/Pile.h"
#include "cardgame/spider/MatchPileInfo.h"
#include "cardgame/spider/UserStep.h"

namespace CardGame::Spider {

class OperationGroup;
class Table;

// The Spider rule engine: turns a position into candidate moves and ready-made (not applied) undo steps.
// One ply, fixed priorities, no state. Every decision reads the position before the step is applied.
// A card is passed as its node in the pile that holds it (its `pile`).
class SpiderSolutions {
public:
    using Node = Pile::Node;

    // The step for a tap: the best same-suit target, else other-suit, else the same for the run from the card
    // below, else the first empty column, else a NoSolution step holding an OperationError.
    std::shared_ptr<UserStep> GetClickCardMatchPiles(Table& table, Node cardNode);
    // The steps for every legal drop of the card's run: same-suit, other-suit, then empty columns.
    std::vector<std::shared_ptr<UserStep>> GetDragMatchPiles(Table& table, Node cardNode);
    // The ranked move list; its first entry is the auto-complete move. `automatic` leaves out collect moves.
    std::vector<std::shared_ptr<UserStep>> GetHintMatchPiles(Table& table, bool automatic);

    // The nodes King..Ace of a complete touchable run in the pile; empty when there is none.
    std::vector<Node> CheckCollectCards(Pile& pile);
    // The group moving that run to the collection pile, Ace first, and repairing the card below the King.
    std::shared_ptr<OperationGroup> CollectCards(Pile& collectionPile, const std::vector<Node>& nodes);
    // The step dealing the stock pile onto the ten columns.
    std::shared_ptr<UserStep> DrawCards(Pile& stockPile, Table& table);
    // The step pulling one complete suit, King first, into the (empty) animation pile; nullptr when the table
    // no longer holds every rank wanted or a wand is still in flight (the table is left as it was).
    std::shared_ptr<UserStep> OnUseMagic(Table& table);
    // The step moving the card's run on top of the candidate's pile.
    std::shared_ptr<UserStep> GetUserStep(const MatchPileInfo& candidate, Node cardNode);

    // Candidate lists, sorted with the candidate sort.
    std::vector<MatchPileInfo> GetClickCardSameSuitPiles(Table& table, Node cardNode);
    std::vector<MatchPileInfo> GetClickCardDifferentSuitPiles(Table& table, Node cardNode);
    std::vector<MatchPileInfo> GetSameSuitPiles(Table& table, Node cardNode);
    std::vector<MatchPileInfo> GetDifferentSuiPiles(Table& table, Node cardNode);
    std::vector<MatchPileInfo> GetCollectPiles(Table& table, Pile& pile);

    // (card, none, position) for every card with that face: columns 0..9 then stock 0..4, bottom to top.
    std::vector<MatchPileInfo> GetCards(Table& table, bool faceUp);
    // Position from the bottom in its column or stock pile; -1 when in neither.
    int GetCardIndex(Table& table, const Card* card);

    // The candidate sort by priority, highest first.
    static void SortCandidates(std::vector<MatchPileInfo>& list);
};

} // namespace CardGame::Spider

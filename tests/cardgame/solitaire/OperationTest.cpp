/*
 * Checks that card moves on a solitaire table can be applied and then taken back exactly. The
 * tests lay out a Position from short card texts, where a leading # marks a face-down card, run
 * Apply and Revert on a single operation or a whole step, and compare pile texts or the serialized
 * table. Transfers that do not fit have to throw and leave the table as it was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <stdexcept>

#include "cardgame/solitaire/ComSolutionFoundationBackflow.h"
#include "cardgame/solitaire/MagicSolution.h"
#include "cardgame/solitaire/OperationFlip.h"
#include "cardgame/solitaire/OperationGroup.h"
#include "cardgame/solitaire/OperationPileTrans.h"
#include "cardgame/solitaire/ShuffleSolution.h"
#include "cardgame/solitaire/SolitaireTestUtil.h"
#include "cardgame/solitaire/UserAutomaticSolution.h"
#include "engine/core/Random.h"

using namespace CardGame;
using namespace CardGame::Solitaire;
using namespace SolitaireTest;

TEST(SolitaireOperation, PositionalTransferAppendsAndRevertsIntoTheMiddle)
{
    Position pos;
    pos.Stock("#2S #3S #4S").Foundation(0, "AS");
    Table& t = pos.table();
    Pile& stock = *t.hand.pile;
    Pile& home = *t.foundation.piles[0];
    // The last three arguments are length, source index and target index. Index 1 of the stock is
    // 3S; index 1 of the one-card foundation is one past its top, so the card is appended. It
    // stays face down, as a transfer turns nothing.
    OperationPileTrans move(&stock, &home, 1, 1, 1);
    move.Apply();
    EXPECT_EQ(Cards(stock), "#2S #4S");
    EXPECT_EQ(Cards(home), "AS #3S");
    // A card keeps a pointer to its pile besides the pile's own list, so Apply and Revert have to
    // change both sides together.
    EXPECT_EQ(pos.C("3S")->pile, &home);
    move.Revert();
    EXPECT_EQ(Cards(stock), "#2S #3S #4S");
    EXPECT_TRUE(home.cards.size() == 1);
    EXPECT_EQ(pos.C("3S")->pile, &stock);
}

TEST(SolitaireOperation, PositionalTransferInsertsBeforeTheCardAtToPosition)
{
    Position pos;
    pos.Tableau(0, "KS QH").Tableau(1, "9C 8D");
    Table& t = pos.table();
    // Two cards from index 0 go in front of index 1, which holds 8D. 9C stays, KS and QH follow in
    // their own order, and 8D ends up at index 3.
    OperationPileTrans move(t.tableau.piles[0].get(), t.tableau.piles[1].get(), 2, 0, 1);
    move.Apply();
    EXPECT_EQ(Cards(*t.tableau.piles[1]), "9C KS QH 8D");
    move.Revert();
    EXPECT_EQ(Cards(*t.tableau.piles[0]), "KS QH");
    EXPECT_EQ(Cards(*t.tableau.piles[1]), "9C 8D");
}

TEST(SolitaireOperation, FlipAndMoveGroupRevertsPlaceAndFace)
{
    Position pos;
    pos.Stock("#5H #6H");
    Table& t = pos.table();
    Card* six = pos.C("6H");
    // With no positions given, the transfer takes its one card from the top of the stock.
    // Reverting has to undo both parts, or 6H would come back face up.
    OperationGroup draw{std::make_shared<OperationFlip>(six),
                        std::make_shared<OperationPileTrans>(t.hand.pile.get(), t.waste.pile.get(), 1)};
    draw.Apply();
    EXPECT_EQ(Cards(*t.waste.pile), "6H");
    EXPECT_EQ(six->pile, t.waste.pile.get());
    draw.Revert();
    EXPECT_EQ(Cards(*t.hand.pile), "#5H #6H");
    EXPECT_TRUE(t.waste.pile->cards.empty());
    EXPECT_EQ(six->pile, t.hand.pile.get());
}

TEST(SolitaireOperation, TransfersThatDoNotFitMoveNothing)
{
    struct Case {
        const char* name;
        int length, fromPosition, toPosition;
        bool samePile;
    };
    // A pair of -1 positions means the top of the pile, and a single -1 fits neither mode. The
    // source has three cards, so two from index 2 would need a fourth. The target has two, so
    // index 2 would still append but index 3 lies outside.
    const Case cases[] = {
        {"top mode longer than the pile", 4, -1, -1, false},
        {"positional past the top", 2, 2, 0, false},
        {"to position past the top", 1, 0, 3, false},
        {"a lone -1 from", 1, -1, 0, false},
        {"a lone -1 to", 1, 0, -1, false},
        {"a negative length", -1, -1, -1, false},
        {"a negative position", 1, -2, 0, false},
        {"onto its own pile", 1, -1, -1, true},
    };
    for (const Case& c : cases) {
        Position pos;
        pos.Tableau(0, "#KS QH JC").Tableau(1, "9C 8D");
        Table& t = pos.table();
        Pile* from = t.tableau.piles[0].get();
        Pile* to = c.samePile ? from : t.tableau.piles[1].get();
        const std::string before = t.Serialize();
        OperationPileTrans move(from, to, c.length, c.fromPosition, c.toPosition);
        EXPECT_THROW(move.Apply(), std::out_of_range) << c.name;
        EXPECT_EQ(t.Serialize(), before) << c.name;
        // The reverse direction is checked the same way.
        OperationPileTrans back(to, from, c.length, c.toPosition, c.fromPosition);
        if (!c.samePile) {
            // Revert takes cards out of the second pile, so with piles and positions swapped it is
            // asked for the same bad move that Apply refused.
            EXPECT_THROW(back.Revert(), std::out_of_range) << c.name;
        }
        EXPECT_EQ(t.Serialize(), before) << c.name;
    }
}

// Applying a step then reverting it gives back the table's text exactly.
TEST(SolitaireStep, EveryKindOfStepRevertsToTheSameSnapshot)
{
    struct Case {
        const char* name;
        std::function<void(Position&)> lay;
        std::function<std::shared_ptr<Step>(Position&)> build;
    };
    const std::vector<Case> cases = {
        {"a three-card draw",
         [](Position& p) { p.Tableau(0, "KS").RestToStock(); },
         [](Position& p) {
             return UserAutomaticSolution(GameMode::Draw3Cards).Find(p.table().hand.pile->cards.back(), p.table());
         }},
        {"a recycle",
         [](Position& p) { p.Waste("2H 7C 9D"); },
         [](Position& p) {
             return UserAutomaticSolution(GameMode::Draw1Card).Find(p.table().hand.pile.get(), p.table());
         }},
        {"a magic from the stock",
         [](Position& p) { p.Foundation(0, "AS 2S 3S 4S 5S").RestToStock(); },
         [](Position& p) { return MagicSolution().Find(p.table()); }},
        {"a magic from the middle of a run",
         [](Position& p) {
             // With four aces home, each foundation waits for a two. 2S lies between 3H and 4H, so
             // reverting has to put it back at that very index.
             p.Foundation(0, "AS").Foundation(1, "AH").Foundation(2, "AC").Foundation(3, "AD");
             p.Tableau(3, "#9C 3H 2S 4H").RestToStock();
         },
         [](Position& p) { return MagicSolution().Find(p.table()); }},
        {"a shuffle",
         [](Position& p) { p.Tableau(2, "#KS #3H 9C 8D").Tableau(5, "#QD JS").Waste("4C 5H").RestToStock(); },
         [](Position& p) {
             engine::Random::InitState(7);
             return ShuffleSolution().Find(p.table());
         }},
        {"a backflow",
         [](Position& p) {
             p.Foundation(1, "AH 2H 3H 4H 5H").Waste("4S").Tableau(0, "#KD 3D").Tableau(4, "6C").RestToStock();
         },
         [](Position& p) {
             auto found = ComSolutionFoundationBackflow().Find(p.table(), ComSolution::FindOrder::L2R);
             return found ? std::shared_ptr<Step>(found->front()) : nullptr;
         }},
        {"an uncovering move",
         [](Position& p) { p.Tableau(1, "#9H #4D 7C").Tableau(6, "8D").RestToStock(); },
         [](Position& p) { return UserAutomaticSolution(GameMode::Draw1Card).Find(p.C("7C"), p.table()); }},
    };
    for (const Case& c : cases) {
        Position pos;
        c.lay(pos);
        std::shared_ptr<Step> step = c.build(pos);
        ASSERT_NE(step, nullptr) << c.name;
        const std::string before = pos.table().Serialize();
        step->Apply();
        // Without this check a step that does nothing would pass the revert test.
        EXPECT_NE(pos.table().Serialize(), before) << c.name;
        step->Revert();
        EXPECT_EQ(pos.table().Serialize(), before) << c.name;
        // Looks at the result from the card's side too: the pile a card points to must really
        // contain it. Cards that were laid nowhere have no pile and are skipped.
        for (Card& card : pos.table().cards) {
            if (card.pile) {
                EXPECT_NE(card.pile->Find(&card), card.pile->cards.end()) << c.name << " " << card.index();
            }
        }
    }
}

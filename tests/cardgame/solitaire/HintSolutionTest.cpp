/*
 * Lays out small positions and checks which hints are found, in which order and with which
 * targets. The first tests go through HintSolution, which joins the results of the separate kinds
 * of move into one list; the later ones call single finders directly. Lists are compared as short
 * text, while the steps that move several piles are also opened up, applied and checked against
 * the resulting piles. Finding and applying are separate, so several searches can run on one table
 * before anything moves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cardgame/solitaire/ComSolutionFoundationBackflow.h"
#include "cardgame/solitaire/ComSolutionTableauSwapComplex.h"
#include "cardgame/solitaire/ComSolutionTableauSwapSingle.h"
#include "cardgame/solitaire/ComSolutionTableauToFoundation.h"
#include "cardgame/solitaire/ComSolutionWasteToTableau.h"
#include "cardgame/solitaire/HintSolution.h"
#include "cardgame/solitaire/OperationPileTrans.h"
#include "cardgame/solitaire/ScoreRule.h"
#include "cardgame/solitaire/SolitaireTestUtil.h"

using namespace CardGame;
using namespace CardGame::Solitaire;
using namespace SolitaireTest;

namespace {

using Type = ComSolutionType;
// The scan direction decides the order of the steps, and for a king also which empty pile is
// offered.
constexpr auto L2R = ComSolution::FindOrder::L2R;
constexpr auto R2L = ComSolution::FindOrder::R2L;

// "<type>:<target>" per step, e.g. "0:F1 6:W".
std::string Describe(const ComSolution::Steps& steps)
{
    // The number is the enum value of the step type, so reordering ComSolutionType breaks the
    // expected texts. In this file 0 and 1 are moves home from tableau and waste, 2 a run moved
    // between columns, 3 waste to tableau, 5 a backflow, 6 a draw and 7 a recycle.
    std::string s;
    for (const auto& step : steps)
        s += (s.empty() ? "" : " ") + std::to_string(static_cast<int>(step->solutionType)) + ":" + Target(*step);
    return s;
}

std::string Hints(Position& pos, GameMode mode = GameMode::Draw1Card)
{
    return Describe(HintSolution().Find(pos.table(), mode));
}

} // namespace

TEST(SolitaireHintSolution, TheListOnHandMadePositions)
{
    struct Case {
        const char* name;
        std::function<void(Position&)> lay;
        const char* hints;
    };
    // Only the top waste card counts: in the recycle case the KD could fill an empty column but
    // lies under the 4C. In the broken run case 9H and 7D are out of sequence, yet the run is
    // placed by its lowest face-up card, the 9H, which fits on the TS.
    const std::vector<Case> cases = {
        {"only a draw", [](Position& p) { p.Tableau(0, "9S").Stock("#KD"); }, "6:W"},
        {"only a recycle", [](Position& p) { p.Tableau(0, "9S").Waste("KD 4C"); }, "7:S"},
        {"nothing at all", [](Position& p) { p.Tableau(0, "9S").Tableau(1, "9C"); }, ""},
        {"the tableau move home comes before the waste's",
         [](Position& p) { p.Tableau(3, "#5D AS").Waste("AH").Stock("#7C"); }, "0:F0 1:F0 6:W"},
        {"a king at the bottom is left alone",
         [](Position& p) {
             // Pile 3 is empty and would take the king, but nothing lies under the KS, so the move
             // would only swap one empty column for another. The other cards are chosen so that
             // none fits on another.
             p.Tableau(0, "KS QH").Tableau(1, "5C").Tableau(2, "5S").Tableau(4, "5D").Tableau(5, "5H");
             p.Tableau(6, "9D");
         },
         ""},
        {"a king above face-down cards goes to the first empty pile only",
         [](Position& p) { p.Tableau(0, "#2C KS QH").Tableau(1, "5C").Tableau(2, "5S").Tableau(5, "5H"); }, "2:T3"},
        {"a run the magic broke still moves whole",
         [](Position& p) { p.Tableau(0, "#2C 9H 7D").Tableau(2, "TS"); }, "2:T2"},
        {"every pile that takes a run, then the waste card, then the draw",
         [](Position& p) {
             // Both red sevens fit on both black eights, so each gives two steps, the left pile
             // first.
             p.Tableau(0, "#2C 7D").Tableau(2, "8S").Tableau(4, "8C").Waste("7H").Stock("#3D");
         },
         "2:T2 2:T4 3:T2 3:T4 6:W"},
    };
    for (const Case& c : cases) {
        Position pos;
        c.lay(pos);
        EXPECT_EQ(Hints(pos), c.hints) << c.name;
    }
}

TEST(SolitaireHintSolution, StepsCarryTheirScoreBits)
{
    Position pos;
    // The AS lies on a face-down card, so its move home also carries the uncover bit. The waste
    // ace has only its own bit, and the draw has none.
    pos.Tableau(3, "#5D AS").Waste("AH").Stock("#7C");
    const auto hints = HintSolution().Find(pos.table(), GameMode::Draw3Cards);
    ASSERT_EQ(hints.size(), 3u);
    EXPECT_EQ(hints[0]->scoreHints, ScoreRule::TableauToFoundation | ScoreRule::TableauUncover);
    EXPECT_EQ(hints[1]->scoreHints, ScoreRule::WasteToFoundation);
    EXPECT_EQ(hints[2]->scoreHints, 0);
}

TEST(SolitaireHintSolution, FindersGiveNullRatherThanAnEmptyList)
{
    Position pos;
    // A lone 9S gives every finder here nothing to do. An empty optional stands for that, so a
    // caller must test it before reading the list.
    pos.Tableau(0, "9S");
    Table& t = pos.table();
    EXPECT_FALSE(ComSolutionTableauToFoundation().Find(t, L2R).has_value());
    EXPECT_FALSE(ComSolutionTableauSwapSingle().Find(t, L2R).has_value());
    EXPECT_FALSE(ComSolutionWasteToTableau().Find(t, L2R).has_value());
    EXPECT_FALSE(ComSolutionTableauSwapComplex().Find(t, L2R).has_value());
    EXPECT_FALSE(ComSolutionFoundationBackflow().Find(t, L2R).has_value());
}

TEST(SolitaireHintSolution, SwapComplexFreesACardForItsFoundation)
{
    Position pos;
    // The 8H is next for its foundation but lies under the 7C. The red 8D can take the 7C, which
    // frees it.
    pos.Foundation(1, "AH 2H 3H 4H 5H 6H 7H").Tableau(0, "#QD 9S 8H 7C").Tableau(2, "8D");
    Table& t = pos.table();
    const auto found = ComSolutionTableauSwapComplex().Find(t, L2R);
    ASSERT_TRUE(found.has_value());
    ASSERT_EQ(found->size(), 1u);
    const ComStep& step = *found->front();
    EXPECT_EQ(step.solutionType, Type::TableauSwapComplex);
    EXPECT_EQ(step.scoreHints, ScoreRule::TableauToFoundation) << "9S below the 8H is face up: no flip";
    // The order matters: the 7C has to be parked first, because only then is the 8H the top card
    // that can go home.
    ASSERT_EQ(step.operations.size(), 2u);
    auto* park = dynamic_cast<OperationPileTrans*>(step.operations[0].get());
    auto* home = dynamic_cast<OperationPileTrans*>(step.operations[1].get());
    ASSERT_TRUE(park && home);
    EXPECT_EQ(Name(park->to()), "T2");
    EXPECT_EQ(Name(home->to()), "F1");
    found->front()->Apply();
    EXPECT_EQ(Cards(*t.tableau.piles[0]), "#QD 9S");
    EXPECT_EQ(Cards(*t.tableau.piles[2]), "8D 7C");
    EXPECT_EQ(t.foundation.piles[1]->cards.back(), pos.C("8H"));
}

TEST(SolitaireHintSolution, SwapComplexUncoversAndGivesOneStepPerCard)
{
    Position pos;
    // Under the 8H lies a face-down card; a second pile offers a foundation card two ways.
    pos.Foundation(1, "AH 2H 3H 4H 5H 6H 7H").Foundation(0, "AS 2S 3S 4S 5S 6S");
    pos.Tableau(0, "#QD 8H 7C").Tableau(2, "8D").Tableau(4, "9D 8C 7S 6D").Tableau(5, "7D");
    Table& t = pos.table();
    const auto found = ComSolutionTableauSwapComplex().Find(t, L2R);
    ASSERT_TRUE(found.has_value());
    // Pile 0: the 7C parks on the 8D, the 8H goes home and the QD turns up. Pile 4: only the 7S can go
    // home; the 6D above it parks on pile 0's 7C.
    ASSERT_EQ(found->size(), 2u);
    EXPECT_EQ(found->at(0)->scoreHints, ScoreRule::TableauToFoundation | ScoreRule::TableauUncover);
    // The target text names the pile where the covering card parks, not the foundation the freed
    // card goes to.
    EXPECT_EQ(Target(*found->at(0)), "T2");
    EXPECT_EQ(found->at(1)->scoreHints, ScoreRule::TableauToFoundation);
    // Both steps are worked out from the same untouched table, so they are alternatives. The
    // second counts on the 7C still being on pile 0, although the first would move it to pile 2.
    EXPECT_EQ(Target(*found->at(1)), "T0");
    const std::string before = t.Serialize();
    found->at(0)->Apply();
    EXPECT_EQ(Cards(*t.tableau.piles[0]), "QD");
    found->at(0)->Revert();
    // Revert has to bring both cards back and also turn the QD face down again.
    EXPECT_EQ(t.Serialize(), before);
}

TEST(SolitaireHintSolution, BackflowInBothColourOrders)
{
    // A backflow takes a card back from its foundation so that the waste card can lie on it and
    // then take a run. In the first case the 5H goes onto the 6C, the 4S onto the 5H and the 3D
    // onto the 4S, which turns up the KD.
    struct Case {
        const char* foundation;
        const char* waste;
        const char* run;
        const char* bridge;
        const char* after;
    };
    const Case cases[] = {
        {"AH 2H 3H 4H 5H", "4S", "#KD 3D", "6C", "6C 5H 4S 3D"},
        {"AS 2S 3S 4S 5S", "4H", "#KD 3C", "6D", "6D 5S 4H 3C"},
    };
    for (const Case& c : cases) {
        Position pos;
        pos.Foundation(2, c.foundation).Waste(c.waste).Tableau(1, c.run).Tableau(5, c.bridge);
        Table& t = pos.table();
        const auto found = ComSolutionFoundationBackflow().Find(t, L2R);
        ASSERT_TRUE(found.has_value()) << c.foundation;
        ASSERT_EQ(found->size(), 1u);
        const ComStep& step = *found->front();
        EXPECT_EQ(step.solutionType, Type::FoundationBackflow);
        EXPECT_EQ(step.scoreHints,
                  ScoreRule::FoundationToTableau | ScoreRule::WasteToTableau | ScoreRule::TableauUncover);
        // One transfer for each card moved: foundation to bridge, waste to bridge, then the run.
        // Each needs the one before it, since every card lands on the card just placed.
        EXPECT_EQ(step.operations.size(), 3u);
        found->front()->Apply();
        EXPECT_EQ(Cards(*t.tableau.piles[5]), c.after);
        EXPECT_EQ(Cards(*t.tableau.piles[1]), "KD");
        EXPECT_TRUE(t.foundation.piles[2]->cards.size() == 4 && t.waste.pile->cards.empty());
    }
}

TEST(SolitaireHintSolution, BackflowNeedsTheWasteCardToBridge)
{
    const char* wastes[] = {"4D", "3S", ""};  // same colour, not one below, none
    for (const char* waste : wastes) {
        Position pos;
        // Apart from the waste this is the first position of the previous test, where the 4S does
        // give a step, so the waste card alone makes the search fail.
        pos.Foundation(2, "AH 2H 3H 4H 5H").Waste(waste).Tableau(1, "#KD 3D").Tableau(5, "6C");
        EXPECT_FALSE(ComSolutionFoundationBackflow().Find(pos.table(), L2R).has_value()) << waste;
    }
}

TEST(SolitaireHintSolution, RightToLeftScansFromTheRight)
{
    Position pos;
    // Piles 2, 4 and 6 are empty. The KS has a face-down card under it, so it may move, but only
    // one empty pile is offered: pile 2 from the left, pile 6 from the right. The waste 6D fits on
    // both black sevens, so there only the order changes.
    pos.Tableau(0, "#2C KS QH").Tableau(1, "7S").Tableau(3, "7C").Tableau(5, "#4C 9H").Waste("6D");
    Table& t = pos.table();
    EXPECT_EQ(Describe(*ComSolutionWasteToTableau().Find(t, L2R)), "3:T1 3:T3");
    EXPECT_EQ(Describe(*ComSolutionWasteToTableau().Find(t, R2L)), "3:T3 3:T1");
    EXPECT_EQ(Describe(*ComSolutionTableauSwapSingle().Find(t, L2R)), "2:T2");
    EXPECT_EQ(Describe(*ComSolutionTableauSwapSingle().Find(t, R2L)), "2:T6");
    // The table of targets is indexed by card, so it answers for the KD too, although that king
    // was not laid out in this position.
    const auto kings = ComSolution::GetTableauNextCardsConditions(t, R2L)[Position::Index("KD")];
    EXPECT_EQ(Targets(kings), "T6");
}

TEST(SolitaireHintSolution, RightToLeftBackflowListsTheBridgesFromTheRight)
{
    Position pos;
    // Either black six can take the 5H back, so each bridge gives its own step. The rest of the
    // move is the same, and only the order of the two depends on the scan direction.
    pos.Foundation(0, "AH 2H 3H 4H 5H").Waste("4S").Tableau(1, "#KD 3D").Tableau(2, "6C").Tableau(4, "6S");
    Table& t = pos.table();
    EXPECT_EQ(Describe(*ComSolutionFoundationBackflow().Find(t, L2R)), "5:T2 5:T4");
    EXPECT_EQ(Describe(*ComSolutionFoundationBackflow().Find(t, R2L)), "5:T4 5:T2");
}

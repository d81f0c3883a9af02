/*
 * Checks how SpiderSolutions finds moves for taps, drags, hints, complete runs, stock deals and
 * the wand. Each test lays out a small table as text, where # marks a face-down card, a dot marks
 * a face-up card that is frozen, and a bare card is movable; the last card of a column is its top.
 * The finder returns steps or candidates that point into that table, and a step changes nothing
 * until Apply is called. Tests therefore inspect the step first, then apply it and compare the
 * columns as text, and some revert it to see the start position again.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "cardgame/spider/OperationError.h"
#include "cardgame/spider/OperationGroup.h"
#include "cardgame/spider/OperationMagicAnimation.h"
#include "cardgame/spider/OperationPileTrans.h"
#include "cardgame/spider/SpiderSolutions.h"
#include "cardgame/spider/SpiderTestUtil.h"

using namespace CardGame;
using namespace CardGame::Spider;
using SpiderTest::Describe;
using SpiderTest::Position;

namespace {

Pile& Col(Position& pos, int k)
{
    return *pos.table().tableau.piles[k];
}

// The back of the list is the top card. The pile must not be empty, since there is nothing before
// end() to step back to.
Pile::Node TopNode(Pile& pile)
{
    return std::prev(pile.cards.end());
}

// Expects the step to open with a group whose first operation is a transfer; the cast to a
// reference throws std::bad_cast if it is of another kind. The result belongs to the step, so it
// can be used only while the step lives.
const OperationPileTrans& FirstTransfer(const SpiderStep& step)
{
    auto* group = dynamic_cast<OperationGroup*>(step.operations.at(0).get());
    return dynamic_cast<const OperationPileTrans&>(*group->operations().at(0));
}

} // namespace

TEST(TapTarget, PrefersSameSuitAnywhereThenTheOtherSuitTopWithFewestMovableCardsUnder)
{
    struct Case {
        const char* name;
        bool withSameSuit;
        int expectedColumn;
    };
    const Case cases[] = {{"other suits only", false, 2}, {"a same-suit target exists", true, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Position pos(GameMode::FourSuit);
        // The tapped card is 5H. Among the other-suit sixes, 6C in column 2 lies on a face-down
        // card and has no movable card under it, while 6S in column 1 has 7S under it, so column 2
        // wins. Covering a short run freezes fewer cards.
        pos.Column(0, "#KD 5H").Column(1, ".9C 7S 6S").Column(2, "#KC 6C").Column(4, "#QC 8S 7D 6D");
        if (c.withSameSuit)
            pos.Column(6, "8C 7C 6H");  // a long run under it: the same suit wins regardless
        SpiderSolutions finder;
        auto step = finder.GetClickCardMatchPiles(pos.table(), TopNode(Col(pos, 0)));
        EXPECT_EQ(step->solutionType, UserSolutionType::MoveCards);
        EXPECT_EQ(FirstTransfer(*step).to(), &Col(pos, c.expectedColumn));
    }
}

TEST(TapTarget, WithoutATargetTheRunFromTheCardBelowMoves)
{
    Position pos(GameMode::FourSuit);
    // No 7 is open for the tapped 6S, so the search goes one card down: 7S fits on 8H and takes 6S
    // along. Columns 2 to 9 are empty, which shows that this move is preferred to an empty column.
    // 8H ends up frozen because a spade now covers it.
    pos.Column(0, "#KD 8S 7S 6S").Column(1, "8H");
    SpiderSolutions finder;
    auto step = finder.GetClickCardMatchPiles(pos.table(), TopNode(Col(pos, 0)));
    step->Apply();
    EXPECT_EQ(Describe(Col(pos, 0)), "#KD 8S");
    EXPECT_EQ(Describe(Col(pos, 1)), ".8H 7S 6S");
}

TEST(TapTarget, FallsBackToTheLowestEmptyColumnThenToNoSolution)
{
    {
        Position pos(GameMode::FourSuit);
        // No column shows a 6 for the 5H. Columns 3 and 5 are empty, and the lower index is
        // chosen.
        const char* downs[] = {"#KD 5H", "#KC", "#KS", "", "#KH", "", "#QC", "#QS", "#QH", "#JC"};
        for (int k = 0; k < 10; ++k)
            pos.Column(k, downs[k]);
        SpiderSolutions finder;
        auto step = finder.GetClickCardMatchPiles(pos.table(), TopNode(Col(pos, 0)));
        EXPECT_EQ(step->solutionType, UserSolutionType::MoveCards);
        EXPECT_EQ(FirstTransfer(*step).to(), &Col(pos, 3));
    }
    {
        Position pos(GameMode::FourSuit);
        // All ten columns must hold a card here, because an empty one would be a valid target. The
        // finder then still returns a step, not null: it holds one error operation that names the
        // tapped card, and applying it moves nothing.
        const char* downs[] = {"#KD 5H", "#KC", "#KS", "#KH", "#QD", "#QC", "#QS", "#QH", "#JC", "#JS"};
        for (int k = 0; k < 10; ++k)
            pos.Column(k, downs[k]);
        SpiderSolutions finder;
        Card* five = SpiderTest::At(Col(pos, 0), 1);
        auto step = finder.GetClickCardMatchPiles(pos.table(), TopNode(Col(pos, 0)));
        EXPECT_EQ(step->solutionType, UserSolutionType::NoSolution);
        ASSERT_EQ(step->operations.size(), 1u);
        auto* error = dynamic_cast<OperationError*>(step->operations[0].get());
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->card(), five);
        step->Apply();
        EXPECT_EQ(Describe(Col(pos, 0)), "#KD 5H");
    }
}

TEST(MoveStep, RepairsBothColumnsAndScoresAnUncover)
{
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        int scoreHints;
        const char* fromAfter;
        const char* toAfter;
    };
    // Once the moved card is gone, the new top is turned up or freed, and freeing continues
    // downwards while the suit and the sequence hold. In the third case 7S and 8S are freed, but
    // 9C is of another suit and stays frozen. Only turning a card up counts in scoreHints.
    const Case cases[] = {
        {"uncovers a face-down card", "#KD #QC 6H", "7H", 1, "#KD QC", "7H 6H"},
        {"exposes a frozen run", "#KD .9S .8S .7S 6H", "7H", 0, "#KD 9S 8S 7S", "7H 6H"},
        {"frozen run stops at a suit break", "#KD .9C .8S .7S 6H", "7H", 0, "#KD .9C 8S 7S", "7H 6H"},
        {"onto another suit freezes the target's run", "#KD #QC 6H", "#KC 8S 7S", 1, "#KD QC", "#KC .8S .7S 6H"},
        {"empties the column", "6H", "7H", 0, "", "7H 6H"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Position pos(GameMode::FourSuit);
        pos.Column(0, c.from).Column(1, c.to);
        SpiderSolutions finder;
        // Just the pile is filled in: building the step has to work without a candidate card and
        // with priority 0.
        MatchPileInfo target{nullptr, &Col(pos, 1), 0};
        auto step = finder.GetUserStep(target, TopNode(Col(pos, 0)));
        EXPECT_EQ(step->scoreHints, c.scoreHints);
        step->Apply();
        EXPECT_EQ(Describe(Col(pos, 0)), c.fromAfter);
        EXPECT_EQ(Describe(Col(pos, 1)), c.toAfter);
        step->Revert();
        EXPECT_EQ(Describe(Col(pos, 0)), c.from);
        EXPECT_EQ(Describe(Col(pos, 1)), c.to);
    }
}

TEST(DragTargets, SameSuitThenOtherSuitThenEmptyColumns)
{
    Position pos(GameMode::FourSuit);
    pos.Column(0, "#KD 5H").Column(1, "6C").Column(2, "7H 6H").Column(4, "6D").Column(6, "#KC 6H");
    // These face-down queens keep columns 7 and 9 from counting as empty, and they offer no place
    // for a 5.
    for (int k : {7, 9})
        pos.Column(k, "#QD");
    SpiderSolutions finder;
    auto steps = finder.GetDragMatchPiles(pos.table(), TopNode(Col(pos, 0)));
    std::vector<const Pile*> targets;
    for (const auto& s : steps)
        targets.push_back(FirstTransfer(*s).to());
    // Same suit: column 2 (a run under its top) before 6; other suit: 1 and 4 equal, in column order;
    // then the empty columns 3, 5, 8.
    const std::vector<const Pile*> expected = {&Col(pos, 2), &Col(pos, 6), &Col(pos, 1), &Col(pos, 4),
                                               &Col(pos, 3), &Col(pos, 5), &Col(pos, 8)};
    EXPECT_EQ(targets, expected);
}

TEST(HintOrder, OneProposalPerCardBestFirst)
{
    Position pos(GameMode::FourSuit);
    pos.Column(0, "#KS 9H")      // 9H: same suit onto TH (uncovers: 11000), other suit onto TS dropped
        .Column(1, "TH")
        .Column(2, "TS")
        .Column(3, "#2S 8C")     // 8C: same suit onto 9C under a run (11001); its other-suit move is dropped
        .Column(4, "TC 9C");
    SpiderSolutions finder;
    auto hints = finder.GetHintMatchPiles(pos.table(), false);
    // The 9C could go onto TH or TS, but it already lies on the next rank, TC, and is not
    // proposed. The empty columns 5 to 9 bring no hint either.
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_EQ(FirstTransfer(*hints[0]).from(), &Col(pos, 3));
    EXPECT_EQ(FirstTransfer(*hints[0]).to(), &Col(pos, 4));
    EXPECT_EQ(FirstTransfer(*hints[1]).from(), &Col(pos, 0));
    EXPECT_EQ(FirstTransfer(*hints[1]).to(), &Col(pos, 1));
}

TEST(HintOrder, NoProposalForACardAlreadyOnTheNextRank)
{
    struct Case {
        const char* column;
        int expectedTarget;  // -1: no hint
    };
    const Case cases[] = {
        {"#3S .8D 7D", -1},  // in its run: neither the same-suit 8D nor the other-suit 8S
        {"#3S .8C 7D", 1},   // on another suit's 8: only the same-suit move
        {"#3S .9C 7D", 1},   // not on the next rank: the same-suit move wins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        Position pos(GameMode::FourSuit);
        pos.Column(0, c.column).Column(1, "#KH 8D").Column(2, "#KH 8S");
        SpiderSolutions finder;
        auto hints = finder.GetHintMatchPiles(pos.table(), false);
        if (c.expectedTarget < 0) {
            EXPECT_TRUE(hints.empty());
        } else {
            ASSERT_EQ(hints.size(), 1u);
            EXPECT_EQ(FirstTransfer(*hints[0]).to(), &Col(pos, c.expectedTarget));
        }
    }
    // Without a same-suit target the other-suit move is proposed, unless the card sits on the next rank.
    for (const char* column : {"#3S .9C 7D", "#3S .8C 7D"}) {
        Position pos(GameMode::FourSuit);
        pos.Column(0, column).Column(2, "#KH 8S");
        SpiderSolutions finder;
        // Character 5 of the text is the rank of the card under 7D: in "#3S .9C 7D" it is 9, which
        // allows the hint, and in the other column it is 8, which rules it out.
        EXPECT_EQ(finder.GetHintMatchPiles(pos.table(), false).size(), column[5] == '9' ? 1u : 0u) << column;
    }
}

TEST(HintOrder, BasePrioritiesFollowTheCardBelowTheMovedOne)
{
    struct Case {
        const char* below;
        const char* column;
        int sameSuit;
        int otherSuit;
    };
    const Case cases[] = {
        {"none", "5H", 10000, 10},
        {"face down", "#KC 5H", 11000, 1010},
        {"face up and frozen", ".KC 5H", 10100, 110},
        {"face up and movable", "8C 5H", 10000, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.below);
        // Each target's top has one movable card under it: +1 for the same suit, -1 for the other.
        Position pos(GameMode::FourSuit);
        // For 5H on a face-down card the same-suit move onto 6H scores 11000 + 1 = 11001 and the
        // other-suit move onto 6S scores 1010 - 1 = 1009. A longer run under the target thus helps
        // a move within the suit and counts against a move that would freeze it.
        pos.Column(0, c.column).Column(1, "7H 6H").Column(2, "7S 6S");
        SpiderSolutions finder;
        const auto same = finder.GetSameSuitPiles(pos.table(), TopNode(Col(pos, 0)));
        ASSERT_EQ(same.size(), 1u);
        EXPECT_EQ(same[0].pile, &Col(pos, 1));
        EXPECT_EQ(same[0].priority, c.sameSuit + 1);
        const auto other = finder.GetDifferentSuiPiles(pos.table(), TopNode(Col(pos, 0)));
        ASSERT_EQ(other.size(), 1u);
        EXPECT_EQ(other[0].pile, &Col(pos, 2));
        EXPECT_EQ(other[0].priority, c.otherSuit - 1);
    }
}

TEST(HintOrder, ARunIsCompletedOnlyByCardsOfItsKingsSuit)
{
    struct Case {
        const char* onTop;   // the column whose run would be completed
        const char* moving;  // the column whose run would complete it
        bool proposed;
    };
    // In the second case the moving cards are a proper run of hearts, but the King above them all
    // is a spade, so the joined 13 cards could not be collected. In the last case 5S breaks the
    // moving run itself.
    const Case cases[] = {
        {"KS QS JS TS 9S 8S 7S", "#2C 6S 5S 4S 3S 2S AS", true},
        {"KS QS JS TS 9S 8S 7S", "#2C 6H 5H 4H 3H 2H AH", false},
        {"KH QH JH TH 9H 8H 7H", "#2C 6H 5H 4H 3H 2H AH", true},
        {"KH QH JH TH 9H 8H 7H", "#2C 6H 5S 4H 3H 2H AH", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.onTop) + " / " + c.moving);
        Position pos(GameMode::FourSuit);
        pos.Column(0, c.onTop).Column(1, c.moving);
        SpiderSolutions finder;
        const auto list = finder.GetCollectPiles(pos.table(), Col(pos, 1));
        if (!c.proposed) {
            EXPECT_TRUE(list.empty());
            continue;
        }
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].card, SpiderTest::At(Col(pos, 1), 1));
        EXPECT_EQ(list[0].pile, &Col(pos, 0));
        // Above the 11000 that a same-suit move starts from when it uncovers a card, so completing
        // a run sorts ahead of it.
        EXPECT_EQ(list[0].priority, 100000);
    }
}

TEST(HintOrder, AMoveThatCompletesARunComesFirstUnlessAutomatic)
{
    // Column 1's 6..A completes column 0's K..7; its lowest movable card (7S) has no target of its own.
    Position pos;
    // 7S would need an open 8, but the open cards are 7S and 9S. The hint therefore has to split
    // the run: 6 to Ace, six cards, go onto the 7S of column 0, and 7S stays behind.
    pos.Column(0, "KS QS JS TS 9S 8S 7S").Column(1, "#4S 7S 6S 5S 4S 3S 2S AS").Column(2, "#KS 9S");
    SpiderSolutions finder;
    auto isCollect = [&](const SpiderStep& s) {
        const auto& t = FirstTransfer(s);
        return t.from() == &Col(pos, 1) && t.to() == &Col(pos, 0) && t.moveLength() == 6;
    };
    auto hints = finder.GetHintMatchPiles(pos.table(), false);
    ASSERT_FALSE(hints.empty());
    EXPECT_TRUE(isCollect(*hints[0]));
    for (const auto& h : finder.GetHintMatchPiles(pos.table(), true))
        EXPECT_FALSE(isCollect(*h)) << "no collect candidate in automatic mode";
}

TEST(CompleteRun, FoundOnlyForThirteenTouchableCardsOfOneSuitKingToAce)
{
    struct Case {
        const char* column;
        bool complete;
    };
    // One wrong suit, a frozen King or a missing King each give an empty result, not a shorter
    // run. Cards below the King do not matter, as the first and last cases show with face-down and
    // frozen ones.
    const Case cases[] = {
        {"#3S #4C KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS", true},
        {"#3S #4C KS QS JS TS 9S 8S 7H 6S 5S 4S 3S 2S AS", false},
        {"#3S #4C .KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS", false},
        {"QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS", false},
        {".KH .QH KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        Position pos(GameMode::FourSuit);
        pos.Column(0, c.column);
        SpiderSolutions finder;
        auto run = finder.CheckCollectCards(Col(pos, 0));
        EXPECT_EQ(run.size(), c.complete ? 13u : 0u);
        if (c.complete) {
            EXPECT_EQ((*run.front())->value, Card::Value::VK);
            EXPECT_EQ((*run.back())->value, Card::Value::VA);
        }
    }
}

TEST(CompleteRun, CollectingPutsTheAceAtTheBottomAndRepairsTheCardBelow)
{
    struct Case {
        const char* under;
        const char* after;
    };
    // What lies under the run is repaired as after an ordinary move: a face-down card is turned
    // up, 9D 8D are both freed as one run, and with 8C on 9D just 8C is freed. The empty text
    // stands for a column that the run leaves empty.
    const Case cases[] = {{"#9S #5D", "#9S 5D"}, {".9D .8D", "9D 8D"}, {".9D .8C", ".9D 8C"}, {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.under);
        Position pos(GameMode::FourSuit);
        pos.Column(0, std::string(c.under) + " KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS");
        SpiderSolutions finder;
        Pile& target = *pos.table().collection.piles[0];
        // The run is handed over from King to Ace and laid down in reverse, so the King ends on
        // top of the collected pile.
        auto group = finder.CollectCards(target, finder.CheckCollectCards(Col(pos, 0)));
        group->Apply();
        EXPECT_EQ(Describe(Col(pos, 0)), c.after);
        EXPECT_EQ(Describe(target), "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS");
        group->Revert();
        EXPECT_TRUE(target.cards.empty());
    }
}

TEST(StockDeal, ExtendsARunOfTheSameSuitAndFreezesAnyOther)
{
    Position pos(GameMode::FourSuit);
    pos.Column(0, "#KD 9S 8S").Column(1, "#KD 9H 8H");  // columns 2..9 empty
    // The first card goes to column 0 and the tenth to column 9. 7S continues 9S 8S in column 0
    // and leaves that run movable; the second 7S lands on hearts in column 1 and freezes them.
    pos.Stock(0, "#7S #7S #AH #AH #2H #2H #3H #3H #4C #AC");
    SpiderSolutions finder;
    auto step = finder.DrawCards(*pos.table().hand.piles[0], pos.table());
    EXPECT_EQ(step->solutionType, UserSolutionType::Draw);
    EXPECT_EQ(step->operations.size(), 10u);
    step->Apply();
    EXPECT_EQ(Describe(Col(pos, 0)), "#KD 9S 8S 7S");
    EXPECT_EQ(Describe(Col(pos, 1)), "#KD .9H .8H 7S");
    for (int k = 2; k < 10; ++k)
        EXPECT_EQ(Col(pos, k).cards.size(), 1u);
    EXPECT_EQ(Describe(Col(pos, 9)), "AC");
    EXPECT_TRUE(pos.table().hand.piles[0]->cards.empty());
    step->Revert();
    EXPECT_EQ(Describe(Col(pos, 1)), "#KD 9H 8H");
    EXPECT_EQ(Describe(*pos.table().hand.piles[0]), "#7S #7S #AH #AH #2H #2H #3H #3H #4C #AC");
}

TEST(MagicSearch, PrefersFaceUpCardsTakesOneFaceDownAtATimeAndReachesTheStock)
{
    Position pos;
    // Face up: K, J, 9 (and a frozen 8). Face down: Q in a column, T, 7..A in the stock.
    pos.Column(0, "#QS .8S").Column(1, "#9S KS").Column(2, "JS").Column(3, ".9S .8S 9S");
    pos.Stock(0, "#TS #7S #6S #5S #4S #3S #2S #AS");
    const std::string before = pos.table().Serialize();
    SpiderSolutions finder;
    auto step = finder.OnUseMagic(pos.table());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->solutionType, UserSolutionType::Magic);
    EXPECT_EQ(pos.table().Serialize(), before) << "the search puts every card back";

    auto* group = dynamic_cast<OperationGroup*>(step->operations.at(0).get());
    std::vector<std::string> picked;
    for (const auto& op : group->operations()) {
        // The group also holds the flips and activations that prepare cards, so the list is
        // filtered down to the moves themselves.
        if (auto* m = dynamic_cast<OperationMagicAnimation*>(op.get())) {
            const Pile& from = *m->from();
            const bool stock = &from == pos.table().hand.piles[0].get();
            // The rank's number is an index into this text, with the Ace at 0 and the King at 12.
            picked.push_back(std::string("A23456789TJQK").substr(ToInt(m->card()->value), 1) +
                             (stock ? "@stock" : "@col" + std::to_string(from.index())) + ":" +
                             std::to_string(m->fromPosition()) + ">" + std::to_string(m->toPosition()));
        }
    }
    // Each rank: the first face-up card in column-then-stock order, else the first face-down one (at most one
    // face-down card before face-up cards are looked at again). Positions count without the cards taken.
    const std::vector<std::string> expected = {"K@col1:1>0",  "Q@col0:0>1",   "J@col2:0>2",   "T@stock:0>3",
                                               "9@col3:0>4",  "8@col0:0>5",   "7@stock:0>6",  "6@stock:0>7",
                                               "5@stock:0>8", "4@stock:0>9",  "3@stock:0>10", "2@stock:0>11",
                                               "A@stock:0>12"};
    // The 8S of column 0 starts at position 1, but the Queen below it is taken first, so it is
    // listed at 0. For the 9, the frozen one in column 3 is chosen over the face-down one in
    // column 1: being face up counts, being movable does not.
    EXPECT_EQ(picked, expected);
    // The King's move comes first; a face-down card is turned and made movable, a frozen one made movable.
    auto kinds = [&](std::size_t i) { return static_cast<SpiderOperation*>(group->operations()[i].get())->type(); };
    using T = SpiderOperation::OperationType;
    // A card's repairs follow its own move, so the Queen's move stands at index 1 and its flip and
    // activation at 2 and 3.
    EXPECT_EQ(kinds(0), T::MagicAnimation);
    EXPECT_EQ(kinds(1), T::MagicAnimation);  // the King was face up and movable: nothing to add
    EXPECT_EQ(kinds(2), T::Flip);            // the Queen was face down
    EXPECT_EQ(kinds(3), T::Active);
}

TEST(MagicSearch, GivesNothingWhenARankIsMissingAndLeavesTheTable)
{
    Position pos;
    // Ranks are searched from the King down, so the gap shows only at the very end, when twelve
    // cards have already been lifted and must go back.
    pos.Column(0, "KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S");  // no Ace anywhere
    const std::string before = pos.table().Serialize();
    SpiderSolutions finder;
    EXPECT_EQ(finder.OnUseMagic(pos.table()), nullptr);
    EXPECT_EQ(pos.table().Serialize(), before);
    EXPECT_TRUE(pos.table().animationArea.pile->cards.empty());
}

TEST(MagicSearch, ACardMissingFromItsPileStopsTheSearchWithEveryCardPutBack)
{
    Position pos;
    pos.Column(0, "KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS");
    // The Five names another pile than the one holding it.
    Card* five = SpiderTest::At(Col(pos, 0), 8);
    five->pile = &Col(pos, 1);
    const std::string before = pos.table().Serialize();
    SpiderSolutions finder;
    // The cards from King to 6 are already lifted when the Five is reached, so the search has to
    // return them to the column before the exception leaves it.
    EXPECT_THROW(finder.OnUseMagic(pos.table()), std::logic_error);
    EXPECT_EQ(pos.table().Serialize(), before);
    EXPECT_TRUE(pos.table().animationArea.pile->cards.empty());
}

/*
 * Pins how Spider moves are applied, undone and stored as text. The tests start with single card
 * transfers, go on to groups and whole steps with their JSON form, and end with the step log, the
 * wand's transfer and the win show. Most build a small Position, apply an operation, and compare
 * the piles' text, in which the bottom card stands first. Reading is held to two kinds of check:
 * malformed text is refused while it is parsed, and a well-formed step that does not fit the table
 * is refused when it is undone.
 */
#include <gtest/gtest.h>

#include <string>

#include "cardgame/DataFormatError.h"
#include "cardgame/spider/OperationActive.h"
#include "cardgame/spider/OperationEndWinAnimation.h"
#include "cardgame/spider/OperationFlip.h"
#include "cardgame/spider/OperationGroup.h"
#include "cardgame/spider/OperationMagicAnimation.h"
#include "cardgame/spider/OperationPileTrans.h"
#include "cardgame/spider/OperationShowWinAnimation.h"
#include "cardgame/spider/SpiderSolutions.h"
#include "cardgame/spider/SpiderTestUtil.h"
#include "cardgame/spider/StepLog.h"

using namespace CardGame;
using namespace CardGame::Spider;
using SpiderTest::Describe;
using SpiderTest::Position;
using json = nlohmann::ordered_json;

TEST(CardTransfer, InsertsARunInTheMiddleAndRevertsExactly)
{
    Position pos;
    pos.Column(0, "AS 2S 3S 4S 5S").Column(1, "9S 8S 7S");
    Pile& a = *pos.table().tableau.piles[0];
    Pile& b = *pos.table().tableau.piles[1];
    Card* moved2 = SpiderTest::At(a, 1);
    Card* moved3 = SpiderTest::At(a, 2);
    // The numbers are length 2, from position 1, to position 1: 2S and 3S leave column 0 and land
    // directly above the 9S, below the 8S.
    OperationPileTrans t(&a, &b, 2, 1, 1);
    t.Apply();
    EXPECT_EQ(Describe(a), "AS 4S 5S");
    EXPECT_EQ(Describe(b), "9S 2S 3S 8S 7S");
    EXPECT_EQ(moved2->pile, &b);
    EXPECT_EQ(moved3->pile, &b);
    t.Revert();
    EXPECT_EQ(Describe(a), "AS 2S 3S 4S 5S");
    EXPECT_EQ(Describe(b), "9S 8S 7S");
    // Comparing pointers shows that the very same Card objects came back, which equal text alone
    // would not prove.
    EXPECT_EQ(SpiderTest::At(a, 1), moved2);
    EXPECT_EQ(moved2->pile, &a);
    EXPECT_EQ(moved3->pile, &a);
}

TEST(CardTransfer, PositionsDecideWhereTheRunLands)
{
    struct Case {
        const char* name;
        int length, from, to;
        const char* source;
        const char* destination;
    };
    // Positions count from the bottom, starting at 0. A from of -1 depends on the other end: with
    // to also -1, length 3 takes the top cards 2S 3S 4S, but with to 1, length 1 takes the bottom
    // AS. A to past the count, such as 9 on a pile of three, is treated as the top.
    const Case cases[] = {
        {"on top: to position = destination count", 2, 2, 3, "AS 2S", "9S 8S 7S 3S 4S"},
        {"under everything: to position 0", 2, 2, 0, "AS 2S", "3S 4S 9S 8S 7S"},
        {"past the count: on top", 1, 3, 9, "AS 2S 3S", "9S 8S 7S 4S"},
        {"-1 and -1: the top cards onto the top", 3, -1, -1, "AS", "9S 8S 7S 2S 3S 4S"},
        {"-1 from: from the bottom", 1, -1, 1, "2S 3S 4S", "9S AS 8S 7S"},
        {"-1 to: under the bottom card", 1, 0, -1, "2S 3S 4S", "AS 9S 8S 7S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Position pos;
        pos.Column(0, "AS 2S 3S 4S").Column(1, "9S 8S 7S");
        Pile& a = *pos.table().tableau.piles[0];
        Pile& b = *pos.table().tableau.piles[1];
        OperationPileTrans t(&a, &b, c.length, c.from, c.to);
        t.Apply();
        EXPECT_EQ(Describe(a), c.source);
        EXPECT_EQ(Describe(b), c.destination);
        for (const Card* card : b.cards)
            EXPECT_EQ(card->pile, &b);
    }
}

TEST(CardTransfer, RefusesToMoveCardsTheSourceLacks)
{
    Position pos;
    pos.Column(0, "AS 2S").Column(1, "9S");
    Pile& a = *pos.table().tableau.piles[0];
    Pile& b = *pos.table().tableau.piles[1];
    // The refused cases are three cards out of two, a start at position 2 where only 0 and 1
    // exist, and a pile moved onto itself. The texts compared at the end show that each refusal
    // came before a card was moved.
    EXPECT_THROW(OperationPileTrans(&a, &b, 3, 0, 1).Apply(), std::out_of_range);
    EXPECT_THROW(OperationPileTrans(&a, &b, 1, 2, 1).Apply(), std::out_of_range);
    EXPECT_THROW(OperationPileTrans(&a, &a, 1, 0, 1).Apply(), std::out_of_range);
    EXPECT_EQ(Describe(a), "AS 2S");
    EXPECT_EQ(Describe(b), "9S");
}

namespace {

// Writes its sign and name into a log owned by the test, so the order of calls can be read as one
// string; the log must outlive the recorder.
class Recorder : public Operation {
public:
    Recorder(char name, std::string& log) : m_name(name), m_log(log) {}
    void Apply() override { m_log += '+', m_log += m_name; }
    void Revert() override { m_log += '-', m_log += m_name; }

private:
    char m_name;
    std::string& m_log;
};

} // namespace

TEST(OperationGroup, RevertsItsMembersLastFirst)
{
    std::string log;
    std::vector<std::shared_ptr<Operation>> ops;
    for (char name : {'T', 'F', 'A'})
        ops.push_back(std::make_shared<Recorder>(name, log));
    OperationGroup g(std::move(ops));
    g.Apply();
    g.Revert();
    // Undo runs backwards because a later member works on the state an earlier one left behind.
    EXPECT_EQ(log, "+T+F+A-A-F-T");
}

TEST(StepJson, MoveThatUncoversACardMatchesTheDocumentedShape)
{
    // Column 4 holds five cards, the top two move onto column 7 (five cards) and uncover a face-down card.
    Position pos(GameMode::FourSuit);
    // A # marks a face-down card, so only 6H 5H can be lifted here, and JD is the card they
    // uncover.
    pos.Column(4, "#KD #QD #JD 6H 5H").Column(7, "#KC #QC #JC #TC 7H");
    Pile& from = *pos.table().tableau.piles[4];
    Card* uncovered = SpiderTest::At(from, 2);
    SpiderSolutions finder;
    // Three steps from the bottom is the 6H; the card picked brings the 5H above it along.
    auto step = finder.GetClickCardMatchPiles(pos.table(), std::next(from.cards.begin(), 3));
    const std::string id = std::to_string(uncovered->cardID);
    // The transfer reads: column 4 to column 7, two cards, from position 3 to position 5, the 0
    // before each column being the pile kind. The flip (1) and the activation (2) follow it, both
    // naming the uncovered card by id. The s field holds the score hints and t the solution type.
    EXPECT_EQ(step->Serialize().dump(),
              R"({"o":[{"0":[{"3":[0,4,0,7,2,3,5]},{"1":)" + id + R"(},{"2":)" + id + R"(}]}],"s":1,"t":0})");
    EXPECT_EQ(UserStep().Serialize().dump(), R"({"o":[],"s":0,"t":0})");
}

TEST(StepJson, AStepReadBackIntoAnotherTableUndoesTheSame)
{
    Position pos(GameMode::FourSuit);
    pos.Column(4, "#KD #QD #JD 6H 5H").Column(7, "#KC #QC #JC #TC 7S").Column(2, "#9D .8C 6S");
    pos.RestFaceDownInStock();
    SpiderSolutions finder;
    Pile& from = *pos.table().tableau.piles[4];
    // 6H goes onto the other-suit 7S: the step uncovers JD and freezes column 7's run.
    auto step = finder.GetClickCardMatchPiles(pos.table(), std::next(from.cards.begin(), 3));
    step->Apply();
    Table copy({}, GameMode::FourSuit);
    // The copy is taken after Apply, so it holds the moved cards and the step read back can be
    // undone on it.
    copy.Deserialize(pos.table().Serialize());
    UserStep read;
    // Pile numbers and card ids are looked up in the copy, so undoing the read step changes the
    // copy's cards and leaves the first table alone.
    read.Deserialize(copy, step->Serialize());
    EXPECT_EQ(read.scoreHints, 1);
    EXPECT_EQ(read.solutionType, UserSolutionType::MoveCards);
    step->Revert();
    read.Revert();
    EXPECT_TRUE(copy.SameLayout(pos.table()));
    EXPECT_EQ(Describe(*copy.tableau.piles[4]), "#KD #QD #JD 6H 5H");
    EXPECT_EQ(Describe(*copy.tableau.piles[7]), "#KC #QC #JC #TC 7S");
}

TEST(StepJson, ReadersRefuseWhatTheGameNeverWrites)
{
    // The rows cover nesting, codes, types, ranges and required fields. A step holds groups, and
    // single operations belong inside a group; card ids end at 103 and columns at 9, so 104 and 10
    // are the first values beyond the range.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"group at group level", R"({"o":[{"0":[{"0":[]}]}],"s":0,"t":0})"},
        {"win show in a step", R"({"o":[{"6":0}],"s":0,"t":0})"},
        {"win end in a group", R"({"o":[{"0":[{"7":0}]}],"s":0,"t":0})"},
        {"active at step level", R"({"o":[{"2":3}],"s":0,"t":0})"},
        {"magic at step level", R"({"o":[{"8":[0,0,4,0,1,0,0]}],"s":0,"t":0})"},
        {"code 9", R"({"o":[{"0":[{"9":3}]}],"s":0,"t":0})"},
        {"code not a number", R"({"o":[{"x":3}],"s":0,"t":0})"},
        {"card id 104", R"({"o":[{"0":[{"1":104}]}],"s":0,"t":0})"},
        {"card id a text", R"({"o":[{"0":[{"1":"3"}]}],"s":0,"t":0})"},
        {"pile index 10", R"({"o":[{"0":[{"3":[0,10,0,1,1,0,0]}]}],"s":0,"t":0})"},
        {"deal-cards pile", R"({"o":[{"0":[{"3":[5,0,0,1,1,0,0]}]}],"s":0,"t":0})"},
        {"transfer of six numbers", R"({"o":[{"0":[{"3":[0,0,0,1,1,0]}]}],"s":0,"t":0})"},
        {"transfer onto its own pile", R"({"o":[{"0":[{"3":[0,1,0,1,1,0,0]}]}],"s":0,"t":0})"},
        {"negative position", R"({"o":[{"0":[{"3":[0,0,0,1,1,-1,0]}]}],"s":0,"t":0})"},
        {"no s", R"({"o":[],"t":0})"},
        {"no t", R"({"o":[],"s":0})"},
        {"solution type 6", R"({"o":[],"s":0,"t":6})"},
        {"score flags 16", R"({"o":[],"s":16,"t":0})"},
        {"o not an array", R"({"o":{},"s":0,"t":0})"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        Table t({}, GameMode::OneSuit);
        UserStep step;
        // Every text is valid JSON, so the exception has to come from the step's own checks and
        // not from the parser.
        EXPECT_THROW(step.Deserialize(t, json::parse(text)), DataFormatError);
    }
}

TEST(StepLog, WritesOldestFirstUnderTheStepTypeAndReadsBack)
{
    Position pos;
    pos.Column(0, "#5S 3S").Column(1, "4S");
    // The two steps differ in type and score, so the text below shows their order: Draw is written
    // as t 1, MoveCards as t 0.
    auto first = std::make_shared<UserStep>(UserSolutionType::Draw);
    auto second = std::make_shared<UserStep>(UserSolutionType::MoveCards);
    second->scoreHints = 3;
    StepLog::Steps steps = {first, second};
    const std::string text = StepLog::Write(steps);
    EXPECT_EQ(text, R"([{"1":{"o":[],"s":0,"t":1}},{"1":{"o":[],"s":3,"t":0}}])");
    EXPECT_EQ(StepLog::Write({}), "[]");

    auto read = StepLog::Read(pos.table(), text);
    ASSERT_EQ(read.size(), 2u);
    // The log hands back base pointers; the cast holds because both entries were written under
    // type 1, the user step.
    EXPECT_EQ(static_cast<UserStep*>(read[1].get())->scoreHints, 3);
    EXPECT_TRUE(StepLog::Read(pos.table(), "").empty());
    // Broken JSON, a wrong outer shape and a wrong entry surface as one exception type, so a
    // caller needs a single catch.
    for (const char* bad : {"{", "{}", R"([{"0":{"o":[],"s":0}}])", R"([{"5":{"o":[],"s":0}}])", "[3]"})
        EXPECT_THROW(StepLog::Read(pos.table(), bad), DataFormatError) << bad;
}

TEST(StepLog, CheckedUndoRefusesATransferThatDoesNotFitTheTable)
{
    Position pos;
    pos.Column(0, "AS").Column(1, "3S 2S");
    // Says two cards landed on column 1 at position 1, but column 1 holds only one card above position 0.
    const std::string log = R"([{"1":{"o":[{"0":[{"3":[0,0,0,1,2,1,1]}]}],"s":0,"t":0}}])";
    // Reading succeeds because the transfer is well formed. Only the undo compares it with the
    // pile: two cards from position 1 would need three cards, and column 1 has two.
    auto steps = StepLog::Read(pos.table(), log);
    EXPECT_THROW(StepLog::RevertAllChecked(steps), DataFormatError);
    EXPECT_EQ(Describe(*pos.table().tableau.piles[1]), "3S 2S");
}

TEST(StepLog, RefusesAWandMoveOutsideTheWandsStep)
{
    Position pos;
    pos.Column(1, "2S AS");
    // An ordinary move whose transfer is written as a wand move: undone and done again it would leave the
    // Ace in column 1 naming column 0.
    const std::string log = R"([{"1":{"o":[{"0":[{"8":[0,0,0,1,1,0,1]}]}],"s":0,"t":0}}])";
    // Unlike the transfer that does not fit, this one is refused on reading, before an undo is
    // tried.
    EXPECT_THROW(StepLog::Read(pos.table(), log), DataFormatError);
    EXPECT_EQ(Describe(*pos.table().tableau.piles[1]), "2S AS");
}

TEST(MagicTransfer, TakesTheCardFromAnywhereAndRevertsToItsPosition)
{
    Position pos;
    pos.Column(0, "#9S .KS 7S");
    Pile& col = *pos.table().tableau.piles[0];
    Pile& flight = *pos.table().animationArea.pile;
    Card* king = SpiderTest::At(col, 1);
    OperationMagicAnimation m(&col, &flight, king, 1, 0);
    m.Apply();
    EXPECT_EQ(Describe(col), "#9S 7S");
    EXPECT_EQ(Describe(flight), ".KS");
    // The king sits in the flight pile's list but still names the column as its pile, unlike after
    // an ordinary transfer.
    EXPECT_EQ(king->pile, &col);  // the view flies it from where it was
    m.Revert();
    EXPECT_EQ(Describe(col), "#9S .KS 7S");
    EXPECT_TRUE(flight.cards.empty());

    // Read back from a log it has no card; undoing needs none.
    m.Apply();
    // The move is applied again so that the copy read from its JSON has something to undo; the
    // piles and positions in the text are enough for that.
    Table& t = pos.table();
    OperationMagicAnimation read;
    read.Deserialize(t, m.Serialize());
    EXPECT_EQ(read.card(), nullptr);
    read.Revert();
    EXPECT_EQ(Describe(col), "#9S .KS 7S");
}

TEST(WinShow, GathersRanksAcrossThePilesThenEndsInCardIdOrder)
{
    Position pos(GameMode::FourSuit);
    pos.CollectRest();
    Table& t = pos.table();
    OperationShowWinAnimation show(&t);
    show.Apply();
    Pile& flight = *t.animationArea.pile;
    ASSERT_EQ(flight.cards.size(), 104u);
    int i = 0;
    for (const Card* c : flight.cards) {
        // With 104 cards and 13 ranks, eight cards share each rank: positions 0 to 7 hold rank 0,
        // 8 to 15 rank 1, and 96 to 103 rank 12.
        EXPECT_EQ(ToInt(c->value), i / 8) << i;
        ++i;
    }
    for (auto& p : t.collection.piles)
        EXPECT_TRUE(p->cards.empty());

    // The end step collects what the show left in the flight pile, so it has to run after it.
    OperationEndWinAnimation end(&t);
    end.Apply();
    EXPECT_TRUE(flight.cards.empty());
    int id = 0;
    for (const Card* c : t.dealCardsArea.pile->cards)
        EXPECT_EQ(c->cardID, id++);
    // The count matters because the loop above would also pass on an empty pile.
    EXPECT_EQ(id, 104);
}

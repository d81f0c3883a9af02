/*
 * Checks what a tap and a drag offer on small positions, and what the offered steps do once
 * applied. A tap finder returns one step or null, while a drag finder returns an optional list of
 * possible drops. Finding leaves the table as it was; only Apply moves cards, so most tests
 * compare found steps by the names of their target piles and a few apply them and read the piles
 * back. Positions here need not hold all 52 cards, because the finders work on the bare table and
 * no round is started.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cardgame/solitaire/OperationError.h"
#include "cardgame/solitaire/OperationGroup.h"
#include "cardgame/solitaire/ScoreRule.h"
#include "cardgame/solitaire/SolitaireTestUtil.h"
#include "cardgame/solitaire/UserAutomaticSolution.h"
#include "cardgame/solitaire/UserManualSolution.h"

using namespace CardGame;
using namespace CardGame::Solitaire;
using namespace SolitaireTest;

namespace {

using Lay = std::function<void(Position&)>;

// One position with the expected answers for a tap and a drag of the same card. There are two
// kinds of "nothing": a null target means the tap gives no step at all, while "-" means a step
// that only reports an error. Likewise null drags means no list, and an empty string means an
// empty list.
struct TapCase {
    const char* name;
    Lay lay;
    const char* card;
    UserSolutionType type;
    const char* target;  // Name of the first transfer's destination, "-" for none
    int scoreHints;
    const char* drags;  // every drop a drag lists, in order; nullptr when the drag gives null
};

const UserSolutionType kNo = UserSolutionType::NoSolution;

} // namespace

TEST(SolitaireUserSolution, TapsAndDragsOnHandMadePositions)
{
    // Taps and drags order their choices differently. With aces on F1 and F3, a tap sends the
    // third ace to F0, the lowest empty foundation, while the drag lists "F2 F0", highest first.
    // Tableau drops are listed from left to right and come after foundation drops, as in "F2 T4".
    const std::vector<TapCase> cases = {
        {"waste ace goes to the lowest empty foundation",
         [](Position& p) { p.Foundation(1, "AH").Foundation(3, "AD").Waste("9C AC"); }, "AC",
         UserSolutionType::WasteToFoundation, "F0", ScoreRule::WasteToFoundation, "F2 F0"},
        {"waste card goes to the leftmost accepting pile",
         [](Position& p) { p.Tableau(2, "#KD 7S").Tableau(5, "7C").Waste("6H"); }, "6H",
         UserSolutionType::WasteToTableau, "T2", ScoreRule::WasteToTableau, "T2 T5"},
        {"waste card home before the tableau",
         [](Position& p) { p.Foundation(2, "AC 2C 3C 4C 5C").Tableau(4, "7H").Waste("6C"); }, "6C",
         UserSolutionType::WasteToFoundation, "F2", ScoreRule::WasteToFoundation, "F2 T4"},
        {"waste card with nowhere to go",
         [](Position& p) { p.Tableau(0, "9S").Waste("6C"); }, "6C", kNo, "-", 0, ""},
        {"king at the bottom moves its whole pile to the first empty pile",
         [](Position& p) {
             // Fills these four columns with low cards that cannot take a king, which leaves T3
             // and T4 as the only empty columns beside the king's own.
             for (int k : {0, 2, 5, 6})
                 p.Tableau(k, k == 0 ? "2C" : k == 2 ? "3C" : k == 5 ? "4C" : "5C");
             p.Tableau(1, "KS QH");
         },
         "KS", UserSolutionType::TableauSwap, "T3", 0, "T3 T4"},
        {"a lone king at the bottom still moves to the leftmost empty pile",
         [](Position& p) { p.Tableau(2, "KH"); }, "KH", UserSolutionType::TableauSwap, "T0", 0,
         "T0 T1 T3 T4 T5 T6"},
        {"middle card moves its run",
         [](Position& p) { p.Tableau(0, "#2D 9H 8S 7D").Tableau(3, "TC"); }, "9H", UserSolutionType::TableauSwap, "T3",
         ScoreRule::TableauUncover, "T3"},
        {"middle card with nowhere to go is no solution even when the top could go home",
         [](Position& p) { p.Foundation(0, "AS 2S 3S 4S 5S 6S").Tableau(0, "9H 8S 7S"); }, "8S", kNo, "-", 0, ""},
        {"top card home turns up the card below",
         [](Position& p) { p.Foundation(0, "AS 2S 3S 4S 5S 6S").Tableau(0, "#9H 7S").Tableau(1, "8D"); }, "7S",
         UserSolutionType::TableauToFoundation, "F0", ScoreRule::TableauToFoundation | ScoreRule::TableauUncover,
         "F0 T1"},
        {"top card onto a pile turns up the card below",
         [](Position& p) { p.Tableau(1, "#9H #4D 7C").Tableau(6, "8D"); }, "7C", UserSolutionType::TableauSwap, "T6",
         ScoreRule::TableauUncover, "T6"},
        {"foundation ace onto a red two costs points",
         [](Position& p) { p.Foundation(1, "AS").Tableau(0, "3C").Tableau(4, "#KC 2D"); }, "AS",
         UserSolutionType::FoundationToTableau, "T4", ScoreRule::FoundationToTableau, "T4"},
        {"foundation ace with no red two on top",
         [](Position& p) { p.Foundation(1, "AS").Tableau(4, "2D #3C").Tableau(5, "2C"); }, "AS", kNo, "-", 0, ""},
        {"face-down tableau card", [](Position& p) { p.Tableau(0, "#KS QH"); }, "KS", kNo, nullptr, 0, nullptr},
        {"stock top card draws", [](Position& p) { p.Stock("#2S #3S"); }, "3S", UserSolutionType::Draw, "W", 0,
         nullptr},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh position for each case, since a card can be laid only once on a position.
        Position pos;
        c.lay(pos);
        Table& t = pos.table();
        const std::string before = t.Serialize();
        // Draw1Card matters only to the case that draws from the stock; the other cases do not
        // touch it.
        auto step = UserAutomaticSolution(GameMode::Draw1Card).Find(pos.C(c.card), t);
        // The null case has to come first, because the other branch reads through the step.
        if (c.target == nullptr) {
            EXPECT_EQ(step, nullptr);
        } else {
            ASSERT_NE(step, nullptr);
            EXPECT_EQ(step->solutionType, c.type);
            EXPECT_EQ(Target(*step), c.target);
            EXPECT_EQ(step->scoreHints, c.scoreHints);
            // A move that also turns up a card still arrives as one top-level operation, so the
            // two parts are held in a group. The assertion also guards the operations[0] below.
            ASSERT_EQ(step->operations.size(), 1u);
            if (c.type == kNo) {
                // A tap with nowhere to go still yields a step, and its operation names the tapped
                // card.
                auto* err = dynamic_cast<OperationError*>(step->operations[0].get());
                ASSERT_NE(err, nullptr);
                EXPECT_EQ(err->card(), pos.C(c.card));
            }
        }
        auto drags = UserManualSolution().Find(pos.C(c.card), t);
        if (c.drags == nullptr) {
            EXPECT_FALSE(drags.has_value());
        } else {
            ASSERT_TRUE(drags.has_value());
            // Joins the targets in list order, so this checks the order of the drops as well as
            // which piles they are.
            EXPECT_EQ(Targets(*drags), c.drags);
        }
        EXPECT_EQ(t.Serialize(), before) << "finders change nothing";
    }
}

TEST(SolitaireUserSolution, AppliedTapsLandWhereTheyShould)
{
    Position pos;
    // The tapped 9H has two cards on it and a face-down 3S under it. The three move as one run in
    // unchanged order, 3S loses its '#', and the king below stays face down.
    pos.Tableau(0, "#KD #3S 9H 8S 7D").Tableau(3, "TC");
    auto step = UserAutomaticSolution(GameMode::Draw1Card).Find(pos.C("9H"), pos.table());
    step->Apply();
    EXPECT_EQ(Cards(*pos.table().tableau.piles[0]), "#KD 3S");
    EXPECT_EQ(Cards(*pos.table().tableau.piles[3]), "TC 9H 8S 7D");
    EXPECT_EQ(step->scoreHints, ScoreRule::TableauUncover);
}

TEST(SolitaireUserSolution, TapsOnCardsBelowTheTopMeanNothing)
{
    Position pos;
    pos.Waste("2H 7C").Stock("#9D #TD").Foundation(0, "AS 2S").Tableau(0, "3H");
    Table& t = pos.table();
    UserAutomaticSolution tap(GameMode::Draw3Cards);
    // Each of these lies directly under the top card of its pile: waste, stock and foundation. The
    // tap gives null here, not the error step that the waste's top card 7C gets below.
    for (const char* card : {"2H", "9D", "AS"}) {
        EXPECT_EQ(tap.Find(pos.C(card), t), nullptr) << card;
        EXPECT_FALSE(UserManualSolution().Find(pos.C(card), t).has_value()) << card;
    }
    EXPECT_EQ(tap.Find(pos.C("7C"), t)->solutionType, kNo);
}

TEST(SolitaireUserSolution, DrawThreeTakesWhatTheStockHolds)
{
    // Piles are written bottom to top. Cards are drawn from the stock's top one by one, so their
    // order is reversed on the waste: "#2S #3S #4S #5S" drawn by three leaves "#2S" and gives "5S
    // 4S 3S".
    struct Case {
        GameMode mode;
        const char* stock;
        const char* waste;
        const char* stockAfter;
        const char* wasteAfter;
    };
    const Case cases[] = {
        {GameMode::Draw3Cards, "#2S #3S", "9C", "", "9C 3S 2S"},
        {GameMode::Draw3Cards, "#2S #3S #4S #5S", "", "#2S", "5S 4S 3S"},
        {GameMode::Draw1Card, "#2S #3S", "", "#2S", "3S"},
    };
    for (const Case& c : cases) {
        Position pos;
        // An empty string holds no tokens, so it lays nothing.
        pos.Stock(c.stock).Waste(c.waste);
        Table& t = pos.table();
        // back() is the top of the stock, and it needs a stock that is not empty; each case has at
        // least two cards.
        auto step = UserAutomaticSolution(c.mode).Find(t.hand.pile->cards.back(), t);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->solutionType, UserSolutionType::Draw);
        EXPECT_EQ(step->scoreHints, 0);
        step->Apply();
        EXPECT_EQ(Cards(*t.hand.pile), c.stockAfter) << c.stock;
        EXPECT_EQ(Cards(*t.waste.pile), c.wasteAfter) << c.stock;
    }
}

TEST(SolitaireUserSolution, TapsOnPiles)
{
    Position pos;
    pos.Stock("#2S");
    Table& t = pos.table();
    // These calls pass a pile instead of a card, as for a tap on the pile's place. The stock pile
    // answers only when it is empty and the waste has cards to give back, which the recycle test
    // shows.
    UserAutomaticSolution tap(GameMode::Draw1Card);
    EXPECT_EQ(tap.Find(t.hand.pile.get(), t), nullptr) << "a stock with cards";
    EXPECT_EQ(tap.Find(t.waste.pile.get(), t), nullptr);
    EXPECT_EQ(tap.Find(t.tableau.piles[0].get(), t), nullptr);

    Position empty;
    EXPECT_EQ(tap.Find(empty.table().hand.pile.get(), empty.table()), nullptr) << "stock and waste empty";
}

TEST(SolitaireUserSolution, RecycleRestoresTheStockFaceDownInItsOrder)
{
    Position pos;
    pos.Stock("#2S #3S #4S #5S #6S #7S #8S");
    Table& t = pos.table();
    const std::string stock = Cards(*t.hand.pile);
    UserAutomaticSolution tap(GameMode::Draw3Cards);
    // Each tap must take at least one card for this loop to end. Seven cards go in draws of 3, 3
    // and 1, and the waste ends up as the stock in reverse.
    while (!t.hand.pile->cards.empty())
        tap.Find(t.hand.pile->cards.back(), t)->Apply();
    EXPECT_EQ(Cards(*t.waste.pile), "8S 7S 6S 5S 4S 3S 2S");
    auto recycle = tap.Find(t.hand.pile.get(), t);
    ASSERT_NE(recycle, nullptr);
    EXPECT_EQ(recycle->solutionType, UserSolutionType::WasteToHand);
    EXPECT_EQ(recycle->scoreHints, ScoreRule::WasteToHand);
    ASSERT_EQ(recycle->operations.size(), 1u);
    // Seven cards give 14 operations in the group. The cast is to a reference, so an operation of
    // another type throws std::bad_cast instead of giving null.
    EXPECT_EQ(dynamic_cast<OperationGroup&>(*recycle->operations[0]).operations().size(), 14u);
    recycle->Apply();
    // Compared with the text taken before the first draw, so both the order and the '#' of each
    // card must be back.
    EXPECT_EQ(Cards(*t.hand.pile), stock);
    EXPECT_TRUE(t.waste.pile->cards.empty());
    for (const Card* c : t.hand.pile->cards)
        EXPECT_EQ(c->pile, t.hand.pile.get());
}

TEST(SolitaireUserSolution, ManualTablesListEveryEmptyPileForKingsAndAces)
{
    Position pos;
    // Leaves foundations 0, 2 and 3 and columns 1, 3, 5 and 6 empty, with a black queen, a red
    // eight and a red jack as the only column tops.
    pos.Foundation(1, "AH").Tableau(0, "QS").Tableau(2, "8D").Tableau(4, "JH");
    Table& t = pos.table();
    // Both tables are indexed by card: the entry for a card lists the piles that would take it, so
    // one table answers for the whole deck.
    const auto homes = UserManualSolution::GetFoundationNextCardsConditions(t);
    const auto columns = UserManualSolution::GetTableauNextCardsConditions(t);
    for (const char* ace : {"AS", "AC", "AD"})
        EXPECT_EQ(Targets(homes[Position::Index(ace)]), "F3 F2 F0") << ace;
    EXPECT_EQ(Targets(homes[Position::Index("2H")]), "F1");
    for (const char* king : {"KS", "KH", "KC", "KD"})
        EXPECT_EQ(Targets(columns[Position::Index(king)]), "T1 T3 T5 T6") << king;
    // The black ten fits the red jack on T4, and the red jack of diamonds fits the black queen on
    // T0.
    EXPECT_EQ(Targets(columns[Position::Index("TS")]), "T4");
    EXPECT_EQ(Targets(columns[Position::Index("JD")]), "T0");

    // The tap tables keep one choice where the drag tables keep them all: an ace gets F0 alone,
    // and a king only the leftmost empty column.
    const auto autoHomes = UserAutomaticSolution::GetFoundationNextCardsConditions(t);
    const auto autoColumns = UserAutomaticSolution::GetTableauNextCardsConditions(t);
    EXPECT_EQ(Name(autoHomes[Position::Index("AD")]), "F0");
    EXPECT_EQ(Targets(autoColumns[Position::Index("KC")]), "T1");
    EXPECT_EQ(Targets(autoColumns[Position::Index("7S")]), "T2");
    // 7H has the right rank for 8D but the same colour, so its entry stays empty.
    EXPECT_EQ(Targets(autoColumns[Position::Index("7H")]), "");
}

TEST(SolitaireUserSolution, WhichCardsCanBeDragged)
{
    Position pos;
    pos.Tableau(0, "#KS QH JC").Foundation(0, "AS 2S").Waste("4D 5D").Stock("#8C #9C");
    // Position has no method for the shuffle pile, so the card's list entry, pile pointer and face
    // are set by hand. It is face up so that the refusal comes from its region and not from its
    // face.
    pos.table().shuffleArea.pile->AddCard(pos.C("TD"));
    pos.C("TD")->pile = pos.table().shuffleArea.pile.get();
    pos.C("TD")->faceUp = true;
    // In a column a face-up card can be dragged even with cards on it (QH), while on the waste and
    // a foundation only the top card can (5D, 2S). Stock cards cannot, and neither can 3H, which
    // was never laid and has no pile.
    const std::pair<const char*, bool> cases[] = {
        {"KS", false}, {"QH", true}, {"JC", true}, {"AS", false}, {"2S", true},
        {"4D", false}, {"5D", true}, {"8C", false}, {"9C", false}, {"TD", false}, {"3H", false},
    };
    for (const auto& [card, can] : cases)
        EXPECT_EQ(UserManualSolution::CanBeOperatedManually(pos.C(card)), can) << card;
    const auto drops = UserManualSolution().Find(pos.C("TD"), pos.table());
    ASSERT_TRUE(drops.has_value()) << "a card of another region gets the empty list";
    EXPECT_TRUE(drops->empty());
}

/*
 * Drives whole solitaire rounds through taps, drops, undo, boosters and autocompletion and checks
 * table, score, move count, status and clock. A round comes from a seeded or random deal or from a
 * hand-laid Position, and a snapshot helper shows whether a refused action changed anything.
 * Starting a round already searches the table for moves; the searches after later changes feed the
 * status and the hint lists. Tests that depend on time advance the shared player loop by hand,
 * which moves the clock of each running round.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "cardgame/DataFormatError.h"
#include "cardgame/DataMgr.h"
#include "cardgame/solitaire/ComSolutionDraw.h"
#include "cardgame/solitaire/Round.h"
#include "cardgame/solitaire/SolitaireTestUtil.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "foundation/core/Timer.h"

using namespace CardGame;
using namespace CardGame::Solitaire;
using namespace SolitaireTest;
using Status = Round::Status;

namespace {

std::unique_ptr<Round> Deal(int seed, GameMode mode = GameMode::Draw1Card)
{
    auto r = std::make_unique<Round>();
    r->InitByDatas(Round::DealFromSeed(seed), mode);
    return r;
}

Card* StockTop(Round& r)
{
    return r.table()->hand.pile->cards.back();
}

Pile* Stock(Round& r)
{
    return r.table()->hand.pile.get();
}

// Only draws are possible: three diamonds in the stock, nothing fits anywhere, the ace of diamonds hidden.
Position DrawsOnly()
{
    // Three suits are home up to their kings, so the cards in play are all diamonds: colours
    // cannot alternate on the tableau, and no pile is empty for a king. The diamonds cannot start
    // a foundation either, as 2D covers their ace.
    Position pos;
    pos.Foundation(0, UpTo('S', 'K')).Foundation(1, UpTo('H', 'K')).Foundation(2, UpTo('C', 'K'));
    pos.Tableau(0, "#AD 2D").Tableau(1, "3D").Tableau(2, "4D").Tableau(3, "8D").Tableau(4, "9D").Tableau(5, "TD");
    pos.Tableau(6, "JD QD KD").Stock("#5D #6D #7D");
    return pos;
}

// Everything home but the king of diamonds, which lies alone on tableau pile 0.
Position OneKingToGo()
{
    // One tap on KD wins. It scores 10 for the move and uncovers nothing, which leaves the time
    // bonus as the only other part of the score.
    Position pos;
    pos.Foundation(0, UpTo('S', 'K')).Foundation(1, UpTo('H', 'K')).Foundation(2, UpTo('C', 'K'));
    pos.Foundation(3, UpTo('D', 'Q')).Tableau(0, "KD");
    return pos;
}

// Four alternating runs, king at the bottom, ace on top; stock and waste empty.
Position FourRuns()
{
    // All 52 cards lie face up and none has to be drawn, so a round started here is
    // Autocompletable at once in both modes.
    Position pos;
    pos.Tableau(0, "KS QH JS TH 9S 8H 7S 6H 5S 4H 3S 2H AS");
    pos.Tableau(1, "KH QS JH TS 9H 8S 7H 6S 5H 4S 3H 2S AH");
    pos.Tableau(2, "KC QD JC TD 9C 8D 7C 6D 5C 4D 3C 2D AC");
    pos.Tableau(3, "KD QC JD TC 9D 8C 7D 6C 5D 4C 3D 2C AD");
    return pos;
}

// The foundation's 5H and the waste's 4S bridge tableau pile 0's 3D onto pile 1's 6C.
Position Backflow()
{
    Position pos;
    pos.Foundation(1, UpTo('H', '5')).Waste("4S").Tableau(0, "#KC 3D").Tableau(1, "6C").RestToStock();
    return pos;
}

// Holds what a refused action must leave alone. The clock is not part of it, so a comparison stays
// valid while time runs.
struct Snapshot {
    std::string text;
    int score;
    int moves;
    Status status;
};

Snapshot Take(Round& r)
{
    return {r.table()->Serialize(), r.score(), r.moves(), r.status()};
}

void ExpectUnchanged(Round& r, const Snapshot& before, const char* what)
{
    EXPECT_EQ(r.table()->Serialize(), before.text) << what;
    EXPECT_EQ(r.score(), before.score) << what;
    EXPECT_EQ(r.moves(), before.moves) << what;
    EXPECT_EQ(r.status(), before.status) << what;
}

// Taps, pile taps, drag checks, undo and boosters are all refused and change nothing.
void ExpectRefusesThePlayer(Round& r)
{
    const Snapshot before = Take(r);
    // The four-run layout and a won table have an empty stock, and back() on an empty list is
    // undefined, so card 0 is tapped there instead.
    Card* card = r.table()->hand.pile->cards.empty() ? r.table()->GetCard(0) : StockTop(r);
    EXPECT_EQ(r.CardClicked(card), nullptr);
    for (auto& p : r.table()->tableau.piles) {
        if (!p->cards.empty()) {
            EXPECT_EQ(r.CardClicked(p->cards.back()), nullptr);
        }
    }
    EXPECT_FALSE(r.PileClicked(Stock(r)));
    EXPECT_FALSE(r.GetCardCanBeOperatedManually(r.table()->GetCard(0)));
    // This refusal tells something only if the round has a step to undo, so the callers make a
    // move before they bring about the status.
    EXPECT_FALSE(r.Undo());
    EXPECT_FALSE(r.Magic());
    EXPECT_FALSE(r.Shuffle());
    ExpectUnchanged(r, before, "after the refused actions");
}

int Foundations(Round& r)
{
    int n = 0;
    for (auto& p : r.table()->foundation.piles)
        n += static_cast<int>(p->cards.size());
    return n;
}

} // namespace

TEST(SolitaireRound, ADealStartsPlayingWithNothingCounted)
{
    for (auto mode : {GameMode::Draw1Card, GameMode::Draw3Cards}) {
        auto r = Deal(7, mode);
        EXPECT_EQ(r->status(), Status::Playing);
        EXPECT_EQ(r->gameMode(), mode);
        EXPECT_EQ(r->score(), 0);
        EXPECT_EQ(r->moves(), 0);
        EXPECT_EQ(r->timePassed(), 0);
        EXPECT_FALSE(r->isDirty());
        EXPECT_EQ(r->lastStep(), nullptr);
        EXPECT_EQ(r->defaultDatas(), Round::DealFromSeed(7));
        EXPECT_EQ(r->scoreRule(), mode == GameMode::Draw1Card ? &ScoreRule::Standard1Card() : &ScoreRule::Standard3Cards());
        ASSERT_NE(r->nextHintSteps(), nullptr);
        EXPECT_FALSE(r->nextAutoComSteps().empty()) << "the first refresh searched";
        EXPECT_NE(r->countTimerID(), -1);
    }
    Round random;
    random.InitByRandom(GameMode::Draw3Cards);
    // The order is random, so the deal is sorted and compared with 0 to 51, which proves that each
    // card occurs exactly once.
    std::vector<uint8_t> sorted = random.defaultDatas();
    std::sort(sorted.begin(), sorted.end());
    std::vector<uint8_t> all(52);
    std::iota(all.begin(), all.end(), uint8_t{0});
    EXPECT_EQ(sorted, all);
    EXPECT_EQ(random.status(), Status::Playing);
}

TEST(SolitaireRound, SeededDealsAreTheSpiderOrderOverFiftyTwoCards)
{
    // The same seed always gives the same deal, different seeds different ones, and each is a permutation.
    std::vector<uint8_t> all(52);
    std::iota(all.begin(), all.end(), uint8_t{0});
    // Zero and negative seeds are valid too. The sort destroys the order, so it comes after the
    // comparisons that depend on it.
    for (int seed : {0, 1, 2, 12345, -7}) {
        auto deal = Round::DealFromSeed(seed);
        EXPECT_EQ(deal, Round::DealFromSeed(seed));
        EXPECT_EQ(deal, DataMgr::DealFromSeed(seed, 52));
        std::sort(deal.begin(), deal.end());
        EXPECT_EQ(deal, all) << seed;
    }
    EXPECT_NE(Round::DealFromSeed(1), Round::DealFromSeed(2));
    // The Spider's deals keep their order.
    EXPECT_EQ(DataMgr::DealFromSeed(5), DataMgr::DealFromSeed(5, 104));
}

TEST(SolitaireRound, ABadDealIsRefusedAndChangesNothing)
{
    auto r = Deal(3);
    ASSERT_NE(r->CardClicked(StockTop(*r)), nullptr);
    const Snapshot before = Take(*r);
    // This list has the right length but holds card 0 fifty-two times; the other one is an entry
    // short. Both ask for Draw3Cards on a Draw1Card round, so a mode set before the deal was
    // checked would show.
    std::vector<uint8_t> twice(52, 0);
    EXPECT_THROW(r->InitByDatas(twice, GameMode::Draw3Cards), DataFormatError);
    EXPECT_THROW(r->InitByDatas(std::vector<uint8_t>(51, 1), GameMode::Draw3Cards), DataFormatError);
    ExpectUnchanged(*r, before, "after a refused deal");
    EXPECT_EQ(r->gameMode(), GameMode::Draw1Card);
    EXPECT_EQ(r->userSteps().size(), 1u);
}

TEST(SolitaireRound, ScoresAndStatuses)
{
    // Each row lays a position, starts a round in the given mode, acts on it and states the final
    // score, move count and status. An ASSERT inside act leaves only that lambda, so the checks in
    // the loop below still run for the row.
    struct Case {
        const char* name;
        std::function<Position()> position;
        GameMode mode;
        std::function<void(Round&)> act;
        int score;
        int moves;
        Status status;
    };
    const Case cases[] = {
        {"an undone waste-to-foundation step gives its 10 back and counts two moves",
         [] { return std::move(Position().Waste("AH").RestToStock()); }, GameMode::Draw3Cards,
         [](Round& r) {
             // The move to the foundation gives 10 and Undo takes it back, but the move count
             // grows for both. Cards left in the stock keep a Draw3Cards round from becoming
             // Autocompletable.
             ASSERT_NE(r.CardClicked(C(r, "AH")), nullptr);
             EXPECT_EQ(r.score(), 10);
             ASSERT_TRUE(r.Undo());
         },
         0, 2, Status::Playing},
        {"a foundation-to-tableau move goes below 0",
         [] { return std::move(Position().Foundation(0, "AS").Tableau(0, "2H").RestToStock()); }, GameMode::Draw1Card,
         [](Round& r) {
             auto step = r.CardClicked(C(r, "AS"));
             ASSERT_NE(step, nullptr);
             EXPECT_EQ(step->solutionType, UserSolutionType::FoundationToTableau);
             EXPECT_EQ(Cards(*r.table()->tableau.piles[0]), "2H AS");
         },
         -10, 1, Status::Autocompletable},
        {"a tableau card to a foundation that uncovers scores 15",
         [] { return std::move(Position().Tableau(0, "#5D AS").RestToStock()); }, GameMode::Draw1Card,
         [](Round& r) {
             // The move gives 10 and turning up 5D gives 5 more. After that no tableau card is
             // hidden, which in Draw1Card is enough for Autocompletable even with cards in the
             // stock.
             ASSERT_NE(r.CardClicked(C(r, "AS")), nullptr);
             EXPECT_EQ(Cards(*r.table()->tableau.piles[0]), "5D");
         },
         15, 1, Status::Autocompletable},
        {"a win after 30.9 s adds 23333",
         [] { return OneKingToGo(); }, GameMode::Draw1Card,
         [](Round& r) {
             // 309 frames of 0.1 s make 30.9 s, but the bonus goes by whole seconds. The expected
             // figures fit 700000 / seconds rounded down, which gives 23333 for 30 and would give
             // 22653 for 30.9.
             engine::PlayerLoop::Run(309, 0.1);
             ASSERT_NE(r.CardClicked(C(r, "KD")), nullptr);
         },
         10 + 23333, 1, Status::Win},
        {"a win after 10 s adds 28000",
         [] { return OneKingToGo(); }, GameMode::Draw3Cards,
         [](Round& r) {
             engine::PlayerLoop::Run(100, 0.1);
             ASSERT_NE(r.CardClicked(C(r, "KD")), nullptr);
         },
         10 + 28000, 1, Status::Win},
        {"draws only: the fourth refresh finding only a draw fails, a recycle between counting nothing",
         [] { return DrawsOnly(); }, GameMode::Draw1Card,
         [](Round& r) {
             // The refresh at the start already counts once. The first two draws raise the count
             // to 2 and 3, the third empties the stock and leaves it at 3, and the refresh after
             // the recycle finds only a draw again, which makes 4 and fails the round.
             EXPECT_EQ(r.noSolutionSteps(), 1);
             for (int draw = 2; draw <= 3; ++draw) {
                 ASSERT_NE(r.CardClicked(StockTop(r)), nullptr);
                 EXPECT_EQ(r.noSolutionSteps(), draw);
                 EXPECT_EQ(r.status(), Status::Playing);
             }
             ASSERT_NE(r.CardClicked(StockTop(r)), nullptr);
             EXPECT_EQ(r.noSolutionSteps(), 3) << "only the recycle is left";
             EXPECT_EQ(r.status(), Status::Playing);
             ASSERT_TRUE(r.PileClicked(Stock(r)));
             EXPECT_EQ(r.noSolutionSteps(), 4);
         },
         0, 4, Status::Failed},
        {"Draw3Cards with cards in the stock and no hidden card stays Playing",
         [] { return std::move(Position().Tableau(0, "KS").RestToStock()); }, GameMode::Draw3Cards, [](Round&) {}, 0, 0,
         Status::Playing},
        {"Draw1Card with cards in the stock and no hidden card is Autocompletable",
         [] { return std::move(Position().Tableau(0, "KS").RestToStock()); }, GameMode::Draw1Card, [](Round&) {}, 0, 0,
         Status::Autocompletable},
        {"a tap on a face-down card means nothing and counts nothing",
         [] { return std::move(Position().Tableau(0, "#5D AS").RestToStock()); }, GameMode::Draw1Card,
         [](Round& r) {
             EXPECT_EQ(r.CardClicked(C(r, "5D")), nullptr);
             EXPECT_FALSE(r.isDirty());
         },
         0, 0, Status::Playing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Position pos = c.position();
        auto r = StartRound(pos, c.mode);
        c.act(*r);
        EXPECT_EQ(r->score(), c.score);
        EXPECT_EQ(r->moves(), c.moves);
        EXPECT_EQ(r->status(), c.status);
    }
}

TEST(SolitaireRound, HintListsLeaveTheDrawOutUnlessItIsAlone)
{
    Position withMove;
    // AH on the waste gives one real move besides the draw. The full list keeps the draw at its
    // end, while the hint list drops it as long as something else is left to show.
    withMove.Waste("AH").RestToStock();
    auto r = StartRound(withMove);
    ASSERT_NE(r->nextHintSteps(), nullptr);
    ASSERT_EQ(r->nextHintSteps()->size(), 1u);
    EXPECT_EQ(r->nextHintSteps()->front()->solutionType, ComSolutionType::WasteToFoundation);
    ASSERT_EQ(r->nextAutoComSteps().size(), 2u);
    EXPECT_EQ(r->nextAutoComSteps().back()->solutionType, ComSolutionType::Draw);

    Position drawsOnly = DrawsOnly();
    auto d = StartRound(drawsOnly);
    ASSERT_NE(d->nextHintSteps(), nullptr);
    ASSERT_EQ(d->nextHintSteps()->size(), 1u);
    EXPECT_EQ(d->nextHintSteps()->front()->solutionType, ComSolutionType::Draw);
}

TEST(SolitaireRound, HintStepsAreGivenOnlyWhilePlayingOrAutocompletable)
{
    Position runs = FourRuns();
    auto r = StartRound(runs);
    ASSERT_EQ(r->status(), Status::Autocompletable);
    EXPECT_NE(r->nextHintSteps(), nullptr);
    ASSERT_TRUE(r->AutoComplete());
    EXPECT_EQ(r->status(), Status::Autocompleting);
    // A null pointer, not an empty list, tells callers that no hints are given in this status.
    EXPECT_EQ(r->nextHintSteps(), nullptr);

    Position drawsOnly = DrawsOnly();
    auto failed = StartRound(drawsOnly);
    EXPECT_NE(failed->nextHintSteps(), nullptr);
    for (int k = 0; k < 3; ++k)
        failed->CardClicked(StockTop(*failed));
    failed->PileClicked(Stock(*failed));
    ASSERT_EQ(failed->status(), Status::Failed);
    EXPECT_EQ(failed->nextHintSteps(), nullptr);

    auto won = Deal(2);
    won->TestWinDirectly();
    EXPECT_EQ(won->nextHintSteps(), nullptr);

    auto stopped = Deal(2);
    stopped->Stop();
    EXPECT_EQ(stopped->status(), Status::Standby);
    EXPECT_EQ(stopped->nextHintSteps(), nullptr);
}

TEST(SolitaireRound, UndoRestoresTableAndScoreAfterEveryKindOfStep)
{
    // The start function builds the round; act makes one step and returns whether it succeeded, in
    // most rows also checking that the table or step type is the one the row is about.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Round>()> start;
        std::function<bool(Round&)> act;
    };
    const Case cases[] = {
        {"a three-card draw", [] { return Deal(4, GameMode::Draw3Cards); },
         [](Round& r) {
             auto step = r.CardClicked(StockTop(r));
             return step && step->solutionType == UserSolutionType::Draw && r.table()->waste.pile->cards.size() == 3;
         }},
        {"a recycle",
         [] {
             // Draws until the stock is empty, so that the tap on its pile recycles the waste.
             // This round enters the check with steps already recorded, which is why the step
             // count is compared with its earlier value and not with 0.
             auto r = Deal(4, GameMode::Draw3Cards);
             while (!r->table()->hand.pile->cards.empty())
                 r->CardClicked(StockTop(*r));
             return r;
         },
         [](Round& r) { return r.PileClicked(Stock(r)) && r.table()->waste.pile->cards.empty(); }},
        {"a magic from the stock",
         [] {
             Position pos;
             pos.Tableau(0, "#5D 9C").RestToStock();
             return StartRound(pos);
         },
         [](Round& r) {
             const bool fromStock = C(r, "AS")->pile == Stock(r);
             return fromStock && r.Magic() && Cards(*r.table()->foundation.piles[0]) == "AS";
         }},
        {"a shuffle", [] { return Deal(4); }, [](Round& r) { return r.Shuffle(); }},
        {"a foundation backflow",
         [] {
             Position pos = Backflow();
             return StartRound(pos);
         },
         [](Round& r) {
             for (const auto& step : r.nextAutoComSteps()) {
                 if (step->solutionType == ComSolutionType::FoundationBackflow)
                     return r.ApplyStep(step) && Cards(*r.table()->tableau.piles[1]) == "6C 5H 4S 3D";
             }
             return false;
         }},
        {"an uncovering move",
         [] {
             Position pos;
             // 7H fits on 8S, and taking it away turns up 9C, which is worth 5; the tableau move
             // itself scores nothing.
             pos.Tableau(0, "#5D AS").Tableau(1, "#9C 7H").Tableau(2, "8S").RestToStock();
             return StartRound(pos);
         },
         [](Round& r) { return r.CardClicked(C(r, "7H")) != nullptr && r.score() == 5; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = c.start();
        const Snapshot before = Take(*r);
        const std::size_t steps = r->userSteps().size();
        ASSERT_TRUE(c.act(*r));
        EXPECT_NE(r->table()->Serialize(), before.text);
        EXPECT_EQ(r->userSteps().size(), steps + 1);
        ASSERT_TRUE(r->Undo());
        EXPECT_EQ(r->table()->Serialize(), before.text);
        EXPECT_EQ(r->score(), before.score);
        // Undo removes the step from the list but counts as a move itself, so the count ends two
        // higher while the list is back at its old length.
        EXPECT_EQ(r->moves(), before.moves + 2);
        EXPECT_EQ(r->userSteps().size(), steps);
    }
    auto fresh = Deal(5);
    EXPECT_FALSE(fresh->Undo()) << "nothing to undo";
    EXPECT_EQ(fresh->moves(), 0);
}

TEST(SolitaireRound, RefusingStatusesRefuseThePlayer)
{
    // Standby, after a move so that there would be something to undo.
    auto stopped = Deal(6);
    ASSERT_NE(stopped->CardClicked(StockTop(*stopped)), nullptr);
    stopped->Stop();
    ExpectRefusesThePlayer(*stopped);

    Position runs = FourRuns();
    auto autocompleting = StartRound(runs);
    ASSERT_TRUE(autocompleting->DoAutoCompleteStep());  // something to undo
    ASSERT_TRUE(autocompleting->AutoComplete());
    ExpectRefusesThePlayer(*autocompleting);
    EXPECT_FALSE(autocompleting->AutoComplete());

    auto won = Deal(6);
    ASSERT_NE(won->CardClicked(StockTop(*won)), nullptr);
    won->TestWinDirectly();
    ExpectRefusesThePlayer(*won);
}

TEST(SolitaireRound, FailedRefusesNothingAndEveryChangeIsJudgedAgain)
{
    Position drawsOnly = DrawsOnly();
    auto r = StartRound(drawsOnly);
    for (int k = 0; k < 3; ++k)
        r->CardClicked(StockTop(*r));
    ASSERT_TRUE(r->PileClicked(Stock(*r)));
    ASSERT_EQ(r->status(), Status::Failed);

    // Failed is a verdict on the table as it stands, not a lock: drag checks, draws, undo and
    // boosters still work. The draw does not bring the count down, so the status stays Failed,
    // while the undo starts the count afresh and the next refresh makes it 1.
    EXPECT_TRUE(r->GetCardCanBeOperatedManually(C(*r, "2D")));
    auto draw = r->CardClicked(StockTop(*r));
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->solutionType, UserSolutionType::Draw);
    EXPECT_EQ(r->status(), Status::Failed);
    ASSERT_TRUE(r->Undo());
    EXPECT_EQ(r->status(), Status::Playing) << "the undo reset the count; one draw seen again";
    EXPECT_EQ(r->noSolutionSteps(), 1);
    EXPECT_TRUE(r->Shuffle());
    // The magic takes the ace of diamonds home from wherever the shuffle put it.
    EXPECT_TRUE(r->Magic());
    EXPECT_EQ(Cards(*r->table()->foundation.piles[3]), "AD");
}

TEST(SolitaireRound, ARoundNotStartedOrAnotherRoundsCardIsRefused)
{
    auto other = Deal(8);
    Card* card = StockTop(*other);
    auto drops = other->GetCardManualSolutions(other->table()->tableau.piles[6]->cards.back());
    auto hint = other->nextAutoComSteps().front();

    Round bare;
    EXPECT_EQ(bare.status(), Status::Standby);
    EXPECT_EQ(bare.table(), nullptr);
    EXPECT_EQ(bare.CardClicked(card), nullptr);
    EXPECT_EQ(bare.CardClicked(nullptr), nullptr);
    EXPECT_FALSE(bare.PileClicked(other->table()->hand.pile.get()));
    EXPECT_FALSE(bare.GetCardCanBeOperatedManually(card));
    EXPECT_TRUE(bare.GetCardManualSolutions(card).empty());
    EXPECT_FALSE(bare.ApplyStep(hint));
    EXPECT_FALSE(bare.Undo());
    EXPECT_FALSE(bare.Magic());
    EXPECT_FALSE(bare.Shuffle());
    EXPECT_FALSE(bare.AutoComplete());
    EXPECT_FALSE(bare.DoAutoCompleteStep());
    EXPECT_FALSE(bare.ShowWinAnimation());
    EXPECT_FALSE(bare.EndWinAnimation());
    bare.RefreshStatus();
    bare.TestWinDirectly();
    bare.Stop();
    EXPECT_EQ(bare.nextHintSteps(), nullptr);
    EXPECT_EQ(bare.lastStep(), nullptr);

    // A round on the same deal: the same cards by value, but not its own.
    auto mine = Deal(8);
    const Snapshot mineBefore = Take(*mine);
    const Snapshot otherBefore = Take(*other);
    // The same seed puts equal cards at equal places in both rounds, so a check by suit, rank or
    // position would accept this card. It is refused because the object belongs to the other
    // round's table.
    EXPECT_EQ(mine->CardClicked(card), nullptr);
    EXPECT_FALSE(mine->GetCardCanBeOperatedManually(other->table()->tableau.piles[0]->cards.back()));
    EXPECT_TRUE(mine->GetCardManualSolutions(other->table()->tableau.piles[6]->cards.back()).empty());
    EXPECT_FALSE(mine->ApplyStep(hint));
    for (const auto& drop : drops)
        EXPECT_FALSE(mine->ApplyStep(drop));
    // The other round's stock, emptied so that a tap on it would recycle.
    while (!other->table()->hand.pile->cards.empty())
        other->CardClicked(StockTop(*other));
    // With its own stock empty as well, this round cannot refuse the tap merely because it still
    // had cards to draw.
    while (!mine->table()->hand.pile->cards.empty())
        mine->CardClicked(StockTop(*mine));
    const Snapshot mineDrawn = Take(*mine);
    const Snapshot otherDrawn = Take(*other);
    EXPECT_FALSE(mine->PileClicked(other->table()->hand.pile.get()));
    ExpectUnchanged(*mine, mineDrawn, "mine");
    ExpectUnchanged(*other, otherDrawn, "the other");
    EXPECT_NE(mineBefore.text, mineDrawn.text);
    EXPECT_NE(otherBefore.text, otherDrawn.text);
}

TEST(SolitaireRound, AppliesADropInAnyStatusButNeverANoSolutionOrWinShowStep)
{
    Position pos;
    pos.Waste("6H").Tableau(2, "7S").Tableau(5, "7C").RestToStock();
    auto r = StartRound(pos);
    auto drops = r->GetCardManualSolutions(C(*r, "6H"));
    EXPECT_EQ(Targets(drops), "T2 T5");
    EXPECT_FALSE(r->ApplyStep(nullptr));
    // A non-null result does not mean that something moved. With no place for 7S the tap returns a
    // NoSolution step, which ApplyStep then refuses as well, so callers have to look at
    // solutionType.
    auto shake = r->CardClicked(C(*r, "7S"));
    ASSERT_NE(shake, nullptr);
    ASSERT_EQ(shake->solutionType, UserSolutionType::NoSolution);
    EXPECT_EQ(r->moves(), 0) << "a NoSolution tap is returned, not applied";
    EXPECT_FALSE(r->ApplyStep(shake));
    EXPECT_FALSE(r->ApplyStep(WinAnimationSolution().EndAnimation(*r->table())));
    EXPECT_EQ(r->moves(), 0);

    r->Stop();
    // Standby refuses taps but not ApplyStep. The drop scores 5 for waste to tableau and becomes
    // lastStep, the same object that was passed in, while the round stays in Standby.
    ASSERT_TRUE(r->ApplyStep(drops[1]));
    EXPECT_EQ(Cards(*r->table()->tableau.piles[5]), "7C 6H");
    EXPECT_EQ(r->score(), 5);
    EXPECT_EQ(r->lastStep(), drops[1].get());
    EXPECT_EQ(r->status(), Status::Standby);
}

TEST(SolitaireRound, TestWinDirectlyLaysEverySuitHomeWithMadeUpFigures)
{
    auto r = Deal(9);
    engine::PlayerLoop::Run(4, 0.25);
    r->TestWinDirectly();
    EXPECT_EQ(r->status(), Status::Win);
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(Cards(*r->table()->foundation.piles[s]), UpTo("SHCD"[s], 'K'));
    for (auto& p : r->table()->tableau.piles)
        EXPECT_TRUE(p->cards.empty());
    EXPECT_TRUE(r->table()->hand.pile->cards.empty());
    EXPECT_TRUE(r->table()->waste.pile->cards.empty());
    for (Card& c : r->table()->cards)
        EXPECT_EQ(c.pile, r->table()->foundation.piles[ToInt(c.suit)].get());
    EXPECT_GE(r->timePassed(), 120);
    EXPECT_LE(r->timePassed(), 219);
    EXPECT_GE(r->moves(), 200);
    EXPECT_LE(r->moves(), 299);
    // A real bonus would stand out: for 120 to 219 s it runs from 5833 down to 3196, so even the
    // smallest one would lift the score above 7000.
    EXPECT_GE(r->score(), 4000) << "no time bonus";
    EXPECT_LE(r->score(), 4099);
    EXPECT_EQ(r->countTimerID(), -1);
}

TEST(SolitaireRound, TheWinShowLaysAndGathersAllCards)
{
    auto r = Deal(9);
    EXPECT_FALSE(r->ShowWinAnimation());
    EXPECT_FALSE(r->EndWinAnimation());
    r->TestWinDirectly();
    const int moves = r->moves();
    const int score = r->score();
    ASSERT_TRUE(r->ShowWinAnimation());
    const Pile& show = *r->table()->animationArea.pile;
    ASSERT_EQ(show.cards.size(), 52u);
    EXPECT_EQ(show.cards.front(), r->table()->GetCard(0));
    // Card numbers run suit by suit, thirteen to a suit, so number 13 is AH. The show goes by rank
    // instead, which puts AH second, right after AS.
    EXPECT_EQ(*std::next(show.cards.begin()), r->table()->GetCard(13)) << "round by round: AS AH AC AD 2S ..";
    EXPECT_EQ(show.cards.back(), r->table()->GetCard(51));
    EXPECT_FALSE(r->ShowWinAnimation()) << "the foundations are empty now";
    ASSERT_TRUE(r->EndWinAnimation());
    EXPECT_EQ(r->table()->hand.pile->cards.size(), 52u);
    EXPECT_EQ(r->table()->hand.pile->cards.front(), r->table()->GetCard(0));
    EXPECT_EQ(r->moves(), moves);
    EXPECT_EQ(r->score(), score);
    EXPECT_TRUE(r->userSteps().empty());
}

TEST(SolitaireRound, TheWinShowIsRefusedOnceAStepTookAKingOffInWin)
{
    auto r = Deal(10);
    r->TestWinDirectly();
    // With the tableau empty, a king has places to go. ApplyStep works in Win too, and afterwards
    // one foundation holds twelve cards while the status still says Win, so the show has to look
    // at the piles and not just at the status. The refusal must come before the first card moves.
    auto drops = r->GetCardManualSolutions(C(*r, "KS"));
    ASSERT_FALSE(drops.empty());
    ASSERT_TRUE(r->ApplyStep(drops.front()));
    EXPECT_EQ(r->status(), Status::Win);
    const std::string before = r->table()->Serialize();
    EXPECT_FALSE(r->ShowWinAnimation());
    EXPECT_EQ(r->table()->Serialize(), before);
    EXPECT_TRUE(r->table()->animationArea.pile->cards.empty());
}

TEST(SolitaireRound, AutoCompleteFromFourRunsWinsWithTheBonusOnce)
{
    for (auto mode : {GameMode::Draw1Card, GameMode::Draw3Cards}) {
        Position runs = FourRuns();
        auto r = StartRound(runs, mode);
        ASSERT_EQ(r->status(), Status::Autocompletable);
        ASSERT_TRUE(r->AutoComplete());
        int steps = 1;
        while (r->status() == Status::Autocompleting) {
            ASSERT_TRUE(r->DoAutoCompleteStep());
            // The cap turns an endless autocompletion into a failure; 52 cards at one per step
            // stay below it.
            ASSERT_LT(++steps, 60);
        }
        EXPECT_EQ(r->status(), Status::Win);
        EXPECT_EQ(Foundations(*r), 52);
        // Each of the 52 cards scores 10 and no hidden card is turned up, giving 520. No time
        // passes, so the bonus is the full 28000, and it must be added only once.
        EXPECT_EQ(r->score(), 52 * 10 + 28000);
        EXPECT_EQ(r->countTimerID(), -1);
        // The last search was made before the winning step: nothing of it may be played again.
        const std::string won = r->table()->Serialize();
        EXPECT_FALSE(r->DoAutoCompleteStep());
        EXPECT_EQ(r->table()->Serialize(), won);
        EXPECT_EQ(r->score(), 52 * 10 + 28000);
    }
}

TEST(SolitaireScoreRule, TimeBonusAndSums)
{
    const ScoreRule& rule = ScoreRule::Standard1Card();
    // Times under 25 s earn the same bonus as 25 s, so 0 is a valid input. From there the figures
    // fit 700000 / seconds rounded down: 3600 s gives 194.
    const std::pair<int, int> bonuses[] = {{0, 28000}, {10, 28000}, {25, 28000}, {30, 23333}, {100, 7000}, {3600, 194}};
    for (auto [seconds, bonus] : bonuses) {
        EXPECT_EQ(rule.GetTimeBonus(seconds), bonus) << seconds;
        EXPECT_EQ(ScoreRule::Standard3Cards().GetTimeBonus(seconds), bonus) << seconds;
    }
    // The operations are bits of one mask and their scores add up, here 10 for the foundation and
    // 5 for the uncovering. In the next sum -10, 5 and 5 cancel out.
    EXPECT_EQ(rule.GetMultipleOperationsScore(ScoreRule::TableauToFoundation | ScoreRule::TableauUncover), 15);
    EXPECT_EQ(rule.GetMultipleOperationsScore(ScoreRule::FoundationToTableau | ScoreRule::WasteToTableau |
                                              ScoreRule::TableauUncover),
              0);
    EXPECT_EQ(rule.GetMultipleOperationsScore(0xFF), 10 + 5 + 0 + 10 + 5 - 10);
    EXPECT_EQ(rule.startedScore(), 0);
    EXPECT_EQ(rule.undoScore(), 0);
}

TEST(SolitaireClock, RunsWhileInPlayAndStandsStillOtherwise)
{
    // Looks a timer entry up by id and gives null once it is gone. The ids have to be saved
    // beforehand, as countTimerID turns to -1 when the clock stops and to a new id when it
    // restarts.
    auto timeItem = [](int id) { return Tessel::Timer::TimeItem::GetTimeItemByID(id); };
    auto r = Deal(11);
    engine::PlayerLoop::Run(8, 0.25);
    EXPECT_FLOAT_EQ(r->timePassed(), 2);

    engine::Time::set_timeScale(0);
    engine::PlayerLoop::Run(8, 0.25);
    // The time scale is shared by the whole program, so it is set back before other clocks are
    // tested.
    engine::Time::set_timeScale(1);
    EXPECT_FLOAT_EQ(r->timePassed(), 2) << "time scale 0";

    // Autocompletable, then Autocompleting.
    Position runs = FourRuns();
    auto a = StartRound(runs);
    ASSERT_EQ(a->status(), Status::Autocompletable);
    engine::PlayerLoop::Run(4, 0.25);
    EXPECT_FLOAT_EQ(a->timePassed(), 1);
    ASSERT_TRUE(a->AutoComplete());
    engine::PlayerLoop::Run(4, 0.25);
    EXPECT_FLOAT_EQ(a->timePassed(), 2);

    // Failed.
    Position drawsOnly = DrawsOnly();
    auto f = StartRound(drawsOnly);
    for (int k = 0; k < 3; ++k)
        f->CardClicked(StockTop(*f));
    f->PileClicked(Stock(*f));
    ASSERT_EQ(f->status(), Status::Failed);
    engine::PlayerLoop::Run(4, 0.25);
    EXPECT_FLOAT_EQ(f->timePassed(), 1);

    // The win test stops the clock and drops its entry.
    Position king = OneKingToGo();
    auto w = StartRound(king);
    const int wonId = w->countTimerID();
    ASSERT_NE(timeItem(wonId), nullptr);
    engine::PlayerLoop::Run(4, 0.25);
    ASSERT_NE(w->CardClicked(C(*w, "KD")), nullptr);
    ASSERT_EQ(w->status(), Status::Win);
    EXPECT_EQ(w->countTimerID(), -1);
    // The lookup below follows another run of the loop, so the test does not require the entry to
    // be gone the moment the round is won.
    engine::PlayerLoop::Run(4, 0.25);
    EXPECT_FLOAT_EQ(w->timePassed(), 1);
    EXPECT_EQ(timeItem(wonId), nullptr);

    // Stop.
    const int stoppedId = r->countTimerID();
    r->Stop();
    // This round kept running through the parts above, so its time is read here instead of being
    // written as a number.
    const float stoppedAt = r->timePassed();
    EXPECT_EQ(r->countTimerID(), -1);
    engine::PlayerLoop::Run(4, 0.25);
    EXPECT_FLOAT_EQ(r->timePassed(), stoppedAt) << "Standby";
    EXPECT_EQ(timeItem(stoppedId), nullptr);

    // A new start: one entry, from zero.
    const int firstId = f->countTimerID();
    // The clock was still running in Failed, so this start has to end the old entry as well as
    // make a new one. If the old one went on adding to the same clock, one second would show up as
    // two.
    f->InitByDatas(Round::DealFromSeed(3), GameMode::Draw3Cards);
    EXPECT_NE(f->countTimerID(), firstId);
    engine::PlayerLoop::Run(4, 0.25);
    EXPECT_FLOAT_EQ(f->timePassed(), 1);
    EXPECT_EQ(timeItem(firstId), nullptr);

    // Destruction.
    const int destroyedId = a->countTimerID();
    // This round is still Autocompleting, so its timer is live when it is destroyed and its entry
    // has to go with it.
    a.reset();
    // Under the address sanitizer a call into the destroyed round would fail here.
    engine::PlayerLoop::Run(4, 0.25);
    EXPECT_EQ(timeItem(destroyedId), nullptr);
}

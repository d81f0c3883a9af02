/*
 * Plays one Spider game: deals the table, turns taps, drops and stock deals into steps, and keeps
 * status, moves, score and time in line with them. A player's step is applied by DoOneStep and
 * pushed on m_userSteps; CheckCollect then extends that newest step with a completed run instead
 * of pushing another. Undo pops the newest step and subtracts all it had earned by then. While the
 * animation pile holds cards, player actions are refused, so the wand's step stays the newest
 * until it lands.
 */
#include "cardgame/spider/Round.h"

#include <numeric>
#include <set>
#include <utility>

#include "cardgame/RoundClock.h"
#include "cardgame/spider/OperationEndWinAnimation.h"
#include "cardgame/spider/OperationGroup.h"
#include "cardgame/spider/OperationPileTrans.h"
#include "cardgame/spider/OperationShowWinAnimation.h"
#include "cardgame/spider/RoundParts.h"
#include "engine/core/Random.h"
#include "foundation/core/Wrapping.h"

namespace CardGame::Spider {

using RoundParts::AsUserStep;
using RoundParts::FirstGroup;
using RoundParts::RuleFor;

namespace {

SpiderRegion::Type RegionOf(const Pile& pile)
{
    const auto* region = dynamic_cast<const SpiderRegion*>(pile.parent());
    return region ? region->type() : SpiderRegion::Type::Hint;
}

// Every transfer of the step (inside groups too), in order.
template <class F>
void ForEachTransfer(const std::vector<std::shared_ptr<Operation>>& ops, F&& f)
{
    for (const auto& op : ops) {
        if (auto* group = dynamic_cast<const OperationGroup*>(op.get()))
            ForEachTransfer(group->operations(), f);
        else if (auto* trans = dynamic_cast<const OperationPileTrans*>(op.get()))
            f(*trans);
    }
}

} // namespace

Round::Round() = default;

Round::~Round()
{
    CancelClock();
}

// ---- starting ----

void Round::InitByDatas(std::vector<uint8_t> deal, GameMode mode)
{
    auto table = std::make_unique<Table>(deal, mode);  // checks the deal before anything changes
    CancelClock();
    m_gameMode = mode;
    m_timePassed = 0;
    m_moves = 0;
    // Must be set before the RefreshStatus below, which returns at once on a leftover Failed or
    // Win.
    m_status = Status::Playing;
    m_scoreRule = &RuleFor(mode);
    m_scores = m_scoreRule->startedScore();
    m_userExtraData.clear();
    m_defaultDatas = std::move(deal);
    m_table = std::move(table);
    m_userSteps.clear();
    m_userExtraInfo.reset();
    m_isDirty = false;
    m_isDie = false;
    m_isPausing = false;
    m_solutions = SpiderSolutions();
    StartClock();
    RefreshStatus(false);
}

void Round::InitByRandom(GameMode mode)
{
    std::vector<uint8_t> deal(Table::kCardCount);
    std::iota(deal.begin(), deal.end(), uint8_t{0});
    for (int j = 0; j < Table::kCardCount; ++j)
        std::swap(deal[j], deal[engine::Random::Range(0, Table::kCardCount)]);
    InitByDatas(std::move(deal), mode);
}

// ---- applying steps and scoring ----

bool Round::Refused() const
{
    // Failed is not in the list: a stuck player can still undo, and Undo puts the status back to
    // Playing.
    return m_status == Status::Standby || m_status == Status::Autocompleting || m_status == Status::Win ||
           WandInFlight();
}

bool Round::WandInFlight() const
{
    // From CanMagic until UseMagicTest the wand's cards wait in the animation pile, and UseMagicTest lands
    // them only while the wand's step is the newest: any other change in between would strand them there.
    return m_table && !m_table->animationArea.pile->cards.empty();
}

// Compares addresses, not just ids: a card of another table can carry the same id, yet is a
// different object.
bool Round::OwnsCard(const Card* card) const
{
    return card && m_table && m_table->GetCard(card->cardID) == card;
}

// Applies or reverts a step and books it. An undo counts as a move too, so a move and its undo add
// 2 to m_moves. The two score branches differ because CheckCollect and UseMagicTest enlarge a step
// after it was applied and add those points themselves: going forward counts the flags known at
// that time, going back subtracts everything EarnedScore finds.
void Round::DoOneStep(SpiderStep& step, bool forward)
{
    if (forward)
        step.Apply();
    else
        step.Revert();
    m_isDirty = true;
    m_moves = Tessel::WrapAdd(m_moves, 1);
    if (forward)
        m_scores = Tessel::WrapAdd(m_scores, m_scoreRule->GetMultipleOperationsScore(step.scoreHints));
    else
        m_scores = Tessel::WrapSub(m_scores, EarnedScore(step));
}

// What the step earned: its flags' points, except that a collect earns once per collection pile it filled
// (a stock deal can complete two runs; the flag is set once for both).
int Round::EarnedScore(const SpiderStep& step) const
{
    // Judged by the target of each transfer, not by pile contents, so the result is the same after
    // Revert has moved the cards away. With two runs collected the set holds two piles and the
    // collect points count twice.
    std::set<const Pile*> filled;
    ForEachTransfer(step.operations, [&](const OperationPileTrans& t) {
        if (t.to() && RegionOf(*t.to()) == SpiderRegion::Type::Collection)
            filled.insert(t.to());
    });
    const int flags = step.scoreHints & ~ScoreRule::TableauToFoundation;
    return m_scoreRule->GetMultipleOperationsScore(flags) +
           static_cast<int>(filled.size()) * m_scoreRule->GetOperationScore(ScoreRule::TableauToFoundation);
}

// ---- player actions ----

std::shared_ptr<UserStep> Round::OnCardClick(Card* card)
{
    if (Refused() || !OwnsCard(card) || !card->faceUp || !card->CanTouch() || !card->pile)
        return nullptr;
    const SpiderRegion::Type region = RegionOf(*card->pile);
    if (region == SpiderRegion::Type::Collection || region == SpiderRegion::Type::Animation)
        return nullptr;
    const Pile::Node node = card->pile->Find(card);
    if (node == card->pile->cards.end())
        return nullptr;  // in flight

    auto step = m_solutions.GetClickCardMatchPiles(*m_table, node);
    // A NoSolution step is returned but neither applied nor pushed, so it costs no move and cannot
    // be undone.
    if (step->solutionType != UserSolutionType::NoSolution) {
        DoOneStep(*step, true);
        m_userSteps.push_back(step);
    }
    RefreshStatus(false);
    Save();
    return step;
}

std::vector<std::shared_ptr<UserStep>> Round::OnDrag(Card* card)
{
    if (WandInFlight() || !OwnsCard(card) || !card->pile || RegionOf(*card->pile) == SpiderRegion::Type::Collection)
        return {};
    const Pile::Node node = card->pile->Find(card);
    if (node == card->pile->cards.end())
        return {};
    return m_solutions.GetDragMatchPiles(*m_table, node);
}

// Expects a candidate that OnDrag made for the table as it stands. The same object goes on the
// undo stack and back to the caller, so a later collect also shows up in the returned step.
std::shared_ptr<UserStep> Round::OnDragEnd(std::shared_ptr<UserStep> step)
{
    if (!step || !m_table || WandInFlight())
        return nullptr;
    DoOneStep(*step, true);
    m_userSteps.push_back(step);
    RefreshStatus(false);
    Save();
    return step;
}

std::shared_ptr<UserStep> Round::OnPileClick()
{
    if (Refused() || !m_table)
        return nullptr;
    // One call deals from the first stock pile that still has cards. The status is not refreshed
    // here; CheckCollect, called after the deal, finds out whether the round is stuck.
    for (auto& stock : m_table->hand.piles) {
        if (stock->cards.empty())
            continue;
        auto step = m_solutions.DrawCards(*stock, *m_table);
        DoOneStep(*step, true);
        m_userSteps.push_back(step);
        Save();
        return step;
    }
    return nullptr;
}

Pile* Round::FirstEmptyCollectionPile()
{
    for (auto& p : m_table->collection.piles) {
        if (p->cards.empty())
            return p.get();
    }
    return nullptr;
}

// Returns nullptr, with nothing changed, when the pile has no finished run or no collection pile
// is free. The step itself was applied earlier, so only the new group is applied here before
// joining it, and its points are added directly: DoOneStep would count another move.
std::shared_ptr<OperationGroup> Round::CollectOnPile(Pile& pile, UserStep& step)
{
    const auto nodes = m_solutions.CheckCollectCards(pile);
    if (nodes.empty())
        return nullptr;
    Pile* target = FirstEmptyCollectionPile();
    if (!target)
        return nullptr;
    auto group = m_solutions.CollectCards(*target, nodes);
    group->Apply();
    step.operations.push_back(group);
    step.scoreHints |= ScoreRule::TableauToFoundation;
    // Closes the step for CheckCollect: a second call finds neither MoveCards, Draw nor Magic and
    // returns nullptr.
    step.solutionType = UserSolutionType::Collect;
    m_scores = Tessel::WrapAdd(m_scores, m_scoreRule->GetOperationScore(ScoreRule::TableauToFoundation));
    // Collection piles fill from index 0 up, so filling index 7 completes the eighth run: 8 x 13 =
    // 104 cards. The time bonus needs no counterpart in EarnedScore, since Undo is refused after a
    // win.
    if (target->index() == 7) {
        m_status = Status::Win;
        m_scores = Tessel::WrapAdd(m_scores, m_scoreRule->GetTimeBonus(timePassed()));
    }
    return group;
}

void Round::MarkFailedWhenStuck()
{
    if (m_status != Status::Win && HintMoves().empty()) {
        m_status = Status::Failed;
        m_isDie = true;
    }
}

std::shared_ptr<UserStep> Round::CheckCollect()
{
    if (m_userSteps.empty() || m_status == Status::Win || WandInFlight())
        return nullptr;
    // The newest step stays on the stack: a collect becomes part of it, so one undo takes back both, and a
    // save made here always finds the step that its snapshot contains.
    std::shared_ptr<SpiderStep> newest = m_userSteps.back();
    UserStep* step = AsUserStep(newest.get());
    if (!step)
        return nullptr;

    // A move can complete a run only in the column it lands on, so the target of the step's first
    // transfer is the one pile to look at.
    if (step->solutionType == UserSolutionType::MoveCards) {
        OperationGroup* group = FirstGroup(*step);
        auto* move = (group && !group->operations().empty())
                         ? dynamic_cast<OperationPileTrans*>(group->operations().front().get())
                         : nullptr;
        if (!move || !move->to())
            return nullptr;
        auto collected = CollectOnPile(*move->to(), *step);
        if (!collected)
            return nullptr;
        MarkFailedWhenStuck();
        Save();
        auto answer = std::make_shared<UserStep>();
        answer->operations.push_back(collected);
        return answer;
    }

    // A deal or a wand can change several columns, so all are examined. The loop goes on after a
    // collect although CollectOnPile has changed the solutionType, which lets one deal collect two
    // runs.
    if (step->solutionType == UserSolutionType::Draw || step->solutionType == UserSolutionType::Magic) {
        std::shared_ptr<UserStep> answer;
        for (auto& column : m_table->tableau.piles) {
            if (column->cards.size() < 13)
                continue;
            auto collected = CollectOnPile(*column, *step);
            if (!collected)
                continue;
            if (!answer)
                answer = std::make_shared<UserStep>();
            answer->operations.push_back(collected);
            MarkFailedWhenStuck();
            Save();
        }
        if (!answer)
            MarkFailedWhenStuck();
        return answer;
    }
    return nullptr;
}

bool Round::Undo()
{
    if (Refused() || m_userSteps.empty())
        return false;
    std::shared_ptr<SpiderStep> step = std::move(m_userSteps.back());
    m_userSteps.pop_back();
    DoOneStep(*step, false);
    // Lifts Failed, which RefreshStatus would otherwise keep. Passing true skips the search for
    // moves, as the restored position allowed at least the undone step.
    m_status = Status::Playing;
    RefreshStatus(true);
    return true;
}

bool Round::AutoComplete()
{
    if (m_status != Status::Autocompletable || WandInFlight())
        return false;
    m_status = Status::Autocompleting;
    return true;
}

// Makes one move, the first the finder offers. The stock and column checks ask for the same
// position in which BlockingCount is zero.
bool Round::DoAutoCompleteStep()
{
    if (!m_table || WandInFlight())
        return false;
    for (auto& stock : m_table->hand.piles) {
        if (!stock->cards.empty())
            return false;
    }
    for (auto& column : m_table->tableau.piles) {
        for (const Card* c : column->cards) {
            if (!c->faceUp || !c->CanTouch())
                return false;
        }
    }
    auto steps = m_solutions.GetHintMatchPiles(*m_table, true);
    if (steps.empty())
        return false;
    DoOneStep(*steps.front(), true);
    m_userSteps.push_back(steps.front());
    RefreshStatus(false);
    return true;
}

// Returns the finder's list as it is once it holds a real move; otherwise adds advice. An empty
// column always yields some: EmptyPile if a card cannot be touched, else Draw. The list can
// therefore be empty, which callers take as a lost game, only when no move, no empty column and no
// stock card is left.
std::vector<std::shared_ptr<UserStep>> Round::HintMoves()
{
    if (!m_table)
        return {};
    auto steps = m_solutions.GetHintMatchPiles(*m_table, false);
    for (const auto& s : steps) {
        if (s->solutionType != UserSolutionType::NoSolution)
            return steps;
    }
    bool emptyColumn = false;
    bool untouchable = false;
    for (auto& column : m_table->tableau.piles) {
        emptyColumn = emptyColumn || column->cards.empty();
        for (const Card* c : column->cards)
            untouchable = untouchable || !c->CanTouch();
    }
    if (!emptyColumn) {
        for (auto& stock : m_table->hand.piles) {
            if (!stock->cards.empty()) {
                steps.push_back(std::make_shared<UserStep>(UserSolutionType::Draw));
                break;
            }
        }
        return steps;
    }
    steps.push_back(std::make_shared<UserStep>(untouchable ? UserSolutionType::EmptyPile : UserSolutionType::Draw));
    return steps;
}

// ---- win show ----

bool Round::ShowWinAnimation()
{
    if (m_status != Status::Win)
        return false;
    WinAnimationStep step;
    step.operations.push_back(std::make_shared<OperationShowWinAnimation>(m_table.get()));
    step.Apply();
    return true;
}

bool Round::EndWinAnimation()
{
    if (m_status != Status::Win)
        return false;
    WinAnimationStep step;
    step.operations.push_back(std::make_shared<OperationEndWinAnimation>(m_table.get()));
    step.Apply();
    return true;
}

void Round::Stop()
{
    // Standby makes Refused turn down taps, deals and undo, and makes OnCountTime drop its ticks;
    // the timer entry itself stays.
    m_status = Status::Standby;
}

void Round::Victory()
{
    if (!m_table)
        return;
    for (auto& p : m_table->collection.piles)
        p->ClearCards();
    for (auto& p : m_table->tableau.piles)
        p->ClearCards();
    for (auto& p : m_table->hand.piles)
        p->ClearCards();
    int k = 0;
    for (Card& c : m_table->cards) {
        // Fills the piles by 13 in table order: cards 0 to 12 go to pile 0, 13 to 25 to pile 1,
        // and card 103 to pile 7.
        Pile& pile = *m_table->collection.piles[k++ / 13];
        c.faceUp = true;
        c.set_CanTouch(true);
        c.pile = &pile;
        pile.AddCard(&c);
    }
    m_status = Status::Win;
}

// ---- status and clock ----

// Tableau cards that are face down or not movable, plus stock piles that still hold cards: what stands
// between the position and auto-complete.
int Round::BlockingCount(const Table& table)
{
    int blocking = 0;
    for (auto& column : table.tableau.piles) {
        for (const Card* c : column->cards)
            blocking += (!c->faceUp || !c->CanTouch()) ? 1 : 0;
    }
    // A stock pile counts once however many cards it holds: 3 face-down cards and 2 filled stock
    // piles give 5.
    for (auto& stock : table.hand.piles)
        blocking += stock->cards.empty() ? 0 : 1;
    return blocking;
}

std::size_t Round::CollectedCount(const Table& table)
{
    std::size_t collected = 0;
    for (auto& p : table.collection.piles)
        collected += p->cards.size();
    return collected;
}

// Derives the status from the table. Failed and Win stay as they are, so a caller that has to
// leave Failed, as Undo and UseMagicTest do, sets Playing first.
void Round::RefreshStatus(bool isUndo)
{
    if (m_status == Status::Failed || m_status == Status::Win || !m_table)
        return;
    if (CollectedCount(*m_table) == Table::kCardCount) {
        m_status = Status::Win;
        CancelClock();
        return;
    }
    if (!isUndo && HintMoves().empty()) {
        m_status = Status::Failed;
        m_isDie = true;
        return;
    }
    // The mode has to survive its own moves; the line below would turn it back into
    // Autocompletable or Playing.
    if (m_status == Status::Autocompleting)
        return;
    m_status = BlockingCount(*m_table) == 0 ? Status::Autocompletable : Status::Playing;
}

// The limit is 2^31 - 128, the largest float below 2^31; converting a larger one to a 32-bit int
// is undefined. 59.9 seconds read as 59.
int Round::timePassed() const
{
    // Truncated toward zero; the saved time is checked to fit, this only guards the conversion.
    return m_timePassed >= 2147483520.0f ? 2147483520 : static_cast<int>(m_timePassed);
}

void Round::StartClock()
{
    StartRoundClock(m_countTimerID, [this](float seconds) { OnCountTime(seconds); });
}

void Round::CancelClock()
{
    CancelRoundClock(m_countTimerID);
}

// Ticks that arrive while paused, in Standby or after a win are dropped, not made up later; a
// Failed round still counts time. CollectOnPile relies on the Win test, as it sets Win without
// cancelling the clock.
void Round::OnCountTime(float seconds)
{
    if (m_isPausing || m_status == Status::Standby || m_status == Status::Win)
        return;
    m_timePassed += seconds;
}

} // namespace CardGame::Spider

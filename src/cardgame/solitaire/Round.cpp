#include "cardgame/solitaire/Round.h"

#include <functional>
#include <numeric>
#include <utility>

#include "cardgame/DataMgr.h"
#include "cardgame/RoundClock.h"
#include "cardgame/solitaire/OperationError.h"
#include "cardgame/solitaire/OperationFlip.h"
#include "cardgame/solitaire/OperationGroup.h"
#include "cardgame/solitaire/OperationPileTrans.h"
#include "cardgame/solitaire/OperationSnapshot.h"
#include "engine/core/Random.h"
#include "foundation/core/Timer.h"

namespace CardGame::Solitaire {

namespace {

const ScoreRule& RuleFor(GameMode mode)
{
    return mode == GameMode::Draw1Card ? ScoreRule::Standard1Card() : ScoreRule::Standard3Cards();
}

int CardsOnFoundations(const Table& table)
{
    int n = 0;
    for (const auto& p : table.foundation.piles)
        n += static_cast<int>(p->cards.size());
    return n;
}

bool IsDrawOrRecycle(const ComStep& step)
{
    return step.solutionType == ComSolutionType::Draw || step.solutionType == ComSolutionType::WasteToHand;
}

// A draw step holds one group of a flip and a transfer per card drawn.
int CardsDrawn(const ComStep& step)
{
    const auto* group =
        step.operations.empty() ? nullptr : dynamic_cast<const OperationGroup*>(step.operations.front().get());
    return group ? static_cast<int>(group->operations().size()) / 2 : 0;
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
    auto table = std::make_unique<Table>(deal);  // checks the deal before anything changes
    CancelClock();
    m_gameMode = mode;
    m_timePassed = 0;
    m_moves = 0;
    m_scoreRule = &RuleFor(mode);
    m_scores = m_scoreRule->startedScore();
    m_noSolutionSteps = 0;
    m_isDirty = false;
    m_defaultDatas = std::move(deal);
    m_table = std::move(table);
    m_userSteps.clear();
    m_nextAutoComSteps.clear();
    m_nextHintSteps.clear();
    m_userAutomaticSolution = std::make_unique<UserAutomaticSolution>(mode);
    m_userManualSolution = std::make_unique<UserManualSolution>();
    m_hintSolution = std::make_unique<HintSolution>();
    m_magicSolution = std::make_unique<MagicSolution>();
    m_shuffleSolution = std::make_unique<ShuffleSolution>();
    m_winAnimationSolution = std::make_unique<WinAnimationSolution>();
    m_status = Status::Playing;
    StartClock();
    RefreshStatus();
}

void Round::InitByRandom(GameMode mode)
{
    std::vector<uint8_t> deal(Table::kCardCount);
    std::iota(deal.begin(), deal.end(), uint8_t{0});
    for (int j = 0; j < Table::kCardCount; ++j)
        std::swap(deal[j], deal[engine::Random::Range(0, Table::kCardCount)]);
    InitByDatas(std::move(deal), mode);
}

std::vector<uint8_t> Round::DealFromSeed(int32_t seed)
{
    return DataMgr::DealFromSeed(seed, Table::kCardCount);
}

// ---- refusals ----

bool Round::Refused() const
{
    return !m_table || m_status == Status::Standby || m_status == Status::Autocompleting ||
           m_status == Status::Win;
}

// By address only: a view bound to an earlier round may hold a card of a table that is gone.
bool Round::OwnsCard(const Card* card) const
{
    if (!card || !m_table)
        return false;
    const std::less<const Card*> before;
    const Card* first = m_table->cards.data();
    return !before(card, first) && before(card, first + m_table->cards.size());
}

bool Round::OwnsPile(const Pile* pile) const
{
    if (!pile || !m_table)
        return false;
    for (const Pile* p : m_table->SnapshotPiles()) {
        if (p == pile)
            return true;
    }
    return pile == m_table->animationArea.pile.get();
}

// Every pile, card and table the step's operations name belong to this round's table. A NoSolution step (an
// error operation) and a win-show step are not steps to apply either.
bool Round::OwnsStep(const SolitaireStep& step) const
{
    const std::function<bool(const std::vector<std::shared_ptr<Operation>>&)> owns = [&](const auto& ops) {
        for (const auto& op : ops) {
            const Operation* o = op.get();
            if (auto* group = dynamic_cast<const OperationGroup*>(o)) {
                if (!owns(group->operations()))
                    return false;
            } else if (auto* trans = dynamic_cast<const OperationPileTrans*>(o)) {
                if (!OwnsPile(trans->from()) || !OwnsPile(trans->to()))
                    return false;
            } else if (auto* flip = dynamic_cast<const OperationFlip*>(o)) {
                if (!OwnsCard(flip->card()))
                    return false;
            } else if (auto* snapshot = dynamic_cast<const OperationSnapshot*>(o)) {
                if (snapshot->table() != m_table.get())
                    return false;
            } else {
                return false;
            }
        }
        return true;
    };
    return owns(step.operations);
}

// ---- applying steps and scoring ----

void Round::DoOneStep(SolitaireStep& step, bool forward)
{
    if (forward)
        step.Apply();
    else
        step.Revert();
    // The last search was made on the table before this step; the refresh makes a new one. Until then
    // (and for good when the refresh stops early, in Win or Standby) no stale step can be played.
    m_nextAutoComSteps.clear();
    m_nextHintSteps.clear();
    m_isDirty = true;
    ++m_moves;
    const int points = m_scoreRule ? m_scoreRule->GetMultipleOperationsScore(step.scoreHints) : 0;
    m_scores += forward ? points : -points;
}

void Round::Push(std::shared_ptr<SolitaireStep> step)
{
    DoOneStep(*step, true);
    m_userSteps.push_back(std::move(step));
}

// ---- player actions ----

std::shared_ptr<UserStep> Round::CardClicked(Card* card)
{
    if (Refused() || !OwnsCard(card))
        return nullptr;
    auto step = m_userAutomaticSolution->Find(card, *m_table);
    if (!step || step->solutionType == UserSolutionType::NoSolution)
        return step;
    Push(step);
    RefreshStatus();
    return step;
}

bool Round::PileClicked(Pile* pile)
{
    if (Refused() || !OwnsPile(pile))
        return false;
    auto step = m_userAutomaticSolution->Find(pile, *m_table);
    if (!step)
        return false;
    Push(std::move(step));
    RefreshStatus();
    return true;
}

bool Round::GetCardCanBeOperatedManually(const Card* card) const
{
    return !Refused() && OwnsCard(card) && UserManualSolution::CanBeOperatedManually(card);
}

std::vector<std::shared_ptr<UserStep>> Round::GetCardManualSolutions(Card* card)
{
    if (!OwnsCard(card))
        return {};
    auto steps = m_userManualSolution->Find(card, *m_table);
    return steps ? std::move(*steps) : std::vector<std::shared_ptr<UserStep>>{};
}

bool Round::ApplyStep(std::shared_ptr<SolitaireStep> step)
{
    if (!step || !OwnsStep(*step))
        return false;
    Push(std::move(step));
    RefreshStatus();
    return true;
}

bool Round::Undo()
{
    if (Refused() || m_userSteps.empty())
        return false;
    std::shared_ptr<SolitaireStep> step = std::move(m_userSteps.back());
    m_userSteps.pop_back();
    DoOneStep(*step, false);
    m_scores += m_scoreRule->undoScore();
    m_noSolutionSteps = 0;
    RefreshStatus();
    return true;
}

bool Round::Magic()
{
    if (Refused())
        return false;
    auto step = m_magicSolution->Find(*m_table);
    if (!step)
        return false;
    Push(std::move(step));
    m_noSolutionSteps = 0;
    RefreshStatus();
    return true;
}

bool Round::Shuffle()
{
    if (Refused())
        return false;
    auto step = m_shuffleSolution->Find(*m_table);
    if (!step)
        return false;
    Push(std::move(step));
    m_noSolutionSteps = 0;
    RefreshStatus();
    return true;
}

bool Round::AutoComplete()
{
    if (m_status != Status::Autocompletable)
        return false;
    m_status = Status::Autocompleting;
    return true;
}

bool Round::DoAutoCompleteStep()
{
    if (m_nextAutoComSteps.empty())
        return false;
    Push(m_nextAutoComSteps.front());
    RefreshStatus();
    return true;
}

// ---- win show ----

bool Round::ShowWinAnimation()
{
    // The layout takes each foundation's bottom card 13 times; a step applied after the win may have taken
    // one off, and then there is nothing to lay.
    if (m_status != Status::Win || !m_table || CardsOnFoundations(*m_table) != Table::kCardCount)
        return false;
    m_winAnimationSolution->ShowAnimation(*m_table)->Apply();
    return true;
}

bool Round::EndWinAnimation()
{
    if (m_status != Status::Win || !m_table)
        return false;
    m_winAnimationSolution->EndAnimation(*m_table)->Apply();
    return true;
}

void Round::Stop()
{
    m_status = Status::Standby;
    CancelClock();
}

void Round::TestWinDirectly()
{
    if (!m_table)
        return;
    for (auto& p : m_table->foundation.piles)
        p->ClearCards();
    for (auto& p : m_table->tableau.piles)
        p->ClearCards();
    m_table->waste.pile->ClearCards();
    m_table->hand.pile->ClearCards();
    m_table->animationArea.pile->ClearCards();
    m_table->shuffleArea.pile->ClearCards();
    for (Card& c : m_table->cards) {
        Pile& home = *m_table->foundation.piles[ToInt(c.suit)];
        c.faceUp = true;
        c.pile = &home;
        home.AddCard(&c);  // cards lie in index order, so each suit goes ace to king
    }
    m_nextAutoComSteps.clear();
    m_nextHintSteps.clear();
    m_status = Status::Win;
    CancelClock();
    m_timePassed = static_cast<float>(120 + engine::Random::Range(0, 100));
    m_moves = 200 + engine::Random::Range(0, 100);
    m_scores = 4000 + engine::Random::Range(0, 100);
}

// ---- status ----

const ComSolution::Steps* Round::nextHintSteps() const
{
    return (m_status == Status::Playing || m_status == Status::Autocompletable) ? &m_nextHintSteps : nullptr;
}

void Round::RefreshStatus()
{
    // 1. Nothing to decide before the start, after a stop or after the win.
    if (!m_table || m_status == Status::Standby || m_status == Status::Win)
        return;

    // 2. Win test.
    if (CardsOnFoundations(*m_table) == Table::kCardCount) {
        m_status = Status::Win;
        m_scores += m_scoreRule->GetTimeBonus(static_cast<int>(m_timePassed));
        CancelClock();
        return;
    }

    // 3. Hint search.
    m_nextAutoComSteps = m_hintSolution->Find(*m_table, m_gameMode);
    m_nextHintSteps.clear();

    // 4. Nothing at all is possible.
    if (m_nextAutoComSteps.empty()) {
        m_status = Status::Failed;
        return;
    }

    // 5. No-progress counter: a draw that is all there is counts its cards; a recycle that is all there is
    // keeps the count; anything else is progress.
    const ComStep& first = *m_nextAutoComSteps.front();
    if (m_nextAutoComSteps.size() == 1 && first.solutionType == ComSolutionType::Draw)
        m_noSolutionSteps += CardsDrawn(first);
    else if (first.solutionType != ComSolutionType::WasteToHand)
        m_noSolutionSteps = 0;

    // 6. Fail test: a whole pass through stock and waste has offered only draws and recycles.
    const int stockAndWaste =
        static_cast<int>(m_table->hand.pile->cards.size() + m_table->waste.pile->cards.size());
    if (stockAndWaste < m_noSolutionSteps) {
        m_status = Status::Failed;
        return;
    }

    // 7. Hint list: the draw or recycle at the end is shown only when it is alone.
    if (m_nextAutoComSteps.size() >= 2 && IsDrawOrRecycle(*m_nextAutoComSteps.back()))
        m_nextHintSteps.assign(m_nextAutoComSteps.begin(), m_nextAutoComSteps.end() - 1);
    else
        m_nextHintSteps = m_nextAutoComSteps;

    // 8. The auto-complete runs on until the win or a fail.
    if (m_status == Status::Autocompleting)
        return;

    // 9. Auto-complete test: no face-down card left in the tableau (and in Draw3Cards stock and waste empty).
    int hidden = 0;
    for (const auto& p : m_table->tableau.piles) {
        for (const Card* c : p->cards) {
            if (c->faceUp)
                break;
            ++hidden;
        }
    }
    const bool autocompletable = hidden == 0 && (m_gameMode == GameMode::Draw1Card || stockAndWaste == 0);
    m_status = autocompletable ? Status::Autocompletable : Status::Playing;
}

// ---- clock ----

void Round::StartClock()
{
    StartRoundClock(m_countTimerID, [this](float seconds) { OnCountTime(seconds); });
}

void Round::CancelClock()
{
    CancelRoundClock(m_countTimerID);
}

void Round::OnCountTime(float seconds)
{
    if (m_status == Status::Standby || m_status == Status::Win)
        return;
    m_timePassed += seconds;
}

} // namespace CardGame::Solitaire

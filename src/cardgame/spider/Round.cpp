#include "cardgame/spider/Round.h"

#include <cmath>
#include <numeric>
#include <set>
#include <utility>

#include "cardgame/DataFormatError.h"
#include "cardgame/RoundClock.h"
#include "cardgame/spider/JsonReader.h"
#include "cardgame/spider/OperationActive.h"
#include "cardgame/spider/OperationEndWinAnimation.h"
#include "cardgame/spider/OperationFlip.h"
#include "cardgame/spider/OperationGroup.h"
#include "cardgame/spider/OperationMagicAnimation.h"
#include "cardgame/spider/OperationPileTrans.h"
#include "cardgame/spider/OperationShowWinAnimation.h"
#include "cardgame/spider/RoundHost.h"
#include "cardgame/spider/StepLog.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "foundation/core/Timer.h"
#include "foundation/core/Wrapping.h"

namespace CardGame::Spider {

using json = nlohmann::ordered_json;

namespace {

const ScoreRule& RuleFor(GameMode mode)
{
    return mode == GameMode::OneSuit ? ScoreRule::StandardSingleSuit() : ScoreRule::StandardComplexSuit();
}

SpiderRegion::Type RegionOf(const Pile& pile)
{
    const auto* region = dynamic_cast<const SpiderRegion*>(pile.parent());
    return region ? region->type() : SpiderRegion::Type::Hint;
}

UserStep* AsUserStep(SpiderStep* step)
{
    return dynamic_cast<UserStep*>(step);
}

OperationGroup* FirstGroup(SpiderStep& step)
{
    return step.operations.empty() ? nullptr : dynamic_cast<OperationGroup*>(step.operations.front().get());
}

[[noreturn]] void Bad(const std::string& why)
{
    throw DataFormatError("saved game: " + why);
}

std::string Dump(const json& j)
{
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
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
    return m_status == Status::Standby || m_status == Status::Autocompleting || m_status == Status::Win ||
           WandInFlight();
}

bool Round::WandInFlight() const
{
    // From CanMagic until UseMagicTest the wand's cards wait in the animation pile, and UseMagicTest lands
    // them only while the wand's step is the newest: any other change in between would strand them there.
    return m_table && !m_table->animationArea.pile->cards.empty();
}

bool Round::OwnsCard(const Card* card) const
{
    return card && m_table && m_table->GetCard(card->cardID) == card;
}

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
    step.solutionType = UserSolutionType::Collect;
    m_scores = Tessel::WrapAdd(m_scores, m_scoreRule->GetOperationScore(ScoreRule::TableauToFoundation));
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

// ---- the wand ----

Card* Round::CanMagic()
{
    // A second wand in flight would mix its cards with the first one's.
    if (!m_table || WandInFlight())
        return nullptr;
    auto step = m_solutions.OnUseMagic(*m_table);
    if (!step)
        return nullptr;
    DoOneStep(*step, true);
    m_userSteps.push_back(step);
    OperationGroup* group = FirstGroup(*step);
    auto* king = dynamic_cast<OperationMagicAnimation*>(group->operations().front().get());
    return king->card();
}

std::shared_ptr<OperationGroup> Round::RepairColumn(Pile& column)
{
    std::vector<std::shared_ptr<Operation>> ops;
    if (!column.cards.empty()) {
        Card* top = column.cards.back();
        if (!top->faceUp) {
            ops.push_back(std::make_shared<OperationFlip>(top));
            ops.push_back(std::make_shared<OperationActive>(top));
        } else {
            // The run on top (same suit, rising by one) is movable; every face-up card under it is not.
            bool inRun = true;
            const Card* upper = nullptr;
            for (auto it = column.cards.rbegin(); it != column.cards.rend(); ++it) {
                Card* c = *it;
                if (!c->faceUp)
                    break;
                if (inRun && (!upper || (c->suit == top->suit && ToInt(c->value) == ToInt(upper->value) + 1))) {
                    if (!c->CanTouch())
                        ops.push_back(std::make_shared<OperationActive>(c));
                    upper = c;
                } else {
                    inRun = false;
                    if (c->CanTouch())
                        ops.push_back(std::make_shared<OperationActive>(c));
                }
            }
        }
    }
    auto group = std::make_shared<OperationGroup>(std::move(ops));
    group->Apply();
    return group;
}

std::shared_ptr<UserStep> Round::UseMagicTest()
{
    if (m_userSteps.empty())
        return nullptr;
    std::shared_ptr<SpiderStep> newest = m_userSteps.back();
    UserStep* step = AsUserStep(newest.get());
    if (!step || step->solutionType != UserSolutionType::Magic)
        return nullptr;
    OperationGroup* group = FirstGroup(*step);
    if (!group)
        return nullptr;
    Pile& flight = *m_table->animationArea.pile;
    std::vector<std::size_t> magicAt;
    bool alreadyLanded = false;
    for (std::size_t i = 0; i < group->operations().size(); ++i) {
        const Operation* op = group->operations()[i].get();
        if (dynamic_cast<const OperationMagicAnimation*>(op))
            magicAt.push_back(i);
        else if (auto* t = dynamic_cast<const OperationPileTrans*>(op); t && t->from() == &flight)
            alreadyLanded = true;
    }
    // Only a wand whose cards are still in flight can land (a second call would move other cards).
    Pile* target = FirstEmptyCollectionPile();
    if (alreadyLanded || magicAt.empty() || flight.cards.size() < magicAt.size() || !target)
        return nullptr;

    int n = static_cast<int>(magicAt.size()) - 1;
    for (auto it = magicAt.rbegin(); it != magicAt.rend(); ++it, --n) {
        auto land = std::make_shared<OperationPileTrans>(&flight, target, 1, n, static_cast<int>(magicAt.size()) - 1 - n);
        land->Apply();
        group->operations().push_back(land);
    }
    for (auto& column : m_table->tableau.piles)
        step->operations.push_back(RepairColumn(*column));

    m_status = Status::Playing;
    m_scores = Tessel::WrapAdd(m_scores, m_scoreRule->GetOperationScore(ScoreRule::TableauToFoundation));
    step->scoreHints |= ScoreRule::TableauToFoundation;
    RefreshStatus(false);
    Save();
    return std::static_pointer_cast<UserStep>(newest);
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

void Round::CheckStatusFits(Status status, const Table& table)
{
    // The status test keeps a saved Win or Autocompleting; a table that cannot be in it would take no input
    // and never end.
    if (status == Status::Win && CollectedCount(table) != Table::kCardCount)
        Bad("status Win with cards outside the collection");
    if (status == Status::Autocompleting && BlockingCount(table) != 0)
        Bad("status Autocompleting with cards that cannot be auto-completed");
}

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
    if (m_status == Status::Autocompleting)
        return;
    m_status = BlockingCount(*m_table) == 0 ? Status::Autocompletable : Status::Playing;
}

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

void Round::OnCountTime(float seconds)
{
    if (m_isPausing || m_status == Status::Standby || m_status == Status::Win)
        return;
    m_timePassed += seconds;
}

void Round::Save()
{
    if (RoundHost* host = RoundHost::S()) {
        host->SaveGame();
        return;
    }
    static bool told = false;
    if (!told) engine::Debug::LogError("Round::Save: no round host is installed, the game is not saved");
    told = true;
}

// ---- saved game ----

std::string Round::jsonString()
{
    if (m_table) {
        m_tableSnapshot = m_table->Serialize();
        m_userStepsSnapshot = StepLog::Write(m_userSteps);
    }
    // Written directly, members in the saved game's order: a long game's log is large, and it is rewritten
    // after every move.
    std::string out;
    out.reserve(m_tableSnapshot.size() + m_userStepsSnapshot.size() * 5 / 4 + m_userExtraData.size() + 700);
    out += "{\"m_gameMode\":";
    JsonWriter::Int(out, static_cast<int>(m_gameMode));
    out += ",\"m_defaultDatas\":[";
    for (std::size_t i = 0; i < m_defaultDatas.size(); ++i) {
        if (i)
            out += ',';
        JsonWriter::Int(out, m_defaultDatas[i]);
    }
    out += "],\"m_timePassed\":";
    JsonWriter::Double(out, m_timePassed);
    out += ",\"m_moves\":";
    JsonWriter::Int(out, m_moves);
    out += ",\"m_scores\":";
    JsonWriter::Int(out, m_scores);
    out += ",\"m_status\":";
    JsonWriter::Int(out, static_cast<int>(m_status));
    out += ",\"m_tableSnapshot\":";
    JsonWriter::String(out, m_tableSnapshot);
    out += ",\"m_userStepsSnapshot\":";
    JsonWriter::String(out, m_userStepsSnapshot);
    out += ",\"m_isDirty\":";
    JsonWriter::Bool(out, m_isDirty);
    out += ",\"m_isDie\":";
    JsonWriter::Bool(out, m_isDie);
    out += ",\"m_userExtraData\":";
    JsonWriter::String(out, m_userExtraData);
    out += '}';
    return out;
}

std::unique_ptr<Round> Round::FromJson(const std::string& text)
{
    auto r = std::make_unique<Round>();
    enum Member { Mode, Deal, Time, Moves, Scores, Stat, Snapshot, Log, Dirty, Die, Extra, kMembers };
    static const char* const kNames[kMembers] = {"m_gameMode", "m_defaultDatas", "m_timePassed", "m_moves",
                                                 "m_scores", "m_status", "m_tableSnapshot", "m_userStepsSnapshot",
                                                 "m_isDirty", "m_isDie", "m_userExtraData"};
    bool seen[kMembers] = {};
    {
        JsonReader in(text);
        std::string_view key;
        in.BeginObject();
        while (in.NextKey(key)) {
            int m = 0;
            while (m < kMembers && key != kNames[m])
                ++m;
            switch (m) {
            case Mode: {
                const int mode = in.ReadInt();
                if (mode < 0 || mode > 3)
                    Bad("m_gameMode is out of range");
                r->m_gameMode = static_cast<GameMode>(mode);
                break;
            }
            case Deal:
                r->m_defaultDatas.clear();
                in.BeginArray();
                while (in.NextElement()) {
                    const int id = in.ReadInt();
                    if (id < 0 || id >= Table::kCardCount || r->m_defaultDatas.size() >= Table::kCardCount)
                        Bad("the deal is not 104 card ids");
                    r->m_defaultDatas.push_back(static_cast<uint8_t>(id));
                }
                if (!IsDealPermutation(r->m_defaultDatas))
                    Bad("the deal is not a permutation of the 104 card ids");
                break;
            case Time: {
                const double t = in.ReadDouble();
                if (!std::isfinite(t) || t < 0 || t > 2147483520.0)
                    Bad("m_timePassed is out of range");
                r->m_timePassed = static_cast<float>(t);
                break;
            }
            case Moves:
                r->m_moves = in.ReadInt();
                break;
            case Scores:
                r->m_scores = in.ReadInt();
                break;
            case Stat: {
                const int status = in.ReadInt();
                if (status < 0 || status > 5)
                    Bad("m_status is out of range");
                r->m_status = static_cast<Status>(status);
                break;
            }
            case Snapshot:
                r->m_tableSnapshot = in.ReadString();
                break;
            case Log:
                r->m_userStepsSnapshot = in.ReadString();
                break;
            case Dirty:
                r->m_isDirty = in.ReadBool();
                break;
            case Die:
                r->m_isDie = in.ReadBool();
                break;
            case Extra:
                r->m_userExtraData = in.ReadString();
                break;
            default:
                in.Skip();  // not one of the saved members
                continue;
            }
            seen[m] = true;
        }
        in.End();
    }
    for (int m = 0; m < kMembers; ++m) {
        // Without a step log the undo stack starts empty; without extra data, as a new empty object.
        if (!seen[m] && m != Log && m != Extra)
            Bad(std::string("no member ") + kNames[m]);
    }
    return r;
}

void Round::InitDataBySavedObj(const Round& saved)
{
    const int mode = static_cast<int>(saved.m_gameMode);
    const int status = static_cast<int>(saved.m_status);
    if (mode < 0 || mode > 3 || status < 0 || status > 5)
        Bad("mode or status out of range");
    if (!IsDealPermutation(saved.m_defaultDatas))
        Bad("the deal is not a permutation");

    // Build the continued game aside; the round changes only once all of it reads back. The complete
    // check: the whole log must undo, and doing it again must lead back to the snapshot.
    // Without any step there is nothing to undo, and the snapshot stands on its own.
    auto table = std::make_unique<Table>(std::span<const uint8_t>{}, saved.m_gameMode);
    table->Deserialize(saved.m_tableSnapshot);
    StepLog::Steps steps = StepLog::Read(*table, saved.m_userStepsSnapshot);  // wand moves checked too
    if (!steps.empty()) {
        try {
            StepLog::RevertAllChecked(steps);
            // A log normally starts at the deal. One that starts later is kept: a game resumed from a save
            // without its log and played on saves just that, and refusing it would lose the game at the next
            // start. Its undo stops where its history begins.
            if (!table->CardsKnowTheirPiles())
                Bad("undoing the step log does not lead to a sound table");
            StepLog::ReplayAll(steps);
            Table snapshot(std::span<const uint8_t>{}, saved.m_gameMode);
            snapshot.Deserialize(saved.m_tableSnapshot);
            if (!table->SameLayout(snapshot) || !table->animationArea.pile->cards.empty())
                Bad("the step log does not lead to the snapshot");
        } catch (const std::logic_error&) {
            // A transfer or wand move that cannot be replayed (it checks its cards rather than corrupt the table).
            Bad("the step log does not fit the table");
        }
    }
    // The move finder and every later step rely on each card's pile being the one that holds it.
    if (!table->CardsKnowTheirPiles())
        Bad("a card is not in the pile it names");
    CheckStatusFits(saved.m_status, *table);

    CancelClock();
    m_gameMode = saved.m_gameMode;
    m_defaultDatas = saved.m_defaultDatas;
    m_timePassed = saved.m_timePassed;
    m_moves = saved.m_moves;
    m_scores = saved.m_scores;
    m_status = saved.m_status;
    m_tableSnapshot = saved.m_tableSnapshot;
    m_userStepsSnapshot = saved.m_userStepsSnapshot;
    m_isDirty = saved.m_isDirty;
    m_isDie = saved.m_isDie;
    m_userExtraData = saved.m_userExtraData;
    m_scoreRule = &RuleFor(m_gameMode);
    m_table = std::move(table);
    m_solutions = SpiderSolutions();
    m_userSteps = std::move(steps);
    m_userExtraInfo.reset();
    m_isPausing = false;
    StartClock();
    RefreshStatus(false);
}

// ---- extra data ----

nlohmann::ordered_json& Round::ExtraInfo()
{
    if (!m_userExtraInfo) {
        json parsed = json::parse(m_userExtraData, nullptr, false);
        m_userExtraInfo = (parsed.is_discarded() || !parsed.is_object()) ? json::object() : std::move(parsed);
    }
    return *m_userExtraInfo;
}

void Round::SetUserExtraInfo(const std::string& key, const std::optional<std::string>& value)
{
    json& info = ExtraInfo();
    info[key] = value ? json(*value) : json(nullptr);
    m_userExtraData = Dump(info);
}

std::optional<std::string> Round::GetUserExtraInfo(const std::string& key)
{
    const json& info = ExtraInfo();
    auto it = info.find(key);
    if (it == info.end() || it->is_null())
        return std::nullopt;
    return it->is_string() ? it->get<std::string>() : Dump(*it);
}

} // namespace CardGame::Spider

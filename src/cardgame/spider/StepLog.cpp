/*
 * Turns the undo stack into JSON and back, and can run a loaded stack backwards and forwards on a
 * table. Read picks a step class from each type code, lets the step read its own body, and passes
 * the finished list to CheckWandMoves before returning it. RevertAllChecked and ReplayAll walk the
 * same list in opposite directions, so the second must follow the first on the same table.
 */
#include "cardgame/spider/StepLog.h"

#include <charconv>
#include <string>

#include "cardgame/DataFormatError.h"
#include "cardgame/spider/OperationGroup.h"
#include "cardgame/spider/OperationMagicAnimation.h"
#include "cardgame/spider/SpiderOperation.h"
#include "cardgame/spider/SpiderRegion.h"
#include "cardgame/spider/UserStep.h"

namespace CardGame::Spider {

// Each step becomes an object with one key, its type code, and the step writes the value itself.
// An empty list gives "[]", not an empty string; the step pointers must not be null.
std::string StepLog::Write(const Steps& steps)
{
    std::string out;
    out.reserve(steps.size() * 96 + 2);
    out += '[';
    bool first = true;
    for (const auto& step : steps) {
        if (!first)
            out += ',';
        first = false;
        out += "{\"";
        JsonWriter::Int(out, static_cast<int>(step->type()));
        out += "\":";
        step->WriteJson(out);
        out += '}';
    }
    out += ']';
    return out;
}

namespace {

// Creates an empty step for a type code; the caller fills it through ReadJson. A new step type
// needs a case here, or logs that contain it cannot be read.
std::shared_ptr<SpiderStep> MakeStep(std::string_view key)
{
    int code = -1;
    const char* end = key.data() + key.size();
    auto [p, ec] = std::from_chars(key.data(), end, code);
    // The whole key must be digits with at most a leading minus: "3x" parses as 3 but stops before
    // the end, and so is refused. A number too large for int is refused through ec.
    if (key.empty() || ec != std::errc() || p != end)
        throw DataFormatError("undo log: step type is not a number: \"" + std::string(key) + "\"");
    switch (static_cast<SpiderStep::StepType>(code)) {
    case SpiderStep::StepType::UserStep:
        return std::make_shared<UserStep>();
    case SpiderStep::StepType::MagicStep:
        return std::make_shared<MagicStep>();
    case SpiderStep::StepType::ShuffleStep:
        return std::make_shared<ShuffleStep>();
    case SpiderStep::StepType::WinAnimationStep:
        return std::make_shared<WinAnimationStep>();
    default:
        throw DataFormatError("undo log: unknown step type " + std::string(key));
    }
}

} // namespace

StepLog::Steps StepLog::Read(Table& table, const std::string& text)
{
    Steps steps;
    if (text.empty())
        return steps;
    JsonReader in(text);
    std::string_view key;
    in.BeginArray();
    while (in.NextElement()) {
        in.BeginObject();
        // Write puts one key in each object, but this loop takes as many as it finds, in order; an
        // empty object adds no step.
        while (in.NextKey(key)) {
            auto step = MakeStep(key);
            step->ReadJson(table, in);
            steps.push_back(std::move(step));
        }
    }
    in.End();
    // A misplaced wand move would, once undone and done again, leave its card naming a pile that does not
    // hold it; no reader of a log may take one.
    CheckWandMoves(steps);
    return steps;
}

void StepLog::RevertAllChecked(Steps& steps)
{
    // Steps and the operations inside them are both taken from the back, because each operation
    // expects the table as it stood right after it was applied.
    for (auto s = steps.rbegin(); s != steps.rend(); ++s) {
        auto& ops = (*s)->operations;
        for (auto it = ops.rbegin(); it != ops.rend(); ++it) {
            // Spider operations have a checked undo that can raise an error; other kinds have just
            // the plain Revert.
            if (auto* so = dynamic_cast<SpiderOperation*>(it->get()))
                so->RevertChecked();
            else
                (*it)->Revert();
        }
    }
}

void StepLog::ReplayAll(Steps& steps)
{
    for (auto& step : steps)
        step->Apply();
}

namespace {

constexpr int kRunLength = 13;

// Hint is the answer for a null pile or one whose parent is no SpiderRegion. The checks below
// never ask for Hint, so a wand move with such a pile is refused.
SpiderRegion::Type RegionOf(const Pile* pile)
{
    const auto* region = pile ? dynamic_cast<const SpiderRegion*>(pile->parent()) : nullptr;
    return region ? region->type() : SpiderRegion::Type::Hint;
}

bool IsWandMove(const Operation* op)
{
    return dynamic_cast<const OperationMagicAnimation*>(op) != nullptr;
}

[[noreturn]] void BadWand(const char* why)
{
    throw DataFormatError(std::string("undo log: ") + why);
}

// Any wand move inside the operations (groups included) makes the log one the game never writes.
void RefuseWandMoves(const std::vector<std::shared_ptr<Operation>>& ops)
{
    for (const auto& op : ops) {
        if (IsWandMove(op.get()))
            BadWand("a wand move outside the wand's step");
        // Groups can hold groups, so the search goes down until it finds a wand move or runs out
        // of operations.
        if (auto* group = dynamic_cast<const OperationGroup*>(op.get()))
            RefuseWandMoves(group->operations());
    }
}

// The wand step's group: thirteen cards lifted from columns or the stock into the animation pile (with
// their flips and activations), then thirteen landings from there in one collection pile.
void CheckWandGroup(const OperationGroup& group)
{
    // Lifts and landings are counted separately and both must come to kRunLength: thirteen lifts
    // with twelve landings are refused.
    int lifted = 0;
    int landed = 0;
    const Pile* landing = nullptr;
    for (const auto& op : group.operations()) {
        // The wand test comes first, so a wand move is counted as a lift and never as a landing.
        if (auto* wand = dynamic_cast<const OperationMagicAnimation*>(op.get())) {
            const SpiderRegion::Type from = RegionOf(wand->from());
            if ((from != SpiderRegion::Type::Tableau && from != SpiderRegion::Type::Hand) ||
                RegionOf(wand->to()) != SpiderRegion::Type::Animation)
                BadWand("a wand move that does not lift a card from a column or the stock");
            ++lifted;
        } else if (auto* trans = dynamic_cast<const OperationPileTrans*>(op.get())) {
            if (RegionOf(trans->to()) == SpiderRegion::Type::Animation)
                BadWand("a card put in the air other than by a wand move");
            // Transfers that do not start in the animation pile are no landings; they pass without
            // being counted.
            if (RegionOf(trans->from()) != SpiderRegion::Type::Animation)
                continue;
            // The first landing fixes the collection pile, and the later ones must name that same
            // pile.
            if (RegionOf(trans->to()) != SpiderRegion::Type::Collection || (landing && trans->to() != landing))
                BadWand("the wand's cards do not land in one collection pile");
            landing = trans->to();
            ++landed;
        } else if (auto* inner = dynamic_cast<const OperationGroup*>(op.get())) {
            // A group nested in the wand's group may hold other operations, but the lifts must
            // stand directly in the outer group to count.
            RefuseWandMoves(inner->operations());
        }
    }
    if (lifted != kRunLength || landed != kRunLength)
        BadWand("a wand step that does not move one whole suit");
}

// A wand step opens with the wand's group, whose first operation lifts the King. A collect that follows the
// wand joins its step and makes it a Collect.
const OperationGroup* WandGroupOf(const SpiderStep& step)
{
    const auto* user = dynamic_cast<const UserStep*>(&step);
    if (!user || step.operations.empty() ||
        (user->solutionType != UserSolutionType::Magic && user->solutionType != UserSolutionType::Collect))
        return nullptr;
    const auto* group = dynamic_cast<const OperationGroup*>(step.operations.front().get());
    if (!group || group->operations().empty() || !IsWandMove(group->operations().front().get()))
        return nullptr;
    return group;
}

} // namespace

void StepLog::CheckWandMoves(const Steps& steps)
{
    for (const auto& step : steps) {
        const OperationGroup* wandGroup = WandGroupOf(*step);
        for (const auto& op : step->operations) {
            // Compared by address, so just the opening group gets the wand check. Later operations
            // of the same step, such as a collect that follows, must be free of wand moves.
            if (op.get() == wandGroup)
                CheckWandGroup(*wandGroup);
            else
                RefuseWandMoves({op});
        }
    }
}

} // namespace CardGame::Spider

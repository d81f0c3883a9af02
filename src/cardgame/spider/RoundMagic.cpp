/*
 * Runs the wand in two calls. CanMagic applies a step that puts a suit's cards in the animation
 * pile and pushes it on the undo stack; UseMagicTest later moves them to an empty collection pile
 * and repairs the columns. Landing and repairs join the same step, so one undo takes back the
 * whole wand.
 */
#include "cardgame/spider/Round.h"

#include "cardgame/spider/OperationActive.h"
#include "cardgame/spider/OperationFlip.h"
#include "cardgame/spider/OperationGroup.h"
#include "cardgame/spider/OperationMagicAnimation.h"
#include "cardgame/spider/OperationPileTrans.h"
#include "cardgame/spider/RoundParts.h"
#include "foundation/core/Wrapping.h"

// The round's magic wand: pulling one complete suit off the table and landing it in the collection.

namespace CardGame::Spider {

using RoundParts::AsUserStep;
using RoundParts::FirstGroup;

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
    // Relies on OnUseMagic making the King's animation the first operation of the step's first
    // group.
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
            // Walks from the top card down. With 9, 6, 5 of one suit and the 5 on top, the 6
            // continues the run and the 9 ends it, so 5 and 6 end up movable and the 9 locked.
            // OperationActive is queued only where the present state differs from that, as the
            // same operation serves both ways.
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
    // All checks come before the first Apply, so a refusal changes nothing.
    if (alreadyLanded || magicAt.empty() || flight.cards.size() < magicAt.size() || !target)
        return nullptr;

    // The loop counts the wand operations rather than using their indexes: for 13 of them n runs
    // from 12 to 0 and the last argument from 0 to 12. The transfers join the wand's own group,
    // where a second call finds them and refuses.
    int n = static_cast<int>(magicAt.size()) - 1;
    for (auto it = magicAt.rbegin(); it != magicAt.rend(); ++it, --n) {
        auto land = std::make_shared<OperationPileTrans>(&flight, target, 1, n, static_cast<int>(magicAt.size()) - 1 - n);
        land->Apply();
        group->operations().push_back(land);
    }
    for (auto& column : m_table->tableau.piles)
        step->operations.push_back(RepairColumn(*column));

    // The wand can be used in a Failed round, and RefreshStatus would leave that status alone. The
    // points are added here because DoOneStep booked the step before it had landed; on undo
    // EarnedScore finds them through the landing transfers.
    m_status = Status::Playing;
    m_scores = Tessel::WrapAdd(m_scores, m_scoreRule->GetOperationScore(ScoreRule::TableauToFoundation));
    step->scoreHints |= ScoreRule::TableauToFoundation;
    RefreshStatus(false);
    Save();
    return std::static_pointer_cast<UserStep>(newest);
}

} // namespace CardGame::Spider

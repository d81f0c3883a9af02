// The input half of the table canvas: taps, drags and stock taps into round calls, one running
// animation at a time, the follow-up by tag, hints, the wand and auto-completion.
#include <algorithm>
#include <limits>

#include "cardgame/AnimationTheme.h"
#include "cardgame/Card.h"
#include "cardgame/DataMgr.h"
#include "cardgame/Pile.h"
#include "cardgame/PileUI.h"
#include "cardgame/TableCanvasParts.h"
#include "cardgame/spider/OperationFlip.h"
#include "cardgame/spider/OperationGroup.h"
#include "cardgame/spider/OperationPileTrans.h"
#include "cardgame/spider/SpiderTableCanvas.h"
#include "cardgame/spider/TableAnimationCollection.h"
#include "cardgame/spider/TableAnimationDealCards.h"
#include "cardgame/spider/TableAnimationExternal.h"
#include "cardgame/spider/TableAnimationGroup.h"
#include "cardgame/spider/TableAnimationHand.h"
#include "cardgame/spider/TableAnimationHintCard.h"
#include "cardgame/spider/TableAnimationHintEmptyPile.h"
#include "cardgame/spider/TableAnimationHintHandPile.h"
#include "cardgame/spider/TableAnimationMagic.h"
#include "cardgame/spider/TableAnimationRealCardsUIStatusChanged.h"
#include "cardgame/spider/TableAnimationUserOperationWrong.h"
#include "cardgame/spider/TableAnimationWin.h"
#include "cardgame/spider/TableAnimationWinFall.h"
#include "engine/core/GameObject.h"
#include "foundation/services/GameSound.h"
#include "foundation/services/HapticMgr.h"
#include "foundation/services/SFXMgr.h"

namespace CardGame::Spider {

namespace {

using Views = std::vector<engine::Ref<CardUI>>;

// A pile's region is its parent. A null pile, or a parent that is not a SpiderRegion, comes out as
// DealCards, so callers that compare with Tableau simply treat it as "not a column".
SpiderRegion::Type RegionOf(const Pile* pile)
{
    auto* region = pile ? dynamic_cast<const SpiderRegion*>(pile->parent()) : nullptr;
    return region ? region->type() : SpiderRegion::Type::DealCards;
}

// True also guarantees that the card and its pile are non-null, so callers go on to read
// pile->index() without another check.
bool InTableau(const Card* card)
{
    return card && card->pile && RegionOf(card->pile) == SpiderRegion::Type::Tableau;
}

// The pile transfers a hint shows: the first operation when it is one, else every one inside a first group.
std::vector<OperationPileTrans*> HintTransfers(const UserStep& step)
{
    std::vector<OperationPileTrans*> out;
    if (step.operations.empty())
        return out;
    // Just the first operation of the step is examined. The returned pointers are borrowed from
    // the step, so the step must outlive them; group order is kept, so front() is the first
    // transfer.
    if (auto* t = dynamic_cast<OperationPileTrans*>(step.operations.front().get())) {
        out.push_back(t);
    } else if (auto* g = dynamic_cast<OperationGroup*>(step.operations.front().get())) {
        for (auto& op : g->operations())
            if (auto* t = dynamic_cast<OperationPileTrans*>(op.get()))
                out.push_back(t);
    }
    return out;
}

// The destination a drop candidate's operation leads to: its own, or the last transfer inside a group.
Pile* DropDestination(const Operation* op)
{
    if (auto* t = dynamic_cast<const OperationPileTrans*>(op))
        return t->to();
    if (auto* g = dynamic_cast<const OperationGroup*>(op)) {
        // Other operations in the group, such as flips, are passed over. A group without a
        // transfer gives null, which the drop search skips.
        Pile* last = nullptr;
        for (auto& inner : g->operations())
            if (auto* t = dynamic_cast<const OperationPileTrans*>(inner.get()))
                last = t->to();
        return last;
    }
    return nullptr;
}

float Distance(engine::Vector2 a, engine::Vector2 b)
{
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

// ---- helpers ----

bool SpiderTableCanvas::ActionBlocked() const
{
    // The wand flag is the sole condition. Other running animations do not block an action.
    return m_isMagicRunning;
}

void SpiderTableCanvas::RecordRealCardUIStatus()
{
    m_realCardUIStatus.clear();
    m_realCardUIStatus.reserve(104);
    for (int id = 0; id < 104; ++id) {
        CardUI* v = GetCardUI(id);
        // A missing view still gets a default entry. Leaving it out would shift every later status
        // to the wrong card id.
        m_realCardUIStatus.push_back(v ? v->GetCurrentUIStatus() : CardUI::CardUIStatus{});
    }
}

// Counterpart of RecordRealCardUIStatus: that one fills the canvas's list, this one stores the
// status in each view. Called after a Reload, it makes the laid-out place the view's saved one,
// while the list still holds where the view was before.
void SpiderTableCanvas::SaveRealCardUIStatus()
{
    for (int id = 0; id < 104; ++id)
        if (CardUI* v = GetCardUI(id))
            v->SaveCurrentUIStatus();
}

// For PileTrans this returns every card now in the destination pile, not just the cards that
// moved, and it reads the pile as it stands at the call. For Flip it returns the flipped cards.
// Null cards and cards without a view are left out.
std::vector<engine::Ref<CardUI>> SpiderTableCanvas::GetCardUIs(const UserStep& step,
                                                               SpiderOperation::OperationType type) const
{
    Views out;
    auto add = [&](Card* card) {
        if (!card)
            return;
        CardUI* v = GetCardUI(card->cardID);
        // Two transfers into the same pile would list its cards twice. With 13 cards there, the
        // result is 13 views, not 26, in the order first met.
        if (v && std::none_of(out.begin(), out.end(), [v](const engine::Ref<CardUI>& r) { return r.get() == v; }))
            out.emplace_back(v);
    };
    for (auto& top : step.operations) {
        auto* group = dynamic_cast<OperationGroup*>(top.get());
        // An operation that stands directly in the step, outside a group, contributes no views.
        if (!group)
            continue;
        for (auto& op : group->operations()) {
            if (type == SpiderOperation::OperationType::Flip) {
                if (auto* flip = dynamic_cast<OperationFlip*>(op.get()))
                    add(flip->card());
            } else if (type == SpiderOperation::OperationType::PileTrans) {
                if (auto* t = dynamic_cast<OperationPileTrans*>(op.get()); t && t->to())
                    for (Card* c : t->to()->cards)
                        add(c);
            }
        }
    }
    return out;
}

engine::Rect SpiderTableCanvas::RectTransToScreenPos(engine::RectTransform* rt) const
{
    return TableCanvasParts::ScreenRect(rt);
}

// ---- the running animation ----

void SpiderTableCanvas::ShowAnimation(TableAnimationPtr animation, bool cancelCurrent)
{
    // A null animation returns before the cancel, so whatever is running carries on.
    if (!animation)
        return;
    if (cancelCurrent)
        CancelCurrentAnimation();
    // The slot is filled before DoAnimation, so an animation that finishes at once finds itself
    // there and clears it. With cancelCurrent false, the previous occupant is replaced without
    // Cancel being called on it.
    m_tableAnimation = animation;
    if (animationStartCallback)
        animationStartCallback(animation->tag);
    engine::Ref<SpiderTableCanvas> self(this);
    // The animation is handed this callback, so a strong pointer inside it could keep the
    // animation alive through itself. The tag is copied because it is still needed if the
    // animation is gone by then.
    std::weak_ptr<TableAnimation> weak = animation;
    const std::string tag = animation->tag;
    animation->DoAnimation(this, [self, weak, tag] {
        SpiderTableCanvas* canvas = self.get();
        if (!canvas)
            return;
        if (canvas->animationFinishedCallback)
            canvas->animationFinishedCallback(tag);
        // The slot is emptied before the follow-up runs. Otherwise a follow-up that shows a new
        // animation would first cancel the one that has just finished, and a finished hint would
        // be reported as stopped between two steps.
        const TableAnimationPtr finished = weak.lock();
        // Only its own slot: an animation that was displaced must not forget the one now running.
        if (canvas->m_tableAnimation == finished)
            canvas->m_tableAnimation.reset();
        canvas->OnAnimationCompleteProcess(tag, finished.get());
    });
}

void SpiderTableCanvas::CancelCurrentAnimation()
{
    // The animation leaves the slot before anything is called, so code reached from the stop
    // callback or from Cancel finds no running animation and cannot cancel it a second time.
    if (TableAnimationPtr running = std::move(m_tableAnimation)) {
        m_tableAnimation.reset();
        if (running->tag == "Hint")
            hintStopCallback();
        CancelAnimation(running, true);
    }
    // Done even when nothing was running: the idle-hint frame is not an animation and would
    // otherwise stay over a table that is about to change.
    HideAutoHint();
}

// Unlike CancelCurrentAnimation, this leaves the idle-hint frame alone, and an animation with
// another tag keeps running.
bool SpiderTableCanvas::CancelSpecifiedAnimation(const std::string& tag)
{
    if (!m_tableAnimation || m_tableAnimation->tag != tag)
        return false;
    TableAnimationPtr running = std::move(m_tableAnimation);
    m_tableAnimation.reset();
    if (tag == "Hint")
        hintStopCallback();
    CancelAnimation(running, true);
    return true;
}

void SpiderTableCanvas::CancelAnimation(const TableAnimationPtr& running, bool landWand)
{
    running->Cancel();
    // The rest concerns a wand still waiting for its effect. Once MagicCollect has started, the
    // flag is down and the running group is tagged "Collection", so cancelling it ends here.
    if (running->tag != "Magic" || !m_isMagicRunning)
        return;
    // The effect will not report back now (or, if its host still does, the follow-up ignores it): the
    // block ends here, and the wand's cards leave the model's flight pile rather than stay stranded.
    m_isMagicRunning = false;
    // UseMagicTest returns a step when it had cards to land. The views are then reloaded and their
    // statuses saved, so they match the changed model without any animation. With landWand false
    // the block still ends, but the round is not touched.
    if (landWand && m_gameRound && m_gameRound->UseMagicTest()) {
        Reload();
        SaveRealCardUIStatus();
    }
}

// With no finished animation to ask for its step, a "Hint" tag passed here ends the hint sequence
// instead of moving to the next one.
void SpiderTableCanvas::OnAnimationCompleteProcess(const std::string& tag)
{
    OnAnimationCompleteProcess(tag, nullptr);
}

// The tag decides what follows an animation. Some follow-ups start another animation whose tag
// leads back here, which is how collections, auto-completion, hints and the win ending run as
// chains. A new tag without a branch here simply ends its chain.
void SpiderTableCanvas::OnAnimationCompleteProcess(const std::string& tag, TableAnimation* finished)
{
    if (tag == "UserOperationSucceed" || tag == "Collection") {
        CheckAutoCompleteAndWin();
    } else if (tag == "Hand") {
        Reload();
        moveCallback();
    } else if (tag == "Undo" || tag == "Shuffle" || tag == "DealCards") {
        Reload();
    } else if (tag == "Hint") {
        if (!m_gameRound)
            return;
        // Card hints chain: with three of them, steps 0, 1 and 2 play, then index 3 makes
        // DoHintAnimation return false and the stop callback fires. A hand-pile or empty-pile hint
        // is another type, so the sequence stops after it.
        if (auto* card = dynamic_cast<TableAnimationHintCard*>(finished)) {
            if (!DoHintAnimation(card->hintStep() + 1))
                hintStopCallback();
        } else {
            hintStopCallback();
        }
    } else if (tag == "Magic") {
        // Only the wand still waiting for its effect: a cancelled one has already landed its cards.
        if (m_isMagicRunning)
            MagicCollect();
    } else if (tag == "Win") {
        // The win ending takes two passes: this move carries the tag "EndWin", and its own
        // completion then calls EndGame and moveCallback.
        if (m_gameRound && m_gameRound->EndWinAnimation())
            DoRealCardUIStatusChangedAnimation(0.355f, "EndWin");
    } else if (tag == "EndWin") {
        EndGame();
        moveCallback();
    }
    // "Move", "UserOperationWrong" and the empty tag of group children: nothing follows.
}

// ---- after a move ----

void SpiderTableCanvas::CheckAutoCompleteAndWin()
{
    // While the wand runs its cards sit in the model's animation pile: no collect, no save until it lands.
    if (!m_gameRound || m_isMagicRunning)
        return;
    Round& round = *m_gameRound;
    // Collecting comes before any look at the status. The "Collection" tag brings control back
    // here when the animation ends, so the status is handled, and moveCallback called, on the pass
    // that finds nothing left to collect.
    if (auto collect = round.CheckCollect()) {
        auto views = std::make_shared<Views>(GetCardUIs(*collect, SpiderOperation::OperationType::PileTrans));
        ShowAnimation(std::make_shared<TableAnimationCollection>("Collection", views, false), true);
        return;
    }
    if (round.status() == Round::Status::Win) {
        if (round.ShowWinAnimation()) {
            Reload();
            const AnimationTheme* theme = CardGame::DataMgr::S().GetUsingAnimationTheme();
            // Without a theme, or with a theme that has no resource, the falling-cards win is
            // played instead. Both carry the tag "Win", so the ending is the same.
            if (theme && theme->resource)
                ShowAnimation(std::make_shared<TableAnimationWin>("Win", theme->resource), true);
            else
                ShowAnimation(std::make_shared<TableAnimationWinFall>("Win"), true);
        }
    } else if (round.status() == Round::Status::Autocompleting) {
        // One step per pass: the "UserOperationSucceed" tag returns here after the animation,
        // which takes the next step until DoAutoCompleteStep refuses or the status changes.
        if (round.DoAutoCompleteStep()) {
            SFXMgr::S().Game(GameSound::Move);
            DoRealCardUIStatusChangedAnimation(0.25f, "UserOperationSucceed");
        }
    } else {
        // The explicit "Move" tag ends the chain, because nothing follows it. The default tag
        // would lead back to this branch and replay the move without end.
        DoRealCardUIStatusChangedAnimation(0.25f, "Move");
    }
    moveCallback();
}

void SpiderTableCanvas::DoRealCardUIStatusChangedAnimation(float duration, const std::string& tag)
{
    // The order matters: the old places must be recorded before Reload lays the views out anew,
    // and the new ones saved after it. Swapping the first two would make start and end the same,
    // with nothing to animate.
    RecordRealCardUIStatus();
    Reload();
    SaveRealCardUIStatus();
    // An empty tag turns into "UserOperationSucceed", so callers that pass none also get
    // CheckAutoCompleteAndWin when the move ends.
    auto animation = std::make_shared<TableAnimationRealCardsUIStatusChanged>(
        tag.empty() ? std::string("UserOperationSucceed") : tag, m_realCardUIStatus, duration);
    m_realCardUIStatus.clear();
    ShowAnimation(animation, true);
}

void SpiderTableCanvas::PlayDealCardsAnimation(float duration)
{
    // Nothing is recorded here: the caller must have filled m_realCardUIStatus beforehand.
    ShowAnimation(std::make_shared<TableAnimationDealCards>("DealCards", duration, m_realCardUIStatus), true);
}

// Called after the round has accepted a move but before any Reload, so the views still show the
// old layout and can be recorded as the starting places.
void SpiderTableCanvas::MoveAndCollect()
{
    RecordRealCardUIStatus();
    Reload();
    SaveRealCardUIStatus();
    // Children carry an empty tag, which has no follow-up; the group's tag alone decides what
    // comes next.
    std::vector<TableAnimationPtr> children{
        std::make_shared<TableAnimationRealCardsUIStatusChanged>("", m_realCardUIStatus, 0.25f)};
    m_realCardUIStatus.clear();
    std::string tag = "UserOperationSucceed";
    // Checked after the reload and save, so the saved places describe the table after the move
    // alone and the collection is a child of its own. The group's tag then changes to
    // "Collection"; the follow-up is the same, but the start and finish callbacks see the
    // difference.
    if (auto collect = m_gameRound->CheckCollect()) {
        auto views = std::make_shared<Views>(GetCardUIs(*collect, SpiderOperation::OperationType::PileTrans));
        children.push_back(std::make_shared<TableAnimationCollection>("", views, false));
        tag = "Collection";
    }
    ShowAnimation(std::make_shared<TableAnimationGroup>(tag, std::move(children)), true);
    SFXMgr::S().Game(GameSound::Move);
}

// ---- taps and drags ----

void SpiderTableCanvas::OnCardDidClicked(CardUI* card)
{
    if (!m_gameRound || m_gameRound->status() == Round::Status::Autocompleting || ActionBlocked())
        return;
    Card* c = card ? card->cardInfo : nullptr;
    if (!c)
        return;
    // A step means that the round has judged the tap: MoveCards is animated, NoSolution is shown
    // as wrong, and any other type is ignored. No step leads to the handling of untouchable cards
    // below.
    auto step = m_gameRound->OnCardClick(c);
    if (step) {
        if (step->solutionType == UserSolutionType::MoveCards) {
            CancelCurrentAnimation();
            MoveAndCollect();
            SFXMgr::S().Game(GameSound::Move);
            HapticMgr::S().Occurre(HapticType::Tap);
        } else if (step->solutionType == UserSolutionType::NoSolution) {
            CancelCurrentAnimation();
            // The views are first put where the model has them and saved there, so the wrong-move
            // animation starts from the card's proper place.
            Reload();
            SaveRealCardUIStatus();
            ShowAnimation(std::make_shared<TableAnimationUserOperationWrong>("UserOperationWrong", card, 0.2f), true);
            invalidOperationCallback();
        }
        return;
    }
    // A face-up card that cannot be touched is a covered one. Tapping it flips its column's
    // forceRelayout, so a second tap flips it back. A face-down card skips this and reaches just
    // the callback.
    if (c->faceUp && !c->CanTouch()) {
        CancelCurrentAnimation();
        // Only a column has a squeeze switch; a covered card elsewhere just re-lays the table.
        if (InTableau(c))
            if (auto* column = dynamic_cast<SpiderTableauPile*>(GetPileUI(SpiderRegion::Type::Tableau, c->pile->index())))
                column->set_forceRelayout(!column->forceRelayout());
        DoRealCardUIStatusChangedAnimation(0.25f);
    }
    invalidOperationCallback();
}

void SpiderTableCanvas::OnCardWillDraged(CardUI* card)
{
    if (!m_gameRound || m_gameRound->status() == Round::Status::Autocompleting || ActionBlocked() || !card)
        return;
    CancelCurrentAnimation();
    // The run is the dragged view plus every view after it in its column: with A, B, C, D and C
    // dragged, it is C, D. Outside the tableau it stays a single card.
    Views run{engine::Ref<CardUI>(card)};
    if (InTableau(card->cardInfo))
        if (PileUI* column = GetPileUI(SpiderRegion::Type::Tableau, card->cardInfo->pile->index())) {
            bool after = false;
            for (const auto& r : column->cardUIs()) {
                if (after)
                    run.push_back(r);
                else if (r.get() == card)
                    after = true;
            }
        }
    // The first card goes under the table container and each later one under the card before it,
    // so moving the first carries the whole run. This nesting is temporary: both outcomes of the
    // drop end in a Reload.
    card->SetToParent(m_transContainer.get());
    for (size_t k = 1; k < run.size(); ++k)
        if (CardUI* v = run[k].get(); v && run[k - 1])
            v->SetToParent(run[k - 1]->transform());
    invalidOperationCallback();
}

void SpiderTableCanvas::OnCardDidDraged(CardUI* card)
{
    if (card && ActionBlocked()) {
        // A view made draggable again by a reload during the wand goes back where it was, model untouched.
        card->RevertToRealStatus();
        return;
    }
    if (!m_gameRound || m_gameRound->status() == Round::Status::Autocompleting || !card)
        return;
    CancelCurrentAnimation();
    // The round offers candidate steps; the one chosen by position is handed back through
    // OnDragEnd. The area tested is the dragged card's own rectangle, without the cards hanging
    // from it.
    const auto candidates = m_gameRound->OnDrag(card->cardInfo);
    const engine::Rect dragged = RectTransToScreenPos(card->rectTransform());
    std::shared_ptr<UserStep> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& candidate : candidates) {
        for (const auto& op : candidate->operations) {
            Pile* destination = DropDestination(op.get());
            if (!destination || RegionOf(destination) != SpiderRegion::Type::Tableau)
                continue;
            PileUI* column = GetPileUI(SpiderRegion::Type::Tableau, destination->index());
            if (!column)
                continue;
            // The column's base is a target along with its cards, so an empty column can still be
            // hit.
            std::vector<engine::RectTransform*> rects{column->pileBaseUI()};
            for (const auto& r : column->cardUIs())
                if (CardUI* v = r.get())
                    rects.push_back(v->rectTransform());
            for (engine::RectTransform* rt : rects) {
                if (!rt)
                    continue;
                const engine::Rect screen = RectTransToScreenPos(rt);
                if (!screen.Overlaps(dragged))
                    continue;
                const float d = Distance(screen.center(), dragged.center());
                // The nearest overlapping centre wins. With the dragged centre at (0, 0), a target
                // at (30, 40) is 50 away and beats one at (60, 0). The comparison is strict, so on
                // a tie the earlier candidate stays.
                if (d < bestDistance) {
                    bestDistance = d;
                    best = candidate;
                }
            }
        }
    }
    if (best) {
        m_gameRound->OnDragEnd(best);
        MoveAndCollect();
    } else {
        // No column was hit: the model is unchanged, so the reload inside sends the run back to
        // its old place with the generic move.
        DoRealCardUIStatusChangedAnimation(0.25f);
    }
}

void SpiderTableCanvas::OnPileDidClicked(PileUI* pile)
{
    if (!m_gameRound || ActionBlocked() || !pile || pile->cardUIs().empty())
        return;
    HandAndCollect(pile);
}

void SpiderTableCanvas::HandAndCollect(PileUI* pile)
{
    auto step = m_gameRound->OnPileClick();
    if (!step)
        return;
    // The cards the step flips are taken as the dealt ones. They are gathered before the
    // collection check, which could move some of them on to another pile.
    const Views dealt = GetCardUIs(*step, SpiderOperation::OperationType::Flip);
    RecordRealCardUIStatus();
    Reload();
    // Reload shows the views as the model has them, so they are turned face down again before the
    // save. The saved status then holds them face down for the hand animation.
    for (const auto& r : dealt)
        if (CardUI* v = r.get())
            v->SetFaceUp(false);
    SaveRealCardUIStatus();
    std::vector<TableAnimationPtr> children{std::make_shared<TableAnimationHand>("", dealt, m_realCardUIStatus)};
    m_realCardUIStatus.clear();
    if (auto collect = m_gameRound->CheckCollect()) {
        auto views = std::make_shared<Views>(GetCardUIs(*collect, SpiderOperation::OperationType::PileTrans));
        children.push_back(std::make_shared<TableAnimationCollection>("", views, false));
    }
    // The tag stays "Hand" even when a collection is among the children, so the follow-up is a
    // reload and moveCallback rather than CheckAutoCompleteAndWin.
    ShowAnimation(std::make_shared<TableAnimationGroup>("Hand", std::move(children)), true);
    invalidOperationCallback();
    SFXMgr::S().Game(GameSound::DealCards2);
}

// ---- shell actions ----

void SpiderTableCanvas::Undo()
{
    if (!m_gameRound || ActionBlocked())
        return;
    if (m_gameRound->Undo()) {
        // The "Undo" tag leads to a plain Reload. The default tag would run CheckCollect and could
        // at once collect again what was just undone.
        DoRealCardUIStatusChangedAnimation(0.25f, "Undo");
        moveCallback();
    }
}

void SpiderTableCanvas::AutoComplete()
{
    if (!m_gameRound || ActionBlocked())
        return;
    // The first step is taken here, and just when the round accepts auto-completion. The default
    // tag then lets CheckAutoCompleteAndWin take the remaining steps one by one.
    if (m_gameRound->AutoComplete() && m_gameRound->DoAutoCompleteStep()) {
        SFXMgr::S().Game(GameSound::Move);
        DoRealCardUIStatusChangedAnimation(0.25f);
        moveCallback();
    }
}

bool SpiderTableCanvas::Magic()
{
    if (!m_gameRound || ActionBlocked())
        return false;
    Card* king = m_gameRound->CanMagic();
    if (!king)
        return false;
    CardUI* view = GetCardUI(king->cardID);
    // The effect is given the king's place on the table, or the zero vector when that card has no
    // view.
    Tessel::Args info{std::any(view ? view->transform()->position() : engine::Vector3::zero())};
    // Raised before ShowAnimation: a host that reports back at once would otherwise find the flag
    // down, and the "Magic" follow-up would skip the collection.
    m_isMagicRunning = true;
    // The button would still move a dragged view; no view moves until the wand has landed and a reload
    // sets draggability again.
    for (int id = 0; id < 104; ++id)
        if (CardUI* v = GetCardUI(id))
            v->set_movable(false);
    ShowAnimation(std::make_shared<TableAnimationExternal>("Magic", std::move(info)), false);
    invalidOperationCallback();
    return true;
}

void SpiderTableCanvas::MagicCollect()
{
    // Lowered first, because the "Collection" follow-up goes through CheckAutoCompleteAndWin,
    // which does nothing while the flag is up.
    m_isMagicRunning = false;
    if (!m_gameRound)
        return;
    auto step = m_gameRound->UseMagicTest();
    if (!step) {
        // Nothing to land: the views follow the model with a plain move.
        DoRealCardUIStatusChangedAnimation(0.25f);
        return;
    }
    auto views = std::make_shared<Views>(GetCardUIs(*step, SpiderOperation::OperationType::PileTrans));
    // Both children share one list of views. Their group is tagged "Collection", so a further
    // collection or a win is picked up when it ends.
    std::vector<TableAnimationPtr> children{std::make_shared<TableAnimationMagic>("", views),
                                            std::make_shared<TableAnimationCollection>("", views, true)};
    ShowAnimation(std::make_shared<TableAnimationGroup>("Collection", std::move(children)), true);
    invalidOperationCallback();
}

void SpiderTableCanvas::TestWinDirectly()
{
    if (!m_gameRound || ActionBlocked())
        return;
    m_gameRound->Victory();
    // The "Collection" tag makes CheckAutoCompleteAndWin look at the status after the move, which
    // is how the win animation gets started.
    DoRealCardUIStatusChangedAnimation(0.25f, "Collection");
}

void SpiderTableCanvas::RevertCardToOriginalPile(CardUI*)
{
    // The card is not singled out: the reload inside puts every view where the model has it.
    DoRealCardUIStatusChangedAnimation(0.25f);
}

// ---- hints ----

void SpiderTableCanvas::Hint()
{
    if (!m_gameRound || ActionBlocked() || m_gameRound->HintMoves().empty())
        return;
    SFXMgr::S().Game(GameSound::Hint);
    DoHintAnimation(0);
    moveCallback();
}

bool SpiderTableCanvas::DoHintAnimation(int index)
{
    if (!m_gameRound || ActionBlocked())
        return false;
    // The list is asked for anew at each step, so the index is all that links one step of the
    // sequence to the next. A false return means nothing was started, and the completion handler
    // then reports the stop.
    const auto hints = m_gameRound->HintMoves();
    const int count = static_cast<int>(hints.size());
    if (index < 0 || index >= count)
        return false;
    // Comes before the step callback, so when a hint is restarted the shell hears the stop of the
    // old one before the first step of the new one. Within a sequence the slot is already empty
    // and no stop is reported.
    CancelCurrentAnimation();
    const UserStep& hint = *hints[index];
    hintStepCallback(index, count, hint.solutionType);
    const bool first = index == 0;
    const bool last = index == count - 1;
    if (hint.solutionType == UserSolutionType::Draw) {
        ShowAnimation(std::make_shared<TableAnimationHintHandPile>("Hint", index, first, last, 3.0f), false);
        return true;
    }
    if (hint.solutionType == UserSolutionType::EmptyPile) {
        ShowAnimation(std::make_shared<TableAnimationHintEmptyPile>("Hint", index, 3.0f), false);
        return true;
    }
    const auto transfers = HintTransfers(hint);
    if (transfers.empty()) {
        DoHintAnimation(index + 1);
        return true;
    }
    // Just the first transfer is shown, even when the step's group holds several.
    OperationPileTrans& t = *transfers.front();
    const int n = t.moveLength();
    // The fakes are laid over the source cards first and their statuses copied as the starting
    // places.
    ShowFakeCard(t.from(), n, true);
    std::vector<CardUI::CardUIStatus> from;
    for (const auto& r : m_usedFakeCardUIs)
        if (CardUI* fake = r.get())
            from.push_back(fake->GetCurrentUIStatus());
    // The transfer is applied to the model briefly so that the table is laid out as after the move
    // and the fakes can take their places there. Revert and the second Reload must follow on every
    // path, or a mere hint would change the game.
    t.Apply();
    Reload();
    ShowFakeCard(t.to(), n, false);
    t.Revert();
    Reload();
    // Saved after the real table is back; the fakes' end places become their saved statuses, while
    // the list built above holds the starting ones.
    for (const auto& r : m_usedFakeCardUIs)
        if (CardUI* fake = r.get())
            fake->SaveCurrentUIStatus();
    ShowAnimation(std::make_shared<TableAnimationHintCard>("Hint", index, std::move(from), first, last, 0.8f), false);
    return true;
}

void SpiderTableCanvas::AutoHint()
{
    if (!m_gameRound || ActionBlocked())
        return;
    const auto hints = m_gameRound->HintMoves();
    if (hints.empty())
        return;
    const UserStep& hint = *hints.front();
    // A first hint that is not a card move is played as an ordinary hint animation. A card move
    // gets a still frame instead, which occupies no animation slot.
    if (hint.solutionType != UserSolutionType::MoveCards) {
        DoHintAnimation(0);
    } else {
        OperationPileTrans* t = nullptr;
        if (!hint.operations.empty()) {
            t = dynamic_cast<OperationPileTrans*>(hint.operations.front().get());
            if (!t)
                if (auto* g = dynamic_cast<OperationGroup*>(hint.operations.front().get()); g && !g->operations().empty())
                    t = dynamic_cast<OperationPileTrans*>(g->operations().front().get());
        }
        // The frame is anchored to the last card of the source pile; an empty source pile or a
        // card without a view shows no frame.
        Card* c = t && t->from() && !t->from()->cards.empty() ? t->from()->cards.back() : nullptr;
        CardUI* view = c ? GetCardUI(c->cardID) : nullptr;
        if (engine::GameObject* highlight = m_goAutoHint.get(); highlight && view) {
            m_autoHintCard.reset(view);
            m_autoHintPile = t->from()->index();
            m_autoHintLength = t->moveLength();
            // Must come before PlaceAutoHint, which returns early while the highlight is inactive.
            highlight->SetActive(true);
            PlaceAutoHint();
        }
    }
    moveCallback();
}

void SpiderTableCanvas::HideAutoHint()
{
    if (engine::GameObject* highlight = m_goAutoHint.get())
        highlight->SetActive(false);
    // Without a card, PlaceAutoHint does nothing. The column and length keep their old values
    // until AutoHint sets them again.
    m_autoHintCard.reset();
}

// The frame sits on the run's last card and grows over the run; placed again whenever the table is laid
// out anew (a hand switch, a card size), so it never stays where the card was.
void SpiderTableCanvas::PlaceAutoHint()
{
    engine::GameObject* highlight = m_goAutoHint.get();
    CardUI* view = m_autoHintCard.get();
    if (!highlight || !view || !highlight->activeSelf())
        return;
    const engine::Vector2 size = view->cardSize();
    if (auto* rt = dynamic_cast<engine::RectTransform*>(highlight->transform())) {
        rt->set_sizeDelta(size);
        rt->set_position(view->transform()->position());
    }
    // Stays 0 when the source is not a column, so the frame then covers one card whatever the
    // run's length.
    float spacing = 0;
    if (auto* column = dynamic_cast<SpiderTableauPile*>(GetPileUI(SpiderRegion::Type::Tableau, m_autoHintPile)))
        spacing = column->faceInterval();
    // The first child is the visible frame, 10 units larger than the run each way. A 100 x 140
    // card with a spacing of 30 and a run of 4 gives 110 x 240, that is 140 + 30 * 3 + 10.
    if (highlight->transform()->childCount() > 0)
        if (auto* frame = dynamic_cast<engine::RectTransform*>(highlight->transform()->GetChild(0)))
            frame->set_sizeDelta({size.x + 10, size.y + spacing * static_cast<float>(m_autoHintLength - 1) + 10});
}

void SpiderTableCanvas::ShowFakeCard(Pile* pile, int length, bool isNew)
{
    // DoHintAnimation passes isNew as true for the source and false for the destination of the
    // same hint. Fakes belong to the single Hint pile view, and the lambda finds the real view for
    // a card id.
    TableCanvasParts::ShowFakeCards(m_usedFakeCardUIs, m_unusedFakeCardUIs, GetPileUI(SpiderRegion::Type::Hint, 0),
                                    m_goCardUILitPrefab, pile, length, isNew, [this](int id) { return GetCardUI(id); });
}

void SpiderTableCanvas::ClearFakeCards()
{
    TableCanvasParts::ClearFakeCards(m_usedFakeCardUIs, m_unusedFakeCardUIs, GetPileUI(SpiderRegion::Type::Hint, 0));
}

void SpiderTableCanvas::SwitchLight(bool on, float duration, std::function<void()> finished)
{
    TableCanvasParts::SwitchLight(m_imageNLFakeMaskLight.get(), on, duration, std::move(finished));
}

} // namespace CardGame::Spider

// The input half of the Klondike canvas: taps on cards and piles, drags and the choice of the drop target,
// the sounds and collection effects of moves, the player's tools, the hint display with its fake cards and
// the mask that dims the table.
#include <cmath>
#include <limits>

#include "cardgame/Card.h"
#include "cardgame/Pile.h"
#include "cardgame/TableCanvasParts.h"
#include "cardgame/solitaire/ComStep.h"
#include "cardgame/solitaire/OperationError.h"
#include "cardgame/solitaire/OperationGroup.h"
#include "cardgame/solitaire/OperationPileTrans.h"
#include "cardgame/solitaire/SolitaireTableCanvas.h"
#include "cardgame/solitaire/TableAnimations.h"
#include "cardgame/solitaire/UserStep.h"
#include "engine/core/GameObject.h"
#include "foundation/services/GameSound.h"
#include "foundation/services/HapticMgr.h"
#include "foundation/services/SFXMgr.h"

namespace CardGame::Solitaire {

namespace {
// The transfers of the step's first operation: the operation itself, or those inside it when it is a group.
std::vector<OperationPileTrans*> FirstTransfers(const Step& step)
{
    // The pointers are borrowed from the step, so they stay valid only as long as the step keeps
    // its operations. The list is empty for a step without operations or whose first operation is
    // neither a transfer nor a group.
    std::vector<OperationPileTrans*> out;
    if (step.operations.empty()) return out;
    if (auto* t = dynamic_cast<OperationPileTrans*>(step.operations.front().get())) {
        out.push_back(t);
    } else if (auto* g = dynamic_cast<OperationGroup*>(step.operations.front().get())) {
        // One level deep: a group inside the group is skipped, and so is any other kind of
        // operation.
        for (auto& op : g->operations())
            if (auto* t = dynamic_cast<OperationPileTrans*>(op.get())) out.push_back(t);
    }
    return out;
}

bool IsRegion(const Pile* pile, SolitaireRegion::Type type)
{
    // A pile for which no region is found belongs to none, so the test answers false for every
    // type.
    const SolitaireRegion* region = SolitaireRegion::Of(pile);
    return region && region->type() == type;
}

bool IsFoundation(const Pile* pile) { return IsRegion(pile, SolitaireRegion::Type::Foundation); }

// Where a drop candidate's operation leads: a transfer's destination, or a group's last transfer's.
Pile* DropDestination(const Operation* op)
{
    if (auto* t = dynamic_cast<const OperationPileTrans*>(op)) return t->to();
    // Overwritten by each transfer in turn: a group that moves to pile A and then to pile B gives
    // B. A group without transfers gives null, which the drop code skips.
    Pile* last = nullptr;
    if (auto* g = dynamic_cast<const OperationGroup*>(op))
        for (auto& inner : g->operations())
            if (auto* t = dynamic_cast<const OperationPileTrans*>(inner.get())) last = t->to();
    return last;
}

bool IsCollecting(UserSolutionType type)
{
    return type == UserSolutionType::TableauToFoundation || type == UserSolutionType::WasteToFoundation;
}
}  // namespace

// ------------------------------------------------------------------------------------------------ taps and drags

void SolitaireTableCanvas::OnCardDidClicked(CardUI* view)
{
    if (!m_gameRound || m_isMagicRunning || !view) return;
    // A null step means the tap concerns nothing and leaves the running animation alone, which is
    // why the cancel comes after this call. A tap without a legal move still returns a step,
    // marked NoSolution.
    std::shared_ptr<UserStep> step = m_gameRound->CardClicked(view->cardInfo);
    if (!step) return;
    CancelCurrentAnimation();
    if (step->solutionType == UserSolutionType::NoSolution) {
        DoRealCardOperationErrorAnimation(*step, 0.4f);
        invalidOperationCallback();
    } else {
        DoRealCardUIStatusChangedAnimation(0.25f);
        moveCallback();
    }
    // Runs for both outcomes: a NoSolution step gets the plain move sound and no haptic tap.
    PlayMoveSound(*step, true);
}

void SolitaireTableCanvas::OnPileDidClicked(PileUI* view)
{
    if (!m_gameRound || m_isMagicRunning || !view) return;
    if (!m_gameRound->PileClicked(view->pileInfo)) return;
    CancelCurrentAnimation();
    DoRealCardUIStatusChangedAnimation(0.25f);
    moveCallback();
}

void SolitaireTableCanvas::OnCardWillDraged(CardUI* view)
{
    if (!m_gameRound || m_isMagicRunning || !view) return;
    CancelCurrentAnimation();
    // The dragged view must stand first, because OnCardDidDraged compares the front of this list
    // with the view it is given.
    m_draggedCardUIs.assign(1, engine::Ref<CardUI>(view));
    const Card* card = view->cardInfo;
    // Only a tableau card brings others along; a card from any other region is lifted alone.
    if (card && IsRegion(card->pile, SolitaireRegion::Type::Tableau))
        if (PileUI* column = GetPileUI(SolitaireRegion::Type::Tableau, card->pile->index())) {
            // Turns true at the dragged view, so just the views listed after it are collected. In
            // a column A, B, C, D, dragging B leaves B, C, D in the list.
            bool above = false;
            for (const auto& r : column->cardUIs()) {
                if (above) m_draggedCardUIs.push_back(r);
                else if (r.get() == view) above = true;
            }
        }
    // Chained, so the cards on it follow the dragged one.
    view->transform()->SetParent(m_transContainer.get(), true);
    // Each view goes under the one before it: with B, C, D lifted, C hangs under B and D under C,
    // so moving B moves all three.
    for (size_t k = 1; k < m_draggedCardUIs.size(); ++k)
        if (CardUI* v = m_draggedCardUIs[k].get(); v && m_draggedCardUIs[k - 1])
            v->transform()->SetParent(m_draggedCardUIs[k - 1]->transform(), true);
    // Sent at the start of every accepted drag, before any drop is judged, so a host handler must
    // not take it as proof of a refused move.
    invalidOperationCallback();
}

void SolitaireTableCanvas::OnCardDidDraged(CardUI* view)
{
    if (!view) return;
    if (m_isMagicRunning) {
        // A drag begun before the magic: the lifted views go back to where the table last put them, and the
        // effect plays on.
        if (m_draggedCardUIs.empty() || m_draggedCardUIs.front().get() != view) m_draggedCardUIs.assign(1, view);
        for (const auto& r : m_draggedCardUIs)
            if (CardUI* v = r.get()) v->RevertToRealStatus();
        m_draggedCardUIs.clear();
        return;
    }
    // Cleared before the remaining checks, so no exit below leaves views of this drag in the list.
    // The views are still chained under the container here; each path below that has a round ends
    // in the all-cards move.
    m_draggedCardUIs.clear();
    if (!m_gameRound) return;
    CancelCurrentAnimation();
    // A card the round no longer lets the player take (the game is over or finishing by itself) changes
    // nothing: the drop is not applied, whatever the candidates.
    if (!m_gameRound->GetCardCanBeOperatedManually(view->cardInfo)) {
        DoRealCardUIStatusChangedAnimation(0.25f);
        return;
    }
    // Each candidate is a complete step that has not been applied yet. The code below only picks
    // one by position, and the round changes in DoDragEndAnimation.
    const auto candidates = m_gameRound->GetCardManualSolutions(view->cardInfo);
    if (candidates.empty()) {
        DoRealCardUIStatusChangedAnimation(0.25f);
        return;
    }
    // Both sides are compared in screen space, since the dragged view and the target views hang
    // under different parents.
    const engine::Rect dropped = RectTransToScreenPos(view->rectTransform());
    const engine::Vector2 centre = dropped.center();
    std::shared_ptr<UserStep> best;
    float bestDistance = std::numeric_limits<float>::max();
    // A target counts only if its rectangle overlaps the dropped card; among those the nearest
    // centre wins. With offsets of (30, 40) and (0, 60) the distances are 50 and 60, so the first
    // is taken.
    auto consider = [&](engine::RectTransform* rt, const std::shared_ptr<UserStep>& candidate) {
        if (!rt) return;
        const engine::Rect r = RectTransToScreenPos(rt);
        if (!r.Overlaps(dropped)) return;
        const engine::Vector2 c = r.center();
        const float d = std::hypot(c.x - centre.x, c.y - centre.y);
        // Strictly less, so on equal distances the earlier candidate stays chosen.
        if (d < bestDistance) {
            bestDistance = d;
            best = candidate;
        }
    };
    for (const auto& candidate : candidates) {
        if (!candidate) continue;
        for (const auto& op : candidate->operations) {
            Pile* destination = DropDestination(op.get());
            if (!destination) continue;
            // A foundation is measured by its base alone, whatever cards lie on it.
            if (IsFoundation(destination)) {
                if (PileUI* base = GetPileUI(SolitaireRegion::Type::Foundation, destination->index()))
                    consider(base->pileBaseUI(), candidate);
            } else if (IsRegion(destination, SolitaireRegion::Type::Tableau)) {
                PileUI* column = GetPileUI(SolitaireRegion::Type::Tableau, destination->index());
                if (!column) continue;
                consider(column->pileBaseUI(), candidate);
                // Every card of the column is a target besides its base, so a long column can be
                // hit anywhere along its length. All of them stand for the same candidate; the
                // closest one sets its distance.
                for (const auto& r : column->cardUIs())
                    if (CardUI* v = r.get()) consider(v->rectTransform(), candidate);
            }
        }
    }
    // Nothing overlapped when this is null, and the lifted views fly back.
    if (best) DoDragEndAnimation(view, best);
    else DoRealCardUIStatusChangedAnimation(0.25f);
}

// The view is not needed: the all-cards move places every view by the state of the round,
// including those that were lifted.
void SolitaireTableCanvas::DoDragEndAnimation(CardUI*, std::shared_ptr<UserStep> step)
{
    if (!m_gameRound || !step) return;
    // A refusal leaves the round's move uncounted for the host: no move callback and no sound,
    // only the flight back.
    if (!m_gameRound->ApplyStep(step)) {
        DoRealCardUIStatusChangedAnimation(0.25f);
        return;
    }
    DoRealCardUIStatusChangedAnimation(0.25f);
    moveCallback();
    PlayMoveSound(*step, false);
}

void SolitaireTableCanvas::DoRealCardOperationErrorAnimation(const UserStep& step, float duration)
{
    // The card to shake comes from the step's first operation. If that is no OperationError or it
    // names no card, the animation gets a null view.
    const auto* error = step.operations.empty() ? nullptr : dynamic_cast<const OperationError*>(step.operations.front().get());
    CardUI* view = error && error->card() ? GetCardUI(error->card()->cardID) : nullptr;
    Reload(true);
    SaveRealCardUIStatus();
    ShowAnimation(std::make_shared<TableAnimationUserOperationWrong>("UserOperationWrong", view, duration), true);
}

void SolitaireTableCanvas::RevertCardToOriginalPile(CardUI*) { DoRealCardUIStatusChangedAnimation(0.25f); }

// ------------------------------------------------------------------------------------------------ sounds

void SolitaireTableCanvas::PlayCollectionEffect(const Step& step)
{
    // Looks through all operations of the step, unlike FirstTransfers, because the foundation
    // transfer need not be in the first one.
    for (const auto& op : step.operations) {
        std::vector<OperationPileTrans*> transfers;
        if (auto* t = dynamic_cast<OperationPileTrans*>(op.get())) transfers.push_back(t);
        else if (auto* g = dynamic_cast<OperationGroup*>(op.get()))
            for (auto& inner : g->operations())
                if (auto* t = dynamic_cast<OperationPileTrans*>(inner.get())) transfers.push_back(t);
        // The search stops at the first foundation transfer even if no view is found for it, so a
        // step that collects several cards shows one effect at most.
        for (OperationPileTrans* t : transfers)
            if (IsFoundation(t->to())) {
                if (auto* view = dynamic_cast<SolitaireFoundationPile*>(
                        GetPileUI(SolitaireRegion::Type::Foundation, t->to()->index())))
                    view->PlayCollectionEffect();
                return;
            }
    }
}

void SolitaireTableCanvas::PlayGameSound(GameSound sound)
{
    SFXMgr::S().Game(sound);
    soundCallback(sound);
}

void SolitaireTableCanvas::PlayComboSound()
{
    // Relies on ten consecutive sound values starting at CollectionComb1. A count of 0 plays the
    // first, 9 the tenth, and 10 the first again.
    PlayGameSound(static_cast<GameSound>(static_cast<int>(GameSound::CollectionComb1) + m_collectionSoundCombo % 10));
    // The count itself is not wrapped, so collectionSoundCombo() gives the full length of the run.
    ++m_collectionSoundCombo;
}

void SolitaireTableCanvas::PlayMoveSound(const UserStep& step, bool haptic)
{
    if (IsCollecting(step.solutionType)) {
        PlayCollectionEffect(step);
        PlayComboSound();
    } else {
        PlayGameSound(GameSound::Move);
        if (haptic && step.solutionType != UserSolutionType::NoSolution) HapticMgr::S().Occurre(HapticType::Tap);
    }
    // Only these two moves end the run. After two collections, a NoSolution tap keeps the count at
    // 2, while a tableau swap makes the next collection start at CollectionComb1 again.
    if (step.solutionType == UserSolutionType::TableauSwap || step.solutionType == UserSolutionType::WasteToTableau)
        m_collectionSoundCombo = 0;
}

void SolitaireTableCanvas::PlayStepSound(const Step& step)
{
    // A step of another class plays the move sound and leaves the combo count untouched.
    const auto* com = dynamic_cast<const ComStep*>(&step);
    if (!com) {
        PlayGameSound(GameSound::Move);
        return;
    }
    switch (com->solutionType) {
        case ComSolutionType::TableauToFoundation:
        case ComSolutionType::WasteToFoundation:
        // A complex swap sounds like a collection and raises the combo, while a single swap resets
        // it below.
        case ComSolutionType::TableauSwapComplex:
            PlayCollectionEffect(step);
            PlayComboSound();
            break;
        default: PlayGameSound(GameSound::Move); break;
    }
    // None of these types appears among the collecting ones above, so a reset never wipes out a
    // count that was just raised.
    switch (com->solutionType) {
        case ComSolutionType::TableauSwapSingle:
        case ComSolutionType::WasteToTableau:
        case ComSolutionType::FoundationBackflow: m_collectionSoundCombo = 0; break;
        default: break;
    }
}

// ------------------------------------------------------------------------------------------------ tools

void SolitaireTableCanvas::Undo()
{
    // The round's own call stands last in the condition because it changes the game: it must not
    // run without a round or during the magic. The other tools follow the same order.
    if (!m_gameRound || m_isMagicRunning || !m_gameRound->Undo()) return;
    DoRealCardUIStatusChangedAnimation(0.25f, "Undo");
    moveCallback();
}

void SolitaireTableCanvas::AutoComplete()
{
    if (!m_gameRound || m_isMagicRunning || !m_gameRound->AutoComplete() || !m_gameRound->DoAutoCompleteStep())
        return;
    // Read after DoAutoCompleteStep, so the last step is the one just made and the sound matches
    // it.
    if (SolitaireStep* step = m_gameRound->lastStep()) PlayStepSound(*step);
    DoRealCardUIStatusChangedAnimation(0.25f);
    moveCallback();
}

void SolitaireTableCanvas::Magic()
{
    if (!m_gameRound || m_isMagicRunning || !m_gameRound->Magic()) return;
    // Must be set before the effect starts, because EndMagicBlock does nothing while it is false.
    m_isMagicRunning = true;
    // A lifted view would still follow the pointer; no view is taken until the effect has ended.
    for (auto& ref : m_realCardUIs)
        if (CardUI* view = ref.get()) view->set_movable(false);
    DoMagicExternalAnimation();
}

void SolitaireTableCanvas::DoMagicExternalAnimation()
{
    if (!m_gameRound) return;
    const auto* step = dynamic_cast<const MagicStep*>(m_gameRound->lastStep());
    CardUI* view = step && step->targetCard ? GetCardUI(step->targetCard->cardID) : nullptr;
    Tessel::Args info;
    // The argument list holds exactly one position, the zero vector when there is no magic step,
    // target card or view.
    info.emplace_back(view ? view->transform()->position() : engine::Vector3::zero());
    // The running animation is not cancelled: it runs to its end while the host plays the effect.
    ShowAnimation(std::make_shared<TableAnimationExternal>("Magic", std::move(info)), false);
}

void SolitaireTableCanvas::EndMagicBlock()
{
    // Makes a call without a running magic, or a second call, do nothing, so the views are not
    // reloaded needlessly.
    if (!m_isMagicRunning) return;
    m_isMagicRunning = false;
    // A cancelled effect brings no follow-up: the views take the places the magic gave the cards at once.
    if (m_gameRound) {
        Reload(false);
        SaveRealCardUIStatus();
    }
}

void SolitaireTableCanvas::Shuffle()
{
    if (!m_gameRound || m_isMagicRunning || !m_gameRound->Shuffle()) return;
    DoRealCardUIStatusChangedAnimation(0.25f, "Shuffle");
    moveCallback();
}

void SolitaireTableCanvas::Hint()
{
    if (!m_gameRound || m_isMagicRunning) return;
    const ComSolution::Steps* hints = m_gameRound->nextHintSteps();
    if (hints && !hints->empty()) DoHintAnimation(0);
}

// ------------------------------------------------------------------------------------------------ hints

void SolitaireTableCanvas::DoHintAnimation(int index)
{
    if (!m_gameRound || m_isMagicRunning) return;
    // Fetched again on every call, because the index has meaning only against the list the round
    // gives now.
    const ComSolution::Steps* hints = m_gameRound->nextHintSteps();
    if (!hints) return;
    const int count = static_cast<int>(hints->size());
    // Moves on past hints that cannot be shown and returns once one animation has started. With
    // three hints and nothing to show at 1, a call with index 1 shows hint 2, which is marked as
    // last.
    for (; index >= 0 && index < count; ++index) {
        const auto& step = (*hints)[static_cast<size_t>(index)];
        if (!step) continue;
        const bool first = index == 0, last = index == count - 1;
        const auto* com = dynamic_cast<const ComStep*>(step.get());
        // These two are shown on the hand pile, without fake cards.
        if (com && (com->solutionType == ComSolutionType::Draw || com->solutionType == ComSolutionType::WasteToHand)) {
            CancelCurrentAnimation();
            ShowAnimation(std::make_shared<TableAnimationHintHandPile>("Hint", index, first, last, 3.0f), true);
            return;
        }
        const std::vector<OperationPileTrans*> transfers = FirstTransfers(*step);
        if (transfers.empty()) continue;  // nothing to show: the next hint instead
        OperationPileTrans* t = transfers.front();
        if (!t->from() || !t->to()) continue;
        CancelCurrentAnimation();
        // Must come before the transfer is applied, while the cards to show are still on top of
        // the source pile.
        ShowFakeCard(t->from(), t->moveLength(), true);
        std::vector<CardUI::CardUIStatus> from;
        // A missing fake adds a default status instead of being skipped, so entry n of this list
        // still belongs to fake n.
        for (const auto& fake : m_usedFakeCardUIs)
            from.push_back(fake ? fake->GetCurrentUIStatus() : CardUI::CardUIStatus{});
        // The transfer is really applied for a moment, so that the reload lays out the destination
        // with the cards on it and the fakes can be placed there. Nothing may return between here
        // and the Revert, or the hint would remain as a move in the round.
        t->Apply();
        Reload(true);
        // Passing false keeps the fakes already in use, so the start positions recorded above
        // still match them.
        ShowFakeCard(t->to(), t->moveLength(), false);
        t->Revert();
        Reload(true);
        // Saves the place at the destination as the end of the flight; the recorded list holds the
        // start.
        for (const auto& fake : m_usedFakeCardUIs)
            if (CardUI* f = fake.get()) f->SaveCurrentUIStatus();
        // Nothing is cancelled here, since the previous animation was already cancelled before the
        // fakes were laid out.
        ShowAnimation(std::make_shared<TableAnimationHintCard>("Hint", index, std::move(from), first, last, 0.8f), false);
        return;
    }
}

void SolitaireTableCanvas::ShowFakeCard(Pile* pile, int length, bool isNew)
{
    if (!pile || !m_goHintPile.get()) return;
    // Lets ClearFakeCards return at once on a table that has never shown a fake card.
    m_fakeListsCreated = true;
    TableCanvasParts::ShowFakeCards(m_usedFakeCardUIs, m_unusedFakeCardUIs, m_goHintPile.get(), m_goCardUIDefaultPrefab,
                                    pile, length, isNew, [this](int id) { return GetCardUI(id); });
}

void SolitaireTableCanvas::ClearFakeCards()
{
    if (!m_fakeListsCreated) return;
    TableCanvasParts::ClearFakeCards(m_usedFakeCardUIs, m_unusedFakeCardUIs, m_goHintPile.get());
}

void SolitaireTableCanvas::SwitchLight(bool on, float duration, std::function<void()> finished)
{
    TableCanvasParts::SwitchLight(m_imageNLFakeMaskLight.get(), on, duration, std::move(finished));
}

}  // namespace CardGame::Solitaire

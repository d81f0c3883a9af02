// What moves and hints need of the canvas: the sounds and collection effects of steps, the hint display
// with its fake cards, and the mask that dims the table.
#include "cardgame/Card.h"
#include "cardgame/Pile.h"
#include "cardgame/solitaire/ComStep.h"
#include "cardgame/solitaire/OperationGroup.h"
#include "cardgame/solitaire/OperationPileTrans.h"
#include "cardgame/solitaire/SolitaireTableCanvas.h"
#include "cardgame/solitaire/TableAnimations.h"
#include "cardgame/solitaire/UserStep.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "foundation/services/GameSound.h"
#include "foundation/services/SFXMgr.h"

namespace CardGame::Solitaire {

namespace {
// The transfers of the step's first operation: the operation itself, or those inside it when it is a group.
std::vector<OperationPileTrans*> FirstTransfers(const Step& step)
{
    std::vector<OperationPileTrans*> out;
    if (step.operations.empty()) return out;
    if (auto* t = dynamic_cast<OperationPileTrans*>(step.operations.front().get())) {
        out.push_back(t);
    } else if (auto* g = dynamic_cast<OperationGroup*>(step.operations.front().get())) {
        for (auto& op : g->operations())
            if (auto* t = dynamic_cast<OperationPileTrans*>(op.get())) out.push_back(t);
    }
    return out;
}

bool IsFoundation(const Pile* pile)
{
    const SolitaireRegion* region = SolitaireRegion::Of(pile);
    return region && region->type() == SolitaireRegion::Type::Foundation;
}
}  // namespace

void SolitaireTableCanvas::PlayCollectionEffect(const Step& step)
{
    for (const auto& op : step.operations) {
        std::vector<OperationPileTrans*> transfers;
        if (auto* t = dynamic_cast<OperationPileTrans*>(op.get())) transfers.push_back(t);
        else if (auto* g = dynamic_cast<OperationGroup*>(op.get()))
            for (auto& inner : g->operations())
                if (auto* t = dynamic_cast<OperationPileTrans*>(inner.get())) transfers.push_back(t);
        for (OperationPileTrans* t : transfers)
            if (IsFoundation(t->to())) {
                if (auto* view = dynamic_cast<SolitaireFoundationPile*>(
                        GetPileUI(SolitaireRegion::Type::Foundation, t->to()->index())))
                    view->PlayCollectionEffect();
                return;
            }
    }
}

void SolitaireTableCanvas::PlayComboSound()
{
    SFXMgr::S().Game(static_cast<GameSound>(static_cast<int>(GameSound::CollectionComb1) + m_collectionSoundCombo % 10));
    ++m_collectionSoundCombo;
}

void SolitaireTableCanvas::PlayStepSound(const Step& step)
{
    const auto* com = dynamic_cast<const ComStep*>(&step);
    if (!com) {
        SFXMgr::S().Game(GameSound::Move);
        return;
    }
    switch (com->solutionType) {
        case ComSolutionType::TableauToFoundation:
        case ComSolutionType::WasteToFoundation:
        case ComSolutionType::TableauSwapComplex:
            PlayCollectionEffect(step);
            PlayComboSound();
            break;
        default: SFXMgr::S().Game(GameSound::Move); break;
    }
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
    if (!m_gameRound || !m_gameRound->Undo()) return;
    DoRealCardUIStatusChangedAnimation(0.25f, "Undo");
    moveCallback();
}

void SolitaireTableCanvas::AutoComplete()
{
    if (!m_gameRound || !m_gameRound->AutoComplete() || !m_gameRound->DoAutoCompleteStep()) return;
    if (SolitaireStep* step = m_gameRound->lastStep()) PlayStepSound(*step);
    DoRealCardUIStatusChangedAnimation(0.25f);
    moveCallback();
}

void SolitaireTableCanvas::Magic()
{
    if (!m_gameRound || !m_gameRound->Magic()) return;
    const auto* step = dynamic_cast<const MagicStep*>(m_gameRound->lastStep());
    CardUI* view = step && step->targetCard ? GetCardUI(step->targetCard->cardID) : nullptr;
    Tessel::Args info;
    info.emplace_back(view ? view->transform()->position() : engine::Vector3::zero());
    // The running animation is not cancelled: it runs to its end while the host plays the effect.
    ShowAnimation(std::make_shared<TableAnimationExternal>("Magic", std::move(info)), false);
}

void SolitaireTableCanvas::Shuffle()
{
    if (!m_gameRound || !m_gameRound->Shuffle()) return;
    DoRealCardUIStatusChangedAnimation(0.25f, "Shuffle");
    moveCallback();
}

void SolitaireTableCanvas::Hint()
{
    if (!m_gameRound) return;
    const ComSolution::Steps* hints = m_gameRound->nextHintSteps();
    if (hints && !hints->empty()) DoHintAnimation(0);
}

// ------------------------------------------------------------------------------------------------ hints

void SolitaireTableCanvas::DoHintAnimation(int index)
{
    if (!m_gameRound) return;
    const ComSolution::Steps* hints = m_gameRound->nextHintSteps();
    if (!hints) return;
    const int count = static_cast<int>(hints->size());
    for (; index >= 0 && index < count; ++index) {
        const auto& step = (*hints)[static_cast<size_t>(index)];
        if (!step) continue;
        const bool first = index == 0, last = index == count - 1;
        const auto* com = dynamic_cast<const ComStep*>(step.get());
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
        ShowFakeCard(t->from(), t->moveLength(), true);
        std::vector<CardUI::CardUIStatus> from;
        for (const auto& fake : m_usedFakeCardUIs)
            from.push_back(fake ? fake->GetCurrentUIStatus() : CardUI::CardUIStatus{});
        t->Apply();
        Reload(true);
        ShowFakeCard(t->to(), t->moveLength(), false);
        t->Revert();
        Reload(true);
        for (const auto& fake : m_usedFakeCardUIs)
            if (CardUI* f = fake.get()) f->SaveCurrentUIStatus();
        ShowAnimation(std::make_shared<TableAnimationHintCard>("Hint", index, std::move(from), first, last, 0.8f), false);
        return;
    }
}

void SolitaireTableCanvas::ShowFakeCard(Pile* pile, int length, bool isNew)
{
    PileUI* hintPile = m_goHintPile.get();
    if (!pile || !hintPile) return;
    m_fakeListsCreated = true;
    if (isNew) {
        while (!m_usedFakeCardUIs.empty()) {
            m_unusedFakeCardUIs.push_back(m_usedFakeCardUIs.back());
            m_usedFakeCardUIs.pop_back();
        }
        hintPile->ClearCards();
        for (int k = 0; k < length; ++k) {
            CardUI* fake = nullptr;
            while (!fake && !m_unusedFakeCardUIs.empty()) {
                fake = m_unusedFakeCardUIs.back().get();
                m_unusedFakeCardUIs.pop_back();
            }
            if (!fake && m_goCardUIDefaultPrefab)
                if (engine::GameObject* go = m_goCardUIDefaultPrefab()) {
                    go->transform()->SetParent(hintPile->pileBaseUI(), false);
                    go->SetActive(true);
                    fake = go->GetComponent<CardUI>();
                }
            if (fake) m_usedFakeCardUIs.emplace_back(fake);
        }
        for (const auto& r : m_usedFakeCardUIs)
            if (CardUI* fake = r.get()) {
                hintPile->AddCard(fake);
                fake->gameObject()->SetActive(true);
            }
        for (const auto& r : m_unusedFakeCardUIs)
            if (CardUI* fake = r.get()) fake->gameObject()->SetActive(false);
    }
    const int count = static_cast<int>(pile->cards.size());
    int j = 0;
    for (const auto& r : m_usedFakeCardUIs) {
        const int at = count - length + j++;
        Card* card = pile->GetCardAtIndex(at);
        if (CardUI* fake = r.get(); fake && card) fake->CopyFromAnother(GetCardUI(card->cardID));
    }
}

void SolitaireTableCanvas::ClearFakeCards()
{
    if (!m_fakeListsCreated) return;
    while (!m_usedFakeCardUIs.empty()) {
        m_unusedFakeCardUIs.push_back(m_usedFakeCardUIs.back());
        m_usedFakeCardUIs.pop_back();
    }
    if (PileUI* hintPile = m_goHintPile.get()) hintPile->ClearCards();
    for (const auto& r : m_unusedFakeCardUIs)
        if (CardUI* fake = r.get()) fake->gameObject()->SetActive(false);
}

void SolitaireTableCanvas::SwitchLight(bool on, float duration, std::function<void()> finished)
{
    engine::Tweens::Kill("SwitchLight");
    engine::Image* mask = m_imageNLFakeMaskLight.get();
    if (!mask) return;
    const float target = on ? 0.f : 0.45f;
    if (!(duration > 0)) {
        mask->set_color({0, 0, 0, target});
        return;
    }
    const float from = on ? 0.45f : 0.f;
    mask->set_color({0, 0, 0, from});
    engine::Ref<engine::Image> ref(mask);
    auto tween = engine::Tweens::Float(from, target, duration, [ref](float a) {
        if (engine::Image* m = ref.get()) m->set_color({0, 0, 0, a});
    });
    tween->SetId("SwitchLight");
    if (finished) tween->OnComplete(std::move(finished));
}

}  // namespace CardGame::Solitaire

#include "cardgame/spider/SpiderTableCanvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cardgame/DataMgr.h"
#include "cardgame/MovableButton.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "foundation/adapt/AdaptBg.h"
#include "foundation/adapt/AdaptMgr.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/AutomaticLayout.h"

namespace CardGame::Spider {

namespace {
bool IsPortrait()
{
    AdaptMgr* adapt = AdaptMgr::S();
    return adapt ? adapt->isPortrait() : true;
}

template <class T>
PileUI* ViewAt(const T& views, int index)
{
    return index >= 0 && index < static_cast<int>(views.size()) ? views[static_cast<size_t>(index)].get() : nullptr;
}
}  // namespace

// ------------------------------------------------------------------------------------------------ life cycle

void SpiderTableCanvas::Awake()
{
    CreateCardViews();
    m_adaptMgr = AdaptMgr::S();
    if (AdaptMgr* adapt = m_adaptMgr.get()) adapt->onOrientationChanged.Add(this, &SpiderTableCanvas::OnOrientationChanged);
}

void SpiderTableCanvas::CreateCardViews()
{
    for (int i = 0; i < Table::kCardCount; ++i) {
        engine::GameObject* go = m_goCardUILitPrefab ? m_goCardUILitPrefab() : nullptr;
        CardUI* view = go ? go->GetComponent<CardUI>() : nullptr;
        if (!view) continue;
        // Parked under the moving-card container (a root object would sit outside every canvas) until
        // the first reload places it.
        go->transform()->SetParent(m_transContainer.get(), false);
        go->SetActive(true);
        view->cardDidClickedCallback = [this](CardUI* c) { OnCardDidClicked(c); };
        view->cardWillDragedCallback = [this](CardUI* c) { OnCardWillDraged(c); };
        view->cardDidDragedCallback = [this](CardUI* c) { OnCardDidDraged(c); };
        m_realCardUIs[static_cast<size_t>(i)] = view;
    }
}

void SpiderTableCanvas::Start()
{
    m_canvasScaler = GetComponentInParent<engine::CanvasScaler>();
    for (auto& hand : m_goHandPile)
        if (SpiderHandPile* h = hand.get()) h->pileDidClickedCallback = [this](PileUI* p) { OnPileDidClicked(p); };
    OnOrientationChanged(IsPortrait());
}

void SpiderTableCanvas::OnDestroy()
{
    moveCallback.Clear();
    invalidOperationCallback.Clear();
    hintStopCallback.Clear();
    hintStepCallback.Clear();
    if (TableAnimationPtr running = std::move(m_tableAnimation)) {
        m_tableAnimation = nullptr;
        running->Cancel();
    }
    if (AdaptMgr* adapt = m_adaptMgr.get())
        adapt->onOrientationChanged.Remove(this, &SpiderTableCanvas::OnOrientationChanged);
}

float SpiderTableCanvas::PixelScale(float w, float h, engine::Vector2 reference)
{
    // A screen or reference without size says nothing; one unit per pixel keeps drags sane.
    if (!(w > 0) || !(h > 0) || !(reference.x > 0) || !(reference.y > 0)) return 1;
    const float aspect = w / h;
    const float units = aspect > reference.x / reference.y ? aspect * reference.y : reference.x;
    return units / w;
}

void SpiderTableCanvas::OnOrientationChanged(bool)
{
    RefreshHandLayout();
    HideAutoHint();
    if (CancelSpecifiedAnimation("DealCards")) {
        if (animationFinishedCallback) animationFinishedCallback("DealCards");
        OnAnimationCompleteProcess("DealCards");
    }
    const engine::Vector2 ref = m_canvasScaler ? m_canvasScaler->referenceResolution : engine::Vector2{1080, 1920};
    MovableButton::kPixelScale =
        PixelScale(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()), ref);
}

// ------------------------------------------------------------------------------------------------ binding

void SpiderTableCanvas::set_gameRound(Round* round)
{
    m_gameRound = round;
    if (!round || !round->table()) return;
    Table& table = *round->table();
    for (int i = 0; i < Table::kCardCount; ++i)
        if (CardUI* view = m_realCardUIs[static_cast<size_t>(i)].get()) {
            view->cardInfo = table.GetCard(i);
            view->gameObject()->set_name("C_" + std::to_string(i));
        }
    for (size_t i = 0; i < m_goTableauPiles.size() && i < table.tableau.piles.size(); ++i)
        if (auto* v = m_goTableauPiles[i].get()) v->pileInfo = table.tableau.piles[i].get();
    for (size_t i = 0; i < m_goHandPile.size() && i < table.hand.piles.size(); ++i)
        if (auto* v = m_goHandPile[i].get()) v->pileInfo = table.hand.piles[i].get();
    for (size_t i = 0; i < m_goCollectionPiles.size() && i < table.collection.piles.size(); ++i)
        if (auto* v = m_goCollectionPiles[i].get()) v->pileInfo = table.collection.piles[i].get();
    if (auto* v = m_goAnimationPile.get()) v->pileInfo = table.animationArea.pile.get();
    if (auto* v = m_goDealCardsPile.get()) v->pileInfo = table.dealCardsArea.pile.get();
}

PileUI* SpiderTableCanvas::GetPileUI(SpiderRegion::Type type, int index) const
{
    switch (type) {
        case SpiderRegion::Type::Tableau: return ViewAt(m_goTableauPiles, index);
        case SpiderRegion::Type::Hand: return ViewAt(m_goHandPile, index);
        case SpiderRegion::Type::Collection: return ViewAt(m_goCollectionPiles, index);
        case SpiderRegion::Type::Hint: return m_goHintPile.get();
        case SpiderRegion::Type::Animation: return m_goAnimationPile.get();
        case SpiderRegion::Type::DealCards: return m_goDealCardsPile.get();
    }
    return nullptr;
}

CardUI* SpiderTableCanvas::GetCardUI(int cardId) const
{
    return cardId >= 0 && cardId < Table::kCardCount ? m_realCardUIs[static_cast<size_t>(cardId)].get() : nullptr;
}

float SpiderTableCanvas::collectionPlan() const
{
    if (!m_gameRound || !m_gameRound->table()) return 0;
    if (m_gameRound->status() == Round::Status::Win) return 1;
    int full = 0;
    for (const auto& pile : m_gameRound->table()->collection.piles)
        if (pile->cards.size() == 13) ++full;
    return 0.125f * static_cast<float>(full);
}

void SpiderTableCanvas::Reload()
{
    if (!m_gameRound || !m_gameRound->table()) return;
    for (auto& ref : m_realCardUIs)
        if (CardUI* view = ref.get()) view->SetToParent(m_transContainer.get());
    const bool autocompleting = m_gameRound->status() == Round::Status::Autocompleting;
    auto viewOf = [this](const Card* card) { return card ? GetCardUI(card->cardID) : nullptr; };
    for (auto& ref : m_goTableauPiles) {
        SpiderTableauPile* column = ref.get();
        if (!column || !column->pileInfo) continue;
        column->ClearCards();
        for (Card* card : column->pileInfo->cards)
            if (CardUI* view = viewOf(card)) {
                column->AddCard(view);
                view->set_movable(card->CanTouch() && !autocompleting);
            }
        column->Relayout();
    }
    auto fill = [&](PileUI* pile) {
        if (!pile || !pile->pileInfo) return;
        pile->ClearCards();
        for (Card* card : pile->pileInfo->cards)
            if (CardUI* view = viewOf(card)) {
                pile->AddCard(view);
                view->set_movable(false);
            }
    };
    for (auto& ref : m_goCollectionPiles) fill(ref.get());
    for (auto& ref : m_goHandPile) {
        fill(ref.get());
        if (SpiderHandPile* hand = ref.get(); hand && hand->pileInfo)
            hand->gameObject()->SetActive(!hand->pileInfo->cards.empty());
    }
    fill(m_goAnimationPile.get());
    fill(m_goDealCardsPile.get());
}

void SpiderTableCanvas::ForceFold()
{
    for (PileUI* pile : {static_cast<PileUI*>(m_goHintPile.get()), static_cast<PileUI*>(m_goAnimationPile.get()),
                         static_cast<PileUI*>(m_goDealCardsPile.get())})
        if (pile) pile->ClearCards();
    for (auto& ref : m_goHandPile)
        if (auto* v = ref.get()) v->ClearCards();
    for (auto& ref : m_goTableauPiles)
        if (auto* v = ref.get()) {
            v->ClearCards();
            v->set_forceRelayout(false);
        }
    for (auto& ref : m_goCollectionPiles)
        if (auto* v = ref.get()) v->ClearCards();
    SpiderDealCardsPile* deal = m_goDealCardsPile.get();
    for (auto& ref : m_realCardUIs)
        if (CardUI* view = ref.get()) {
            if (deal) deal->AddCard(view);
            view->set_movable(false);
        }
}

std::vector<PileUI*> SpiderTableCanvas::AllPileViews() const
{
    std::vector<PileUI*> all;
    for (auto& r : m_goCollectionPiles) all.push_back(r.get());
    for (auto& r : m_goTableauPiles) all.push_back(r.get());
    for (auto& r : m_goHandPile) all.push_back(r.get());
    all.push_back(m_goHintPile.get());
    all.push_back(m_goAnimationPile.get());
    all.push_back(m_goDealCardsPile.get());
    return all;
}

void SpiderTableCanvas::ShowGame(bool animated)
{
    for (auto& ref : m_realCardUIs)
        if (CardUI* view = ref.get()) view->gameObject()->SetActive(true);
    for (PileUI* pile : AllPileViews())
        if (pile) pile->ShowArea();
    StartCoroutine(OpenGame(animated));
}

engine::Routine SpiderTableCanvas::OpenGame(bool animated)
{
    co_await engine::WaitForSeconds{0.2f};
    if (!animated) {
        Reload();
        CheckAutoCompleteAndWin();
        co_return;
    }
    ForceFold();
    m_realCardUIStatus.clear();
    for (auto& ref : m_realCardUIs)
        if (CardUI* view = ref.get()) {
            view->SetFaceUp(false);
            m_realCardUIStatus.push_back(view->GetCurrentUIStatus());
        }
    Reload();
    for (auto& ref : m_realCardUIs)
        if (CardUI* view = ref.get()) {
            view->SetFaceUp(false);
            view->SaveCurrentUIStatus();
            view->set_movable(false);
        }
    PlayDealCardsAnimation(0.3f);
    SFXMgr::S().Game(GameSound::DealCards);
}

void SpiderTableCanvas::HideGame()
{
    CancelCurrentAnimation();
    for (auto& ref : m_realCardUIs)
        if (CardUI* view = ref.get()) view->gameObject()->SetActive(false);
    for (PileUI* pile : AllPileViews())
        if (pile) pile->HideArea();
}

void SpiderTableCanvas::EndGame()
{
    if (!m_gameRound) return;
    for (auto& ref : m_realCardUIs)
        if (CardUI* view = ref.get(); view && view->cardInfo) view->cardInfo->faceUp = false;
    DoRealCardUIStatusChangedAnimation(0.25f, "UserOperationSucceed");
    m_gameRound->Stop();
    m_gameRound = nullptr;
}

// ------------------------------------------------------------------------------------------------ themes, settings

void SpiderTableCanvas::ReloadTheme(Theme::Type type)
{
    switch (type) {
        case Theme::Type::CardFace:
        case Theme::Type::CardBack:
            for (auto& ref : m_realCardUIs)
                if (CardUI* view = ref.get()) view->ReloadCard();
            break;
        case Theme::Type::TableBg:
            for (auto& ref : m_goTableauPiles)
                if (auto* v = ref.get()) v->ReloadTheme();
            break;
        case Theme::Type::TableEffect: {
            engine::Transform* container = m_tfEffectContainer.get();
            if (!container) break;
            while (container->childCount() > 0) {
                engine::GameObject* child = container->GetChild(0)->gameObject();
                child->transform()->SetParent(nullptr, false);
                engine::Destroy(child);
            }
            const EffectTheme* theme = DataMgr::S().GetUsingEffectTheme();
            if (theme && theme->resource)
                if (engine::GameObject* effect = theme->resource()) {
                    effect->transform()->SetParent(container, false);
                    effect->SetActive(true);
                }
            break;
        }
        case Theme::Type::WinAnimation: break;
    }
}

void SpiderTableCanvas::ReloadSetting(Setting::Type type)
{
    switch (type) {
        case Setting::Type::Hand: RefreshHandLayout(); break;
        case Setting::Type::CardSize:
            for (auto& ref : m_realCardUIs)
                if (CardUI* view = ref.get()) view->ReloadCard();
            for (auto& ref : m_goTableauPiles)
                if (auto* v = ref.get()) v->Relayout();
            break;
        case Setting::Type::AnimationSpeed:
        case Setting::Type::Hint: break;
    }
}

void SpiderTableCanvas::ApplyCells(const std::vector<HandModeCell>& cells)
{
    for (const HandModeCell& cell : cells)
        for (const auto& element : cell.elements)
            if (engine::Transform* e = element.get()) e->SetParent(cell.container.get(), false);
    for (const HandModeCell& cell : cells)
        if (engine::Transform* c = cell.container.get())
            if (auto* layout = c->GetComponent<AutomaticLayout>()) layout->SetLayout();
}

void SpiderTableCanvas::RefreshHandLayout()
{
    const bool portrait = IsPortrait();
    const bool right = DataMgr::S().settings().hand == Setting::Hand::Right;
    if (engine::RectTransform* c = m_landscapeTableContainer.get()) {
        const float a = std::fabs(c->offsetMin().x), b = std::fabs(c->offsetMax().x);
        const float small = std::min(a, b), big = std::max(a, b);
        c->set_offsetMin({right ? small : big, c->offsetMin().y});
        c->set_offsetMax({-(right ? big : small), c->offsetMax().y});
    }
    if (portrait) ApplyCells(right ? m_rightHandLayoutGroups : m_leftHandLayoutGroups);
    else ApplyCells(right ? m_rightHandLandscapeLayoutGroups : m_leftHandLandscapeLayoutGroups);
}

}  // namespace CardGame::Spider

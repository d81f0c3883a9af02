/*
 * Shows a Spider round on screen: builds the widget tree, keeps one view per card and per pile,
 * and mirrors the round's table in them. BuildTemplate makes the tree, Awake and Start create the
 * card views and fit the canvas, set_gameRound binds the views, and ShowGame opens the board.
 * Reload rebuilds the picture from the table, which decides where a card is. One set of columns,
 * stock and collection serves both orientations and both hands, moved between slots. Scaling has
 * to run before layout, which reads the canvas size it produces.
 */
#include "cardgame/spider/SpiderTableCanvas.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "cardgame/DataMgr.h"
#include "cardgame/MovableButton.h"
#include "cardgame/CollectionEffect.h"
#include "cardgame/TableCanvasParts.h"
#include "cardgame/TableTemplate.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/adapt/AdaptBg.h"
#include "foundation/adapt/AdaptMgr.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/AutomaticLayout.h"

namespace CardGame::Spider {

namespace {
// Counts as portrait while there is no AdaptMgr.
bool IsPortrait()
{
    AdaptMgr* adapt = AdaptMgr::S();
    return adapt ? adapt->isPortrait() : true;
}

// Bounds-checked lookup for the pile arrays: an index below 0 or past the end gives nullptr
// instead of reading outside the array.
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
    // Kept in a member so that OnDestroy removes the two handlers from the same object they were
    // added to here.
    m_adaptMgr = AdaptMgr::S();
    if (AdaptMgr* adapt = m_adaptMgr.get()) {
        adapt->onCanvasOrientationChanged.Add(this, &SpiderTableCanvas::OnCanvasOrientationChanged);
        adapt->onOrientationChanged.Add(this, &SpiderTableCanvas::OnOrientationChanged);
    }
}

void SpiderTableCanvas::OnCanvasOrientationChanged(bool isPortrait)
{
    ApplyScale(isPortrait);
    // The table's canvas keeps its reference but takes the new screen's size now, before the background,
    // the columns and the hand arrangement read their rectangles (else they see last frame's shape).
    engine::Canvas::ForceUpdateCanvases();
}

void SpiderTableCanvas::CreateCardViews()
{
    // Slot i must hold the view for card i, because GetCardUI uses the card's ID as the index.
    // When no view could be created the slot is left alone, which is why the loops over these
    // views test for null.
    for (int i = 0; i < Table::kCardCount; ++i)
        if (CardUI* view = TableCanvasParts::CreateCardView(
                m_goCardUILitPrefab, m_tfParking.get(), m_transContainer.get(), [this](CardUI* c) { OnCardDidClicked(c); },
                [this](CardUI* c) { OnCardWillDraged(c); }, [this](CardUI* c) { OnCardDidDraged(c); }))
            m_realCardUIs[static_cast<size_t>(i)] = view;
}

void SpiderTableCanvas::Start()
{
    m_canvasScaler = gameObject()->GetComponentInParent<engine::CanvasScaler>();
    // Same order as on a rotation: set the scale, let the canvases take their new size, and only
    // then lay out the hand arrangement in OnOrientationChanged, which reads rectangles.
    ApplyScale(IsPortrait());
    engine::Canvas::ForceUpdateCanvases();
    for (auto& hand : m_goHandPile)
        if (SpiderHandPile* h = hand.get()) h->pileDidClickedCallback = [this](PileUI* p) { OnPileDidClicked(p); };
    OnOrientationChanged(IsPortrait());
}

void SpiderTableCanvas::OnDestroy()
{
    // The listeners go first, so nothing that cancelling the animation sets off can reach these
    // four callbacks.
    moveCallback.Clear();
    invalidOperationCallback.Clear();
    hintStopCallback.Clear();
    hintStepCallback.Clear();
    // The member is emptied before the cancel, so code that runs during it already finds no
    // animation in progress.
    if (TableAnimationPtr running = std::move(m_tableAnimation)) {
        m_tableAnimation = nullptr;
        CancelAnimation(running, false);
    }
    if (AdaptMgr* adapt = m_adaptMgr.get()) {
        adapt->onCanvasOrientationChanged.Remove(this, &SpiderTableCanvas::OnCanvasOrientationChanged);
        adapt->onOrientationChanged.Remove(this, &SpiderTableCanvas::OnOrientationChanged);
    }
}

// Reference units per screen pixel when the whole reference has to fit. A screen wider in shape
// than the reference is ruled by its height, otherwise by its width. With a 1080x1920 reference, a
// 540x1200 screen has aspect 0.45 against 0.5625, so 1080 units span 540 pixels and the result is
// 2.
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
    // A deal in progress is ended, not carried over to the new shape. The listener and then
    // OnAnimationCompleteProcess are still given its name, so the deal counts as finished for
    // both.
    if (CancelSpecifiedAnimation("DealCards")) {
        if (animationFinishedCallback) animationFinishedCallback("DealCards");
        OnAnimationCompleteProcess("DealCards");
    }
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    // The scaler's factor is pixels per unit and drags need units per pixel, hence the inverse: a
    // factor of 0.5 gives 2. A factor of zero falls back to 1. Without a scaler the value is
    // worked out from the 1080x1920 reference.
    if (engine::CanvasScaler* scaler = m_canvasScaler.get()) {
        const float s = scaler->ComputeScaleFactor(engine::Screen::width(), engine::Screen::height());
        MovableButton::kPixelScale = s > 0 ? 1 / s : 1;
    } else {
        MovableButton::kPixelScale = PixelScale(w, h, {1080, 1920});
    }
}

void SpiderTableCanvas::ApplyScale(bool isPortrait)
{
    // An orientation event may arrive before Start has looked the scaler up, so it is fetched here
    // when still unset.
    if (!m_canvasScaler) m_canvasScaler = gameObject()->GetComponentInParent<engine::CanvasScaler>();
    engine::CanvasScaler* scaler = m_canvasScaler.get();
    if (!scaler) return;
    // Portrait only restores the screen-size mode. The landscape anchors can stay as they are,
    // since RefreshHandLayout hangs the table's parts in the portrait slots.
    if (isPortrait) {
        scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        return;
    }
    const LandscapeFit fit =
        FitLandscape(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
    // Landscape replaces the scaler's own rule with the factor from FitLandscape, so that the
    // tallest readable column and the side panel both fit.
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = fit.scale;
    // The margin is a fraction of the canvas width, so 0.1 makes the container span 0.1 to 0.9.
    // Only the x anchors change.
    if (engine::RectTransform* land = m_landscapeTableContainer.get())
        land->SetAnchors({fit.margin, land->anchorMin().y}, {1 - fit.margin, land->anchorMax().y});
    // Each side panel is pinned to one vertical line, the same one as the container's edge, so
    // panels and columns move inward together on wide screens.
    for (auto [side, x] : {std::pair{m_landscapeSideLeft.get(), fit.margin}, std::pair{m_landscapeSideRight.get(), 1 - fit.margin}})
        if (side) side->SetAnchors({x, side->anchorMin().y}, {x, side->anchorMax().y});
}

// ------------------------------------------------------------------------------------------------ binding

void SpiderTableCanvas::set_gameRound(Round* round)
{
    // Hint copies still point at the old round's cards, which may be gone once it is replaced.
    for (auto* fakes : {&m_usedFakeCardUIs, &m_unusedFakeCardUIs})
        for (auto& fake : *fakes)
            if (CardUI* f = fake.get()) f->cardInfo = nullptr;
    // A wand still waiting for its effect belongs to the round it was cast on.
    if (round != m_gameRound) m_isMagicRunning = false;
    m_gameRound = round;
    if (!round || !round->table()) return;
    Table& table = *round->table();
    // Binds view i to GetCard(i). Reload finds views by cardID, so a card's ID and its place in
    // the table must agree.
    for (int i = 0; i < Table::kCardCount; ++i)
        if (CardUI* view = m_realCardUIs[static_cast<size_t>(i)].get()) {
            view->cardInfo = table.GetCard(i);
            view->gameObject()->set_name("C_" + std::to_string(i));
        }
    // Each loop stops at the shorter of the two lists, so a differing number of views and piles
    // never reads past either end.
    for (size_t i = 0; i < m_goTableauPiles.size() && i < table.tableau.piles.size(); ++i)
        if (auto* v = m_goTableauPiles[i].get()) v->pileInfo = table.tableau.piles[i].get();
    for (size_t i = 0; i < m_goHandPile.size() && i < table.hand.piles.size(); ++i)
        if (auto* v = m_goHandPile[i].get()) v->pileInfo = table.hand.piles[i].get();
    for (size_t i = 0; i < m_goCollectionPiles.size() && i < table.collection.piles.size(); ++i)
        if (auto* v = m_goCollectionPiles[i].get()) v->pileInfo = table.collection.piles[i].get();
    if (auto* v = m_goAnimationPile.get()) v->pileInfo = table.animationArea.pile.get();
    if (auto* v = m_goDealCardsPile.get()) v->pileInfo = table.dealCardsArea.pile.get();
}

// The index matters only for the columns, the stock and the collection; the three single piles
// ignore it. The result can be null for a bad index or a view that is not set.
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

// Returns nullptr for an ID outside 0 to kCardCount - 1, or for a slot without a view.
CardUI* SpiderTableCanvas::GetCardUI(int cardId) const
{
    return cardId >= 0 && cardId < Table::kCardCount ? m_realCardUIs[static_cast<size_t>(cardId)].get() : nullptr;
}

// Progress from 0 to 1. Each of the eight collection piles adds an eighth once it holds all 13
// cards, so three full piles give 0.375; a part-filled pile adds nothing. A won round reports 1
// without counting.
float SpiderTableCanvas::collectionPlan() const
{
    if (!m_gameRound || !m_gameRound->table()) return 0;
    if (m_gameRound->status() == Round::Status::Win) return 1;
    int full = 0;
    for (const auto& pile : m_gameRound->table()->collection.piles)
        if (pile->cards.size() == 13) ++full;
    return 0.125f * static_cast<float>(full);
}

// Redraws the board at once from the table's piles, without animation. Without a round and table
// it changes nothing.
void SpiderTableCanvas::Reload()
{
    if (!m_gameRound || !m_gameRound->table()) return;
    // Every view first leaves its pile for the moving-cards container, so a view whose card has
    // since left a pile does not stay behind under it.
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
                // While the round completes itself no column card may be dragged, even one the
                // rules would let the player touch.
                view->set_movable(card->CanTouch() && !autocompleting);
            }
        column->Relayout();
    }
    // For the piles that are not columns: cards go in from bottom to top as in the table, and none
    // of them can be dragged.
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
        // An empty stock pile is switched off, and comes back on when a later Reload finds cards
        // in it, for example after an undone deal.
        if (SpiderHandPile* hand = ref.get(); hand && hand->pileInfo)
            hand->gameObject()->SetActive(!hand->pileInfo->cards.empty());
    }
    fill(m_goAnimationPile.get());
    fill(m_goDealCardsPile.get());
}

// Gathers every card view on the deal pile, the starting picture of the opening deal. Only the
// views move; the table's piles are not touched. All piles are emptied first, so that no view is
// listed in two of them.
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

// Entries can be null when a view is not set, so callers have to test each one.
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
    // Views and areas are switched on at once, but their contents are set by the coroutine 0.2
    // seconds later.
    for (auto& ref : m_realCardUIs)
        if (CardUI* view = ref.get()) view->gameObject()->SetActive(true);
    for (PileUI* pile : AllPileViews())
        if (pile) pile->ShowArea();
    StartCoroutine(OpenGame(animated));
}

// Opens the board directly or with a deal. The deal needs two recorded states for each view: the
// folded one, collected in m_realCardUIStatus, and the final one, saved in the view itself. No
// wait lies between the two, so the jump is not spread over several frames.
engine::Routine SpiderTableCanvas::OpenGame(bool animated)
{
    co_await engine::WaitForSeconds{0.2f};
    if (!animated) {
        Reload();
        CheckAutoCompleteAndWin();
        co_return;
    }
    ForceFold();
    // Missing views are skipped here, so entry n belongs to the nth existing view, in card order.
    m_realCardUIStatus.clear();
    for (auto& ref : m_realCardUIs)
        if (CardUI* view = ref.get()) {
            view->SetFaceUp(false);
            m_realCardUIStatus.push_back(view->GetCurrentUIStatus());
        }
    // Puts the same views in their real places, whose positions are then saved as the end of the
    // deal.
    Reload();
    for (auto& ref : m_realCardUIs)
        if (CardUI* view = ref.get()) {
            // Both recorded states are face down. Dragging is also turned off again, because
            // Reload has just allowed it for touchable cards.
            view->SetFaceUp(false);
            view->SaveCurrentUIStatus();
            view->set_movable(false);
        }
    PlayDealCardsAnimation(0.3f);
    SFXMgr::S().Game(GameSound::DealCards);
}

void SpiderTableCanvas::HideGame()
{
    // Cancelled before the views are switched off, so no animation goes on working with hidden
    // cards.
    CancelCurrentAnimation();
    for (auto& ref : m_realCardUIs)
        if (CardUI* view = ref.get()) view->gameObject()->SetActive(false);
    for (PileUI* pile : AllPileViews())
        if (pile) pile->HideArea();
}

void SpiderTableCanvas::EndGame()
{
    if (!m_gameRound) return;
    // Turns the cards themselves face down, not just their views, so the animation started next
    // has a change to show. Only after that is the round stopped and let go; a second call then
    // returns at the top.
    for (auto& ref : m_realCardUIs)
        if (CardUI* view = ref.get(); view && view->cardInfo) view->cardInfo->faceUp = false;
    DoRealCardUIStatusChangedAnimation(0.25f, "UserOperationSucceed");
    m_gameRound->Stop();
    m_gameRound = nullptr;
}

// ------------------------------------------------------------------------------------------------ themes, settings

void SpiderTableCanvas::ReloadTheme(Theme::Type type)
{
    // Redraws just the views that use the changed theme. A new win animation has nothing on the
    // board to redraw.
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
        case Theme::Type::TableEffect: TableCanvasParts::ReloadTableEffect(m_tfEffectContainer.get()); break;
        case Theme::Type::WinAnimation: break;
    }
}

void SpiderTableCanvas::ReloadSetting(Setting::Type type)
{
    // Hand and card size can move cards, so they end by placing the idle hint again. Animation
    // speed and the hint setting move nothing and return early.
    switch (type) {
        case Setting::Type::Hand: RefreshHandLayout(); break;
        case Setting::Type::CardSize:
            for (auto& ref : m_realCardUIs)
                if (CardUI* view = ref.get()) view->ReloadCard();
            for (auto& ref : m_goTableauPiles)
                if (auto* v = ref.get()) v->Relayout();
            break;
        case Setting::Type::AnimationSpeed:
        case Setting::Type::Hint: return;
    }
    PlaceAutoHint();
}

// Hangs each element in its cell's container. Passing false keeps the element's local placement,
// so a stretched element fills its new slot and does not hold on to its old screen position.
void SpiderTableCanvas::ApplyCells(const std::vector<HandModeCell>& cells)
{
    for (const HandModeCell& cell : cells)
        for (const auto& element : cell.elements)
            if (engine::Transform* e = element.get()) e->SetParent(cell.container.get(), false);
    // A second pass, so that every element has its new parent before any layout is computed.
    for (const HandModeCell& cell : cells)
        if (engine::Transform* c = cell.container.get())
            if (auto* layout = c->GetComponent<AutomaticLayout>()) layout->SetLayout();
}

// Applies the left or right hand arrangement for the current orientation. It sets positions
// outright and toggles nothing, so calling it repeatedly gives the same result.
void SpiderTableCanvas::RefreshHandLayout()
{
    const bool portrait = IsPortrait();
    const bool right = DataMgr::S().settings().hand == Setting::Hand::Right;
    if (engine::RectTransform* c = m_landscapeTableContainer.get()) {
        // The container has one small and one large inset, and the large one belongs on the
        // stock's side. With 40 and 340, right-handed play gives 40 on the left and 340 on the
        // right; left-handed play swaps them. The right offset is stored negative, hence the
        // absolute values and the minus sign.
        const float a = std::fabs(c->offsetMin().x), b = std::fabs(c->offsetMax().x);
        const float small = std::min(a, b), big = std::max(a, b);
        c->set_offsetMin({right ? small : big, c->offsetMin().y});
        c->set_offsetMax({-(right ? big : small), c->offsetMax().y});
    }
    if (portrait) ApplyCells(right ? m_rightHandLayoutGroups : m_leftHandLayoutGroups);
    else ApplyCells(right ? m_rightHandLandscapeLayoutGroups : m_leftHandLandscapeLayoutGroups);
}

}  // namespace CardGame::Spider

// ------------------------------------------------------------------------------------------------ template

namespace CardGame::Spider {

namespace {
using engine::RectTransform;
using engine::Vector2;

using TableTemplate::Box;
using TableTemplate::Picture;
using TableTemplate::Rect;
using TableTemplate::Stretch;
using TableTemplate::Tappable;

// A highlight reaching 6 units past its parent on each side. It starts both inactive and with
// alpha 0, so it has to be activated and given opacity to be seen.
engine::Image* Light(engine::Transform* parent)
{
    RectTransform* rt = Stretch("Light", parent, -6, -6, -6, -6);
    engine::Image* light = Picture(rt, nullptr, {1, 0.86f, 0.35f, 0});
    rt->gameObject()->SetActive(false);
    return light;
}

// Scene geometry, reference units; the table's canvas is at least 1080 wide in portrait and in landscape
// as wide as its columns need (FitLandscape). Portrait: top bar and tool bar bands, a row for the stock and
// the collection, the columns below. Landscape: the columns in the inset container, kept to the middle of
// wide screens by its anchors, with the stock and the collection on the side of the larger inset.
// The top band holds the top bar and the status bar under it (in landscape too); the columns keep a
// side margin, so the outer cards do not touch the screen's edges.
constexpr float kTopBand = 230, kToolBand = 230, kRowHeight = 180, kColumnMargin = 12;
constexpr float kLandTop = 240, kLandBottom = 60;
constexpr float kSideWidth = 300, kSideGap = 20, kSmallInset = 40;
constexpr float kStockStep = 20, kCollectionStep = 25;
constexpr Vector2 kCard{CardUI::kWidth, CardUI::kHeight};
// A portrait column's width at the reference: the card and its share of the gap.
constexpr float kColumnPitch = (1080 - 2 * kColumnMargin) / 10;
// The height a column needs: the tallest column the table keeps readable, a card over twenty backs and
// seventeen face-up cards, at the tightest spacings (SpiderTableauPile's minimum intervals, 10 and 20).
constexpr float kColumnNeed = kCard.y + 20 * 10 + 17 * 20;
// Overlapping piles need one card plus a step for each further pile: five stock piles take the
// card's width + 80, eight collection piles the card's width + 175.
constexpr Vector2 kStockSize{kCard.x + 4 * kStockStep, kCard.y};
constexpr Vector2 kCollectionSize{kCard.x + 7 * kCollectionStep, kCard.y};
}  // namespace

// The smallest canvas, in units, that holds the landscape table. The width is 40 + 1056 for the
// columns + 40 for two gaps + 300 for the side = 1436; the height is the two bands plus the
// tallest readable column.
engine::Vector2 SpiderTableCanvas::LandscapeNeed()
{
    return {kSmallInset + 10 * kColumnPitch + 2 * kSideGap + kSideWidth, kLandTop + kLandBottom + kColumnNeed};
}

// Finds the largest scale, in pixels per unit, at which both needed dimensions fit, then splits
// the spare width evenly. If the height limits the scale to 1 and the screen is 1795 wide, 359
// units are spare, and half of them over 1795 gives a margin of 0.1.
SpiderTableCanvas::LandscapeFit SpiderTableCanvas::FitLandscape(float w, float h)
{
    if (!(w > 0) || !(h > 0)) return {};
    const Vector2 need = LandscapeNeed();
    const float scale = std::min(w / need.x, h / need.y);
    const float across = w / scale;
    // When the width sets the scale there is nothing spare; the max keeps rounding from making the
    // margin slightly negative.
    return {scale, std::max(0.f, (across - need.x) / 2 / across)};
}

// Builds the whole table as one object tree and fills in the canvas's references. Later siblings
// are drawn over earlier ones, so the order in which parts are created is also their layering.
engine::GameObject* SpiderTableCanvas::BuildTemplate()
{
    const DefaultResources& art = DataMgr::S().defaultResources;
    auto* root = engine::GameObject::Create("SpiderTable");
    // Switched off while it is built, so components do not wake before their references are set.
    root->SetActive(false);
    auto* rootRt = root->AddComponent<RectTransform>();
    rootRt->SetAnchors({0, 0}, {1, 1});
    rootRt->set_sizeDelta({0, 0});

    Stretch("Background", rootRt)->gameObject()->AddComponent<AdaptBg>();
    RectTransform* effects = Stretch("Effects", rootRt);

    // Portrait areas and their slots.
    RectTransform* portrait = Stretch("PortraitArea", rootRt, 0, kToolBand, 0, kTopBand);
    RectTransform* row = Box("TopRow", portrait, {0.5f, 1}, {0, 0}, {0, kRowHeight});
    // Box gave the row a single anchor point; these anchors stretch it across the area, so its
    // width follows the screen while its height stays 180.
    row->SetAnchors({0, 1}, {1, 1});
    row->set_sizeDelta({0, kRowHeight});
    auto slot = [](const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
        return Box(name, parent, anchor, pos, size);
    };
    // Two mirrored pairs of slots, one for each hand, with stock and collection at opposite ends
    // of the row.
    RectTransform* stockPL = slot("StockSlotPL", row, {0, 0.5f}, {10, 0}, kStockSize);
    RectTransform* collectionPL = slot("CollectionSlotPL", row, {1, 0.5f}, {-10, 0}, kCollectionSize);
    RectTransform* stockPR = slot("StockSlotPR", row, {1, 0.5f}, {-10, 0}, kStockSize);
    RectTransform* collectionPR = slot("CollectionSlotPR", row, {0, 0.5f}, {10, 0}, kCollectionSize);
    RectTransform* tableauP = Stretch("TableauSlotP", portrait, kColumnMargin, 0, kColumnMargin, kRowHeight);

    // Landscape: the inset table container and the two sides just inside its anchors.
    RectTransform* land = Stretch("LandscapeTable", rootRt, kSmallInset, kLandBottom, kSideWidth + 2 * kSideGap, kLandTop);
    land->SetAnchors({0, 0}, {1, 1});
    // Makes a vertical strip of fixed width between the landscape bands. The offsets are set first
    // because they alter both size and position; width and x follow, each keeping the y value the
    // offsets produced.
    auto side = [&](const std::string& name, float anchorX, float pivotX, float x) {
        RectTransform* s = Rect(name, rootRt);
        s->SetAnchors({anchorX, 0}, {anchorX, 1});
        s->set_pivot({pivotX, 0.5f});
        s->set_offsetMin({0, kLandBottom});
        s->set_offsetMax({0, -kLandTop});
        s->set_sizeDelta({kSideWidth, s->sizeDelta().y});
        s->set_anchoredPosition({x, s->anchoredPosition().y});
        return s;
    };
    // A panel covers 20 to 320 units from its edge, and the columns' large inset is 340, which
    // leaves a gap of 20 between them.
    RectTransform* sideL = side("SideLeft", 0, 0, kSideGap);
    RectTransform* sideR = side("SideRight", 1, 1, -kSideGap);
    RectTransform* collectionLL = slot("CollectionSlotLL", sideL, {0.5f, 1}, {0, -20}, kCollectionSize);
    RectTransform* stockLL = slot("StockSlotLL", sideL, {0.5f, 0}, {0, 40}, kStockSize);
    RectTransform* collectionLR = slot("CollectionSlotLR", sideR, {0.5f, 1}, {0, -20}, kCollectionSize);
    RectTransform* stockLR = slot("StockSlotLR", sideR, {0.5f, 0}, {0, 40}, kStockSize);

    auto* canvas = root->AddComponent<SpiderTableCanvas>();

    // The columns.
    RectTransform* tableau = Stretch("Tableau", tableauP);
    for (int i = 0; i < 10; ++i) {
        RectTransform* col = Rect("Tableau_" + std::to_string(i), tableau);
        // Each column takes a tenth of the width through its anchors, so column 3 spans 0.3 to 0.4
        // and columns resize with their slot without further code.
        col->SetAnchors({i / 10.f, 0}, {(i + 1) / 10.f, 1});
        col->set_offsetMin({0, 0});
        col->set_offsetMax({0, 0});
        auto* pile = col->gameObject()->AddComponent<SpiderTableauPile>();
        RectTransform* bg = Box("PileBg", col, {0.5f, 1}, {0, 0}, kCard);
        pile->m_rtPileBg = bg;
        pile->m_imageAreaBg = Picture(bg, art.areaBg);
        pile->m_imagePileLight = Light(bg);
        pile->m_rtCardsContainer = Stretch("Cards", col);
        canvas->m_goTableauPiles[static_cast<size_t>(i)] = pile;
    }

    // The stock: five piles side by side. The next deal takes the first pile that holds cards, so pile 0
    // is drawn last (on top, at the right) and each later pile peeks out to the left beneath it.
    RectTransform* stock = Stretch("Stock", stockPR);
    for (int i = 4; i >= 0; --i) {
        // Pile 4 sits at x 0 and pile 0 at 80, each 20 units from its neighbour.
        RectTransform* p = Box("Hand_" + std::to_string(i), stock, {0, 0.5f}, {(4 - i) * kStockStep, 0}, kCard);
        auto* pile = p->gameObject()->AddComponent<SpiderHandPile>();
        // One background and one icon serve the whole stock, so only the first pile makes them.
        if (i == 0) {
            pile->m_imageAreaBg = Picture(Stretch("AreaBg", p), art.areaBg);
            pile->m_imageAreaIcon = Picture(Stretch("AreaIcon", p), art.areaHand);
        }
        pile->m_rtCardsContainer = Stretch("Cards", p);
        pile->m_imagePileLight = Light(p);
        // Above the cards, so a tap on the stock reaches the pile's button, not a card view.
        Tappable(p);
        canvas->m_goHandPile[static_cast<size_t>(i)] = pile;
    }
    // The stock's area stays when its piles are hidden.
    if (SpiderHandPile* first = canvas->m_goHandPile[0].get()) {
        first->m_imageAreaBg->transform()->SetParent(stock, false);
        first->m_imageAreaIcon->transform()->SetParent(stock, false);
        // Under the stock these pictures would stretch over all five piles. Anchoring them to the
        // left edge with a card's width keeps them the size of one card.
        static_cast<RectTransform*>(first->m_imageAreaBg->transform())->SetAnchors({0, 0}, {0, 1});
        static_cast<RectTransform*>(first->m_imageAreaBg->transform())->set_pivot({0, 0.5f});
        static_cast<RectTransform*>(first->m_imageAreaBg->transform())->set_sizeDelta({kCard.x, 0});
        static_cast<RectTransform*>(first->m_imageAreaIcon->transform())->SetAnchors({0, 0}, {0, 1});
        static_cast<RectTransform*>(first->m_imageAreaIcon->transform())->set_pivot({0, 0.5f});
        static_cast<RectTransform*>(first->m_imageAreaIcon->transform())->set_sizeDelta({kCard.x, 0});
        // Background lowest and icon just above it, so that both lie beneath the piles' cards.
        first->m_imageAreaBg->transform()->SetAsFirstSibling();
        first->m_imageAreaIcon->transform()->SetSiblingIndex(1);
    }
    // The deal-cards pile on top of the stock's first pile.
    RectTransform* deal = Box("DealCards", stock, {0, 0.5f}, {4 * kStockStep, 0}, kCard);
    auto* dealPile = deal->gameObject()->AddComponent<SpiderDealCardsPile>();
    dealPile->m_rtCardsContainer = Stretch("Cards", deal);
    canvas->m_goDealCardsPile = dealPile;

    // The collection: eight piles overlapping.
    RectTransform* collection = Stretch("Collection", collectionPR);
    for (int i = 0; i < 8; ++i) {
        RectTransform* p = Box("Collection_" + std::to_string(i), collection, {0, 0.5f}, {i * kCollectionStep, 0}, kCard);
        auto* pile = p->gameObject()->AddComponent<SpiderCollectionPile>();
        // Pile 0 is created first and so lies beneath the other seven, which lets its background
        // and icon serve the whole collection.
        if (i == 0) {
            pile->m_imageAreaBg = Picture(Stretch("AreaBg", p), art.areaBg);
            pile->m_imageAreaIcon = Picture(Stretch("AreaIcon", p), art.areaFoundation);
        }
        pile->m_rtCardsContainer = Stretch("Cards", p);
        pile->m_collectionEffect = TableTemplate::Sparks(p);
        canvas->m_goCollectionPiles[static_cast<size_t>(i)] = pile;
    }

    // Above the piles: the mask the hints darken, the hint and flight piles, the idle-hint frame,
    // and last the container of moving cards.
    auto* mask = Picture(Stretch("FakeMaskLight", rootRt), nullptr, {0, 0, 0, 0});
    RectTransform* hint = Stretch("HintPile", rootRt);
    auto* hintPile = hint->gameObject()->AddComponent<SpiderHintPile>();
    hintPile->m_rtCardsContainer = Stretch("Cards", hint);
    RectTransform* anim = Stretch("AnimationPile", rootRt);
    auto* animPile = anim->gameObject()->AddComponent<SpiderAnimationPile>();
    animPile->m_rtCardsContainer = Stretch("Cards", anim);
    // The highlight takes the run's last card's place; the frame hangs from that card's bottom edge (5 units
    // below it) and grows upward over the run.
    RectTransform* autoHint = Box("AutoHint", rootRt, {0.5f, 0.5f}, {0, 0}, kCard);
    RectTransform* frame = Box("Frame", autoHint, {0.5f, 0}, {0, -5}, kCard + Vector2{10, 10});
    Picture(frame, nullptr, {1, 0.9f, 0.3f, 0.35f});
    autoHint->gameObject()->SetActive(false);
    RectTransform* moving = Stretch("MovingCards", rootRt);
    // Active, so the views under it wake and paint as usual, but never drawn and never touched.
    RectTransform* parking = Stretch("Parking", rootRt);
    auto* unseen = parking->gameObject()->AddComponent<engine::CanvasGroup>();
    unseen->alpha = 0;
    unseen->interactable = false;
    unseen->blocksRaycasts = false;

    canvas->m_tfEffectContainer = effects;
    canvas->m_imageNLFakeMaskLight = mask;
    canvas->m_transContainer = moving;
    canvas->m_tfParking = parking;
    canvas->m_goHintPile = hintPile;
    canvas->m_goAnimationPile = animPile;
    canvas->m_landscapeTableContainer = land;
    canvas->m_landscapeSideLeft = sideL;
    canvas->m_landscapeSideRight = sideR;
    // A function that builds a card view, not a finished object; CreateCardViews hands it on for
    // each card.
    canvas->m_goCardUILitPrefab = &CardUI::BuildTemplate;
    canvas->m_goAutoHint = autoHint->gameObject();

    // Every set names the same three elements and differs only in the containers, so applying a
    // set moves the parts and leaves no copy behind.
    auto cells = [&](RectTransform* tab, RectTransform* st, RectTransform* co) {
        return std::vector<HandModeCell>{{tab, {tableau}}, {st, {stock}}, {co, {collection}}};
    };
    // The parts were created in the right-hand portrait slots; RefreshHandLayout moves them when
    // another set applies. Both landscape sets share one column container, whose insets are
    // swapped there.
    canvas->m_leftHandLayoutGroups = cells(tableauP, stockPL, collectionPL);
    canvas->m_rightHandLayoutGroups = cells(tableauP, stockPR, collectionPR);
    canvas->m_leftHandLandscapeLayoutGroups = cells(land, stockLL, collectionLL);
    canvas->m_rightHandLandscapeLayoutGroups = cells(land, stockLR, collectionLR);

    TableTemplate::AddWinAnimator(root);
    return root;
}

// Sets up the scaler that ApplyScale later adjusts: the matching chosen here serves portrait,
// while landscape switches to a constant factor.
engine::GameObject* SpiderTableCanvas::BuildSceneCanvas()
{
    // The smaller of the two ratios: the width on screens narrower than the reference, else the height.
    return TableTemplate::SceneCanvas("TableCanvas", engine::CanvasScaler::ScreenMatchMode::Expand,
                                      &SpiderTableCanvas::BuildTemplate);
}

}  // namespace CardGame::Spider

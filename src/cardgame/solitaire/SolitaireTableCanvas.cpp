/*
 * Shows a round's table with one lasting set of card views and moves the game on through a chain
 * of animations. A change is made in the model first; the canvas then notes how the views look,
 * rebuilds the piles with Reload or ForceFold and lets an animation carry the views from the old
 * look to the new. ShowAnimation keeps the current animation in one slot, and OnAnimationFinished
 * picks what follows by its tag. A new game runs from "StartedFold" through "Licensing" to the
 * check for autocompletion and win.
 */
#include "cardgame/solitaire/SolitaireTableCanvas.h"

#include <algorithm>
#include <cmath>

#include "cardgame/Card.h"
#include "cardgame/DataMgr.h"
#include "cardgame/MovableButton.h"
#include "cardgame/Pile.h"
#include "cardgame/TableCanvasParts.h"
#include "cardgame/solitaire/TableAnimations.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "foundation/services/GameSound.h"
#include "foundation/services/SFXMgr.h"

namespace CardGame::Solitaire {

namespace {
template <class T>
PileUI* ViewAt(const T& views, int index)
{
    // The range is tested before the cast to size_t, which would turn a negative index into a huge
    // one.
    return index >= 0 && index < static_cast<int>(views.size()) ? views[static_cast<size_t>(index)].get() : nullptr;
}

// What a deal, a win or a developer test leaves in a pile, as its view shows it.
void Fill(PileUI* view, const std::function<CardUI*(const Card*)>& viewOf, const std::function<bool(const Card*)>& movable)
{
    if (!view) return;
    // Emptied before the model pile is looked at, so a view bound to no pile ends up empty rather
    // than keeping old cards.
    view->ClearCards();
    if (!view->pileInfo) return;
    for (Card* card : view->pileInfo->cards)
        if (CardUI* v = viewOf(card)) {
            view->AddCard(v);
            v->set_movable(movable(card));
        }
}
}  // namespace

// ------------------------------------------------------------------------------------------------ life cycle

void SolitaireTableCanvas::Awake()
{
    // View i serves the card with index i in each round bound later, so the views are made once. A
    // slot stays empty when no view could be created, which is why users of the array test for
    // null.
    for (int i = 0; i < Table::kCardCount; ++i)
        if (CardUI* view = TableCanvasParts::CreateCardView(
                m_goCardUILitPrefab, m_tfParking.get(), m_transContainer.get(), [this](CardUI* v) { OnCardDidClicked(v); },
                [this](CardUI* v) { OnCardWillDraged(v); }, [this](CardUI* v) { OnCardDidDraged(v); }))
            m_realCardUIs[static_cast<size_t>(i)] = view;
}

void SolitaireTableCanvas::Start()
{
    m_canvasScaler = gameObject()->GetComponentInParent<engine::CanvasScaler>();
    // Must be read before CheckOrientation, which overwrites the scaler's reference; read
    // afterwards on a landscape screen, it would come out with its sides swapped.
    if (engine::CanvasScaler* scaler = m_canvasScaler.get()) m_defaultCanvasReferenceResolution = scaler->referenceResolution;
    m_started = true;
    // Forced, because the stored orientation may happen to match the screen already while the pile
    // views have not been put in their slots yet.
    CheckOrientation(true);
    for (PileUI* pile : PlayPileViews())
        if (pile) pile->pileDidClickedCallback = [this](PileUI* p) { OnPileDidClicked(p); };
    Reload(false);
}

void SolitaireTableCanvas::Update()
{
    if (m_started) CheckOrientation(false);
}

void SolitaireTableCanvas::OnDestroy()
{
    moveCallback.Clear();
    invalidOperationCallback.Clear();
    // A deal or a win show completes on its cancel; nothing may follow on a canvas that is going away.
    m_started = false;
    // Set before the cancel below: the finish callback in ShowAnimation tests it and returns, so a
    // completing animation cannot start the next one.
    m_destroyed = true;
    animationFinishedCallback = nullptr;
    TableAnimationPtr running = std::move(m_tableAnimation);
    m_tableAnimation = nullptr;
    m_gameRound = nullptr;
    if (running) running->Cancel();
}

// ------------------------------------------------------------------------------------------------ orientation

engine::Vector2 SolitaireTableCanvas::LayoutSize(float w, float h, engine::Vector2 portraitReference, bool* matchHeight)
{
    const bool portrait = w < h;
    // One reference serves both orientations; 1080 x 1920 is read as 1920 x 1080 on a landscape
    // screen.
    const engine::Vector2 ref = portrait ? portraitReference : engine::Vector2{portraitReference.y, portraitReference.x};
    if (matchHeight) *matchHeight = false;
    // A screen or reference without size says nothing: the reference stands.
    if (!(w > 0) || !(h > 0) || !(ref.x > 0) || !(ref.y > 0)) return ref;
    // The side that would fall short of the reference grows, the other keeps its reference length.
    // With 1080 x 1920, a 1536 x 2048 screen (0.75 against 0.5625) matches height and gives 1440 x
    // 1920; a 1080 x 2400 screen (0.45) matches width and gives 1080 x 2400.
    const float a = w / h;
    if (a > ref.x / ref.y) {
        if (matchHeight) *matchHeight = true;
        return {a * ref.y, ref.y};
    }
    return {ref.x, ref.x / a};
}

void SolitaireTableCanvas::CheckOrientation(bool force)
{
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const bool portrait = w < h;
    // Runs each frame but goes on just when the orientation flips or the call is forced. A square
    // screen counts as landscape.
    if (portrait == m_isPortrait && !force) return;
    m_isPortrait = portrait;

    bool matchHeight = false;
    const engine::Vector2 layout = LayoutSize(w, h, m_defaultCanvasReferenceResolution, &matchHeight);
    if (engine::CanvasScaler* scaler = m_canvasScaler.get()) {
        const engine::Vector2 ref = m_defaultCanvasReferenceResolution;
        scaler->referenceResolution = portrait ? ref : engine::Vector2{ref.y, ref.x};
        scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
        scaler->matchWidthOrHeight = matchHeight ? 1.f : 0.f;
    }
    // Layout units per screen pixel: a layout 1440 wide on a screen of 1536 pixels gives 0.9375.
    // It is a static value, so it holds for all movable buttons at once.
    MovableButton::kPixelScale = w > 0 ? layout.x / w : 1.f;

    // Both layouts share one set of pile views, which are moved to the slots of the layout in use.
    // A missing slot leaves its views where they are.
    engine::Transform* tableau = (portrait ? m_goPortraitTableau : m_goLandscapeTableau).get();
    engine::Transform* foundation = (portrait ? m_goPortraitFoundation : m_goLandscapeFoundation).get();
    engine::Transform* waste = (portrait ? m_goPortraitWaste : m_goLandscapeWaste).get();
    engine::Transform* hand = (portrait ? m_goPortraitHand : m_goLandscapeHand).get();
    for (auto& ref : m_goTableauPiles)
        if (auto* v = ref.get(); v && tableau) v->transform()->SetParent(tableau, false);
    for (auto& ref : m_goFoundationPiles)
        if (auto* v = ref.get(); v && foundation) v->transform()->SetParent(foundation, false);
    if (auto* v = m_goWastePile.get(); v && waste) v->transform()->SetParent(waste, false);
    if (auto* v = m_goHandPile.get(); v && hand) v->transform()->SetParent(hand, false);
    if (engine::GameObject* p = m_goPortraitLayout.get()) p->SetActive(portrait);
    if (engine::GameObject* l = m_goLandscapeLayout.get()) l->SetActive(!portrait);

    if (engine::Image* bg = m_imageBackground.get()) {
        auto* rt = dynamic_cast<engine::RectTransform*>(bg->transform());
        const engine::Rect r = rt ? rt->rect() : engine::Rect{};
        const float bw = r.width, bh = r.height;
        float scale = 1;
        // In landscape the picture is turned by 90 degrees, so its width has to cover the layout's
        // height and its height the layout's width. The larger ratio covers both sides: a 1080 x
        // 1920 picture on a 2400 x 1080 layout takes max(1, 1.25) = 1.25. Without a measured size
        // the scale stays 1.
        if (bw > 0 && bh > 0)
            scale = portrait ? std::max(layout.x / bw, layout.y / bh) : std::max(layout.y / bw, layout.x / bh);
        bg->transform()->set_localRotation(engine::Quaternion::Euler(0, 0, portrait ? 0.f : 90.f));
        bg->transform()->set_localScale({scale, scale, 1});
    }
    // The canvas takes the new screen now, so the pile views read this frame's rectangles.
    engine::Canvas::ForceUpdateCanvases();
}

// ------------------------------------------------------------------------------------------------ binding

void SolitaireTableCanvas::set_gameRound(Round* round)
{
    // Hint copies still point at the old round's cards, which may be gone once it is replaced.
    for (auto* fakes : {&m_usedFakeCardUIs, &m_unusedFakeCardUIs})
        for (auto& fake : *fakes)
            if (CardUI* f = fake.get(); f && round != m_gameRound) f->cardInfo = nullptr;
    // Assigned after the loop above, which compares with the old round. Binding the same round
    // again, as UnfoldCards does, therefore leaves the hint copies their cards.
    m_gameRound = round;
    // Unbinding clears the links of cards and piles alike, so that no view points into a table
    // that may be freed next. The views themselves stay where they are until a Reload.
    if (!round) {
        for (auto& ref : m_realCardUIs)
            if (CardUI* view = ref.get()) view->cardInfo = nullptr;
        for (PileUI* pile : AllPileViews())
            if (pile) pile->pileInfo = nullptr;
        return;
    }
    if (!round->table()) return;
    Table& table = *round->table();
    for (int i = 0; i < Table::kCardCount; ++i)
        if (CardUI* view = m_realCardUIs[static_cast<size_t>(i)].get()) {
            Card* card = table.GetCard(i);
            view->cardInfo = card;
            if (card) view->gameObject()->set_name(card->description2());
        }
    // Bounded by both lists, so a scene with fewer views than the model has piles leaves the
    // surplus piles unshown.
    for (size_t i = 0; i < m_goTableauPiles.size() && i < table.tableau.piles.size(); ++i)
        if (auto* v = m_goTableauPiles[i].get()) v->pileInfo = table.tableau.piles[i].get();
    for (size_t i = 0; i < m_goFoundationPiles.size() && i < table.foundation.piles.size(); ++i)
        if (auto* v = m_goFoundationPiles[i].get()) v->pileInfo = table.foundation.piles[i].get();
    if (auto* v = m_goWastePile.get()) v->pileInfo = table.waste.pile.get();
    if (auto* v = m_goHandPile.get()) v->pileInfo = table.hand.pile.get();
    // The hint pile is not bound, as the model has no pile for it.
    if (auto* v = m_goAnimationPile.get()) v->pileInfo = table.animationArea.pile.get();
}

CardUI* SolitaireTableCanvas::GetCardUI(int cardIndex) const
{
    return cardIndex >= 0 && cardIndex < Table::kCardCount ? m_realCardUIs[static_cast<size_t>(cardIndex)].get()
                                                           : nullptr;
}

PileUI* SolitaireTableCanvas::GetPileUI(SolitaireRegion::Type type, int index) const
{
    switch (type) {
        case SolitaireRegion::Type::Tableau: return ViewAt(m_goTableauPiles, index);
        case SolitaireRegion::Type::Foundation: return ViewAt(m_goFoundationPiles, index);
        case SolitaireRegion::Type::Hand: return m_goHandPile.get();
        case SolitaireRegion::Type::Waste: return m_goWastePile.get();
        case SolitaireRegion::Type::Animation: return m_goAnimationPile.get();
        case SolitaireRegion::Type::Hint: return m_goHintPile.get();
        // The shuffle area has no view, so callers must be ready for nullptr here as well as for a
        // bad index.
        case SolitaireRegion::Type::Shuffle: return nullptr;
    }
    return nullptr;
}

engine::Rect SolitaireTableCanvas::RectTransToScreenPos(engine::RectTransform* rt) const
{
    return TableCanvasParts::ScreenRect(rt);
}

std::vector<PileUI*> SolitaireTableCanvas::PlayPileViews() const
{
    // The order counts: ForceFold stacks the cards in it, stock first and columns last. Entries
    // can be null.
    std::vector<PileUI*> all{m_goHandPile.get(), m_goWastePile.get()};
    for (auto& r : m_goFoundationPiles) all.push_back(r.get());
    for (auto& r : m_goTableauPiles) all.push_back(r.get());
    return all;
}

std::vector<PileUI*> SolitaireTableCanvas::AllPileViews() const
{
    std::vector<PileUI*> all = PlayPileViews();
    all.push_back(m_goHintPile.get());
    all.push_back(m_goAnimationPile.get());
    return all;
}

void SolitaireTableCanvas::Reload(bool keepOldPosition)
{
    // Each view first leaves its pile for the common container, so one that no pile takes back
    // below is not left hanging in its old place.
    for (auto& ref : m_realCardUIs)
        if (CardUI* view = ref.get()) view->transform()->SetParent(m_transContainer.get(), keepOldPosition);
    // Without a table the views rest in the stock pile, and none can be moved.
    if (!m_gameRound || !m_gameRound->table()) {
        for (PileUI* pile : AllPileViews())
            if (pile) pile->ClearCards();
        if (SolitaireHandPile* stock = m_goHandPile.get())
            for (auto& ref : m_realCardUIs)
                if (CardUI* view = ref.get()) {
                    stock->AddCard(view);
                    view->set_movable(false);
                }
        return;
    }
    Round* round = m_gameRound;
    auto viewOf = [this](const Card* card) { return card ? GetCardUI(card->cardID) : nullptr; };
    // While the magic runs no card can be moved, whatever the round allows. The flag is copied, so
    // cards are freed by a further Reload, not by the flag changing.
    const bool blocked = m_isMagicRunning;
    auto manual = [round, blocked](const Card* card) { return !blocked && round->GetCardCanBeOperatedManually(card); };
    for (auto& ref : m_goTableauPiles) {
        Fill(ref.get(), viewOf, manual);
        // After the fill, since the gaps depend on how many cards of each side the column holds.
        if (SolitaireTableauPile* column = ref.get()) column->Relayout();
    }
    for (auto& ref : m_goFoundationPiles) Fill(ref.get(), viewOf, manual);
    Fill(m_goHandPile.get(), viewOf, manual);
    Fill(m_goWastePile.get(), viewOf, manual);
    if (SolitaireWastePile* waste = m_goWastePile.get()) waste->Relayout();
    // Cards in the win show are never movable.
    Fill(m_goAnimationPile.get(), viewOf, [](const Card*) { return false; });
}

// ------------------------------------------------------------------------------------------------ show and fold

void SolitaireTableCanvas::ShowGame(bool)
{
    m_collectionSoundCombo = 0;
    for (auto& ref : m_realCardUIs)
        if (CardUI* view = ref.get()) view->gameObject()->SetActive(true);
    for (PileUI* pile : AllPileViews())
        if (pile) pile->ShowArea();
    // Folds the cards into the stock, backs up. The end of "StartedFold" calls UnfoldCards, which
    // deals them out.
    DoRealCardUIStatusChangedAnimation(0.35f, "StartedFold", true);
}

void SolitaireTableCanvas::HideGame()
{
    // Comes before the fold: a deal or a win show completes on its cancel, and what follows it may
    // reload the piles, which would undo a fold done earlier.
    CancelCurrentAnimation();
    ForceFold();
    for (auto& ref : m_realCardUIs)
        if (CardUI* view = ref.get()) view->gameObject()->SetActive(false);
    for (PileUI* pile : AllPileViews())
        if (pile) pile->HideArea();
}

void SolitaireTableCanvas::ForceFold()
{
    // With no round bound, Reload stacks the views in the stock itself.
    if (!m_gameRound) {
        Reload(true);
        return;
    }
    // Collected before the piles are cleared, because ClearCards empties the lists this order is
    // read from.
    std::vector<CardUI*> noted;
    for (PileUI* pile : PlayPileViews())
        if (pile)
            for (const auto& ref : pile->cardUIs())
                if (CardUI* v = ref.get()) noted.push_back(v);
    // Views no play pile holds (the win show's, or not placed yet) fold too, after the others.
    for (auto& ref : m_realCardUIs)
        if (CardUI* v = ref.get(); v && std::find(noted.begin(), noted.end(), v) == noted.end()) noted.push_back(v);
    for (PileUI* pile : AllPileViews())
        if (pile) pile->ClearCards();
    SolitaireHandPile* stock = m_goHandPile.get();
    // The views alone are moved. The model keeps its deal, so views and piles disagree until the
    // next Reload.
    for (CardUI* v : noted) {
        if (stock) stock->AddCard(v);
        v->set_movable(false);
    }
}

void SolitaireTableCanvas::UnfoldCards()
{
    if (!m_gameRound) return;
    // Binding the same round again refreshes the links to the cards and piles of the table it
    // holds now.
    set_gameRound(m_gameRound);
    m_realCardUIStatus.clear();
    for (auto& ref : m_realCardUIs) {
        CardUI* view = ref.get();
        // The cards are turned down before their look is recorded, so the deal starts from backs
        // lying where the fold left them.
        if (view) view->SetFaceUp(false);
        m_realCardUIStatus.push_back(view ? view->GetCurrentUIStatus() : CardUI::CardUIStatus{});
    }
    // Puts the views at their dealt places at once; the recorded start look is what lets the
    // animation bring them there from the stock.
    Reload(true);
    for (auto& ref : m_realCardUIs)
        if (CardUI* view = ref.get()) {
            // Turned down again, since joining a pile repaints the view from its card. The saved
            // look is then the dealt place with the back showing.
            view->SetFaceUp(false);
            view->SaveCurrentUIStatus();
            // Locked during the deal. The Reload at the end of "Licensing" sets movability by the
            // rules again.
            view->set_movable(false);
        }
    ShowAnimation(std::make_shared<TableAnimationLicensing>("Licensing", 0.3f, std::move(m_realCardUIStatus)), true);
    // A moved-from vector has no promised content, so it is emptied for the next recording.
    m_realCardUIStatus.clear();
    SFXMgr::S().Game(GameSound::DealCards);
}

void SolitaireTableCanvas::EndGame()
{
    if (!m_gameRound) return;
    m_gameRound->Stop();
    // The round is let go first, so the reload below takes the branch without a round and gathers
    // the cards in the stock. The card views still point at the stopped table's cards, which must
    // therefore live until another round or null is bound.
    Round* stopped = m_gameRound;
    m_gameRound = nullptr;
    // Turned down in the model, so views repainted from it on the way to the stock show their
    // backs.
    if (stopped->table())
        for (Card& card : stopped->table()->cards) card.faceUp = false;
    DoRealCardUIStatusChangedAnimation(0.25f);
}

void SolitaireTableCanvas::TestWinDirectly()
{
    if (!m_gameRound) return;
    // The model jumps to its new state first; the animation then brings the views after it.
    m_gameRound->TestWinDirectly();
    DoRealCardUIStatusChangedAnimation(0.25f);
    moveCallback();
}

void SolitaireTableCanvas::RecordRealCardUIStatus()
{
    // One entry per slot, a blank one for a missing view, so entry i stays that of card i.
    m_realCardUIStatus.clear();
    for (auto& ref : m_realCardUIs)
        m_realCardUIStatus.push_back(ref ? ref->GetCurrentUIStatus() : CardUI::CardUIStatus{});
}

void SolitaireTableCanvas::SaveRealCardUIStatus()
{
    for (auto& ref : m_realCardUIs)
        if (CardUI* v = ref.get()) v->SaveCurrentUIStatus();
}

void SolitaireTableCanvas::DoRealCardUIStatusChangedAnimation(float duration, const std::string& tag, bool forceFold)
{
    // The order is fixed: the old look has to be recorded before the piles are rebuilt, as that
    // moves the views at once, and the new look can be saved only afterwards.
    RecordRealCardUIStatus();
    if (forceFold) ForceFold();
    else Reload(true);
    for (auto& ref : m_realCardUIs)
        if (CardUI* view = ref.get()) {
            // In a forced fold the model's cards may lie face up, but the views are to show their
            // backs.
            if (forceFold) view->SetFaceUp(false);
            view->SaveCurrentUIStatus();
        }
    // An empty tag counts as a finished move, whose end leads to the check for autocompletion and
    // win.
    auto animation = std::make_shared<TableAnimationRealCardsUIStatusChanged>(
        tag.empty() ? std::string("UserOperationSucceed") : tag, std::move(m_realCardUIStatus), duration);
    m_realCardUIStatus.clear();
    ShowAnimation(animation, true);
}

// ------------------------------------------------------------------------------------------------ the runner

void SolitaireTableCanvas::ShowAnimation(TableAnimationPtr animation, bool cancelCurrent)
{
    if (!animation) return;
    if (cancelCurrent) CancelCurrentAnimation();
    // Stored before it starts, so an animation that finishes at once still finds itself in the
    // slot and clears it.
    m_tableAnimation = animation;
    engine::Ref<SolitaireTableCanvas> self(this);
    // The callback is handed to the animation itself; a strong pointer in it could keep the
    // animation alive in a circle. The tag is copied for the same reason: it is still there when
    // the animation is not.
    std::weak_ptr<TableAnimation> weak = animation;
    const std::string tag = animation->tag;
    animation->DoAnimation(this, [self, weak, tag] {
        SolitaireTableCanvas* canvas = self.get();
        if (!canvas || canvas->m_destroyed) return;
        // Held through the rest of the callback, since clearing the slot may drop the last other
        // owner while the follow-up still reads the animation.
        const TableAnimationPtr finished = weak.lock();
        // Only its own slot: an animation started over this one without a cancel keeps running there.
        if (finished && canvas->m_tableAnimation == finished) canvas->m_tableAnimation.reset();
        // Runs with the slot already cleared, so a follow-up that cancels the current animation
        // does not cancel the one that has just ended.
        canvas->OnAnimationFinished(tag, finished.get());
        if (canvas->animationFinishedCallback) canvas->animationFinishedCallback(finished.get());
    });
}

void SolitaireTableCanvas::CancelCurrentAnimation()
{
    // Taken out of the slot before Cancel, whose callbacks may come back here or start an
    // animation of their own; the slot is then free for it.
    if (TableAnimationPtr running = std::move(m_tableAnimation)) {
        m_tableAnimation = nullptr;
        running->Cancel();
        // A cancelled magic is unblocked here, apart from its regular end in OnAnimationFinished.
        if (running->tag == "Magic") EndMagicBlock();
    }
}

bool SolitaireTableCanvas::CancelSpecifiedAnimation(const std::string& tag)
{
    if (!m_tableAnimation || m_tableAnimation->tag != tag) return false;
    CancelCurrentAnimation();
    return true;
}

void SolitaireTableCanvas::OnAnimationFinished(const std::string& tag, TableAnimation* finished)
{
    if (tag == "UserOperationSucceed") {
        CheckAutoCompleteAndWin();
    } else if (tag == "Hint") {
        // A hint shows its steps one after another, each end asking for the next index. The cast
        // gives null when the animation is already gone, and the chain stops.
        if (auto* hint = dynamic_cast<TableAnimationHint*>(finished); hint && m_gameRound)
            DoHintAnimation(hint->hintStep() + 1);
    } else if (tag == "Shuffle" || tag == "Undo") {
        Reload(true);
    } else if (tag == "Win") {
        // Starts the closing animation if the round agrees to end the show; "EndWin" then stops
        // the round and reports the move, at which point no round is bound any more.
        if (m_gameRound && m_gameRound->EndWinAnimation()) DoRealCardUIStatusChangedAnimation(0.355f, "EndWin");
    } else if (tag == "EndWin") {
        EndGame();
        moveCallback();
    } else if (tag == "StartedFold") {
        UnfoldCards();
    } else if (tag == "Licensing") {
        // The deal left the cards locked and face down; this gives them their faces and movability
        // back.
        Reload(true);
        CheckAutoCompleteAndWin();
    } else if (tag == "Magic") {
        // Cleared before the animation starts: its Reload would otherwise lock the cards, and the
        // check at its end would return early.
        m_isMagicRunning = false;
        DoRealCardUIStatusChangedAnimation(0.25f);
        moveCallback();
    }
    // "UserOperationWrong": nothing follows.
}

void SolitaireTableCanvas::CheckAutoCompleteAndWin()
{
    Round* round = m_gameRound;
    // An animation the magic displaced may end during its effect: the magic's own follow-up checks later.
    if (!round || m_isMagicRunning) return;
    // One step per call. The end of the step's animation leads back here, so the cards go up one
    // by one until the status changes or no step is left.
    if (round->status() == Round::Status::Autocompleting && round->DoAutoCompleteStep()) {
        if (SolitaireStep* step = round->lastStep()) PlayStepSound(*step);
        DoRealCardUIStatusChangedAnimation(0.25f);
        moveCallback();
        return;
    }
    // Reached when no autocompletion step was made. ShowWinAnimation changes the model, and the
    // Reload after it brings the views in line before the show takes them over.
    if (round->status() == Round::Status::Win && round->ShowWinAnimation()) {
        Reload(true);
        const AnimationTheme* theme = DataMgr::S().GetUsingAnimationTheme();
        // Without a theme that carries a resource, the falling show stands in.
        if (theme && theme->resource) ShowAnimation(std::make_shared<TableAnimationWin>("Win", theme->resource), true);
        else ShowAnimation(std::make_shared<TableAnimationWinFall>("Win"), true);
    }
}

// ------------------------------------------------------------------------------------------------ themes, settings

void SolitaireTableCanvas::ReloadTheme(Theme::Type type)
{
    switch (type) {
        case Theme::Type::CardFace:
        case Theme::Type::CardBack:
            for (auto& ref : m_realCardUIs)
                if (CardUI* view = ref.get()) view->ReloadCard();
            break;
        case Theme::Type::TableBg:
            for (auto& ref : m_goFoundationPiles)
                if (auto* v = ref.get()) v->ReloadTheme();
            for (auto& ref : m_goTableauPiles)
                if (auto* v = ref.get()) v->ReloadTheme();
            if (auto* v = m_goHandPile.get()) v->ReloadTheme();
            break;
        case Theme::Type::TableEffect: TableCanvasParts::ReloadTableEffect(m_tfEffectContainer.get()); break;
        // Nothing to repaint: the theme is asked for when a win show starts.
        case Theme::Type::WinAnimation: break;
    }
}

void SolitaireTableCanvas::ApplyCells(const std::vector<HandModeCell>& cells)
{
    for (const HandModeCell& cell : cells)
        for (const auto& element : cell.elements)
            if (engine::Transform* e = element.get()) {
                e->SetParent(cell.container.get(), false);
                // Each element goes to the end in turn, so the container holds them in the order
                // of the list, whatever order they had under the other hand.
                e->SetAsLastSibling();
            }
}

void SolitaireTableCanvas::ReloadSetting(Setting::Type type)
{
    switch (type) {
        case Setting::Type::Hand: {
            const Setting::Hand hand = DataMgr::S().settings().hand;
            // A value other than Right takes the left-hand groups.
            ApplyCells(hand == Setting::Hand::Right ? m_rightHandLayoutGroups : m_leftHandLayoutGroups);
            break;
        }
        case Setting::Type::CardSize:
            for (auto& ref : m_realCardUIs)
                if (CardUI* view = ref.get()) view->ReloadCard();
            // After the cards are reloaded, because Relayout reads the height of the column's
            // first card to work out the gaps.
            for (auto& ref : m_goTableauPiles)
                if (auto* v = ref.get()) v->Relayout();
            break;
        // These change nothing that is already drawn on the table.
        case Setting::Type::AnimationSpeed:
        case Setting::Type::Hint: break;
    }
}

}  // namespace CardGame::Solitaire

/*
 * Builds the view of a card, dresses it from the theme in use and animates it. ReloadCard draws
 * cardInfo, while the animations share one sequence, m_animationSeq, which Seq creates on first
 * use and which is killed before another animation begins. For a move, the caller puts the view in
 * its final state, saves that with SaveCurrentUIStatus and then calls DoChangeUIStatusAnimation
 * with the earlier status. CancelAnimation can jump straight to the saved state. Pixel snapping is
 * off while a sequence exists or SetMoving is on.
 */
#include "cardgame/CardUI.h"

#include "cardgame/Card.h"
#include "cardgame/DataMgr.h"
#include "cardgame/MovableButton.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "foundation/adapt/AdaptMgr.h"
#include "foundation/services/HapticMgr.h"
#include "foundation/services/SFXMgr.h"

namespace CardGame {

namespace {
using engine::Vector2;
using engine::Vector3;

// Both anchors are the same point, so the size is absolute and does not stretch with the parent.
engine::Image* Part(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 size)
{
    auto* go = engine::GameObject::Create(name);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetParent(parent, false);
    rt->SetAnchors(anchor, anchor);
    rt->set_sizeDelta(size);
    auto* image = go->AddComponent<engine::Image>();
    image->set_preserveAspect(true);
    return image;
}

// Without an AdaptMgr the layout falls back to portrait.
bool IsPortrait()
{
    AdaptMgr* adapt = AdaptMgr::S();
    return adapt ? adapt->isPortrait() : true;
}

void SetAlpha(engine::Image* image, float a)
{
    if (image) image->set_alpha(a);
}
}  // namespace

// The root is returned inactive, with its parts already wired to the view; the caller decides when
// it appears.
engine::GameObject* CardUI::BuildTemplate()
{
    auto* root = engine::GameObject::Create("CardUI");
    root->SetActive(false);
    auto* rt = root->AddComponent<engine::RectTransform>();
    rt->set_sizeDelta({kWidth, kHeight});
    auto* view = root->AddComponent<CardUI>();
    auto* button = root->AddComponent<MovableButton>();
    button->transition = engine::Selectable::Transition::None;

    engine::Image* back = Part("Back", rt, {0.5f, 0.5f}, {kWidth, kHeight});
    // The back, front and shade fill the full card rectangle whatever the proportions of their
    // sprites.
    back->set_preserveAspect(false);
    engine::Image* front = Part("Front", rt, {0.5f, 0.5f}, {kWidth, kHeight});
    front->set_preserveAspect(false);
    // The design places each part at anchored position (0, 0); RelayoutMainSuit nudges from there.
    engine::Image* num = Part("Num", front->transform(), kNumMedium.anchor, kNumMedium.size);
    engine::Image* sub = Part("SubSuit", front->transform(), kSubSuitMedium.anchor, kSubSuitMedium.size);
    // Low enough that a card covered at the medium face spacing shows only its corner marks.
    engine::Image* main = Part("MainSuit", front->transform(), {0.55f, 0.33f}, {66, 76});
    engine::Image* disable = Part("Disable", rt, {0.5f, 0.5f}, {kWidth, kHeight});
    disable->set_preserveAspect(false);
    // The card's own outline, so the darkening stays inside its rounded corners.
    disable->set_sprite(engine::Sprite::Load("art/ui/card_shade.png"));
    disable->set_color({0, 0, 0, 0});
    disable->raycastTarget = false;
    // The marks and the shade let touches through, so they do not come between a finger and the
    // card image below.
    for (engine::Image* i : {num, sub, main}) i->raycastTarget = false;

    // Awake copies the image references into m_allImages, so they must be set before it runs.
    view->m_imageCardBack = back;
    view->m_imageCardFront = front;
    view->m_imageCardNum = num;
    view->m_imageCardMainSuit = main;
    view->m_imageCardSubSuit = sub;
    view->m_imageDisable = disable;
    view->m_button = button;
    button->targetGraphic = engine::Ref<engine::Graphic>(front);
    return root;
}

void CardUI::Awake()
{
    // The shade is left out on purpose: its alpha means "cannot be touched", and fading it with
    // the rest would turn the card black at alpha 1.
    m_allImages = {m_imageCardBack, m_imageCardFront, m_imageCardNum, m_imageCardMainSuit, m_imageCardSubSuit};
    if (!m_button) m_button = GetComponent<MovableButton>();
    // Kept as a reference so that OnDestroy can tell whether the manager still exists before
    // removing the listener.
    m_adaptMgr = AdaptMgr::S();
    if (AdaptMgr* adapt = m_adaptMgr.get()) adapt->onOrientationChanged.Add(this, &CardUI::OnOrientationChanged);
    UpdateSnap();
}

// The listener ids are kept because OnDestroy needs them to remove exactly these handlers. With
// m_isUseUI set, the first drawing is left to whoever owns the view.
void CardUI::Start()
{
    if (MovableButton* b = m_button.get()) {
        m_clickId = b->onClick.Add([this] { OnButtonClick(); });
        m_beginDragId = b->onBeginDrag.Add([this] { OnBeginDrag(); });
        m_endDragId = b->onEndDrag.Add([this] { OnEndDrag(); });
    }
    if (!m_isUseUI) ReloadCard();
}

void CardUI::OnDestroy()
{
    if (MovableButton* b = m_button.get()) {
        b->onClick.Remove(m_clickId);
        b->onBeginDrag.Remove(m_beginDragId);
        b->onEndDrag.Remove(m_endDragId);
    }
    cardDidClickedCallback = nullptr;
    cardWillDragedCallback = nullptr;
    cardDidDragedCallback = nullptr;
    // The view is going away: stopping its tweens is what matters; re-parenting it now would touch
    // a hierarchy that may be going away with it.
    KillSequence();
    m_realUIStatus = CardUIStatus();
    if (AdaptMgr* adapt = m_adaptMgr.get()) adapt->onOrientationChanged.Remove(this, &CardUI::OnOrientationChanged);
}

void CardUI::OnOrientationChanged(bool isPortrait) { RelayoutMainSuit(isPortrait); }

void CardUI::OnButtonClick()
{
    if (cardDidClickedCallback) cardDidClickedCallback(this);
}

void CardUI::OnBeginDrag()
{
    if (cardWillDragedCallback) cardWillDragedCallback(this);
}

void CardUI::OnEndDrag()
{
    if (cardDidDragedCallback) cardDidDragedCallback(this);
}

// Null when the object's transform is not a RectTransform, so callers check the result.
engine::RectTransform* CardUI::rectTransform() const
{
    return dynamic_cast<engine::RectTransform*>(transform());
}

// Null themes mean the ones in use. Without cardInfo the view just shows its back. Otherwise face
// side, shade, rotation and alpha are reset as well as the sprites, which clears what an earlier
// flip or fade left behind. Position, scale and parent are not touched.
void CardUI::ReloadCard(const CardFaceTheme* faceTheme, const CardBackTheme* backTheme)
{
    DataMgr& data = DataMgr::S();
    if (!backTheme) backTheme = data.GetUsingCardBackTheme();
    if (engine::Image* back = m_imageCardBack.get(); back && backTheme) back->set_sprite(backTheme->resource);
    if (!cardInfo) {
        if (auto* f = m_imageCardFront.get()) f->gameObject()->SetActive(false);
        if (auto* b = m_imageCardBack.get()) b->gameObject()->SetActive(true);
        return;
    }
    SetFaceUp(cardInfo->faceUp);
    if (engine::Image* overlay = m_imageDisable.get()) overlay->set_alpha(cardInfo->CanTouch() ? 0.f : 0.3f);
    transform()->set_localRotation(engine::Quaternion::identity());
    SetImagesAlpha(1);

    const int suit = ToInt(cardInfo->suit);
    const int value = ToInt(cardInfo->value);
    // The theme is asked for by card index, so Heart V5 asks for 1 * 13 + 4 = 17.
    if (!faceTheme) faceTheme = data.GetUsingCardFaceTheme(suit * 13 + value);
    if (faceTheme) {
        // A list shorter than expected gives a null sprite instead of a read past its end.
        auto pick = [](const std::vector<SpritePtr>& list, int i) {
            return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : nullptr;
        };
        const bool black = suit % 2 == 0;
        const engine::Color colour = black ? faceTheme->cardColor.blackColor : faceTheme->cardColor.redColor;
        if (auto* f = m_imageCardFront.get()) f->set_sprite(faceTheme->cardFace.resource);
        if (auto* n = m_imageCardNum.get()) n->set_color(colour);
        if (auto* m = m_imageCardMainSuit.get()) {
            const auto& heads = black ? faceTheme->cardSuit.headBlackResources : faceTheme->cardSuit.headRedResources;
            // The black list decides for both colours, so a theme must fill both head lists or
            // neither. A Queen has value 11 and takes entry 1. Heads are drawn untinted.
            if (value >= 10 && !faceTheme->cardSuit.headBlackResources.empty()) {
                m->set_sprite(pick(heads, value - 10));
                m->set_color(engine::Color::white());
            } else {
                m->set_sprite(pick(faceTheme->cardSuit.mainSuitResources, suit));
            }
        }
        const bool large = data.settings().cardSize == Setting::CardSize::Large;
        if (auto* n = m_imageCardNum.get())
            n->set_sprite(pick(large ? faceTheme->cardNumLarge.resources : faceTheme->cardNum.resources, value));
        if (auto* s = m_imageCardSubSuit.get()) {
            s->set_sprite(pick(large ? faceTheme->cardSuitLarge.subSuitResources : faceTheme->cardSuit.subSuitResources, suit));
            // The large corner suit is tinted like the number; the medium one keeps the colours of
            // its own picture.
            s->set_color(large ? colour : engine::Color::white());
        }
        SizeCornerMarks(large);
    }
    RelayoutMainSuit(IsPortrait());
}

// Anchors and size change together, because each mark is placed by its anchor with an offset near
// zero. RelayoutMainSuit sets that offset.
void CardUI::SizeCornerMarks(bool large)
{
    auto place = [](engine::Image* image, const CornerMark& mark) {
        if (!image) return;
        engine::RectTransform* rt = image->rectTransform();
        rt->SetAnchors(mark.anchor, mark.anchor);
        rt->set_sizeDelta(mark.size);
    };
    place(m_imageCardNum.get(), large ? kNumLarge : kNumMedium);
    place(m_imageCardSubSuit.get(), large ? kSubSuitLarge : kSubSuitMedium);
}

void CardUI::RelayoutMainSuit(bool isPortrait)
{
    const bool large = DataMgr::S().settings().cardSize == Setting::CardSize::Large;
    if (auto* m = m_imageCardMainSuit.get()) {
        auto* rt = m->rectTransform();
        const bool shrink = large && isPortrait;
        rt->set_anchoredPosition(shrink ? Vector2{0, 2} : Vector2{0, 0});
        rt->set_localScale(shrink ? Vector3{0.85f, 0.85f, 1} : Vector3{1, 1, 1});
    }
    if (auto* n = m_imageCardNum.get())
        n->rectTransform()->set_anchoredPosition(large && !isPortrait ? Vector2{2, 0} : Vector2{0, 0});
}

// Stops the tweens where they are, without moving the view to its end state. The member is emptied
// before Kill, so code run by the kill sees no active sequence, while the local pointer keeps the
// object alive until the call returns.
void CardUI::KillSequence()
{
    if (m_animationSeq) {
        auto seq = std::move(m_animationSeq);
        m_animationSeq = nullptr;
        seq->Kill(false);
        UpdateSnap();
    }
}

// For movement that does not come from the sequence; the caller must switch it off again, or the
// view stays unsnapped at rest.
void CardUI::SetMoving(bool moving)
{
    m_moving = moving;
    UpdateSnap();
}

void CardUI::UpdateSnap()
{
    // At rest on a whole pixel; a moving view keeps its sub-pixel places.
    if (engine::RectTransform* rt = rectTransform()) rt->set_pixelSnap(!m_animationSeq && !m_moving);
}

// Creating the sequence on demand lets DoChangeUIStatusAnimation test m_animationSeq afterwards to
// learn whether anything needed animating.
engine::Sequence& CardUI::Seq()
{
    if (!m_animationSeq) {
        m_animationSeq = engine::Tweens::NewSequence();
        m_animationSeq->SetTarget(gameObject());
        UpdateSnap();
    }
    return *m_animationSeq;
}

// Does nothing when no animation runs, so the saved status is not applied then either. With
// keepStatus the view stays where the animation had brought it.
void CardUI::CancelAnimation(bool keepStatus)
{
    if (!m_animationSeq) return;
    KillSequence();
    if (!keepStatus) RevertToRealStatus();
}

engine::Vector2 CardUI::cardSize() const
{
    const auto* rt = rectTransform();
    if (!rt) return {};
    const engine::Rect r = rt->rect();
    return {r.width, r.height};
}

bool CardUI::movable() const { return m_button ? m_button->movable : false; }

void CardUI::set_movable(bool v)
{
    if (MovableButton* b = m_button.get()) b->movable = v;
}

// Position and rotation are taken in world space so that they stay valid when the view changes
// parent; scale is local. A missing shade counts as clear and a missing front as opaque.
CardUI::CardUIStatus CardUI::GetCurrentUIStatus() const
{
    CardUIStatus s;
    engine::Transform* t = transform();
    s.parent = t->parent();
    s.worldPosition = t->position();
    s.worldRotation = t->rotation();
    s.localScale = t->localScale();
    s.order = t->GetSiblingIndex();
    s.faceUp = m_imageCardFront && m_imageCardFront->gameObject()->activeSelf();
    s.alphaDisable = m_imageDisable ? m_imageDisable->alpha() : 0.f;
    s.alpha = m_imageCardFront ? m_imageCardFront->alpha() : 1.f;
    return s;
}

// Front and back are switched as a pair, so one of them shows at a time.
void CardUI::SetFaceUp(bool isUp)
{
    if (auto* f = m_imageCardFront.get()) f->gameObject()->SetActive(isUp);
    if (auto* b = m_imageCardBack.get()) b->gameObject()->SetActive(!isUp);
}

void CardUI::SetPosition(engine::Vector2 position)
{
    if (auto* rt = rectTransform()) rt->set_anchoredPosition3D({position.x, position.y, 0});
}

// Keeps the world position, so the card does not jump on screen.
void CardUI::SetToParent(engine::Transform* parent) { transform()->SetParent(parent, true); }

// Both views then point to the same Card. Parent and scale stay this view's own.
void CardUI::CopyFromAnother(CardUI* other)
{
    if (!other) return;
    cardInfo = other->cardInfo;
    ReloadCard();
    transform()->set_position(other->transform()->position());
}

// Shows a card in a given face theme with its button disabled. The back still comes from the theme
// in use.
void CardUI::PresentSpecifiedThemeAndInfo(const CardFaceTheme* faceTheme, Card* card)
{
    cardInfo = card;
    if (MovableButton* b = m_button.get()) b->set_interactable(false);
    ReloadCard(faceTheme, nullptr);
}

// Call this once the view is in its final state: both the revert and the status animation take
// their target from here.
void CardUI::SaveCurrentUIStatus() { m_realUIStatus = GetCurrentUIStatus(); }

void CardUI::SetImagesAlpha(float a)
{
    for (auto& image : m_allImages) SetAlpha(image.get(), a);
}

// The parent comes first: re-parenting with the world place kept may recompute local values, so
// the position, rotation and scale set afterwards are the ones that hold.
void CardUI::ApplyStatus(const CardUIStatus& s)
{
    engine::Transform* t = transform();
    // A saved parent that has gone leaves the view where it hangs.
    if (engine::Transform* p = s.parent.get()) t->SetParent(p, true);
    t->set_position(s.worldPosition);
    t->set_rotation(s.worldRotation);
    t->set_localScale(s.localScale);
    SetFaceUp(s.faceUp);
    SetAlpha(m_imageDisable.get(), s.alphaDisable);
    SetImagesAlpha(s.alpha);
}

void CardUI::RevertToRealStatus() { ApplyStatus(m_realUIStatus); }

// Plays from the given status to the saved one, adding tweens just for what differs. Start values
// are set at once, even with a delay, so a waiting card already looks as it did before the change.
// If the parent differs, the card travels under topParent and joins its real parent at the end.
void CardUI::DoChangeUIStatusAnimation(const CardUIStatus& from, engine::Transform* topParent, float duration,
                                       Callback finished, float delay)
{
    using engine::Tweens;
    KillSequence();
    const CardUIStatus to = m_realUIStatus;
    engine::Transform* t = transform();

    // A flip has two halves, with the sides swapped at 85 degrees, when the card is almost edge-on
    // and the swap shows least. With delay 0.1 and duration 0.4 it turns away from 0.1 to 0.3,
    // swaps at 0.3 and settles at 0.5.
    if (from.faceUp != to.faceUp) {
        SetFaceUp(from.faceUp);
        t->set_rotation(from.worldRotation);
        const float half = duration / 2;
        Seq().Insert(delay, Tweens::LocalRotate(t, {0, 85, 0}, half));
        const bool up = to.faceUp;
        Seq().InsertCallback(delay + half, [this, up] { SetFaceUp(up); });
        Seq().Insert(delay + half, Tweens::RotateQuaternion(t, to.worldRotation, half));
    } else if (!(from.worldRotation == to.worldRotation)) {
        t->set_rotation(from.worldRotation);
        Seq().Insert(delay, Tweens::RotateQuaternion(t, to.worldRotation, duration));
    }
    if (engine::Image* overlay = m_imageDisable.get(); overlay && from.alphaDisable != to.alphaDisable) {
        overlay->set_alpha(from.alphaDisable);
        Seq().Insert(delay, Tweens::Fade(overlay, to.alphaDisable, duration));
    }
    if (!(from.localScale == to.localScale)) {
        t->set_localScale(from.localScale);
        Seq().Insert(delay, Tweens::Scale(t, to.localScale, duration));
    }
    if (!(from.worldPosition == to.worldPosition)) {
        t->set_position(from.worldPosition);
        Seq().Insert(delay, Tweens::Move(t, to.worldPosition, duration));
    }
    if (from.alpha != to.alpha) {
        for (auto& image : m_allImages)
            if (engine::Image* i = image.get()) {
                i->set_alpha(from.alpha);
                Seq().Insert(delay, Tweens::Fade(i, to.alpha, duration));
            }
    }
    if (from.parent.get() != to.parent.get()) {
        // A delayed card stays under its present parent until it starts to move, so it is not
        // lifted over the others while waiting.
        if (delay == 0) {
            t->SetParent(topParent, true);
        } else {
            engine::Ref<engine::Transform> top(topParent);
            Seq().InsertCallback(delay, [this, top] { transform()->SetParent(top.get(), true); });
        }
    }

    engine::Ref<engine::Transform> home = to.parent;
    // Nothing differed and no callback was queued, so there is no sequence to complete. Here
    // finished runs before this method returns, and callers must be ready for that.
    if (!m_animationSeq) {
        if (engine::Transform* p = home.get()) t->SetParent(p, true);
        if (finished) finished(this);
        return;
    }
    m_animationSeq->OnComplete([this, home, finished] {
        // A parent that has gone by now is skipped and the card stays where it hangs.
        if (engine::Transform* p = home.get()) transform()->SetParent(p, true);
        // Cleared before finished runs, so that callback can start a new animation without this
        // code wiping it out afterwards.
        m_animationSeq = nullptr;
        UpdateSnap();
        if (finished) finished(this);
    });
}

// Swings the card 8 units to each side of where it stands and brings it back, with the error sound
// and haptic. An animation in progress is cut off first.
void CardUI::DoShakeAnimation(float duration, Finished finished)
{
    using engine::Tweens;
    KillSequence();
    SFXMgr::S().Game(GameSound::Error);
    HapticMgr::S().Occurre(HapticType::Error);
    engine::Transform* t = transform();
    const Vector3 p = t->localPosition();
    Seq().Append(Tweens::LocalMoveX(t, p.x - 8, duration / 10)->SetEase(engine::Ease::Linear));
    // One pass takes a fifth of the duration and four passes run, with a tenth before and after,
    // which adds up to the whole: for 0.5 seconds, 0.05 + 4 * 0.1 + 0.05. The even number of
    // passes ends on the left, where the last step picks up.
    Seq().Append(Tweens::LocalPath(t, {{p.x - 8, p.y, 0}, {p.x + 8, p.y, 0}}, duration / 5, engine::PathType::Linear,
                                   engine::PathMode::Full3D, 10)
                     ->SetEase(engine::Ease::Linear)
                     ->SetLoops(4, engine::LoopType::Yoyo));
    Seq().Append(Tweens::LocalMoveX(t, p.x, duration / 10)->SetEase(engine::Ease::Linear));
    m_animationSeq->OnComplete([this, finished] {
        m_animationSeq = nullptr;
        UpdateSnap();
        if (finished) finished();
    });
}

// Fades from the present alpha, so an interrupted fade continues smoothly. The shade is not in
// m_allImages and keeps its alpha.
void CardUI::DoFadeAnimation(bool fadeIn, float duration, Finished finished)
{
    using engine::Tweens;
    KillSequence();
    for (auto& image : m_allImages)
        if (engine::Image* i = image.get()) Seq().Insert(0, Tweens::Fade(i, fadeIn ? 1.f : 0.f, duration));
    // Delays finished by 0.3 seconds after the fade, so a 0.5 second fade reports at 0.8. It also
    // creates the sequence when no image is left, which the OnComplete below relies on.
    Seq().AppendInterval(0.3f);
    m_animationSeq->OnComplete([this, finished] {
        m_animationSeq = nullptr;
        UpdateSnap();
        if (finished) finished();
    });
}

}  // namespace CardGame

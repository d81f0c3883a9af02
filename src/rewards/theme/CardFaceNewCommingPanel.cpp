/*
 * Runs the new-card show as a chain of steps: the flight in, the reveal clip, the flight back and
 * the closing of the dialog. Tween completions and the clip's last event move it from one step to
 * the next, and a status number tells the skip button which steps are left. Unskipped, it takes
 * about 3.7 s: 0.6 for the flight, 2.2 for the reveal and 0.9 for the return. The container
 * carries the flight while the clip moves the parts inside it, so the two motions do not write to
 * the same transform.
 */
#include "rewards/theme/CardFaceNewCommingPanel.h"

#include "cardgame/CardUI.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "rewards/theme/CardFaceAnimation.h"

namespace {
// Gives null both for an empty reference and for an object without an animator, so callers need
// one check.
engine::Animator* AnimatorOf(const engine::Ref<engine::GameObject>& go) {
    return go ? go->GetComponent<engine::Animator>() : nullptr;
}
CardFaceAnimation* AnimationOf(const engine::Ref<engine::GameObject>& go) {
    return go ? go->GetComponent<CardFaceAnimation>() : nullptr;
}
}  // namespace

void CardFaceNewCommingPanel::Show(const CardGame::CardFaceTheme* theme, int card, engine::Vector3 position,
                                   std::function<void()> callBack) {
    UIMgr::S().OpenUIDialog(UIDialogName::CardFaceNewCardCommingDialog,
                            [theme, card, position, callBack = std::move(callBack)](engine::GameObject* go) {
                                auto* panel = go ? go->GetComponent<CardFaceNewCommingPanel>() : nullptr;
                                if (!panel) return;
                                // Start reads these fields through DoAnimation, so they must be
                                // filled before it runs.
                                panel->cardFaceTheme = theme;
                                panel->animationStartPosition = position;
                                panel->cardNo = card;
                                panel->finishedCallback = callBack;
                            });
}

engine::Vector3 CardFaceNewCommingPanel::WorldUnits(engine::Vector3 units) const {
    const engine::Transform* root = transform();
    // Subtracting the transformed origin removes the dialog's position and leaves its scale and
    // rotation: a length of 0.5 becomes 96 reference units, then the matching world offset.
    return root->TransformPoint(units * kReferenceUnitsPerWorldUnit) - root->TransformPoint(engine::Vector3::zero());
}

engine::Vector3 CardFaceNewCommingPanel::Middle() const { return transform()->TransformPoint(engine::Vector3::zero()); }

void CardFaceNewCommingPanel::Start() {
    if (engine::Image* mask = m_maskImage.get()) mask->set_color({0, 0, 0, 0});
    if (engine::Button* b = m_buttonSkip.get()) b->onClick.Add(this, &CardFaceNewCommingPanel::OnClickButtonSkip);
    DoAnimation(nullptr);
}

// The flight tweens are stopped through their handles; the mask's colour tweens have no handle
// here and are stopped by their target.
void CardFaceNewCommingPanel::OnDestroy() {
    if (engine::Button* b = m_buttonSkip.get()) b->onClick.Remove(this, &CardFaceNewCommingPanel::OnClickButtonSkip);
    if (m_tweenerAppear) m_tweenerAppear->Kill();
    if (m_tweenerDisappear) m_tweenerDisappear->Kill();
    if (engine::Image* mask = m_maskImage.get()) engine::Tweens::KillTarget(mask);
}

void CardFaceNewCommingPanel::DoAnimation(std::function<void()> flipOverCallback) {
    m_nAnimationStatus = 0;
    m_callBackFilpOverScroll = std::move(flipOverCallback);
    if (engine::Image* mask = m_maskImage.get()) engine::Tweens::ColorTo(mask, {0, 0, 0, kMaskAlpha}, kMaskTime);
    engine::GameObject* container = m_cardContainerObj.get();
    // The container is placed before p0 is read from it below; otherwise the path would begin at
    // its old position.
    if (container) container->transform()->set_position(animationStartPosition);
    // Held off during the flight, so the reveal starts only when OnCardDidAppear enables it.
    if (engine::Animator* animator = AnimatorOf(m_animatedCardObj)) animator->set_enabled(false);
    if (CardFaceAnimation* card = AnimationOf(m_animatedCardObj)) {
        engine::Ref<CardFaceNewCommingPanel> self(this);
        // The callback holds a reference that is looked up when it fires, so a panel already gone
        // is simply passed over.
        card->cardAppearCallBack = [self] {
            if (CardFaceNewCommingPanel* p = self.get()) p->OnCardFlipDidFinished();
        };
        card->cardNo = cardNo;
        card->cardFaceTheme = cardFaceTheme;
    }
    // Activated only after its fields are set, because the card's Start begins the coroutine that
    // reads them.
    if (engine::GameObject* card = m_animatedCardObj.get()) card->SetActive(true);
    const engine::Vector3 p0 = container ? container->transform()->position() : animationStartPosition;
    const engine::Vector3 middle = Middle();
    // The inner points lie 96 reference units left and up, then 192 left and down, from the start,
    // so the card swings out to the left before it reaches the middle.
    m_animatedCardObjAppearBezierControl = {p0, p0 + WorldUnits({-0.5f, 0.5f, 0}), p0 + WorldUnits({-1, -1, 0}), middle};
    // The same offsets, now taken from the middle, lead back to the start position.
    m_animatedCardObjDisappearBezierControl = {middle, middle + WorldUnits({-0.5f, 0.5f, 0}),
                                               middle + WorldUnits({-1, -1, 0}), animationStartPosition};
    engine::Ref<CardFaceNewCommingPanel> self(this);
    m_tweenerAppear = engine::Tweens::Float(0, 1, kAppearTime, [self](float t) {
                          if (CardFaceNewCommingPanel* p = self.get()) p->BezireCardAppear(t);
                      })
                          ->SetEase(engine::Ease::InQuad)
                          ->OnComplete([self] {
                              if (CardFaceNewCommingPanel* p = self.get()) p->OnCardDidAppear();
                          });
}

void CardFaceNewCommingPanel::BezireCardAppear(float t) {
    engine::GameObject* container = m_cardContainerObj.get();
    if (!container) return;
    container->transform()->set_position(GetBezierPosition(t, m_animatedCardObjAppearBezierControl));
    // The card grows from 1 to 1.5 on the way in; halfway through t it is at 1.25.
    container->transform()->set_localScale({1 + 0.5f * t, 1 + 0.5f * t, 1});
}

void CardFaceNewCommingPanel::BezireCardDisappear(float t) {
    engine::GameObject* container = m_cardContainerObj.get();
    if (!container) return;
    container->transform()->set_position(GetBezierPosition(t, m_animatedCardObjDisappearBezierControl));
    // Starts at the 1.5 that the arrival ended with and shrinks to 0.4. The InBack ease first dips
    // below zero, so at t = -0.1 the card is briefly larger, at 1.61.
    container->transform()->set_localScale({1.5f - 1.1f * t, 1.5f - 1.1f * t, 1});
}

// Cubic Bezier: t = 0 gives the first point, t = 1 the last, and t = 0.5 weighs the four by 0.125,
// 0.375, 0.375 and 0.125. t is not clamped, which lets the InBack ease pull the card slightly
// behind its starting point.
engine::Vector3 CardFaceNewCommingPanel::GetBezierPosition(float t, const Points& p) {
    const float u = 1 - t;
    return p[0] * (u * u * u) + p[1] * (3 * u * u * t) + p[2] * (3 * u * t * t) + p[3] * (t * t * t);
}

void CardFaceNewCommingPanel::OnCardDidAppear() {
    // An empty handle tells OnClickButtonSkip that the flight is over.
    m_tweenerAppear = nullptr;
    if (engine::Animator* animator = AnimatorOf(m_animatedCardObj)) animator->set_enabled(true);
}

// Reached from the clip's last event or from the second skip. It starts the way back.
void CardFaceNewCommingPanel::OnCardFlipDidFinished() {
    // Set before anything else, so a click during the return goes to case 2 and does not start a
    // second return.
    m_nAnimationStatus = 2;
    if (m_callBackFilpOverScroll) {
        // Emptied before it runs, so the callback is used once even if it sets a new one.
        std::function<void()> callback = std::move(m_callBackFilpOverScroll);
        m_callBackFilpOverScroll = nullptr;
        callback();
    }
    engine::Ref<CardFaceNewCommingPanel> self(this);
    m_tweenerDisappear = engine::Tweens::Float(0, 1, kDisappearTime, [self](float t) {
                             if (CardFaceNewCommingPanel* p = self.get()) p->BezireCardDisappear(t);
                         })
                             ->SetEase(engine::Ease::InBack)
                             ->OnComplete([self] {
                                 if (CardFaceNewCommingPanel* p = self.get()) p->OnCardDidDisappear();
                             });
    if (engine::Image* mask = m_maskImage.get())
        engine::Tweens::ColorTo(mask, {0, 0, 0, 0}, kMaskTime)->SetDelay(kMaskBackDelay);
}

void CardFaceNewCommingPanel::OnCardDidDisappear() {
    m_tweenerDisappear = nullptr;
    // The callback is held in a local and runs before the dialog is closed. For a purchase this is
    // where the table reloads and accepts clicks again.
    std::function<void()> callback = std::move(finishedCallback);
    finishedCallback = nullptr;
    if (callback) callback();
    UIMgr::S().CloseUIDialog(UIDialogName::CardFaceNewCardCommingDialog);
}

void CardFaceNewCommingPanel::OnClickButtonSkip() {
    switch (m_nAnimationStatus) {
        // Status 0 covers both the flight and the running reveal; the handle tells them apart.
        case 0: {
            if (m_tweenerAppear) m_tweenerAppear->Complete();
            else OnCardDidAppear();
            if (engine::GameObject* card = m_animatedCardObj.get()) {
                card->transform()->set_localScale({1, 1, 1});
                // This must come after OnCardDidAppear, which turns the animator on; left on, the
                // clip would go on driving the back and the face.
                if (engine::Animator* animator = AnimatorOf(m_animatedCardObj)) animator->set_enabled(false);
                const auto children = card->transform()->children();
                // Hides the back and the face together; ForceSkip below then brings back the face
                // alone, so the order matters.
                for (const auto& child : children) child->SetActive(false);
            }
            if (CardFaceAnimation* card = AnimationOf(m_animatedCardObj)) card->ForceSkip();
            // With the animator off the clip's last event will not come, so the next click has to
            // start the return itself.
            m_nAnimationStatus = 1;
            break;
        }
        case 1:
            // This sets status 2 and creates the return tween, which the next case finishes at
            // once: the second click ends the show.
            OnCardFlipDidFinished();
            [[fallthrough]];
        case 2:
            if (m_tweenerDisappear) m_tweenerDisappear->Complete();
            else OnCardDidDisappear();
            break;
        default: break;
    }
}

engine::Vector3 CardFaceNewCommingPanel::WorldToUISpace(engine::Canvas* canvas, engine::Vector3 worldPoint) {
    engine::Camera* camera = engine::Camera::main();
    // When the canvas, the camera or the conversion fails, the point comes back unchanged.
    if (!canvas || !camera) return worldPoint;
    const engine::Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    auto* rt = dynamic_cast<engine::RectTransform*>(canvas->transform());
    engine::Vector2 local;
    if (!rt || !rt->ScreenPointToLocalPoint({screen.x, screen.y}, local)) return worldPoint;
    return rt->TransformPoint({local.x, local.y, 0});
}

// ---- template (reference units)

engine::GameObject* CardFaceNewCommingPanel::BuildTemplate() {
    engine::RectTransform* root = PopupTemplateRoot("CardFaceNewCardCommingDialog");
    engine::GameObject* go = root->gameObject();
    auto* panel = go->AddComponent<CardFaceNewCommingPanel>();
    // Created before the card container, so the card is drawn over it.
    engine::RectTransform* maskRt = TemplateFill("Mask", root);
    auto* mask = maskRt->gameObject()->AddComponent<engine::Image>();
    mask->set_color({0, 0, 0, 0});
    panel->m_maskImage = mask;
    // The whole screen skips.
    panel->m_buttonSkip = maskRt->gameObject()->AddComponent<engine::Button>();
    panel->m_buttonSkip->targetGraphic = mask;

    engine::RectTransform* container = TemplateRect("CardContainer", root, {200, 280}, {0, 0});
    panel->m_cardContainerObj = container->gameObject();
    engine::RectTransform* animated = TemplateRect("AnimatedCard", container, {200, 280}, {0, 0});
    // Stays inactive until DoAnimation has handed over the card's data.
    animated->gameObject()->SetActive(false);
    panel->m_animatedCardObj = animated->gameObject();
    auto* animation = animated->gameObject()->AddComponent<CardFaceAnimation>();

    engine::RectTransform* back = TemplateFill("Back", animated);
    auto* backImage = back->gameObject()->AddComponent<engine::Image>();
    backImage->set_sprite(engine::Sprite::Load("art/cardbacks/back_blue.png"));
    // The card's images let clicks through to the mask's skip button.
    backImage->raycastTarget = false;
    animation->m_cardBackObj = back->gameObject();
    engine::RectTransform* face = TemplateFill("Face", animated);
    auto* faceImage = face->gameObject()->AddComponent<engine::Image>();
    faceImage->set_color({1, 0.95f, 0.7f, 1});
    faceImage->raycastTarget = false;
    animation->m_cardFaceContainerObj = face->gameObject();
    engine::RectTransform* preview = TemplateFill("Preview", face);
    auto* previewImage = preview->gameObject()->AddComponent<engine::Image>();
    previewImage->raycastTarget = false;
    animation->m_imagePreview = previewImage;
    engine::GameObject* card = CardGame::CardUI::BuildTemplate();
    auto* crt = card->GetComponent<engine::RectTransform>();
    crt->SetParent(face, false);
    crt->set_localScale({2, 2, 1});
    card->SetActive(true);
    animation->m_cardShown = card->GetComponent<CardGame::CardUI>();

    // The reveal: the back shakes, narrows to nothing, and the face widens in; its end calls
    // OnCardAppear.
    auto clip = std::make_shared<engine::AnimationClip>("Reveal");
    // The curves find their targets by the names Back and Face given above. The back reaches zero
    // width at 0.9 s, the moment the face becomes active and starts to widen, so the two are not
    // seen side by side.
    clip->Curve("Back", engine::ClipProperty::Active, {{0, 1}, {0.9f, 0}}, true);
    clip->Curve("Back", engine::ClipProperty::EulerZ, {{0, 0}, {0.15f, 6}, {0.3f, -6}, {0.45f, 6}, {0.6f, 0}});
    clip->Curve("Back", engine::ClipProperty::ScaleX, {{0, 1}, {0.6f, 1}, {0.9f, 0}});
    clip->Curve("Face", engine::ClipProperty::Active, {{0, 0}, {0.9f, 1}}, true);
    clip->Curve("Face", engine::ClipProperty::ScaleX, {{0, 0}, {0.9f, 0}, {1.2f, 1}});
    // A small bounce to 1.08 in height once the face is at full width.
    clip->Curve("Face", engine::ClipProperty::ScaleY, {{0, 1}, {1.2f, 1}, {1.4f, 1.08f}, {1.6f, 1}});
    // Without this event an unskipped show would never go on to the return flight.
    clip->Event(2.2f, "OnCardAppear");
    clip->set_length(2.2f);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Reveal", clip);
    auto* animator = animated->gameObject()->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(controller);
    animator->set_enabled(false);
    return go;
}

/*
 * Opens and closes a button by changing two things together: the slot's width, which moves its
 * neighbours in the layout, and the content's scale. An instant change writes the end values
 * directly, while an animated one runs two tweens under one id and finishes in the scale tween's
 * callback. Both directions kill running tweens first, so an opening and a closing never compete
 * for the same slot. m_buttonContent must be set before BindContent, and without it Appear and
 * Disappear do nothing.
 */
#include "rewards/adbuttons/FloatingAdButton.h"

#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace {
bool Approximately(engine::Vector2 a, engine::Vector2 b) {
    // Sizes left by a tween may be off by a rounding error: 179.9995 still counts as 180.
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f;
}
}  // namespace

bool FloatingAdButton::contentShown() const {
    engine::RectTransform* content = m_buttonContent.get();
    // Reads the content's own flag, so a button whose parent is inactive still counts as shown.
    return content && content->gameObject()->activeSelf();
}

engine::Button* FloatingAdButton::contentButton() const {
    engine::RectTransform* content = m_buttonContent.get();
    return content ? content->GetComponent<engine::Button>() : nullptr;
}

void FloatingAdButton::BindContent() {
    if (engine::Button* b = contentButton()) b->onClick.Add(this, &FloatingAdButton::OnClickContent);
}

void FloatingAdButton::UnbindContent() {
    if (engine::Button* b = contentButton()) b->onClick.Remove(this, &FloatingAdButton::OnClickContent);
}

void FloatingAdButton::KillTweens() {
    engine::Tweens::Kill(AppearId());
    engine::Tweens::Kill(DisappearId());
}

bool FloatingAdButton::IsCollapsed() const {
    auto* slot = GetComponent<engine::RectTransform>();
    // An exact comparison works because an instant close writes a literal 0. A missing slot counts
    // as closed.
    return !slot || slot->sizeDelta().x == 0;
}

void FloatingAdButton::Appear(bool animated) {
    auto* slot = GetComponent<engine::RectTransform>();
    engine::RectTransform* content = m_buttonContent.get();
    if (!slot || !content) return;
    KillTweens();
    // The flag may still be set by a tween just killed; clearing it here does not depend on that
    // tween's callback.
    m_isDoingAppearAnimation = false;
    // The object must be active before the rest, since a hidden one would keep its content out of
    // the scene.
    if (hidesOwnObject()) gameObject()->SetActive(true);
    engine::Button* button = contentButton();
    if (!animated) {
        content->gameObject()->SetActive(true);
        if (button) button->set_interactable(true);
        slot->set_sizeDelta(m_originalSizeDelta);
        content->set_localScale(engine::Vector3::one());
        RefreshLayout();
        OnAppeared();
        return;
    }
    // A button that is already open has nothing to animate. One caught half closed, at width 90 of
    // 180, goes on and opens again from 0.
    if (Approximately(slot->sizeDelta(), m_originalSizeDelta) && content->gameObject()->activeSelf()) return;
    content->gameObject()->SetActive(true);
    // Taps are refused until the opening ends, 0.3 s later.
    if (button) button->set_interactable(false);
    slot->set_sizeDelta({0, m_originalSizeDelta.y});
    content->set_localScale({0, 0, 1});
    m_isDoingAppearAnimation = true;
    engine::Ref<FloatingAdButton> self(this);
    engine::Tweens::Size(slot, m_originalSizeDelta, kAppearAnimDuration)->SetId(AppearId())->SetTarget(slot);
    engine::Tweens::Scale(content, 1.0f, kAppearAnimDuration)->SetId(AppearId())->SetTarget(content)->OnComplete([self] {
        FloatingAdButton* b = self.get();
        if (!b) return;
        b->m_isDoingAppearAnimation = false;
        if (engine::Button* tap = b->contentButton()) tap->set_interactable(true);
        b->RefreshLayout();
    });
    // Called as the opening starts, so a subclass that sets isShow here counts as shown during the
    // animation too.
    OnAppeared();
}

void FloatingAdButton::Disappear(bool animated) {
    auto* slot = GetComponent<engine::RectTransform>();
    engine::RectTransform* content = m_buttonContent.get();
    if (!slot || !content) return;
    engine::Button* button = contentButton();
    // The instant close has no test for an already closed button, so it can also bring a fresh one
    // into the closed state.
    if (!animated) {
        KillTweens();
        m_isDoingAppearAnimation = false;
        content->gameObject()->SetActive(false);
        if (button) button->set_interactable(false);
        // Only the width goes to 0: a 200 x 220 slot becomes 0 x 220.
        slot->set_sizeDelta({0, slot->sizeDelta().y});
        content->set_localScale({0, 0, 1});
        RefreshLayout();
        if (hidesOwnObject()) gameObject()->SetActive(false);
        OnDisappeared();
        return;
    }
    // A second animated close ends here, without new tweens or another OnDisappeared.
    if (IsCollapsed()) return;
    KillTweens();
    if (button) button->set_interactable(false);
    // Despite its name the flag also covers closing, as the neighbours have to move up then as
    // well.
    m_isDoingAppearAnimation = true;
    engine::Ref<FloatingAdButton> self(this);
    engine::Tweens::Size(slot, {0, m_originalSizeDelta.y}, kAppearAnimDuration)->SetId(DisappearId())->SetTarget(slot);
    engine::Tweens::Scale(content, engine::Vector3{0, 0, 1}, kAppearAnimDuration)
        ->SetId(DisappearId())
        ->SetTarget(content)
        ->OnComplete([self] {
            FloatingAdButton* b = self.get();
            if (!b) return;
            b->m_isDoingAppearAnimation = false;
            // The content stays active until now so that its shrinking can be seen.
            if (engine::RectTransform* c = b->m_buttonContent.get()) c->gameObject()->SetActive(false);
            b->RefreshLayout();
            if (b->hidesOwnObject()) b->gameObject()->SetActive(false);
            b->OnDisappeared();
        });
}

void FloatingAdButton::RefreshLayout() {
    engine::Transform* parent = transform()->parent();
    if (!parent) return;
    // The new width reaches the neighbours only through the parent's group, so without a parent or
    // a layout group nothing is moved.
    if (auto* row = parent->GetComponent<engine::HorizontalLayoutGroup>()) row->SetLayoutNow();
    if (auto* column = parent->GetComponent<engine::VerticalLayoutGroup>()) column->SetLayoutNow();
}

void FloatingAdButton::Update() {
    // The tweens change the width from frame to frame, so the row is laid out again in each of
    // them.
    if (m_isDoingAppearAnimation) RefreshLayout();
}

void FloatingAdButton::OnApplicationPause(bool paused) {
    if (!paused) RefreshLayout();
}

void FloatingAdButton::BuildPictureContent(engine::RectTransform* slot, const std::string& sprite) {
    engine::GameObject* content = engine::GameObject::Create("Content");
    auto* rt = content->AddComponent<engine::RectTransform>();
    rt->SetParent(slot, false);
    rt->set_sizeDelta({180, 180});
    content->AddComponent<engine::Image>()->set_sprite(engine::Sprite::Load(sprite));
    content->AddComponent<engine::Button>();
    // Setting this is what lets BindContent find the button just added.
    m_buttonContent = rt;
}

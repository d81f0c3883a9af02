/*
 * Keeps a guide target known to TaskGuide while it is enabled and runs its free finger.
 * ShowFreeGuide stores a callback and starts a coroutine that waits, places the finger under the
 * target and listens for one tap; the tap removes the finger before the callback runs. Cancel is
 * the shared way out, used before a new finger is placed, on the tap and on disable. The listener
 * helpers let a button and a toggle be handled alike, here and in the modal dialog.
 */
#include "tasks/ui/GuideButton.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "foundation/services/GameDefines.h"
#include "tasks/TaskGuide.h"
#include "tasks/ui/AutoGuideButton.h"

void GuideButton::OnEnable() {
    if (TaskGuide* task = TaskGuide::S()) task->RegistGuideButton(this);
}

void GuideButton::OnDisable() {
    if (TaskGuide* task = TaskGuide::S()) task->UnRegistGuideButton(this);
    Cancel(false);
}

void GuideButton::ForceRegist() {
    if (TaskGuide* task = TaskGuide::S()) task->RegistGuideButton(this);
}

// The base call comes first, so the target is already registered when the single-time guide is
// checked for its tag.
void AutoGuideButton::OnEnable() {
    GuideButton::OnEnable();
    if (TaskGuide* task = TaskGuide::S()) task->CheckAndShowSingleTimeGuide(guideTag, targetLevel, isForce);
}

engine::ListenerId GuideButton::AddTapListener(std::function<void()> onTap, bool first) {
    // A button takes precedence: the toggle is tried only when the object has no button, so a tap
    // reaches the listener through one control.
    if (auto* button = GetComponent<engine::Button>())
        return first ? button->onClick.AddFirst(std::move(onTap)) : button->onClick.Add(std::move(onTap));
    if (auto* toggle = GetComponent<engine::Toggle>()) {
        // The toggle's new value is dropped, so switching it on and switching it off both count as
        // a tap.
        auto onChange = [onTap = std::move(onTap)](bool) { onTap(); };
        return first ? toggle->onValueChanged.AddFirst(std::move(onChange)) : toggle->onValueChanged.Add(std::move(onChange));
    }
    return {};
}

void GuideButton::RemoveTapListener(const engine::ListenerId& id) {
    // The id does not record here which control issued it, so both are asked to remove it.
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Remove(id);
    if (auto* toggle = GetComponent<engine::Toggle>()) toggle->onValueChanged.Remove(id);
}

void GuideButton::EnableControl() {
    if (auto* button = GetComponent<engine::Button>()) button->set_enabled(true);
    if (auto* toggle = GetComponent<engine::Toggle>()) toggle->set_enabled(true);
    if (auto* image = GetComponent<engine::Image>()) image->set_enabled(true);
}

void GuideButton::ShowFreeGuide(ClickCallback clickCallback) {
    // When two calls overlap, the later callback replaces the earlier one. The routine that
    // finishes its wait first stops the other through Cancel, so a single finger appears.
    m_clickCallback = std::move(clickCallback);
    StartCoroutine(FreeGuideRoutine());
}

void GuideButton::Cancel(bool bClean) {
    // A routine that calls this goes on to its next wait, where it ends.
    StopAllCoroutines();
    if (m_listening) {
        RemoveTapListener(m_tapListener);
        m_listening = false;
    }
    if (!bClean) return;
    if (engine::GameObject* finger = m_tfGuideEffect.get()) {
        // Detached first, so the target loses this child at once, whenever Destroy frees it.
        finger->transform()->SetParent(nullptr, false);
        engine::Destroy(finger);
    }
    m_tfGuideEffect = nullptr;
}

engine::SkeletonAnimation* GuideButton::Finger() const {
    engine::GameObject* effect = m_tfGuideEffect.get();
    if (!effect || effect->transform()->childCount() == 0) return nullptr;
    return effect->transform()->GetChild(0)->gameObject()->GetComponent<engine::SkeletonAnimation>();
}

engine::Routine GuideButton::FreeGuideRoutine() {
    co_await engine::WaitForSeconds{delay};
    // Clears an earlier showing. This also stops the current routine, but there is no further wait
    // below, so the setup still runs to its end.
    Cancel(true);
    GameDefines* defines = GameDefines::S();
    const UIEffectNameGroup* group = defines ? defines->GetUIEffect(UIEffectName::GuideEffect) : nullptr;
    engine::GameObject* effect = group && group->prefab ? group->prefab() : nullptr;
    if (!effect) co_return;
    effect->transform()->SetParent(transform(), false);
    const engine::Vector3 at = effect->transform()->localPosition();
    // The offset is added to the template's own position: a template x of 10 with an offset of 5
    // gives 15. Depth is kept.
    effect->transform()->set_localPosition({at.x + fingerOffset.x, at.y + fingerOffset.y, at.z});
    effect->SetActive(true);
    m_tfGuideEffect = effect;
    if (m_type == AniType::LOOP) {
        if (engine::SkeletonAnimation* finger = Finger()) finger->SetAnimation(0, "finger_an", true);
    } else {
        // Runs as a separate coroutine because its loop has no end of its own; Cancel stops it.
        StartCoroutine(OnceCycle(0));
    }
    // Ahead of the target's own action: an action that hides the target (the sign-in's free video)
    // would take this listener away before its turn, and the guide would never finish.
    m_tapListener = AddTapListener([this] { OnFreeGuideTap(); }, true);
    m_listening = true;
}

engine::Routine GuideButton::OnceCycle(float firstDelay) {
    // The first pass uses firstDelay and later ones m_delay: with 0 and the default 6, the finger
    // plays at about 0, 6 and 12 seconds.
    float wait = firstDelay;
    while (true) {
        co_await engine::WaitForSeconds{wait};
        if (engine::Transform* node = m_trAniNode.get()) {
            engine::Tweens::KillTarget(node, true);
            // The completion lambda holds a Ref, since the node may be destroyed before the
            // delayed punch ends.
            engine::Ref<engine::Transform> ref(node);
            engine::Tweens::PunchScale(node, {-0.1f, 0.3f, 0.3f}, 1, 5, 1)->SetDelay(2)->OnComplete([ref] {
                if (engine::Transform* t = ref.get()) t->set_localScale(engine::Vector3::one());
            });
        }
        if (engine::SkeletonAnimation* finger = Finger()) {
            finger->ClearTracks();
            finger->SetAnimation(0, "finger_out", false);
        }
        wait = m_delay;
    }
}

void GuideButton::OnFreeGuideTap() {
    Cancel(true);
    // Moved out and cleared before the call, so the callback can start another free guide without
    // its new callback being wiped.
    ClickCallback callback = std::move(m_clickCallback);
    m_clickCallback = nullptr;
    if (callback) callback();
}

engine::GameObject* GuideButton::BuildEffectTemplate() {
    engine::GameObject* go = engine::GameObject::Create("GuideEffect");
    go->SetActive(false);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->set_sizeDelta({0, 0});
    engine::SkeletonAnimation::CreatePointingFinger(
        rt, {engine::Sprite::Load("art/ui/finger_hand.png"), engine::Sprite::Load("art/ui/finger_index.png"),
             engine::Sprite::Load("art/ui/finger_ring.png")});
    return go;
}

/*
 * Plays the wand's swing at a given position and calls the caller back at the strike. Show opens
 * the effect and stores the position and callback, Start moves the effect there and connects the
 * wand's two clip events, and BuildTemplate makes the wand, its clip and its animator. The strike
 * event leads to OnKnock, which plays the sound and runs the callback; the end event destroys the
 * whole effect.
 */
#include "shell/MagicWandEffect.h"

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "shell/MagicWandBehaviour.h"

void MagicWandEffect::Show(engine::Vector3 worldPosition, std::function<void()> finishedCallback) {
    engine::GameObject* go = UIMgr::S().OpenEffect(UIEffectName::MagicWandEffect);
    MagicWandEffect* effect = go ? go->GetComponent<MagicWandEffect>() : nullptr;
    if (!effect) {
        // Without the effect the table must still land its wand.
        if (finishedCallback) finishedCallback();
        return;
    }
    // Start places the effect from this value, so it has to run after the assignment here.
    effect->m_position = worldPosition;
    effect->m_finishedCallback = std::move(finishedCallback);
}

void MagicWandEffect::Start() {
    if (engine::GameObject* go = m_goEffect.get()) go->transform()->set_position(m_position);
    // The lambdas capture a bare this: the wand is a child of this object and goes with it.
    if (MagicWandBehaviour* wand = m_magicWand.get()) {
        wand->knockOnCallback = [this] { OnKnock(); };
        wand->destoryCallback = [this] { engine::Destroy(gameObject()); };
    }
}

void MagicWandEffect::OnKnock() {
    SFXMgr::S().Effect(EffectSound::MagicWand);
    // Emptied before the call, so a repeated strike event would play the sound but not call back
    // again.
    std::function<void()> callback = std::move(m_finishedCallback);
    m_finishedCallback = nullptr;
    if (callback) callback();
}

engine::GameObject* MagicWandEffect::BuildTemplate() {
    engine::RectTransform* root = PopupTemplateRoot("MagicWandEffect");
    engine::GameObject* go = root->gameObject();
    auto* effect = go->AddComponent<MagicWandEffect>();
    engine::RectTransform* at = TemplateRect("Effect", root, {10, 10}, {0, 0});
    effect->m_goEffect = at->gameObject();

    // The wand pivots at its handle, so a turn swings its star over the card.
    engine::RectTransform* wandRt = TemplateRect("Wand", at, {40, 300}, {120, -40});
    wandRt->set_pivot({0.5f, 0});
    auto* stick = wandRt->gameObject()->AddComponent<engine::Image>();
    stick->set_color({0.36f, 0.22f, 0.55f, 1});
    stick->raycastTarget = false;
    engine::RectTransform* star = TemplateRect("Star", wandRt, {110, 110}, {0, 0});
    // Anchored to the stick's top edge, so the star's centre sits at the tip, 300 above the
    // handle.
    star->SetAnchors({0.5f, 1}, {0.5f, 1});
    star->set_localEulerAngles({0, 0, 45});
    auto* starImage = star->gameObject()->AddComponent<engine::Image>();
    starImage->set_color({1.0f, 0.82f, 0.22f, 1});
    starImage->raycastTarget = false;
    effect->m_magicWand = wandRt->gameObject()->AddComponent<MagicWandBehaviour>();

    auto clip = std::make_shared<engine::AnimationClip>("MagicWand");
    // Scale and alpha hold at 1 until 0.9 seconds and drop by 1.0; the turn goes from -40 through
    // -10 to 25 degrees at 0.6, the moment of the strike event.
    clip->Curve("", engine::ClipProperty::ScaleX, {{0, 0.2f}, {0.25f, 1}, {kOverSeconds - 0.1f, 1}, {kOverSeconds, 0.2f}})
        .Curve("", engine::ClipProperty::ScaleY, {{0, 0.2f}, {0.25f, 1}, {kOverSeconds - 0.1f, 1}, {kOverSeconds, 0.2f}})
        .Curve("", engine::ClipProperty::EulerZ, {{0, -40}, {0.35f, -10}, {kKnockSeconds, 25}, {kOverSeconds, 10}})
        .Curve("", engine::ClipProperty::ColorA, {{0, 0}, {0.15f, 1}, {kOverSeconds - 0.1f, 1}, {kOverSeconds, 0}})
        .Event(kKnockSeconds, "OnMagicWandKnock")
        .Event(kOverSeconds, "OnMagicWandOver");
    clip->set_length(kOverSeconds);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("MagicWand", clip);
    // On the same object as MagicWandBehaviour, where the clip's event names are registered.
    auto* animator = wandRt->gameObject()->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(controller);
    return go;
}

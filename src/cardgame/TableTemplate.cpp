/*
 * Assembles the object trees of the card tables in code: a helper creates a named GameObject with
 * a RectTransform and hangs further components on it. Span and Box both start from Rect and differ
 * in how they fix the anchors; Picture puts an image on a finished rectangle. Tappable and Sparks
 * stretch a child over a pile, so their place among the pile's children decides what covers what.
 * SceneCanvas wraps the root of a whole template in a canvas of its own.
 */
#include "cardgame/TableTemplate.h"

#include <utility>

#include "cardgame/CollectionEffect.h"
#include "cardgame/TableAnimationWin.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace CardGame::TableTemplate {

using engine::RectTransform;

RectTransform* Rect(const std::string& name, engine::Transform* parent)
{
    auto* go = engine::GameObject::Create(name);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetParent(parent, false);
    return rt;
}

RectTransform* Span(const std::string& name, engine::Transform* parent, engine::Vector2 min, engine::Vector2 max,
                    float l, float b, float r, float t)
{
    RectTransform* rt = Rect(name, parent);
    rt->SetAnchors(min, max);
    rt->set_offsetMin({l, b});
    // The insets count inwards, while offsetMax is measured from the upper right anchor, so right
    // and top change sign: r = 10, t = 20 gives (-10, -20).
    rt->set_offsetMax({-r, -t});
    return rt;
}

RectTransform* Box(const std::string& name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 pos,
                   engine::Vector2 size)
{
    RectTransform* rt = Rect(name, parent);
    // With both anchors on one point, sizeDelta is the size itself, not a difference from the
    // parent's. Pivot and anchor coincide, so anchor {0, 1} with pos {0, 0} sits flush in the
    // parent's top left corner.
    rt->SetAnchors(anchor, anchor);
    rt->set_pivot(anchor);
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(pos);
    return rt;
}

engine::Image* Picture(RectTransform* rt, SpritePtr sprite, engine::Color colour)
{
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->set_sprite(std::move(sprite));
    image->set_color(colour);
    image->raycastTarget = false;
    return image;
}

void Tappable(RectTransform* pile)
{
    // Alpha 0 keeps the image unseen while it still catches the taps. Call this after the pile's
    // other children are added, since later ones would lie above it.
    auto* hit = Picture(Stretch("Hit", pile), nullptr, {1, 1, 1, 0});
    hit->raycastTarget = true;
    pile->gameObject()->AddComponent<engine::Button>()->transition = engine::Selectable::Transition::None;
}

CollectionEffect* Sparks(engine::Transform* pile)
{
    RectTransform* fx = Stretch("Effect", pile);
    auto* ps = fx->gameObject()->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    ps->loop = false;
    ps->duration = 0.6f;
    // No steady stream: all 24 sparks come from the one burst at time 0. The longest lifetime,
    // 0.8, exceeds the duration of 0.6, so sparks can outlast the emission.
    ps->emissionRateOverTime = 0;
    ps->bursts = {{0, 24}};
    ps->startLifetime = {0.4f, 0.8f};
    ps->startSpeed = {150, 320};
    ps->startSize = {10, 22};
    ps->sprite = engine::Sprite::Load("art/ui/spark.png");
    ps->raycastTarget = false;
    auto* effect = fx->gameObject()->AddComponent<CollectionEffect>();
    effect->m_particleSystem = ps;
    effect->m_materials = {{0.75f, 0.8f, 1, 1}, {1, 0.45f, 0.45f, 1}, {0.6f, 1, 0.7f, 1}, {1, 0.8f, 0.4f, 1}};
    fx->gameObject()->SetActive(false);
    return effect;
}

void AddWinAnimator(engine::GameObject* root)
{
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Idle", std::make_shared<engine::AnimationClip>("Idle"));
    controller->AddState(WinClipShow::kStartState, std::make_shared<engine::AnimationClip>(WinClipShow::kDefaultClip));
    controller->defaultState = "Idle";
    auto* animator = root->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(controller);
    animator->set_enabled(false);
}

engine::GameObject* SceneCanvas(const std::string& name, engine::CanvasScaler::ScreenMatchMode mode,
                                engine::GameObject* (*buildTemplate)())
{
    auto* go = engine::GameObject::Create(name);
    go->AddComponent<RectTransform>();
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    scaler->screenMatchMode = mode;
    go->AddComponent<engine::Canvas>();
    engine::GameObject* root = buildTemplate();
    root->transform()->SetParent(go->transform(), false);
    // Activated after it is parented, so a root the builder left inactive wakes with the canvas
    // above it. The builder must not return null.
    root->SetActive(true);
    return go;
}

} // namespace CardGame::TableTemplate

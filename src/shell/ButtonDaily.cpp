/*
 * Draws a ring that fills with the number of daily goals done and pulses a check mark when asked.
 * UpdateUI moves the ring to the present count, from Start and again after each pulse. Animation
 * keeps every callback it is given in m_pendingCallbacks until its tween completes; if the button
 * is destroyed first, OnDestroy runs the ones left over, so a waiting caller is still answered.
 * The count and the action on a tap come from outside through two function members, and either may
 * be unset.
 */
#include "shell/ButtonDaily.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/PopupTemplate.h"

void ButtonDaily::Awake() { m_instance = this; }

void ButtonDaily::Start() {
    if (engine::Button* b = m_button.get()) b->onClick.Add(this, &ButtonDaily::OnClick);
    UpdateUI();
}

void ButtonDaily::OnDestroy() {
    // The tweens go first, so no completion step fires while the callbacks still owed are run
    // below.
    engine::Tweens::KillTarget(this);
    // The list is moved to a local, so a callback that touches this button cannot change the list
    // being looped over.
    std::vector<std::shared_ptr<std::function<void()>>> pending = std::move(m_pendingCallbacks);
    m_pendingCallbacks.clear();
    for (const auto& once : pending) {
        // The function object is shared with the tween's completion step. Whichever side comes
        // first takes it and leaves null behind, so it runs at most once.
        std::function<void()> callBack = std::move(*once);
        *once = nullptr;
        if (callBack) callBack();
    }
    if (engine::Button* b = m_button.get()) b->onClick.Remove(this, &ButtonDaily::OnClick);
}

engine::Vector3 ButtonDaily::worldPos() const {
    // Other code can ask for the position at any time, so a missing check mark gives the origin.
    engine::Transform* check = m_trCheck.get();
    return check ? check->position() : engine::Vector3::zero();
}

void ButtonDaily::UpdateUI() {
    engine::Image* bar = m_imageProgressBar.get();
    if (!bar) return;
    // With no counter set the ring counts as empty, and a count outside 0 to kGoals is cut to that
    // range.
    const int done = finishedAndClaimedCount ? std::clamp(finishedAndClaimedCount(), 0, kGoals) : 0;
    // The cast is needed: dividing two integers would give 0 for every count below kGoals.
    const float fill = static_cast<float>(done) / kGoals;
    // No tween is started when the ring already stands at the target.
    if (bar->fillAmount() == fill) return;
    engine::Ref<engine::Image> image(bar);
    // The tween starts from the ring's present fill, so a change of count moves it on from there
    // and not from empty.
    engine::Tweens::To([image] { return image ? image->fillAmount() : 0.f; },
                       [image](float v) {
                           if (image) image->set_fillAmount(v);
                       },
                       fill, kFillDuration)
        ->SetTarget(this);
}

void ButtonDaily::Animation(float endScale, std::function<void()> callBack) {
    engine::Transform* check = m_trCheck.get();
    if (!check) return;
    engine::Ref<ButtonDaily> self(this);
    auto once = std::make_shared<std::function<void()>>(std::move(callBack));
    m_pendingCallbacks.push_back(once);
    engine::Tweens::Scale(check, endScale, 0.15f)
        ->SetLoops(2, engine::LoopType::Yoyo)
        ->SetTarget(this)
        ->OnComplete([self, once] {
            if (self) {
                auto& pending = self->m_pendingCallbacks;
                // Shared pointers compare by identity, so this removes just this call's entry when
                // several pulses are waiting.
                pending.erase(std::remove(pending.begin(), pending.end(), once), pending.end());
                self->UpdateUI();
            }
            // Runs outside the test of `self`, because the caller is owed its callback even when
            // the button is gone.
            std::function<void()> run = std::move(*once);
            *once = nullptr;
            if (run) run();
        });
}

void ButtonDaily::OnClick() {
    if (bDisable) return;
    if (onOpenDailyGoals) onOpenDailyGoals();
}

ButtonDaily* ButtonDaily::Build(engine::Transform* parent, engine::Vector2 pos) {
    engine::RectTransform* root = TemplateRect("ButtonDaily", parent, {200, 200}, pos);
    auto* hit = root->gameObject()->AddComponent<engine::Image>();
    hit->set_color(engine::Color::clear());
    auto* button = root->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = hit;
    auto* daily = root->gameObject()->AddComponent<ButtonDaily>();
    // Must be set before Start, which connects the tap through it.
    daily->m_button = button;

    engine::RectTransform* track = TemplateRect("ImageTrack", root, {180, 180}, {0, 0});
    auto* trackImage = track->gameObject()->AddComponent<engine::Image>();
    trackImage->set_sprite(engine::Sprite::Load("art/ui/daily_ring_track.png"));
    trackImage->raycastTarget = false;
    engine::RectTransform* barRect = TemplateRect("ImageProgressBar", root, {180, 180}, {0, 0});
    auto* bar = barRect->gameObject()->AddComponent<engine::Image>();
    bar->set_sprite(engine::Sprite::Load("art/ui/daily_ring.png"));
    bar->set_type(engine::Image::Type::Filled);
    bar->set_fillMethod(engine::Image::FillMethod::Radial360);
    bar->set_fillOrigin(2);
    // Starts empty, so the first UpdateUI visibly fills the ring to the present count.
    bar->set_fillAmount(0);
    bar->raycastTarget = false;
    daily->m_imageProgressBar = bar;
    engine::RectTransform* check = TemplateRect("Check", root, {96, 96}, {0, 0});
    auto* checkImage = check->gameObject()->AddComponent<engine::Image>();
    checkImage->set_sprite(engine::Sprite::Load("art/ui/daily_check.png"));
    checkImage->raycastTarget = false;
    daily->m_trCheck = check;
    return daily;
}

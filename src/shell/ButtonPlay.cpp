/*
 * Runs a play button that turns a tap into a StartNewGame message and holds a star picture that
 * can be popped in or hidden. Build assembles the objects and leaves the star inactive; Awake
 * publishes the button as the shared instance and hooks the tap, and OnDestroy undoes both.
 */
#include "shell/ButtonPlay.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/EventSystem.h"
#include "foundation/core/GameMessage.h"
#include "foundation/ui/PopupTemplate.h"
#include "shell/EntryButtonTemplate.h"

void ButtonPlay::Awake() {
    s_instance = this;
    if (auto* b = GetComponent<engine::Button>()) b->onClick.Add(this, &ButtonPlay::OnClick);
}

void ButtonPlay::OnDestroy() {
    // A scale tween may still be running on the star; killing it first keeps it from driving a
    // transform that is going away.
    if (engine::Image* star = m_imageStar.get()) engine::Tweens::KillTarget(star->transform());
    if (auto* b = GetComponent<engine::Button>()) b->onClick.Remove(this, &ButtonPlay::OnClick);
    // A newer button may have taken the slot in its own Awake, so only the current holder clears
    // it.
    if (s_instance.get() == this) s_instance = nullptr;
}

void ButtonPlay::OnClick() { Tessel::EventSystem::S().Send(GameMessage::StartNewGame, Tessel::Args{-1}); }

engine::Vector3 ButtonPlay::GetPositionOfStar() const {
    engine::Image* star = m_imageStar.get();
    return star ? star->transform()->position() : transform()->position();
}

void ButtonPlay::ShowStarAnimated() {
    engine::Image* star = m_imageStar.get();
    if (!star) return;
    star->gameObject()->SetActive(true);
    // The scale drops to zero before the tween starts, so the star grows from nothing even if an
    // earlier show left it at full size.
    star->transform()->set_localScale({0, 0, 1});
    engine::Tweens::Scale(star->transform(), 1, 0.25f);
}

void ButtonPlay::HideStar() {
    if (engine::Image* star = m_imageStar.get()) star->gameObject()->SetActive(false);
}

ButtonPlay* ButtonPlay::Build(engine::Transform* parent, engine::Vector2 pos) {
    engine::Button* button = EntryButtonTemplate::Root(parent, "ButtonPlay", pos, "entry_play");
    auto* play = button->gameObject()->AddComponent<ButtonPlay>();
    engine::RectTransform* star = TemplateRect("ImageStar", button->transform(), {64, 64}, {60, 60});
    auto* image = star->gameObject()->AddComponent<engine::Image>();
    image->set_sprite(engine::Sprite::Load("art/ui/icon_star.png"));
    image->raycastTarget = false;
    star->gameObject()->SetActive(false);
    play->m_imageStar = image;
    play->m_trAniNode = button->transform()->Find("Icon");
    return play;
}

/*
 * Runs a menu button that opens the daily challenge calendar and marks it when something new is
 * waiting. Each instance enters a shared list in Awake and leaves it in OnDestroy, so RefreshAll
 * can redraw the tags of all of them. Start hides the button when the task is missing or
 * unavailable; otherwise it connects the tap and sets the tag.
 */
#include "shell/ButtonChallenge.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/services/Loc.h"
#include "foundation/ui/PopupTemplate.h"
#include "tasks/TaskDailyChallenge.h"
#include "tasks/ui/DailyChallengeDialog.h"

void ButtonChallenge::Awake() {
    s_instances.Add(this);
    // Needs the Button on the same object, which BuildTemplate adds before this component.
    m_button = GetComponent<engine::Button>();
}

void ButtonChallenge::Start() {
    TaskDailyChallenge* task = TaskDailyChallenge::S();
    if (!task || !task->isAvailable()) {
        gameObject()->SetActive(false);
        // A button hidden here gets no tap handler, but it stays in the shared list until it is
        // destroyed.
        return;
    }
    if (engine::Button* b = m_button.get()) b->onClick.Add(this, &ButtonChallenge::OnClick);
    RefreshNewTag();
}

void ButtonChallenge::OnDestroy() {
    if (engine::Button* b = m_button.get()) b->onClick.Remove(this, &ButtonChallenge::OnClick);
    s_instances.Remove(this);
}

void ButtonChallenge::RefreshNewTag() {
    TaskDailyChallenge* task = TaskDailyChallenge::S();
    // Without a task the tag is hidden. This can run from RefreshAll at any time, so the task is
    // looked up again on each call.
    if (engine::GameObject* tag = m_imageNewtag.get()) tag->SetActive(task && task->hasNew());
}

void ButtonChallenge::OnClick() { DailyChallengeDialog::Show(-1, nullptr); }

engine::GameObject* ButtonChallenge::BuildTemplate() {
    auto* go = engine::GameObject::Create("ButtonChallenge");
    // Made inactive before any component is added, so Awake, and with it the entry in the shared
    // list, waits until the menu wakes the button.
    go->SetActive(false);
    auto* rt = go->AddComponent<engine::RectTransform>();
    // The size and shape of its neighbours on the menu: a round picture over a line of text.
    rt->set_sizeDelta({200, 220});
    auto* hit = go->AddComponent<engine::Image>();
    // A transparent image over the whole 200 by 220 area catches the taps, so the pictures on top
    // have their raycasts turned off.
    hit->set_color(engine::Color::clear());
    auto* button = go->AddComponent<engine::Button>();
    engine::RectTransform* faceRt = TemplateRect("ImageFace", rt, {150, 150}, {0, 20});
    auto* face = faceRt->gameObject()->AddComponent<engine::Image>();
    face->set_sprite(engine::Sprite::Load("art/ui/entry_face.png"));
    face->raycastTarget = false;
    // The press tint goes to the visible face, as the image that takes the taps is transparent.
    button->targetGraphic = face;
    auto* icon = TemplateRect("ImageIcon", faceRt, {96, 96}, {0, 2})->gameObject()->AddComponent<engine::Image>();
    icon->set_sprite(engine::Sprite::Load("art/ui/entry_challenge.png"));
    icon->set_preserveAspect(true);
    icon->raycastTarget = false;
    engine::Text* title = TemplateLabel(TemplateRect("ButtonTitle", rt, {240, 60}, {0, -80}), Loc::Get("Daily Challenge"), 30, PopupColors::kInk, true);
    // A long translation shrinks to fit the label, down to size 18.
    title->set_resizeTextForBestFit(true);
    title->resizeTextMinSize = 18;
    engine::RectTransform* tag = TemplateRect("ImageNewTag", rt, {48, 48}, {60, 82});
    auto* tagImage = tag->gameObject()->AddComponent<engine::Image>();
    tagImage->set_sprite(engine::Sprite::Load("art/ui/entry_newtag.png"));
    tagImage->raycastTarget = false;
    auto* component = go->AddComponent<ButtonChallenge>();
    component->m_imageNewtag = tag->gameObject();
    return go;
}

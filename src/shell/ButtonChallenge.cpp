#include "shell/ButtonChallenge.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/services/Loc.h"
#include "foundation/ui/PopupTemplate.h"
#include "tasks/TaskDailyChallenge.h"
#include "tasks/ui/DailyChallengeDialog.h"

void ButtonChallenge::Awake() {
    s_instances.Add(this);
    m_button = GetComponent<engine::Button>();
}

void ButtonChallenge::Start() {
    TaskDailyChallenge* task = TaskDailyChallenge::S();
    if (!task || !task->isAvailable()) {
        gameObject()->SetActive(false);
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
    if (engine::GameObject* tag = m_imageNewtag.get()) tag->SetActive(task && task->hasNew());
}

void ButtonChallenge::OnClick() { DailyChallengeDialog::Show(-1, nullptr); }

engine::GameObject* ButtonChallenge::BuildTemplate() {
    auto* go = engine::GameObject::Create("ButtonChallenge");
    go->SetActive(false);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->set_sizeDelta({420, 130});
    auto* image = go->AddComponent<engine::Image>();
    image->set_color({0.25f, 0.45f, 0.75f, 1});
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = image;
    TemplateLabel(TemplateFill("ButtonTitle", rt), Loc::Get("Daily Challenge"), 44, engine::Color::white(), true);
    engine::RectTransform* tag = TemplateRect("ImageNewTag", rt, {40, 40}, {190, 50});
    tag->gameObject()->AddComponent<engine::Image>()->set_color({0.9f, 0.2f, 0.2f, 1});
    auto* component = go->AddComponent<ButtonChallenge>();
    component->m_imageNewtag = tag->gameObject();
    return go;
}

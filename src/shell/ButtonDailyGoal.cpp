/*
 * Draws the daily-goals entry from what TaskDailyGoals reports and builds its object tree in code.
 * Build takes the inactive template, parents and places it, then switches it on; Start hooks the
 * tap and draws the first state. Nothing here watches the goals, so a later change shows only
 * after RefreshDailyIcon or RefreshAll is called. No goal state is kept in the button: each redraw
 * reads it afresh.
 */
#include "shell/ButtonDailyGoal.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ui/ControlBlock.h"
#include "foundation/ui/PopupTemplate.h"
#include "tasks/TaskDailyGoals.h"
#include "tasks/ui/DailyGoalDialog.h"

void ButtonDailyGoal::Start() {
    TaskDailyGoals* task = TaskDailyGoals::S();
    // Only a task that exists and says it is unavailable hides the entry, and then neither the tap
    // nor the first redraw is set up. Without a task the entry stays and reads 0/3.
    if (task && !task->isAvailable()) {
        gameObject()->SetActive(false);
        return;
    }
    if (engine::Button* b = m_buttonGoal.get()) b->onClick.Add(this, &ButtonDailyGoal::OnClick);
    RefreshDailyIcon();
}

void ButtonDailyGoal::OnDestroy() {
    engine::Tweens::KillTarget(this);
    s_instances.Remove(this);
    if (engine::Button* b = m_buttonGoal.get()) b->onClick.Clear();
}

// The count and the marks come from separate queries. The marks go by goal type, not by the count:
// with only the type 3 goal claimed, the text reads 1/3 and the third mark is lit, not the first.
// The tag stays on for counts 0 to 2.
void ButtonDailyGoal::RefreshDailyIcon() {
    TaskDailyGoals* task = TaskDailyGoals::S();
    const int n = task ? task->finishedAndClaimedCount() : 0;
    if (engine::Image* tag = m_imageNewtag.get()) tag->gameObject()->SetActive(n < kGoals);
    for (size_t i = 0; i < m_goChecklist.size(); ++i) {
        engine::GameObject* check = m_goChecklist[i].get();
        if (!check) continue;
        // Goal types start at 1 while the list starts at 0, hence i + 1. A missing task or goal
        // leaves its mark off.
        const auto* goal = task ? task->GetDailyGoalByType(static_cast<TaskDailyGoals::DailyGoalType>(i + 1)) : nullptr;
        check->SetActive(goal && goal->isFinishedAndClaimed());
    }
    if (engine::Text* t = m_textCout.get()) t->set_text(std::to_string(n) + "/" + std::to_string(kGoals));
}

void ButtonDailyGoal::PlayAnimation(std::function<void()> callBack) {
    ControlBlock::Show(nullptr);
    engine::Image* icon = m_imageIcon.get();
    auto finish = [callBack] {
        ControlBlock::Hide();
        if (callBack) callBack();
    };
    // Without an icon there is nothing to swing, so the block just raised is lifted and callBack
    // runs before this method returns.
    if (!icon) {
        finish();
        return;
    }
    // The tween is tied to this button so that OnDestroy can kill it. OnKill lifts the input block
    // for a swing cut short, which would otherwise leave the screen without input; it does not run
    // callBack.
    engine::Tweens::PunchRotation(icon->transform(), {0, 0, 20}, 1.2f, 6, 1)
        ->SetDelay(0.2f)
        ->SetTarget(this)
        ->OnComplete(finish)
        ->OnKill([] { ControlBlock::Hide(); });
}

void ButtonDailyGoal::OnClick() { DailyGoalDialog::Show(false, 0, nullptr); }

engine::GameObject* ButtonDailyGoal::BuildTemplate() {
    using namespace PopupColors;
    engine::GameObject* go = engine::GameObject::Create("ButtonDailyGoal");
    // Stays inactive while its parts are made and wired, and is returned that way; whoever uses
    // the template directly must activate it, as Build does.
    go->SetActive(false);
    auto* root = go->AddComponent<engine::RectTransform>();
    root->set_sizeDelta({200, 220});
    auto* hit = go->AddComponent<engine::Image>();
    hit->set_color(engine::Color::clear());
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = hit;
    auto* goal = go->AddComponent<ButtonDailyGoal>();
    goal->m_buttonGoal = button;

    engine::RectTransform* iconRt = TemplateRect("ImageIcon", root, {150, 150}, {0, 20});
    auto* icon = iconRt->gameObject()->AddComponent<engine::Image>();
    icon->set_sprite(engine::Sprite::Load("art/ui/goals/goal_icon.png"));
    icon->raycastTarget = false;
    goal->m_imageIcon = icon;
    // The checklist's marks sit on the icon's three lines.
    for (int i = 0; i < kGoals; ++i) {
        // The marks are children of the icon, so they swing with it. Their heights step down by
        // 38: 28, -10 and -48.
        engine::RectTransform* check = TemplateRect("Check" + std::to_string(i + 1), iconRt, {30, 30}, {-30, 28 - 38.f * i});
        auto* mark = check->gameObject()->AddComponent<engine::Image>();
        mark->set_sprite(engine::Sprite::Load("art/ui/daily_check.png"));
        mark->raycastTarget = false;
        check->gameObject()->SetActive(false);
        goal->m_goChecklist.emplace_back(check->gameObject());
    }
    engine::RectTransform* tagRt = TemplateRect("ImageNewtag", root, {80, 40}, {60, 90});
    auto* tag = tagRt->gameObject()->AddComponent<engine::Image>();
    tag->set_sprite(engine::Sprite::Load("art/ui/goals/new_tag.png"));
    tag->raycastTarget = false;
    goal->m_imageNewtag = tag;
    goal->m_textCout = TemplateLabel(TemplateRect("TextCout", root, {200, 60}, {0, -80}), "0/3", 40, kInk, true);
    return go;
}

ButtonDailyGoal* ButtonDailyGoal::Build(engine::Transform* parent, engine::Vector2 pos) {
    engine::GameObject* go = BuildTemplate();
    go->transform()->SetParent(parent, false);
    if (auto* rt = dynamic_cast<engine::RectTransform*>(go->transform())) rt->set_anchoredPosition(pos);
    go->SetActive(true);
    return go->GetComponent<ButtonDailyGoal>();
}

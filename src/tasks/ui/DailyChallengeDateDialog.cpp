/*
 * Runs a banner from opening to closing as one chain of tweens. Show hands the callback and delay
 * to the new banner, Start fills in the date and starts the timed slide, and a touch replaces that
 * slide with a direct way out. Both ways end in Finish, which runs the callback and closes the
 * notification.
 */
#include "tasks/ui/DailyChallengeDateDialog.h"

#include <cstdio>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/services/Loc.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "tasks/TaskDailyChallenge.h"

void DailyChallengeDateDialog::Show(std::function<void()> callBack, float delay) {
    UIMgr::S().OpenUINotification(UINotificationName::DailyChallengeDateNotification,
                                  [callBack = std::move(callBack), delay](engine::GameObject* go) {
                                      // Start reads m_delay, so both values must be in place
                                      // before it runs.
                                      if (auto* banner = go->GetComponent<DailyChallengeDateDialog>()) {
                                          banner->m_closeCallback = callBack;
                                          banner->m_delay = delay;
                                      }
                                  });
}

void DailyChallengeDateDialog::Start() {
    engine::RectTransform* rt = m_rtT.get();
    if (rt) {
        rt->set_anchoredPosition({rt->anchoredPosition().x, m_moveY});
        // Narrowed to the room between the table's corner buttons, which it would cover while it rests.
        if (auto* root = dynamic_cast<engine::RectTransform*>(transform())) {
            // A root 1080 wide leaves 1080 - 2 * 150 = 780, so the 900 panel shrinks to 780; from
            // 1200 on it keeps its width.
            const float room = root->rect().width - 2 * kCornerClearance;
            if (room > 0 && room < rt->sizeDelta().x) rt->set_sizeDelta({room, rt->sizeDelta().y});
        }
    }
    TaskDailyChallenge* task = TaskDailyChallenge::S();
    if (const auto challenge = task ? task->playingChallenge() : nullptr)
        if (engine::Text* text = m_textPic.get()) {
            const DateTime day = challenge->day();
            // Month, day and a four-digit year take ten characters and the terminator, which fits
            // in 16.
            char date[16];
            std::snprintf(date, sizeof date, "%02d/%02d/%04d", day.Month(), day.Day(), day.Year());
            text->set_text(Loc::Get("Daily Challenge") + " " + date);
        }
    // With no panel to move, the callback must still run and the notification still close.
    if (!rt) {
        Finish();
        return;
    }
    // After the delay this takes 0.3 + 3 + 0.3 = 3.6 seconds. Setting the target lets
    // KillTarget(this) stop the whole sequence.
    engine::Tweens::NewSequence()
        ->AppendInterval(m_delay)
        ->Append(engine::Tweens::AnchorPosY(rt, 0, kSlideSeconds))
        ->AppendInterval(kStaySeconds)
        ->Append(engine::Tweens::AnchorPosY(rt, m_moveY, kSlideSeconds))
        ->AppendCallback([this] { Finish(); })
        ->SetTarget(this);
}

void DailyChallengeDateDialog::Update() {
    // Touches are ignored while the time scale is 0.
    if (engine::Time::timeScale() != 0 && engine::Input::GetMouseButtonDown(0)) ForceClose();
}

// The tween callbacks hold a bare this, so they must not outlive the banner.
void DailyChallengeDateDialog::OnDestroy() { engine::Tweens::KillTarget(this); }

void DailyChallengeDateDialog::ForceClose() {
    if (m_bPlayerRemoveAction || m_finished) return;
    m_bPlayerRemoveAction = true;
    // Drops the running sequence together with its own Finish step. The new tween starts wherever
    // the panel stands, even during the delay.
    engine::Tweens::KillTarget(this);
    engine::RectTransform* rt = m_rtT.get();
    if (!rt) {
        Finish();
        return;
    }
    engine::Tweens::AnchorPosY(rt, m_moveY, kSlideSeconds)->OnComplete([this] { Finish(); })->SetTarget(this);
}

void DailyChallengeDateDialog::Finish() {
    if (m_finished) return;
    // Set before the callback, so that a call back into Finish or ForceClose does nothing.
    m_finished = true;
    if (auto callBack = std::move(m_closeCallback)) {
        // A moved-from std::function has an unspecified state, hence the explicit reset.
        m_closeCallback = nullptr;
        callBack();
    }
    UIMgr::S().CloseUINotification(UINotificationName::DailyChallengeDateNotification);
}

engine::GameObject* DailyChallengeDateDialog::BuildTemplate() {
    auto* go = engine::GameObject::Create("DailyChallengeDateDialog");
    go->SetActive(false);
    auto* root = go->AddComponent<engine::RectTransform>();
    root->SetAnchors({0, 0}, {1, 1});
    root->set_sizeDelta({0, 0});
    auto* banner = go->AddComponent<DailyChallengeDateDialog>();
    // The panel hangs from the top edge; 0 is its shown place, m_moveY its hidden one above.
    engine::RectTransform* panel = TemplateRect("PanelT", root, {900, 120}, {0, 0});
    panel->SetAnchors({0.5f, 1}, {0.5f, 1});
    panel->set_pivot({0.5f, 1});
    // Starts the panel in its hidden place, which Start sets again from m_moveY.
    panel->set_anchoredPosition({0, banner->m_moveY});
    panel->gameObject()->AddComponent<engine::Image>()->set_color({0.08f, 0.12f, 0.2f, 0.94f});
    banner->m_rtT = panel;
    banner->m_textPic = TemplateLabel(TemplateFill("TextPic", panel), "", 44, engine::Color::white(), true);
    return go;
}

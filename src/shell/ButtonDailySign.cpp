/*
 * Turns the state of TaskDailySign into the sign-in entry's tag, day number, check and count, and
 * routes a tap to the sign-in dialog or a clock warning. Each button joins s_instances in Awake
 * and leaves in OnDestroy, which lets RefreshAll reach hidden ones too. The display is redrawn at
 * Start and on request only, so code that changes the sign-in state must ask for a refresh.
 */
#include "shell/ButtonDailySign.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/Format.h"
#include "foundation/storage/DateTime.h"
#include "foundation/ui/CommonAlertDialog.h"
#include "foundation/ui/PopupTemplate.h"
#include "platform/ad/ADMgr.h"
#include "tasks/TaskDailySign.h"
#include "tasks/ui/DailySignDialog.h"

void ButtonDailySign::Awake() { s_instances.Add(this); }

void ButtonDailySign::RefreshAll() {
    s_instances.ForEach([](ButtonDailySign* button) { button->RefreshDailySignIcon(); });
}

void ButtonDailySign::Start() {
    // Hooked here and not in Awake because Build assigns m_buttonSign only after adding the
    // component.
    if (engine::Button* b = m_buttonSign.get()) b->onClick.Add(this, &ButtonDailySign::OnClick);
    RefreshDailySignIcon();
}

void ButtonDailySign::OnDestroy() {
    if (engine::Button* b = m_buttonSign.get()) b->onClick.Clear();
    s_instances.Remove(this);
}

// Without a task the parts keep whatever they showed before, which for a new button is what Build
// set.
void ButtonDailySign::RefreshDailySignIcon() {
    TaskDailySign* task = TaskDailySign::S();
    if (!task) return;
    const int d = task->GetCurrentSignedDay();
    // Day 0 (the date went back) reads as nothing to collect, as a claim state out of range does,
    // without logging the error.
    const int m = d >= 1 ? task->GetDailyAwardMultiple(d) : 2;
    const bool signedToday = task->GetTodayIsSigned();
    // A claim state of 0 means the day's reward is still to be collected, and 1 that only the
    // video bonus is left, which earns the tag only if a video can be had. The ad manager is asked
    // in state 1 alone; any other state shows no tag.
    const bool newTag = m == 0 || (m == 1 && ADMgr::S().AskForAVideo(TaskDailySign::kVideoAdId, false));
    if (engine::Image* tag = m_imageNewtag.get()) tag->gameObject()->SetActive(newTag);
    if (engine::Text* day = m_textDay.get()) {
        // The day is padded to two digits, so the 5th reads 05. It shares its place with the
        // check, and signedToday shows exactly one of them.
        day->set_text(Tessel::Format("{0:D2}", DateTime::Now().Day()));
        day->gameObject()->SetActive(!signedToday);
    }
    if (engine::Image* complete = m_imageComplete.get()) complete->gameObject()->SetActive(signedToday);
    // The current day counts only once it is collected. On day 3 an uncollected reward (m = 0)
    // gives 2/7 and a collected one (m = 1 or more) gives 3/7. On day 0, m was set to 2 above, so
    // the text is 0/7 and not -1/7.
    if (engine::Text* count = m_textCout.get()) count->set_text(std::to_string(m <= 0 ? d - 1 : d) + "/7");
}

void ButtonDailySign::OnClick() {
    TaskDailySign* task = TaskDailySign::S();
    if (!task) return;
    // The day is read again at the tap, not taken from the last redraw, so a clock changed in
    // between is noticed. Day 0 is the only value that leads to the warning.
    const int d = task->GetCurrentSignedDay();
    if (d != 0)
        DailySignDialog::Show(d, nullptr);
    else
        CommonAlertDialog::ShowWarning("Local Time Error!", nullptr);
}

ButtonDailySign* ButtonDailySign::Build(engine::Transform* parent, engine::Vector2 pos) {
    engine::RectTransform* root = TemplateRect("ButtonDailySign", parent, {200, 200}, pos);
    auto* face = root->gameObject()->AddComponent<engine::Image>();
    face->set_sprite(engine::Sprite::Load("art/dailysign/button.png"));
    auto* button = root->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = face;
    auto* sign = root->gameObject()->AddComponent<ButtonDailySign>();
    sign->m_buttonSign = button;

    sign->m_textDay = TemplateLabel(TemplateRect("TextDay", root, {120, 80}, {0, -6}), "01", 56, PopupColors::kInk, true);
    engine::RectTransform* complete = TemplateRect("ImageComplete", root, {110, 110}, {0, -6});
    auto* check = complete->gameObject()->AddComponent<engine::Image>();
    check->set_sprite(engine::Sprite::Load("art/ui/daily_check.png"));
    check->raycastTarget = false;
    sign->m_imageComplete = check;
    // Starts hidden so that the check does not cover the day number before the first refresh picks
    // one of the two.
    complete->gameObject()->SetActive(false);
    sign->m_textCout = TemplateLabel(TemplateRect("TextCount", root, {180, 50}, {0, -120}), "0/7", 36,
                                     PopupColors::kInk, true);
    engine::RectTransform* tagRect = TemplateRect("ImageNewTag", root, {56, 56}, {74, 74});
    auto* tag = tagRect->gameObject()->AddComponent<engine::Image>();
    tag->set_sprite(engine::Sprite::Load("art/dailysign/new_tag.png"));
    tag->raycastTarget = false;
    sign->m_imageNewtag = tag;
    return sign;
}

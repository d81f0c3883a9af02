/*
 * Fills and builds one month cell of the medal room. SetMedalDate turns a crown count into the
 * text, colour and sprite shown. A tap goes from the button to OnClick and out through
 * selectedCallback; the cell does not select itself, its owner answers by calling set_isSelected.
 */
#include "tasks/ui/MedalCell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/Format.h"
#include "foundation/services/Loc.h"
#include "foundation/ui/PopupTemplate.h"
#include "tasks/ui/ChallengeArt.h"
#include "tasks/TaskDailyChallenge.h"

void MedalCell::Awake() {
    if (engine::Button* b = m_buttonMainButton.get()) b->onClick.Add(this, &MedalCell::OnClick);
}

void MedalCell::set_isSelected(bool selected) {
    m_isSelected = selected;
    if (engine::Image* i = m_imageSelected.get()) i->gameObject()->SetActive(selected);
}

// For month 3 the name's key is DateMonthFull03, and 7 crowns show as 7/31. Year and month are
// kept because the dialog reads them back from a tapped cell.
void MedalCell::SetMedalDate(int y, int m, int crownCount) {
    year = y;
    month = m;
    const int days = TaskDailyChallenge::DaysInMonth(y, m);
    if (engine::Text* t = m_textDate.get()) t->set_text(Loc::Get(Tessel::Format("DateMonthFull{0:D2}", m)));
    if (engine::Text* t = m_textMedalInfo.get()) t->set_text(std::to_string(crownCount) + "/" + std::to_string(days));
    m_grade = TaskDailyChallenge::MedalGrade(crownCount, days);
    if (engine::Image* i = m_imageMedal.get()) {
        // The grade is used as an index, so it must lie within 0 to 3, the size of kGradeColours.
        i->set_color(kGradeColours[static_cast<size_t>(m_grade)]);
        SetChallengeSprite(i, "grade_" + std::to_string(m_grade));
    }
}

void MedalCell::OnClick() {
    if (m_isSelected) return;
    if (selectedCallback) selectedCallback(this);
}

engine::GameObject* MedalCell::BuildTemplate() {
    using namespace PopupColors;
    auto* go = engine::GameObject::Create("MedalCell");
    // The cell stays inactive while it is built: Awake hooks up m_buttonMainButton, which is
    // assigned only further down.
    go->SetActive(false);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->set_sizeDelta({260, 260});
    auto* bg = go->AddComponent<engine::Image>();
    bg->set_color(kTab);
    auto* cell = go->AddComponent<MedalCell>();
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = bg;
    cell->m_buttonMainButton = button;
    engine::RectTransform* selected = TemplateRect("Selected", rt, {270, 270}, {0, 0});
    auto* sel = selected->gameObject()->AddComponent<engine::Image>();
    sel->set_color({0.35f, 0.6f, 0.95f, 0.45f});
    // The highlight covers the whole cell, so it must let taps through to the button's background.
    sel->raycastTarget = false;
    selected->gameObject()->SetActive(false);
    cell->m_imageSelected = sel;
    engine::RectTransform* medal = TemplateRect("Medal", rt, {130, 130}, {0, 20});
    auto* medalImage = medal->gameObject()->AddComponent<engine::Image>();
    medalImage->set_color(kGradeColours[0]);
    medalImage->raycastTarget = false;
    cell->m_imageMedal = medalImage;
    cell->m_textDate = TemplateLabel(TemplateRect("Date", rt, {250, 50}, {0, 105}), "", 32, kInk, true);
    cell->m_textMedalInfo = TemplateLabel(TemplateRect("Info", rt, {250, 50}, {0, -100}), "", 32, kInk, false);
    return go;
}

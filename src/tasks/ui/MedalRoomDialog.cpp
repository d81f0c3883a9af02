/*
 * Shows the medals of one year as a grid of months, with the details of one selected month above
 * it. Awake gathers the medal records and the range of months that can be shown, and Start draws
 * the current year and month from them. The year buttons go through RefreshYear, which redraws the
 * grid but leaves the selection alone. A tapped cell goes through MedalCellDidSelected, which
 * moves the selection and redraws the details.
 */
#include "tasks/ui/MedalRoomDialog.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/Format.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "tasks/ui/ChallengeArt.h"
#include "foundation/ui/UIMgr.h"
#include "tasks/ui/MedalCell.h"

void MedalRoomDialog::Awake() {
    m_listMedal.clear();
    if (TaskDailyChallenge* task = TaskDailyChallenge::S()) {
        // The yearly records are read first, since the loop below flattens them into the one list
        // that all later lookups search.
        task->ReadYearlyMedals();
        for (const auto& [year, yearly] : task->yearlyMedals())
            for (const auto& medal : yearly->monthlyMedals) m_listMedal.push_back(medal);
    }
    // One reading of the clock serves as both today and the first selection, so the dialog opens
    // with the current month highlighted. The limits keep using this value even if midnight passes
    // while it is open.
    todayTime = selectedTime = DateTime::Now().ToLocalTime();
    if (m_listMedal.empty()) {
        m_nMinYear = todayTime.Year();
        m_nMinMonth = todayTime.Month();
    } else {
        m_nMinYear = m_listMedal.front()->year;
        for (const auto& m : m_listMedal) m_nMinYear = std::min(m_nMinYear, m->year);
        // Only months of the earliest year count here. With medals in 2023-11 and 2024-02 the
        // first month is 11 of 2023; February belongs to a later year and must not lower it.
        m_nMinMonth = 12;
        for (const auto& m : m_listMedal)
            if (m->year == m_nMinYear) m_nMinMonth = std::min(m_nMinMonth, m->month);
    }
    if (engine::Button* b = m_buttonClose.get())
        b->onClick.Add([] {
            SFXMgr::S().Basic(BasicSound::CloseDialog);
            UIMgr::S().CloseUIDialog(UIDialogName::MedalRoomDailog);
        });
    if (engine::Button* b = m_buttonLastYear.get())
        b->onClick.Add([this] {
            SFXMgr::S().Basic(BasicSound::Tap);
            RefreshYear(m_nCurrentYear - 1);
        });
    if (engine::Button* b = m_buttonNextYear.get())
        b->onClick.Add([this] {
            SFXMgr::S().Basic(BasicSound::Tap);
            RefreshYear(m_nCurrentYear + 1);
        });
}

void MedalRoomDialog::Start() {
    RefreshYear(todayTime.Year());
    RefreshContentInfo();
}

void MedalRoomDialog::RefreshYear(int year) {
    // Set before the cells are refreshed, because RefreshMedalCell reads the year from this field.
    m_nCurrentYear = year;
    if (engine::Text* t = m_textShowYear.get()) t->set_text(std::to_string(year));
    RefreshMedalCell();
    // Each arrow is hidden at its end of the range, which is what keeps the buttons' minus one and
    // plus one between the first medal year and today's year.
    if (engine::Button* b = m_buttonLastYear.get()) b->gameObject()->SetActive(m_nMinYear < m_nCurrentYear);
    if (engine::Button* b = m_buttonNextYear.get()) b->gameObject()->SetActive(m_nCurrentYear < todayTime.Year());
}

void MedalRoomDialog::RefreshMedalCell() {
    engine::RectTransform* content = m_goMedalContent.get();
    // The cells are made on the first call and reused for every later year. If the template yields
    // nothing, the list stays empty and the next refresh tries again.
    if (m_listMedalCells.empty()) {
        for (int i = 0; i < ALL_MONTH; ++i) {
            engine::GameObject* go = m_goMedalCell ? m_goMedalCell() : nullptr;
            if (!go) break;
            // The grid runs from newest to oldest, so the first cell made is Month12 and the last
            // Month1.
            go->set_name("Month" + std::to_string(ALL_MONTH - i));
            if (content) go->transform()->SetParent(content, false);
            go->SetActive(true);
            auto* cell = go->GetComponent<MedalCell>();
            if (!cell) continue;
            cell->index = i;
            cell->selectedCallback = [this](MedalCell* c) { MedalCellDidSelected(c); };
            cell->set_isSelected(false);
            m_listMedalCells.emplace_back(cell);
        }
    } else {
        for (auto& ref : m_listMedalCells)
            if (MedalCell* c = ref.get()) {
                c->set_isSelected(false);
                c->gameObject()->SetActive(false);
            }
    }
    const int todayYear = todayTime.Year(), todayMonth = todayTime.Month();
    // Narrows the months shown at both ends of the range. With a first medal in 2023-11 and today
    // in 2024-06, 2023 shows 11 to 12 and 2024 shows 1 to 6. If both ends fall in the same year,
    // both limits apply.
    int first = 1, last = 12;
    if (m_nCurrentYear == todayYear) last = todayMonth;
    if (m_nCurrentYear == m_nMinYear) first = m_nMinMonth;
    // No month reaches 13, so a year outside the range shows an empty grid. This can happen on
    // opening when the clock stands in a year before the earliest medal.
    if (m_nCurrentYear < m_nMinYear || m_nCurrentYear > todayYear) first = 13;
    int shown = 0;
    float cellHeight = 0;
    for (auto& ref : m_listMedalCells) {
        MedalCell* c = ref.get();
        if (!c) continue;
        const int month = ALL_MONTH - c->index;
        const bool show = month >= first && month <= last;
        c->gameObject()->SetActive(show);
        if (!show) continue;
        ++shown;
        c->SetMedalDate(m_nCurrentYear, month, getMedalRecordByDate(m_nCurrentYear, month));
        // The selection survives paging through the years: its highlight is gone while another
        // year is shown and returns with its own year.
        c->set_isSelected(m_nCurrentYear == selectedTime.Year() && month == selectedTime.Month());
        if (auto* rt = c->GetComponent<engine::RectTransform>()) cellHeight = rt->rect().height;
    }
    if (content) {
        // A started row needs its full height: 7 months make 3 rows, and with cells 260 high the
        // content becomes (260 + 22) * 3 = 846. With no month shown it is 0.
        const float rows = std::ceil(static_cast<float>(shown) / 3.0f);
        content->set_sizeDelta({content->sizeDelta().x, (cellHeight + kRowGap) * rows});
        if (auto* layout = content->GetComponent<engine::GridLayoutGroup>()) layout->SetLayoutNow();
    }
}

// A month without a record counts as 0 medals, so months without a win can still be shown and
// selected.
int MedalRoomDialog::getMedalRecordByDate(int year, int month) const {
    for (const auto& m : m_listMedal)
        if (m->year == year && m->month == month) return m->medals;
    return 0;
}

void MedalRoomDialog::MedalCellDidSelected(MedalCell* cell) {
    // All cells are cleared before the tapped one is set, which keeps at most one highlighted.
    for (auto& ref : m_listMedalCells)
        if (MedalCell* c = ref.get()) c->set_isSelected(false);
    if (!cell) return;
    cell->set_isSelected(true);
    // Only the year and month of the selection are used here; day 1 exists in every month.
    selectedTime = DateTime(cell->year, cell->month, 1, 0, 0, 0, DateTime::Kind::Local);
    RefreshContentInfo();
}

void MedalRoomDialog::RefreshContentInfo() {
    const int year = selectedTime.Year(), month = selectedTime.Month();
    const int d = getMedalRecordByDate(year, month);
    const int n = TaskDailyChallenge::DaysInMonth(year, month);
    if (engine::Text* t = m_textDate.get())
        t->set_text(Loc::Get(Tessel::Format("DateMonthFull{0:D2}", month)) + " " + std::to_string(year));
    // A full month is handled apart, because the branch below would announce a next trophy with 0
    // medals needed.
    if (d == n) {
        if (engine::Text* t = m_textContent.get()) t->set_text(Loc::Get("Won All Medals"));
        m_contentGrade = 3;
    } else {
        // The steps are 10 medals for bronze, 20 for silver and the whole month for gold. In a
        // month of 30 days, 7 medals need 3 more for Bronze, 14 need 6 more for Silver and 25 need
        // 5 more for Gold.
        const char* next = d >= 20 ? "Gold" : d < 10 ? "Bronze" : "Silver";
        const int needed = d >= 20 ? n - d : d < 10 ? 10 - d : 20 - d;
        if (engine::Text* t = m_textContent.get())
            t->set_text(Tessel::Format(Loc::Get("More Medal"), d, n, needed, Loc::Get(next)));
        m_contentGrade = TaskDailyChallenge::MedalGrade(d, n);
    }
    if (engine::Image* i = m_imageMedalIcon.get()) {
        i->set_color(MedalCell::kGradeColours[static_cast<size_t>(m_contentGrade)]);
        SetChallengeSprite(i, "grade_" + std::to_string(m_contentGrade));
    }
    // Lit from 10 medals on, where the first trophy is reached.
    if (engine::Image* i = m_imageLight.get()) i->gameObject()->SetActive(d >= 10);
}

engine::GameObject* MedalRoomDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("MedalRoomDialog");
    engine::GameObject* go = root->gameObject();
    engine::RectTransform* panel = TemplatePanel(root, {1000, 1600});
    auto* dialog = go->AddComponent<MedalRoomDialog>();
    TemplateLabel(TemplateRect("Title", panel, {800, 100}, {0, 710}), Loc::Get("Medal Room"), 60, kInk, true);
    dialog->m_buttonClose = TemplateCloseButton(panel, {440, 740});
    // Created before the icon at the same place, so that the light lies behind the medal.
    engine::RectTransform* light = TemplateRect("Light", panel, {300, 300}, {0, 480});
    light->gameObject()->AddComponent<engine::Image>()->set_color({1, 0.93f, 0.6f, 0.7f});
    SetChallengeSprite(light->GetComponent<engine::Image>(), "light");
    dialog->m_imageLight = light->GetComponent<engine::Image>();
    engine::RectTransform* icon = TemplateRect("MedalIcon", panel, {200, 200}, {0, 480});
    dialog->m_imageMedalIcon = icon->gameObject()->AddComponent<engine::Image>();
    dialog->m_textDate = TemplateLabel(TemplateRect("Date", panel, {800, 60}, {0, 340}), "", 44, kInk, true);
    dialog->m_textContent = TemplateLabel(TemplateRect("Content", panel, {880, 100}, {0, 260}), "", 36, kInk, false);
    dialog->m_textShowYear = TemplateLabel(TemplateRect("Year", panel, {300, 80}, {0, 160}), "", 50, kInk, true);
    dialog->m_buttonLastYear = TemplateCaptionButton("ButtonLastYear", panel, {90, 80}, {-250, 160}, kGrey, "<", 52);
    dialog->m_buttonNextYear = TemplateCaptionButton("ButtonNextYear", panel, {90, 80}, {250, 160}, kGrey, ">", 52);
    engine::RectTransform* content = TemplateRect("MedalContent", panel, {880, 900}, {0, 100});
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    // With pivot and anchors at the top edge, the content grows downwards when RefreshMedalCell
    // changes its height, and the first row stays in place under the year.
    content->set_pivot({0.5f, 1});
    content->set_anchoredPosition({0, -780});
    auto* layout = content->gameObject()->AddComponent<engine::GridLayoutGroup>();
    layout->cellSize = {260, 260};
    layout->spacing = {30, kRowGap};
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Must agree with the division by 3 in RefreshMedalCell. Three cells and two gaps take 3 * 260
    // + 2 * 30 = 840 of the 880 width.
    layout->constraintCount = 3;
    dialog->m_goMedalContent = content;
    dialog->m_goMedalCell = &MedalCell::BuildTemplate;
    return go;
}

/*
 * Turns one day's record into the look of a calendar cell and reports taps on it. CellIndex stores
 * a shared record and calls RefreshUI, which clears the state pictures and shows those the
 * record's dayType asks for. A tap runs from the button through OnClickMain to selectCell with the
 * stored index; the cell itself changes nothing until it is refreshed. ShowDoneAnimation and then
 * PlayDoneAnimation set the look by hand around the stamp.
 */
#include "tasks/ui/ChallengeCell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "tasks/ui/ChallengeArt.h"

namespace {
using DayType = TaskDailyChallenge::DailyRecord::DayType;

// An empty reference is skipped, so a template may leave a part out.
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}
template <class T>
void SetActive(const engine::Ref<T>& c, bool on) {
    if (T* t = c.get()) t->gameObject()->SetActive(on);
}
engine::Color Rgba(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1}; }
}  // namespace

void ChallengeCell::Awake() {
    if (engine::Button* b = m_buttonMain.get()) b->onClick.Add(this, &ChallengeCell::OnClickMain);
}

// With a null record RefreshUI returns at once, and the cell keeps the look of its previous
// record.
void ChallengeCell::CellIndex(int index, std::shared_ptr<TaskDailyChallenge::DailyRecord> record) {
    m_selectIndex = index;
    m_record = std::move(record);
    RefreshUI();
}

void ChallengeCell::ShowMarks() {
    // A null record counts as not won, which also keeps the line for the second mark from reading
    // through it.
    const bool won = m_record && m_record->isDone();
    SetActive(m_imageHzB, won);
    SetActive(m_imageHzW, won && m_record->challenges->isNowDone);
}

void ChallengeCell::RefreshUI() {
    if (!m_record) return;
    engine::Text* text = m_textDay.get();
    if (text) text->set_text(std::to_string(m_record->day.Day()));
    // A cell can be refreshed for one state after another, so the old pictures go first. The None
    // case relies on this, as it only hides the number.
    SetActive(m_imageBg, false);
    SetActive(m_goNone, false);
    SetActive(m_goOpened, false);
    SetActive(m_goSelected, false);
    SetActive(m_goLocked, false);
    engine::Button* button = m_buttonMain.get();
    bool tappable = false;
    switch (m_record->dayType) {
        case DayType::None:
            SetActive(m_textDay, false);
            break;
        case DayType::Opened:
        case DayType::Selected: {
            const bool selected = m_record->dayType == DayType::Selected;
            SetActive(m_goOpened, true);
            if (selected) {
                SetActive(m_goSelected, true);
                SetActive(m_imageBg, true);
            }
            // A won day shows its mark in place of its number.
            SetActive(m_textDay, !m_record->isDone());
            ShowMarks();
            // The selected day takes no further taps, so selectCell is not called again for it.
            tappable = !selected;
            if (text) text->set_color(selected ? Rgba(255, 255, 255) : Rgba(59, 59, 59));
            break;
        }
        case DayType::Locked:
            SetActive(m_goNone, true);
            SetActive(m_textDay, true);
            if (text) text->set_color(Rgba(72, 103, 133));
            break;
    }
    // None and Locked arrive here with tappable still false.
    if (button) button->set_interactable(tappable);
}

void ChallengeCell::OnClickMain() {
    if (!m_record) return;
    // The record is shared, so its dayType may have changed since RefreshUI last set the button.
    if (m_record->dayType != DayType::Opened) return;
    SFXMgr::S().Basic(BasicSound::Tap);
    if (selectCell) selectCell(m_selectIndex);
}

void ChallengeCell::ShowDoneAnimation() {
    // RefreshUI hides the number of a won day, so it has to be brought back here.
    SetActive(m_textDay, true);
    SetActive(m_imageHzB, false);
    SetActive(m_imageHzW, false);
}

// Expects a record that is done: the number is hidden in any case, so an unwon day would be left
// with neither number nor mark.
void ChallengeCell::PlayDoneAnimation() {
    SetActive(m_imageBg, false);
    ShowMarks();
    SetActive(m_textDay, false);
}

engine::GameObject* ChallengeCell::BuildTemplate() {
    auto* go = engine::GameObject::Create("ChallengeCell");
    go->SetActive(false);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->set_sizeDelta({120, 120});
    auto* cell = go->AddComponent<ChallengeCell>();
    const auto picture = [&](const std::string& name, engine::Color color, engine::Vector2 size) {
        engine::RectTransform* r = TemplateRect(name, rt, size, {0, 0});
        auto* image = r->gameObject()->AddComponent<engine::Image>();
        image->set_color(color);
        // The pictures let touches pass, leaving them to the button on the cell's root.
        image->raycastTarget = false;
        return image;
    };
    const auto art = [&](const std::string& name, engine::Color color, engine::Vector2 size, const std::string& file) {
        engine::Image* image = picture(name, color, size);
        SetChallengeSprite(image, file);
        return image;
    };
    cell->m_goLocked = art("Locked", Rgba(214, 222, 230), {112, 112}, "cell_locked")->gameObject();
    cell->m_goNone = art("None", Rgba(214, 222, 230), {112, 112}, "cell_locked")->gameObject();
    cell->m_goOpened = art("Opened", Rgba(250, 246, 236), {112, 112}, "cell_opened")->gameObject();
    cell->m_imageBg = picture("SelectedBg", Rgba(255, 196, 64), {120, 120});
    cell->m_goSelected = art("Selected", Rgba(52, 120, 200), {104, 104}, "cell_selected")->gameObject();
    cell->m_imageHzB = art("MarkWon", Rgba(230, 170, 40), {90, 90}, "mark_won");
    cell->m_imageHzW = art("MarkToday", Rgba(210, 60, 60), {40, 40}, "mark_today");
    cell->m_imageHzW->rectTransform()->set_anchoredPosition({36, 36});
    cell->m_textDay = TemplateLabel(TemplateRect("Day", rt, {112, 112}, {0, 0}), "", 44, Rgba(59, 59, 59), true);
    auto* hit = go->AddComponent<engine::Image>();
    // Alpha 0 keeps this image unseen; it is there to give the button an area to be touched.
    hit->set_color({1, 1, 1, 0});
    cell->m_buttonMain = go->AddComponent<engine::Button>();
    for (auto* g : {cell->m_goLocked.get(), cell->m_goNone.get(), cell->m_goOpened.get(), cell->m_goSelected.get()})
        g->SetActive(false);
    cell->m_imageBg->gameObject()->SetActive(false);
    cell->m_imageHzB->gameObject()->SetActive(false);
    cell->m_imageHzW->gameObject()->SetActive(false);
    return go;
}

/*
 * Fills the calendar grid with one cell per entry of a month record and keeps the title and arrows
 * in step with it. Start picks the first month to show, the arrows and Update lead to ReloadData,
 * and a chosen cell leads to SelectCell. The shared monthlyRecord is what the screen shows;
 * loading and selecting both end by sending RefreshUIDailyChallenge, after the new state is in
 * place.
 */
#include "tasks/ui/DailyChallengeGrid.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "foundation/core/EventSystem.h"
#include "foundation/core/UICommonMessage.h"
#include "foundation/storage/DateTime.h"
#include "tasks/ui/ChallengeCell.h"

std::string DailyChallengeGrid::strDay() const {
    if (!monthlyRecord) return "";
    char text[32];
    std::snprintf(text, sizeof text, "%04d - %02d", monthlyRecord->year(), monthlyRecord->month());
    return text;
}

bool DailyChallengeGrid::isNowMonth() const {
    return monthlyRecord && monthlyRecord->month() == DateTime::Now().ToLocalTime().Month();
}

void DailyChallengeGrid::Start() {
    if (engine::Button* b = m_buttonL.get()) b->onClick.Add([this] { ReloadData(m_previousMonth); });
    if (engine::Button* b = m_buttonR.get()) b->onClick.Add([this] { ReloadData(m_currentMonth); });
    ChooseMonths();
    TaskDailyChallenge* task = TaskDailyChallenge::S();
    if (!task) return;
    m_recordsVersion = task->recordsVersion();
    const int today = DateTime::Now().ToLocalTime().Day();
    int month = m_currentMonth;
    // No loop breaks, so the last record holding an undone day up to today's day number wins;
    // without one, the current month stays.
    for (const auto& [number, record] : task->monthlyRecords())
        for (const auto& cell : record->dailyRecords)
            if (!cell->isDone() && cell->day.Day() <= today) month = number;
    ReloadData(month);
}

void DailyChallengeGrid::ChooseMonths() {
    const DateTime now = DateTime::Now().ToLocalTime();
    m_currentMonth = now.Month();
    // January wraps to December: month 1 gives 12, month 7 gives 6.
    m_previousMonth = m_currentMonth == 1 ? 12 : m_currentMonth - 1;
}

void DailyChallengeGrid::Update() {
    // A new day rebuilt the task's months: follow the fresh records, the same month when still held.
    TaskDailyChallenge* task = TaskDailyChallenge::S();
    if (!task || task->recordsVersion() == m_recordsVersion) return;
    m_recordsVersion = task->recordsVersion();
    ChooseMonths();
    const int month = monthlyRecord && task->GetMonthlyRecord(monthlyRecord->year(), monthlyRecord->month())
                          ? monthlyRecord->month()
                          : m_currentMonth;
    // ReloadData keeps the old screen while monthlyRecord is set. Clearing it first lets a missing
    // month fall back to the task's current record.
    monthlyRecord = nullptr;
    ReloadData(month);
}

void DailyChallengeGrid::ReloadData(int month) {
    TaskDailyChallenge* task = TaskDailyChallenge::S();
    auto record = task ? task->GetMonthlyRecord(month) : nullptr;
    if (!record) {
        if (monthlyRecord) return;
        record = task ? task->currentMonthlyRecord() : nullptr;
        if (!record) return;
    }
    monthlyRecord = record;
    const bool now = isNowMonth();
    if (engine::Button* b = m_buttonL.get()) b->gameObject()->SetActive(now);
    if (engine::Button* b = m_buttonR.get()) b->gameObject()->SetActive(!now);
    if (engine::Text* t = m_monthly.get()) t->set_text(strDay());

    // The old cells go at once, so they are out of the grid before SetLayoutNow places the new
    // ones.
    for (auto& ref : m_cells)
        if (ChallengeCell* c = ref.get()) engine::DestroyImmediate(c->gameObject());
    m_cells.clear();
    engine::GridLayoutGroup* grid = m_goGrid.get();
    const int rows = static_cast<int>(record->alldailyRecords.size()) / 7;
    // More weeks get tighter rows: 35 entries make 5 rows with a gap of 30, 42 make 6 rows with a
    // gap of 15.
    if (grid) grid->spacing = {30, static_cast<float>(105 - rows * 15)};
    for (size_t i = 0; i < record->alldailyRecords.size(); ++i) {
        engine::GameObject* go = m_goCell ? m_goCell() : nullptr;
        if (!go) break;
        if (grid) go->transform()->SetParent(grid->transform(), false);
        go->SetActive(true);
        auto* cell = go->GetComponent<ChallengeCell>();
        if (!cell) continue;
        cell->selectCell = [this](int index) { SelectCell(index); };
        cell->CellIndex(static_cast<int>(i), record->alldailyRecords[i]);
        m_cells.emplace_back(cell);
    }
    if (grid) grid->SetLayoutNow();
    SendRefresh();
}

void DailyChallengeGrid::SelectCell(int index) {
    if (!monthlyRecord) return;
    // Blank cells before the first day shift the index: with firstWeekNoneDay 3, cell 3 is day 1
    // and cell 10 is day 8.
    monthlyRecord->set_selectedDay(index - monthlyRecord->firstWeekNoneDay + 1);
    // Repaints the cells in place; a ReloadData here would destroy the very cell whose callback is
    // running.
    for (size_t i = 0; i < m_cells.size() && i < monthlyRecord->alldailyRecords.size(); ++i)
        if (ChallengeCell* c = m_cells[i].get()) c->CellIndex(static_cast<int>(i), monthlyRecord->alldailyRecords[i]);
    SendRefresh();
}

void DailyChallengeGrid::SendRefresh() {
    Tessel::EventSystem::S().Send(UICommonMessage::RefreshUIDailyChallenge);
}

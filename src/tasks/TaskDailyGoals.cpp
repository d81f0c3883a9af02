/*
 * Loads goal rows from a JSON table, counts wins and videos against them, and writes the whole set
 * back to the settings after each accepted change. OnStart must read the table before the stored
 * progress, because a record is applied to a goal that already exists. After that the game hooks
 * lead to Goal::set_progress, whose call to FlushData saves the set and sends the refresh event.
 * OnNewDay compares a date stamp before it resets the goals and may queue the banner. Goal
 * pointers handed out are borrowed from m_dailyGoals.
 */
#include "tasks/TaskDailyGoals.h"

#include <nlohmann/json.hpp>

#include "cardgame/spider/Round.h"
#include "cardgame/spider/RoundHost.h"
#include "engine/storage/TextAsset.h"
#include "foundation/core/DatasChangedMessage.h"
#include "foundation/core/EventSystem.h"
#include "foundation/core/Log.h"
#include "foundation/core/Saturating.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/storage/DateTime.h"
#include "foundation/storage/IntParse.h"
#include "foundation/storage/ResMgr.h"
#include "foundation/ui/NotificationMgr.h"
#include "foundation/ui/UIMgr.h"
#include "tasks/ui/DailyGoalDialog.h"
#include "tasks/ui/DailyGoalNotification.h"

namespace {

// Copies of the parts, never views: each write while reading stores a new "Progress".
std::vector<std::string> Split(const std::string& text, char sep) {
    // Empty parts are kept: "a,,b" gives three parts and an empty text gives one empty part, which
    // is why a caller may read parts[0] without checking the size.
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(sep, start);
        parts.emplace_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// A missing member, a string or a number written with a fraction, such as 3.0, reads as 0 instead
// of throwing.
int IntMember(const nlohmann::json& row, const char* name) {
    auto it = row.find(name);
    return it != row.end() && it->is_number_integer() ? it->get<int>() : 0;
}

}  // namespace

// ---- Goal ----

void TaskDailyGoals::Goal::set_progress(int v) {
    // Zero is let through so that ResetRecord can reopen a finished goal; a further win on such a
    // goal stops here without another save.
    if (v != 0 && isFinished()) return;
    // Reaching the target stores the marker instead of the count. With conditionValue 3, a write
    // of 2 stays 2, while 3 or 7 becomes 9999, which progress() reports as 3.
    m_progress = v < conditionValue ? v : kFinishedConditionValue;
    m_owner->FlushData();
}

void TaskDailyGoals::Goal::set_isClaimed(bool claimed) {
    m_isClaimed = claimed;
    m_owner->FlushData();
}

// Uses progress(), not m_progress, so a finished goal with target 3 is stored as "1-3-1" without
// the 9999 marker. Reading it back hands 3 to set_progress, which meets the target and sets the
// marker again.
std::string TaskDailyGoals::Goal::record() const {
    return std::to_string(goalID) + "-" + std::to_string(progress()) + "-" + (m_isClaimed ? "1" : "0");
}

// The ID part is not compared here, as the caller has already picked the goal. A minus sign also
// splits the text, so "1--2-0" has four parts and resets the goal.
void TaskDailyGoals::Goal::set_record(const std::string& record) {
    const std::vector<std::string> parts = Split(record, '-');
    int32_t value = 0;
    if (parts.size() != 3 || !IntParse::TryParse(parts[1], value)) {
        ResetRecord();
        return;
    }
    set_progress(value);
    set_isClaimed(parts[2] == "1");
}

void TaskDailyGoals::Goal::ResetRecord() {
    set_progress(0);
    set_isClaimed(false);
}

// ---- reading ----

TaskDailyGoals::Goal* TaskDailyGoals::GetDailyGoalByType(DailyGoalType type) const {
    for (const auto& goal : m_dailyGoals)
        if (goal->conditionType == type) return goal.get();
    return nullptr;
}

void TaskDailyGoals::ReadDailyGoalsConfigData() {
    if (m_tableRead) return;
    auto asset = ResMgr::S().LoadAsset<engine::TextAsset>(kTableBundle, kTableAsset);
    // A missing asset is passed on as empty text, which marks the table as read and leaves the
    // task without goals.
    ReadDailyGoalsConfigText(asset ? asset->text() : std::string());
}

void TaskDailyGoals::ReadDailyGoalsConfigText(const std::string& text) {
    if (m_tableRead) return;
    // Set before parsing, so a bad or empty table is not tried again by this object, and a later
    // call cannot clear goals whose pointers were already handed out.
    m_tableRead = true;
    m_dailyGoals.clear();
    if (text.empty()) return;
    // With exceptions turned off, a syntax error yields a discarded value, which is not an array
    // and so ends in the log line below.
    const nlohmann::json rows = nlohmann::json::parse(text, nullptr, false);
    if (!rows.is_array()) {
        Tessel::Log::e("DailyGoals: the goal table is not a JSON array");
        return;
    }
    for (const nlohmann::json& row : rows) {
        if (!row.is_object()) continue;
        auto goal = std::make_unique<Goal>(this);
        goal->goalID = IntMember(row, "ID");
        goal->conditionType = static_cast<DailyGoalType>(IntMember(row, "ConditionType"));
        goal->conditionValue = IntMember(row, "ConditionValue");
        goal->rewardValue = IntMember(row, "RewardValue");
        if (auto it = row.find("Title"); it != row.end() && it->is_string()) goal->title = it->get<std::string>();
        // Must run before the push, or the goal would find itself. Lookup by type stops at the
        // first match, so the earlier row is the one kept.
        if (GetDailyGoalByType(goal->conditionType)) {
            Tessel::Log::e("DailyGoals: a second row of type {0}", static_cast<int>(goal->conditionType));
            continue;
        }
        m_dailyGoals.push_back(std::move(goal));
    }
}

void TaskDailyGoals::ReadDailyGoalsProgressData() {
    const std::string stored = GetSettingString(kProgressName, "");
    if (stored.empty()) return;
    // Applying the first record already rewrites the setting while later goals are still at zero,
    // so the loop has to run over the text fetched before it.
    for (const std::string& record : Split(stored, ',')) {
        const std::vector<std::string> parts = Split(record, '-');
        int32_t id = 0;
        if (!IntParse::TryParse(parts[0], id)) continue;
        // The first part is looked up as a condition type although record() writes goalID there,
        // so the table has to give a row the same number for both.
        Goal* goal = GetDailyGoalByType(static_cast<DailyGoalType>(id));
        if (!goal) continue;
        // A record of three parts that are not all numbers is not ours to read.
        int32_t number = 0;
        if (parts.size() == 3 && (!IntParse::TryParse(parts[1], number) || !IntParse::TryParse(parts[2], number))) continue;
        // A record with another number of parts, such as "2-1", does get this far, and set_record
        // answers it by resetting the goal.
        goal->set_record(record);
    }
}

// ---- counts ----

int TaskDailyGoals::unclaimedCount() const {
    int n = 0;
    for (const auto& goal : m_dailyGoals) n += goal->isFinished() && !goal->isClaimed() ? 1 : 0;
    return n;
}

int TaskDailyGoals::finishedAndClaimedCount() const {
    int n = 0;
    for (const auto& goal : m_dailyGoals) n += goal->isFinishedAndClaimed() ? 1 : 0;
    return n;
}

std::vector<TaskDailyGoals::Goal*> TaskDailyGoals::unclaimedDailyGoals() const {
    std::vector<Goal*> list;
    for (const auto& goal : m_dailyGoals)
        if (goal->isFinished() && !goal->isClaimed()) list.push_back(goal.get());
    return list;
}

void TaskDailyGoals::AddProgress(DailyGoalType type, int amount) {
    // The saturating sum stops at the integer limit instead of wrapping to a negative count, which
    // would pass for an unfinished goal. A type the table lacks is ignored.
    if (Goal* goal = GetDailyGoalByType(type)) goal->set_progress(Tessel::SaturatingAdd(goal->progress(), amount));
}

void TaskDailyGoals::CountChallengeWin() {
    if (TaskDailyGoals* task = S()) task->AddProgress(DailyGoalType::Challenge, 1);
}

// ---- flows ----

void TaskDailyGoals::ProcessDailyGoals(float delayTime, DailyGoalFinishedCallback finishedCallback) {
    if (unclaimedCount() == 0) {
        if (finishedCallback) finishedCallback();
        return;
    }
    DailyGoalDialog::Show(true, delayTime, [finishedCallback] {
        if (finishedCallback) finishedCallback();
    });
}

// Rebuilds the full text from memory, for example "1-3-1,2-0-0,3-1-0". The event follows the save
// and also fires during loading and resetting, so a listener can get several in a row while some
// goals still hold old values.
void TaskDailyGoals::FlushData() {
    std::string text;
    for (const auto& goal : m_dailyGoals) {
        if (!text.empty()) text += ",";
        text += goal->record();
    }
    SetSettingString(kProgressName, text, false, true);
    Tessel::EventSystem::S().Send(DatasChangedMessage::RefreshDailyGoalsProcess);
}

// ---- hooks ----

void TaskDailyGoals::OnStart() {
    ReadDailyGoalsConfigData();
    ReadDailyGoalsProgressData();
}

int TaskDailyGoals::TodayStamp() {
    const DateTime today = DateTime::Today();
    // Year, month and day take separate decimal places, so 9 March ends in 0309 and two different
    // dates cannot share a number.
    return today.Year() * 10000 + today.Month() * 100 + today.Day();
}

void TaskDailyGoals::OnNewDay() {
    // The framework also reports a new day when the time zone changes or the clock goes back and
    // forth; the goals belong to a calendar date and only a new one resets them.
    const int today = TodayStamp();
    // With no day stored the setting reads 0, which matches no date, so the first notice resets
    // too.
    if (GetSettingInt(kDayName, 0) == today) return;
    SetSettingString(kProgressName, "", false, true);
    for (const auto& goal : m_dailyGoals) goal->ResetRecord();
    ReadDailyGoalsProgressData();
    // Stored after the reset: if the process ends before this point, the next notice still sees
    // the old day and resets again.
    SetSettingInt(kDayName, today, false, true);
    if (DataMgr::S().player().days() != 0) QueueNotification();
}

void TaskDailyGoals::OnGameWin() {
    AddProgress(DailyGoalType::Play, 1);
    AddProgress(DailyGoalType::PlayOrWatchVideo, 1);
}

void TaskDailyGoals::OnWatchVideo() {
    // Adding the whole target finishes the goal from any count of zero or more: at 1 of 5 the sum
    // is 6, which set_progress turns into the marker.
    if (Goal* goal = GetDailyGoalByType(DailyGoalType::PlayOrWatchVideo))
        goal->set_progress(Tessel::SaturatingAdd(goal->progress(), goal->conditionValue));
}

void TaskDailyGoals::ShowAppLaunchNotificationUI(TaskProcessFinishedCallback callback) {
    ProcessDailyGoals(0, std::move(callback));
}

bool TaskDailyGoals::hasShowNotification() {
    if (UIMgr::S().GetOpenedUIDialogCount() != 0) return false;
    const CardGame::Spider::Round* round = CardGame::Spider::RoundHost::PlayingRound();
    return round && round->status() == CardGame::Spider::Round::Status::Playing;
}

void TaskDailyGoals::QueueNotification() {
    // Neither function captures the task, so the entry does not depend on this object still
    // existing when the banner is due.
    NotificationMgr::S().SetNotification(
        NotificationID::DailyGoals, [] { return hasShowNotification(); },
        [](std::function<void()> finished) { DailyGoalNotification::Show(std::move(finished), kNotificationDelay); });
}

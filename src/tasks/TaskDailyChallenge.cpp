/*
 * Keeps the daily challenge calendar in step with the task settings. RefreshRecord reads the medal
 * counts first and then builds last month and this month from their packed texts, so that calendar
 * and medal table share one medal object per month. The challenge in play is stored as JSON, and
 * OnGameResume finds it again by date among the calendar cells. OnGameWin marks that cell,
 * rewrites the month text and updates the counts. The current record is shared state: building a
 * month, resuming and winning can each change which month it is.
 */
#include "tasks/TaskDailyChallenge.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "cardgame/SubtractiveRandom.h"
#include "cardgame/spider/Round.h"
#include "cardgame/spider/RoundHost.h"
#include "foundation/core/Log.h"
#include "foundation/core/Saturating.h"
#include "foundation/storage/Utils.h"
#include "foundation/ui/NotificationMgr.h"
#include "foundation/ui/UIMgr.h"
#include "tasks/TaskDailyGoals.h"
#include "tasks/ui/DailyChallengeDateDialog.h"
#include "tasks/ui/DailyChallengeDialog.h"
#include "tasks/ui/InGameDailyChallengeDialog.h"

namespace {

constexpr int64_t kMillisPerDay = 86400LL * 1000;

struct Civil {
    int year = 0, month = 0, day = 0;
};

// Rounded down, without negating: the earliest reading a clock holds has no positive twin.
int64_t DayNumber(const DateTime& date) {
    // Division truncates toward zero, so a negative remainder needs one day less: -1 ms gives
    // quotient 0 and remainder -1, hence day -1.
    const int64_t ms = date.wallMillis();
    const int64_t days = ms / kMillisPerDay;
    return ms % kMillisPerDay < 0 ? days - 1 : days;
}

// Day timestamps beyond the calendar's years are as unreadable as text.
constexpr int64_t kMaxAbsDaySeconds = 250000000000LL;

// A stored whole number within [low, high]; anything else (a fraction, a number beyond 64 bits, text)
// makes the stored challenge unreadable.
int64_t WholeNumberIn(const nlohmann::json& value, int64_t low, int64_t high) {
    // is_number_integer also holds for unsigned values, so they are handled first; a number above
    // the signed 64-bit range would otherwise turn negative on conversion. The low bound is not
    // compared in this branch, so low must not be positive.
    if (value.is_number_unsigned()) {
        const uint64_t n = value.get<uint64_t>();
        if (high >= 0 && n <= static_cast<uint64_t>(high)) return static_cast<int64_t>(n);
    } else if (value.is_number_integer()) {
        const int64_t n = value.get<int64_t>();
        if (n >= low && n <= high) return n;
    }
    // OnGameResume catches this together with the parser's own exceptions and drops the stored
    // challenge.
    throw std::out_of_range("not a whole number in range: " + value.dump());
}

Civil CivilOf(const DateTime& date) {
    Civil c;
    DateTime::CivilFromDays(DayNumber(date), c.year, c.month, c.day);
    return c;
}

// The conversion to local time makes the day change at the player's midnight, in line with the
// Local dates of the cells.
Civil TodayCivil() { return CivilOf(DateTime::Now().ToLocalTime()); }

DateTime LocalDate(int year, int month, int day) { return DateTime(year, month, day, 0, 0, 0, DateTime::Kind::Local); }

void PreviousMonth(int& year, int& month) {
    if (--month == 0) {
        month = 12;
        --year;
    }
}

// The engine's generator is left alone: a day's number comes from its own seeded sequence.
int DayInfo4(int year, int month, int day) {
    // The date itself is the seed, 5 March 2024 giving 20240305, so rebuilding a month gives each
    // day the same number again.
    CardGame::SubtractiveRandom random(year * 10000 + month * 100 + day);
    return random.Next() % 100;
}

// Bits 2 and 4 both mean won, so 2, 4 and 6 count as won, while 0 and 1 do not.
bool IsWon(int value) { return (value & 6) != 0; }

}  // namespace

// --- Challenge ---------------------------------------------------------------------------------------

DateTime TaskDailyChallenge::Challenge::day() const {
    // A challenge read back from the settings has only its timestamp, because set_day was never
    // called on it; its date is then derived from that. A timestamp of 0 counts as not set.
    if (!m_hasDay && m_dayTimestamp != 0)
        return Utils::ConvertFromLocalTimestamp(static_cast<double>(m_dayTimestamp));
    return m_day;
}

void TaskDailyChallenge::Challenge::set_day(const DateTime& day) {
    m_day = day;
    m_hasDay = true;
    // Both forms of the day are set together; the timestamp is the one that gets stored and that
    // OnGameWin compares with the first won day.
    m_dayTimestamp = static_cast<int64_t>(std::floor(Utils::ConvertToLocalTimestamp(day)));
}

// --- MonthlyRecord ------------------------------------------------------------------------------------

void TaskDailyChallenge::MonthlyRecord::set_selectedDay(int day) {
    if (day < 1 || day > static_cast<int>(dailyRecords.size())) return;
    const auto& cell = dailyRecords[static_cast<size_t>(day - 1)];
    if (cell->dayType == DailyRecord::DayType::None || cell->dayType == DailyRecord::DayType::Locked) return;
    // The old cell is reopened before the new one is marked. When the same day is selected again
    // both are one cell, and the reverse order would leave it Opened.
    if (auto previous = selectedDailyRecord()) previous->dayType = DailyRecord::DayType::Opened;
    _selectedDay = day;
    cell->dayType = DailyRecord::DayType::Selected;
}

std::shared_ptr<TaskDailyChallenge::DailyRecord> TaskDailyChallenge::MonthlyRecord::selectedDailyRecord() const {
    // 0 means nothing is selected, which is the state BuildMonth starts from.
    if (_selectedDay < 1 || _selectedDay > static_cast<int>(dailyRecords.size())) return nullptr;
    return dailyRecords[static_cast<size_t>(_selectedDay - 1)];
}

// --- month text ---------------------------------------------------------------------------------------

int TaskDailyChallenge::DaysInMonth(int year, int month) {
    // The length is the distance between two firsts of a month, so leap years need no table: 1
    // February to 1 March 2024 is 29 days. December has to roll over into the next year.
    int nextYear = year, nextMonth = month + 1;
    if (nextMonth == 13) {
        nextMonth = 1;
        ++nextYear;
    }
    return static_cast<int>(DateTime::DaysFromCivil(nextYear, nextMonth, 1) - DateTime::DaysFromCivil(year, month, 1));
}

int TaskDailyChallenge::MedalGrade(int medals, int days) {
    // Tested first because a full month would otherwise end in the last grade: 30 medals of 30
    // days give 3, while 29 give 2.
    if (medals == days) return 3;
    if (medals < 10) return 0;
    if (medals < 20) return 1;
    return 2;
}

// Packs ten days into each 30-bit number, three bits per day with the earliest day lowest: day 1 =
// 4 and day 2 = 2 give 4 + (2 << 3) = 20. Days past the month's end or past the values stay 0.
std::string TaskDailyChallenge::EncodeMonth(const std::vector<int>& values, int days) {
    std::string text;
    for (int group = 0; group < 3; ++group) {
        int n = 0;
        for (int k = 0; k < 10; ++k) {
            const int day = group * 10 + k + 1;
            if (day > days || day > static_cast<int>(values.size())) break;
            n |= (values[static_cast<size_t>(day - 1)] & 7) << (3 * k);
        }
        text += Utils::Int30Encode(n);
    }
    // Three groups cover only 30 days, so day 31 follows as a single decimal digit. Shorter months
    // get no such digit.
    if (days == 31) text += std::to_string(values.size() >= 31 ? values[30] : 0);
    return text;
}

// Reverses EncodeMonth and yields 31 values whatever the month's length, so the caller reads just
// the days it needs. An empty text is a month without a win and counts as well formed.
std::vector<int> TaskDailyChallenge::DecodeMonth(const std::string& text, bool* wellFormed) {
    std::vector<int> values(31, 0);
    if (wellFormed) *wellFormed = true;
    if (text.empty()) return values;
    // The length is tested first, as the scan over 15 characters would run past the end of a
    // shorter text.
    const bool shaped = (text.size() == 15 || (text.size() == 16 && text[15] >= '0' && text[15] <= '9')) &&
                        std::all_of(text.begin(), text.begin() + 15,
                                    [](char c) { return Utils::s_encodeMap.find(c) != std::string_view::npos; });
    if (!shaped) {
        if (wellFormed) *wellFormed = false;
        return values;
    }
    for (int group = 0; group < 3; ++group) {
        const int n = Utils::Int30Decode(std::string_view(text).substr(static_cast<size_t>(group) * 5, 5));
        // The packed 20 from a group gives 20 & 7 = 4 for its first day and (20 >> 3) & 7 = 2 for
        // its second.
        for (int k = 0; k < 10; ++k) values[static_cast<size_t>(group * 10 + k)] = (n >> (3 * k)) & 7;
    }
    if (text.size() == 16) values[30] = text[15] - '0';
    return values;
}

std::string TaskDailyChallenge::MonthKey(const char* prefix, int year, int month) {
    return std::string(prefix) + std::to_string(year) + "_" + std::to_string(month);
}

int64_t TaskDailyChallenge::firstDayTimestamp() const {
    // Going through 32 unsigned bits prevents sign extension: a stored -1 reads as 4294967295, not
    // as a negative time.
    return static_cast<int64_t>(static_cast<uint32_t>(GetSettingInt(kFirstDayKey, 0)));
}

// --- playing challenge --------------------------------------------------------------------------------

void TaskDailyChallenge::set_playingChallenge(std::shared_ptr<Challenge> challenge) {
    m_playingChallenge = std::move(challenge);
    if (!m_playingChallenge) {
        // OnGameResume takes the empty text as no challenge in play.
        SetSettingString(kPlayingChallengeKey, "", false, true);
        NotificationMgr::S().CancelNotification(NotificationID::Challenge);
        return;
    }
    // Only type and m_dayTimestamp are read back by OnGameResume; the other values come from the
    // calendar cell it finds.
    nlohmann::ordered_json json;
    json["type"] = m_playingChallenge->type;
    json["info1"] = m_playingChallenge->info1;
    json["info2"] = m_playingChallenge->info2;
    json["info3"] = m_playingChallenge->info3;
    json["info4"] = m_playingChallenge->info4;
    json["isDone"] = m_playingChallenge->isDone;
    json["isNowDone"] = m_playingChallenge->isNowDone;
    json["m_dayTimestamp"] = m_playingChallenge->m_dayTimestamp;
    SetSettingString(kPlayingChallengeKey, json.dump(), false, true);
}

bool TaskDailyChallenge::hasShowNotification() const {
    if (UIMgr::S().GetOpenedUIDialogCount() != 0) return false;
    // PlayingRound may be null, in which case the banner does not show.
    const CardGame::Spider::Round* round = CardGame::Spider::RoundHost::PlayingRound();
    return round && round->status() == CardGame::Spider::Round::Status::Playing;
}

void TaskDailyChallenge::ShowNotification() {
    if (!m_playingChallenge) return;
    NotificationMgr::S().SetNotification(
        NotificationID::Challenge,
        [] {
            // The task is looked up when the condition runs, not captured, so a replaced task is
            // never used through an old pointer.
            TaskDailyChallenge* task = TaskDailyChallenge::S();
            return task && task->hasShowNotification();
        },
        [](std::function<void()> finished) { DailyChallengeDateDialog::Show(std::move(finished), 0); });
}

// --- records ------------------------------------------------------------------------------------------

std::shared_ptr<TaskDailyChallenge::MonthlyRecord> TaskDailyChallenge::GetMonthlyRecord(int month) const {
    // Compares the month number alone; callers that need a certain year use the overload below.
    for (const auto& [number, record] : m_monthlyRecords)
        if (number == month) return record;
    return nullptr;
}

std::shared_ptr<TaskDailyChallenge::MonthlyRecord> TaskDailyChallenge::GetMonthlyRecord(int year, int month) const {
    for (const auto& [number, record] : m_monthlyRecords)
        if (record && record->year() == year && record->month() == month) return record;
    return nullptr;
}

// Lists the months from the first won day up to today, or just this month when no win is stored. A
// start in November 2023 seen from February 2024 gives two entries, with two months each.
void TaskDailyChallenge::ReadYearlyMedals() {
    m_yearlyMedals.clear();
    const Civil today = TodayCivil();
    Civil start = today;
    const int64_t first = firstDayTimestamp();
    if (first != 0) {
        const Civil firstDay = CivilOf(Utils::ConvertFromLocalTimestamp(static_cast<double>(first)));
        // Puts dates in calendar order as one number; the factor 32 leaves room for days up to 31,
        // so a day can't spill into the next month.
        const auto key = [](const Civil& c) { return (static_cast<int64_t>(c.year) * 12 + c.month) * 32 + c.day; };
        // A first day that is not before today, for instance after the clock was set back, leaves
        // the start at today; the loop then still lists the current month.
        if (key(today) > key(firstDay)) start = firstDay;
    }
    int year = start.year, month = start.month;
    while (year < today.year || (year == today.year && month <= today.month)) {
        // Indexing the map creates an empty entry for a new year, which is filled just below.
        auto& yearly = m_yearlyMedals[year];
        if (!yearly) {
            yearly = std::make_shared<YearlyMedal>();
            yearly->year = year;
        }
        // A held month keeps sharing its medal with the table, so a win seen through one shows in both.
        const auto held = GetMonthlyRecord(year, month);
        auto medal = held && held->monthlyMedal ? held->monthlyMedal : std::make_shared<MonthlyMedal>();
        medal->year = year;
        medal->month = month;
        medal->days = DaysInMonth(year, month);
        // A restored value out of range would show a negative "still needed" or an overfull bar.
        medal->medals = std::clamp(GetSettingInt(MonthKey("Medals_", year, month), 0), 0, medal->days);
        yearly->monthlyMedals.push_back(std::move(medal));
        if (++month == 13) {
            month = 1;
            ++year;
        }
    }
}

// Besides returning the record it replaces the current one, so the last call decides which month
// is current.
std::shared_ptr<TaskDailyChallenge::MonthlyRecord> TaskDailyChallenge::ReadMonthlyRecord(bool isThisMonthly) {
    const Civil today = TodayCivil();
    int year = today.year, month = today.month, referenceDay = today.day;
    if (!isThisMonthly) {
        PreviousMonth(year, month);
        // The last day as reference leaves no day of a past month locked.
        referenceDay = DaysInMonth(year, month);
    }
    auto record = BuildMonth(year, month, referenceDay);
    m_currentMonthlyRecord = record;
    return record;
}

// Builds the calendar from the stored text in steps that depend on each other: one cell per day,
// then the day types, the week rows, the fillers and finally the selection and the medal. Days
// after referenceDay are locked.
std::shared_ptr<TaskDailyChallenge::MonthlyRecord> TaskDailyChallenge::BuildMonth(int year, int month,
                                                                                  int referenceDay) {
    using DayType = DailyRecord::DayType;
    const int days = DaysInMonth(year, month);
    const std::string key = MonthKey("MonthlyRecord_", year, month);
    const std::string text = GetSettingString(key, "");
    bool wellFormed = true;
    const std::vector<int> values = DecodeMonth(text, &wellFormed);
    if (!wellFormed) Tessel::Log::e("TaskDailyChallenge: unreadable month record {0}, read as no day won", key);

    auto record = std::make_shared<MonthlyRecord>();
    record->m_year = year;
    record->m_month = month;
    record->monthDay = LocalDate(year, month, 1);
    const int64_t firstDayNumber = DateTime::DaysFromCivil(year, month, 1);
    // Day number 0 is a Thursday, hence the 4. The second remainder keeps days before 1970 in
    // range: -5 gives -1, then 6, a Saturday.
    const int firstWeekday = static_cast<int>(((firstDayNumber + 4) % 7 + 7) % 7);  // 0 Sunday

    // Ends as the latest unwon day up to the reference day, or stays the reference day when all of
    // those are won. With reference 10 and only days 4 and 7 unwon, it becomes 7.
    int selected = referenceDay;
    int won = 0;
    record->dailyRecords.reserve(static_cast<size_t>(days));
    for (int d = 1; d <= days; ++d) {
        auto challenge = std::make_shared<Challenge>();
        challenge->type = 2;
        challenge->set_day(LocalDate(year, month, d));
        challenge->info4 = DayInfo4(year, month, d);
        const int value = values[static_cast<size_t>(d - 1)];
        challenge->isDone = IsWon(value);
        challenge->isNowDone = (value & 4) != 0;
        if (challenge->isDone) ++won;
        else if (d <= referenceDay) selected = d;
        auto cell = std::make_shared<DailyRecord>();
        cell->day = challenge->day();
        cell->challenges = std::move(challenge);
        record->dailyRecords.push_back(std::move(cell));
    }
    // This needs a second pass, because the selected day is known only after all days were read.
    for (int d = 1; d <= days; ++d) {
        auto& cell = record->dailyRecords[static_cast<size_t>(d - 1)];
        cell->dayType = d > referenceDay ? DayType::Locked : d == selected ? DayType::Selected : DayType::Opened;
    }

    // Rows from Sunday to Saturday; the first and last are filled up with cells outside the month.
    std::shared_ptr<WeeklyRecord> row;
    for (int d = 1; d <= days; ++d) {
        // A new row starts at each Sunday. If day 1 is a Wednesday (3), day 5 gives (3 + 5 - 1) %
        // 7 = 0, so the first row holds days 1 to 4.
        if (!row || (firstWeekday + d - 1) % 7 == 0) {
            row = std::make_shared<WeeklyRecord>();
            row->weekOfMonth = static_cast<int>(record->weeklyRecords.size()) + 1;
            record->weeklyRecords.push_back(row);
        }
        auto& cell = record->dailyRecords[static_cast<size_t>(d - 1)];
        cell->week = row->weekOfMonth;
        row->dailyRecords.push_back(cell);
    }
    // A filler has no challenge and the type None, which is why set_selectedDay refuses it.
    const auto filler = [](int64_t dayNumber, int week) {
        auto cell = std::make_shared<DailyRecord>();
        int y, m, d;
        DateTime::CivilFromDays(dayNumber, y, m, d);
        cell->day = LocalDate(y, m, d);
        cell->dayType = DayType::None;
        cell->week = week;
        return cell;
    };
    auto& firstRow = record->weeklyRecords.front()->dailyRecords;
    record->firstWeekNoneDay = 7 - static_cast<int>(firstRow.size());
    // Each filler goes to the front, one day further back each time, so the dates still ascend. A
    // first row of 4 days gets 3 fillers.
    for (int i = 1; i <= record->firstWeekNoneDay; ++i) firstRow.insert(firstRow.begin(), filler(firstDayNumber - i, 1));
    auto& lastRow = record->weeklyRecords.back()->dailyRecords;
    const int lastWeek = record->weeklyRecords.back()->weekOfMonth;
    // The index i = 1 is the first day of the next month. A row that is already full gets nothing.
    for (int i = 1; lastRow.size() < 7; ++i) lastRow.push_back(filler(firstDayNumber + days - 1 + i, lastWeek));

    for (const auto& w : record->weeklyRecords)
        record->alldailyRecords.insert(record->alldailyRecords.end(), w->dailyRecords.begin(), w->dailyRecords.end());
    // With no selection yet, set_selectedDay has no previous cell to reopen.
    record->_selectedDay = 0;
    record->set_selectedDay(selected);

    std::shared_ptr<MonthlyMedal> medal;
    // Takes the medal object from the table instead of a copy, so a later win shows in both. The
    // table must therefore be read before the month is built.
    if (auto it = m_yearlyMedals.find(year); it != m_yearlyMedals.end())
        for (const auto& m : it->second->monthlyMedals)
            if (m->month == month) medal = m;
    if (medal) {
        // The count taken from the month text wins over the stored one, and the setting is
        // corrected only when they differ.
        if (medal->medals != won) {
            medal->medals = won;
            SetSettingInt(MonthKey("Medals_", year, month), won, false, true);
        }
    } else {
        // A month outside the table gets a medal of its own, so monthlyMedal is set on every built
        // record; OnGameWin uses it without a null check.
        medal = std::make_shared<MonthlyMedal>();
        medal->year = year;
        medal->month = month;
        medal->medals = 0;
        medal->days = days;
    }
    record->monthlyMedal = std::move(medal);
    return record;
}

// The order matters: clearing the records makes ReadYearlyMedals create fresh medals, BuildMonth
// then finds them, and reading this month last leaves it current.
void TaskDailyChallenge::RefreshRecord() {
    m_monthlyRecords.clear();
    m_yearlyMedals.clear();
    ReadYearlyMedals();
    auto previous = ReadMonthlyRecord(false);
    m_monthlyRecords.emplace_back(previous->month(), previous);
    auto current = ReadMonthlyRecord(true);
    m_monthlyRecords.emplace_back(current->month(), current);
    ++m_recordsVersion;
}

// Keeps the position of the month it replaces, so the held order stays; a month number not held
// yet goes to the end.
void TaskDailyChallenge::ReplaceHeld(const std::shared_ptr<MonthlyRecord>& record) {
    for (auto& [number, held] : m_monthlyRecords)
        if (number == record->month()) {
            held = record;
            return;
        }
    m_monthlyRecords.emplace_back(record->month(), record);
}

// The day number is compared in both held months: on the 10th, an unwon 9th of last month counts
// and an unwon 12th does not.
bool TaskDailyChallenge::hasNew() const {
    const int today = TodayCivil().day;
    for (const auto& [number, record] : m_monthlyRecords)
        for (const auto& cell : record->dailyRecords)
            if (!cell->isDone() && cell->day.Day() <= today) return true;
    return false;
}

bool TaskDailyChallenge::GetTrophyIndex(int& index) const {
    index = -1;
    if (!m_currentMonthlyRecord || !m_currentMonthlyRecord->monthlyMedal) return false;
    const auto& medal = *m_currentMonthlyRecord->monthlyMedal;
    index = TrophyIndexOf(medal.medals, medal.days);
    return index != -1;
}

// The counts must match exactly, so a trophy is reported at the win that reaches it: 10 gives 0
// and 11 gives -1 again.
int TaskDailyChallenge::TrophyIndexOf(int medals, int days) {
    if (medals == days) return 2;
    if (medals == 20) return 1;
    if (medals == 10) return 0;
    return -1;
}

void TaskDailyChallenge::ResetSelectedDay() {
    const auto& record = m_currentMonthlyRecord;
    if (!record) return;
    const auto selected = record->selectedDailyRecord();
    // A selection that can still be won is kept.
    if (selected && !selected->isDone()) return;
    const Civil today = TodayCivil();
    int referenceDay = today.day;
    // A current record of any other month is treated as last month, whose days are all open.
    if (record->year() != today.year || record->month() != today.month) {
        int year = today.year, month = today.month;
        PreviousMonth(year, month);
        referenceDay = DaysInMonth(year, month);
    }
    // The loop keeps the last unwon day it meets; if there is none, the reference day is selected.
    int day = referenceDay;
    for (const auto& cell : record->dailyRecords) {
        const int d = cell->day.Day();
        if (d <= referenceDay && !cell->isDone()) day = d;
    }
    record->set_selectedDay(day);
}

// --- hooks --------------------------------------------------------------------------------------------

void TaskDailyChallenge::OnNewDay() {
    // The flag speaks of today's challenge, so it ends with the day. The rebuild then creates new
    // cells, and OnGameResume ties the challenge in play to its new cell.
    set_isTodayChallenge(false);
    RefreshRecord();
    OnGameResume();
}

void TaskDailyChallenge::OnGameResume() {
    const std::string text = GetSettingString(kPlayingChallengeKey, "");
    if (text.empty()) return;
    // The old object may belong to a replaced calendar, so it is dropped before the search below.
    m_playingChallenge = nullptr;
    auto stored = std::make_shared<Challenge>();
    try {
        const auto json = nlohmann::json::parse(text);
        // A missing field throws as well, so an incomplete text ends in the same catch as one that
        // can't be parsed.
        stored->type = static_cast<int>(WholeNumberIn(json.at("type"), INT32_MIN, INT32_MAX));
        stored->m_dayTimestamp = WholeNumberIn(json.at("m_dayTimestamp"), -kMaxAbsDaySeconds, kMaxAbsDaySeconds);
    } catch (const std::exception& e) {
        Tessel::Log::e("TaskDailyChallenge: the stored challenge cannot be read and is dropped: {0}", std::string(e.what()));
        SetSettingString(kPlayingChallengeKey, "", false, true);
        return;
    }
    const Civil day = CivilOf(stored->day());
    if (m_currentMonthlyRecord &&
        (day.year != m_currentMonthlyRecord->year() || day.month != m_currentMonthlyRecord->month())) {
        // Only two months can be built, so the direction decides: with June current, a May day
        // loads last month. A day older than that finds no cell below, and the stored challenge is
        // cleared.
        const bool later = std::make_pair(day.year, day.month) >
                           std::make_pair(m_currentMonthlyRecord->year(), m_currentMonthlyRecord->month());
        auto record = ReadMonthlyRecord(later);
        ReplaceHeld(record);
    }
    if (m_currentMonthlyRecord)
        for (const auto& cell : m_currentMonthlyRecord->dailyRecords) {
            const Civil c = CivilOf(cell->day);
            // The calendar's own object is taken over, so marking the win also marks the cell.
            if (c.year == day.year && c.month == day.month && c.day == day.day && cell->challenges->type == stored->type) {
                m_playingChallenge = cell->challenges;
                break;
            }
        }
    if (!m_playingChallenge) SetSettingString(kPlayingChallengeKey, "", false, true);
}

void TaskDailyChallenge::OnGameWin() {
    if (!m_playingChallenge) return;
    const Civil date = CivilOf(m_playingChallenge->day());
    // The day is marked on the held record of its year and month, found by date: a new day may have
    // rebuilt the records since the challenge was picked.
    auto record = GetMonthlyRecord(date.year, date.month);
    std::shared_ptr<Challenge> held;
    if (record && date.day >= 1 && date.day <= static_cast<int>(record->dailyRecords.size()))
        held = record->dailyRecords[static_cast<size_t>(date.day - 1)]->challenges;
    // A day that is already won brings no second medal; only the challenge in play ends.
    if (held ? held->isDone : m_playingChallenge->isDone) {
        set_playingChallenge(nullptr);
        return;
    }
    const Civil today = TodayCivil();
    const bool onItsDate = today.year == date.year && today.month == date.month && today.day == date.day;
    // After a rebuild the picked challenge and the calendar's one can be two objects, so both are
    // marked. If they are the same, the second pass changes nothing.
    for (Challenge* c : {m_playingChallenge.get(), held.get()}) {
        if (!c) continue;
        c->isDone = true;
        if (onItsDate) c->isNowDone = true;
    }
    if (onItsDate) set_isTodayChallenge(true);
    TaskDailyGoals::CountChallengeWin();
    // No calendar of that month is held, so there is nothing to mark. Past this point held is set,
    // because the date lies within the record's month.
    if (!record) {
        set_playingChallenge(nullptr);
        return;
    }
    m_playingChallenge = held;

    std::vector<int> values;
    int won = 0;
    for (const auto& cell : record->dailyRecords) {
        const auto& c = cell->challenges;
        // A win on its own date sets both flags, so isNowDone is asked first; otherwise 4 would be
        // stored as 2.
        values.push_back(c->isNowDone ? 4 : c->isDone ? 2 : 0);
        if (c->isDone) ++won;
    }
    SetSettingString(MonthKey("MonthlyRecord_", date.year, date.month),
                     EncodeMonth(values, static_cast<int>(record->dailyRecords.size())), false, true);
    // Counting again from the cells, instead of adding one, keeps the medals equal to the text
    // just stored.
    record->monthlyMedal->medals = won;
    SetSettingInt(MonthKey("Medals_", date.year, date.month), won, false, true);

    const int64_t stamp = held->m_dayTimestamp;
    const int64_t first = firstDayTimestamp();
    // FirstDay holds the earliest won day, not the first one played: winning the 3rd after the 5th
    // moves it back, and ReadYearlyMedals starts its table there.
    if (first == 0 || stamp < first) SetSettingInt(kFirstDayKey, Utils::ToStoredSeconds(static_cast<double>(stamp)), false, true);
    set_allTimeMedal(Tessel::SaturatingAdd(allTimeMedal(), 1));
    // The trophy and the win dialog work on the month that was just won.
    m_currentMonthlyRecord = record;
    int index = -1;
    // The flag is only ever raised here; a win that reaches no trophy leaves an earlier one
    // standing.
    if (GetTrophyIndex(index)) set_isNewTrophy(true);
}

// The dialogs call back through the task of the moment: a framework restart replaces the task.
void TaskDailyChallenge::ShowGameWinNotificationUI(TaskProcessFinishedCallback callback) {
    showGameWinNotificationUICallback = std::move(callback);
    InGameDailyChallengeDialog::Show([] {
        TaskDailyChallenge* task = TaskDailyChallenge::S();
        if (!task) return;
        // The member is emptied before the call, because the callback may store a new one that
        // must not be wiped afterwards. A moved-from function has no defined content, hence the
        // explicit null.
        if (auto finished = std::move(task->showGameWinNotificationUICallback)) {
            task->showGameWinNotificationUICallback = nullptr;
            finished();
        }
        // The challenge ends only when the dialog finishes, so it stays available while the win is
        // shown.
        task->set_playingChallenge(nullptr);
    });
}

void TaskDailyChallenge::ShowBackToHomeNotificationUI(TaskProcessFinishedCallback callback) {
    showBackToHomeNotificationUICallback = std::move(callback);
    DailyChallengeDialog::Show(-1, [] {
        TaskDailyChallenge* task = TaskDailyChallenge::S();
        if (!task) return;
        if (auto finished = std::move(task->showBackToHomeNotificationUICallback)) {
            task->showBackToHomeNotificationUICallback = nullptr;
            finished();
        }
    });
    // Unlike after a win, the challenge ends as soon as Show returns, without waiting for the
    // dialog's callback.
    set_playingChallenge(nullptr);
}

void TaskDailyChallenge::OnVersionUpgrade(const std::string& oldVersion) {
    BasicTask::OnVersionUpgrade(oldVersion);
    int number = 0;
    try {
        number = Utils::ConvertVersionStringToNumber(oldVersion);
    } catch (const std::exception&) {
        // Without a readable old version nothing is added to the total.
        return;
    }
    if (number >= Utils::ConvertVersionStringToNumber("1.0.0")) return;
    // The table is filled from the monthly settings first, as the sum below runs over it. A stored
    // total of 0 with months of 12 and 5 medals becomes 17.
    ReadYearlyMedals();
    int total = allTimeMedal();
    for (const auto& [year, yearly] : m_yearlyMedals)
        for (const auto& m : yearly->monthlyMedals) total = Tessel::SaturatingAdd(total, m->medals);
    set_allTimeMedal(total);
}

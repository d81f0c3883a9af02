// The daily challenge's stored texts as the task reads them at a start: the month records
// ("MonthlyRecord_<year>_<month>"), the medal counts ("Medals_"), "FirstDay", "allTimeMedal" and the
// challenge in play ("playingChallenge"). Any text reads without a fault; a misshapen month record reads
// as no day won; a held month's medals are its won days; a stored challenge is either found among the
// held days or dropped; and what the task writes for a win and for the challenge in play reads back the
// same at the next start.
//
// Input, one field a line: the date of today (0..3), this month's record, last month's record, this
// month's medals, last month's medals, "FirstDay", the stored challenge, "allTimeMedal", the day to play.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "tasks/TaskDailyChallenge.h"

namespace {

using Task = TaskDailyChallenge;

struct Today {
    int year, month, day;
};
// A long month after a short one, a month's last day after a leap February, past 2038, across a year.
constexpr Today kTodays[] = {{2024, 5, 10}, {2024, 3, 31}, {2038, 2, 1}, {2024, 1, 15}};

std::string Key(const char* prefix, int year, int month)
{
    return std::string("Task_6_") + prefix + std::to_string(year) + "_" + std::to_string(month);
}

void PreviousMonth(int& year, int& month)
{
    if (--month == 0) {
        month = 12;
        --year;
    }
}

// The pure reading of a month text.
void RequireMonthText(const std::string& text)
{
    bool wellFormed = false;
    const std::vector<int> values = Task::DecodeMonth(text, &wellFormed);
    fuzz::Require(values.size() == 31, "a month text reads as other than 31 days");
    if (!wellFormed || text.empty()) {
        fuzz::Require(text.empty() == wellFormed, "an empty month text reads as misshapen");
        for (int v : values)
            fuzz::Require(v == 0, "a misshapen month text reads as a day won");
        return;
    }
    for (size_t d = 0; d < 30; ++d)
        fuzz::Require(values[d] >= 0 && values[d] <= 7, "a day reads outside its three bits");
    fuzz::Require(values[30] >= 0 && values[30] <= 9, "the 31st reads outside one digit");
    const std::string again = Task::EncodeMonth(values, text.size() == 16 ? 31 : 30);
    fuzz::Require(again == text, "a well-formed month text does not write back as itself: " + again);
}

// The held month as the store has it: each day won as its record says, the medals its won days.
void RequireHeldAsStored(const Task& task, int year, int month)
{
    const auto record = task.GetMonthlyRecord(year, month);
    fuzz::Require(record != nullptr, "a month of the calendar is not held");
    const std::vector<int> values = Task::DecodeMonth(PlayerPrefsMgr::GetString(Key("MonthlyRecord_", year, month)));
    const int days = Task::DaysInMonth(year, month);
    fuzz::Require(static_cast<int>(record->dailyRecords.size()) == days, "a held month has other than its days");
    int won = 0;
    for (int d = 1; d <= days; ++d) {
        const auto& cell = record->dailyRecords[static_cast<size_t>(d - 1)];
        fuzz::Require(cell->challenges && cell->day.Day() == d, "a held day is no challenge of its date");
        const bool done = (values[static_cast<size_t>(d - 1)] & 6) != 0;
        fuzz::Require(cell->isDone() == done, "day " + std::to_string(d) + " reads otherwise than its record");
        won += done ? 1 : 0;
    }
    // A month before the first won day is outside the medal table and shows none.
    bool counted = false;
    if (auto it = task.yearlyMedals().find(year); it != task.yearlyMedals().end())
        for (const auto& medal : it->second->monthlyMedals)
            counted = counted || medal->month == month;
    fuzz::Require(record->monthlyMedal && record->monthlyMedal->medals == (counted ? won : 0),
                  "a held month's medals are not its won days");
    const auto selected = record->selectedDailyRecord();
    fuzz::Require(selected != nullptr, "a held month has no day selected");
    for (const auto& [year2, yearly] : task.yearlyMedals())
        for (const auto& medal : yearly->monthlyMedals)
            fuzz::Require(medal->medals >= 0 && medal->medals <= medal->days, "a month's medals lie outside its days");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> f = fuzz::Fields(data, size, 9);
    const Today today = kTodays[static_cast<uint32_t>(fuzz::IntField(f[0])) % 4];
    int lastYear = today.year, lastMonth = today.month;
    PreviousMonth(lastYear, lastMonth);

    RequireMonthText(f[1]);
    RequireMonthText(f[2]);

    fuzz::FreshStore(today.year, today.month, today.day);
    const fuzz::DeviceRun device;
    PlayerPrefsMgr::SetString(Key("MonthlyRecord_", today.year, today.month), f[1], false);
    PlayerPrefsMgr::SetString(Key("MonthlyRecord_", lastYear, lastMonth), f[2], false);
    PlayerPrefsMgr::SetInt(Key("Medals_", today.year, today.month), fuzz::IntField(f[3]), false);
    PlayerPrefsMgr::SetInt(Key("Medals_", lastYear, lastMonth), fuzz::IntField(f[4]), false);
    if (!f[5].empty())
        PlayerPrefsMgr::SetInt("Task_6_FirstDay", fuzz::IntField(f[5]), false);
    PlayerPrefsMgr::SetString("Task_6_playingChallenge", f[6], false);
    PlayerPrefsMgr::SetInt("Task_6_allTimeMedal", fuzz::IntField(f[7]), false);

    auto task = std::make_unique<Task>();
    task->OnStart();
    RequireHeldAsStored(*task, today.year, today.month);
    RequireHeldAsStored(*task, lastYear, lastMonth);
    // A stored count outside the month reads clamped; one inside it is rewritten to the won days.
    fuzz::Require(std::clamp(PlayerPrefsMgr::GetInt(Key("Medals_", today.year, today.month)), 0,
                             Task::DaysInMonth(today.year, today.month)) ==
                      task->GetMonthlyRecord(today.year, today.month)->monthlyMedal->medals,
                  "this month's stored medals do not read as its won days");

    task->OnGameResume();
    const std::string kept = PlayerPrefsMgr::GetString("Task_6_playingChallenge");
    auto playing = task->playingChallenge();
    if (!playing) {
        fuzz::Require(kept.empty(), "a stored challenge that was not found is kept");
        // No challenge in play: play the day the input names, of this month.
        const auto record = task->GetMonthlyRecord(today.year, today.month);
        const size_t day = static_cast<uint32_t>(fuzz::IntField(f[8])) % static_cast<uint32_t>(today.day);
        task->set_currentMonthlyRecord(record);
        task->set_playingChallenge(record->dailyRecords[day]->challenges);
        playing = task->playingChallenge();
    } else {
        fuzz::Require(kept == f[6], "a stored challenge that was found is rewritten");
        bool held = false;
        for (const auto& [number, record] : task->monthlyRecords())
            for (const auto& cell : record->dailyRecords)
                held = held || cell->challenges == playing;
        fuzz::Require(held, "the challenge in play is no held day");
    }

    // The challenge in play, as stored, is found again by the next start.
    const DateTime day = playing->day();
    {
        auto next = std::make_unique<Task>();
        next->OnStart();
        next->OnGameResume();
        fuzz::Require(next->playingChallenge() && next->playingChallenge()->day().Day() == day.Day() &&
                          next->playingChallenge()->day().Month() == day.Month(),
                      "the stored challenge in play is not found at the next start: " +
                          PlayerPrefsMgr::GetString("Task_6_playingChallenge"));
    }

    // Its win, as stored, reads back at the next start with every day won before.
    const int year = day.Year(), month = day.Month();
    const std::vector<int> before = Task::DecodeMonth(PlayerPrefsMgr::GetString(Key("MonthlyRecord_", year, month)));
    const bool wonBefore = playing->isDone;
    const int allTime = task->allTimeMedal();
    task->OnGameWin();
    // A count at the top of its range stays there.
    const int64_t expected = wonBefore ? allTime : std::min<int64_t>(int64_t{allTime} + 1, INT32_MAX);
    fuzz::Require(task->allTimeMedal() == expected, "the all-time medals miscount the win");
    const std::string written = PlayerPrefsMgr::GetString(Key("MonthlyRecord_", year, month));
    bool wellFormed = false;
    const std::vector<int> after = Task::DecodeMonth(written, &wellFormed);
    fuzz::Require(wellFormed, "the task's own month record is misshapen: " + written);
    for (size_t d = 0; d < static_cast<size_t>(Task::DaysInMonth(year, month)); ++d) {
        const bool was = (before[d] & 6) != 0, is = (after[d] & 6) != 0;
        fuzz::Require(d + 1 == static_cast<size_t>(day.Day()) ? is : is == was, "the win changed another day: " + written);
    }
    auto next = std::make_unique<Task>();
    next->OnStart();
    RequireHeldAsStored(*next, year, month);
    fuzz::Require(next->GetMonthlyRecord(year, month)->dailyRecords[static_cast<size_t>(day.Day() - 1)]->isDone(),
                  "the won day does not read as won");
    return 0;
}

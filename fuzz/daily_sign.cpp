// The seven-day sign-in's stored state ("Task_4_DailyAwardMultipleList", "DailyAwardTime", "DailyAwardDay",
// the reminder base "ZuPush_DailyHistory"), the reminders' stamps and indices ("Task_12_PauseTimes",
// "PauseTimeStamp", "PushAppearTime", "PushStrIndex", "Task_13_SatNoonPushStrIndex",
// "Task_14_NightPushStrIndex") and ZuPush's stored switches and awaken times, as the tasks read them.
// Any text reads without a fault; the cycle day is 0..7 and an unreadable collection time restarts the
// cycle with an empty claim list; a claim entry reads as its positive number or 0; a collection, as
// stored, reads back today and as the next cycle day tomorrow; indices read within their lists; a
// reminder's stored due counts as delivered once, and a due the reminders store reads back.
//
// Input, one field a line: claim list, collection time, cycle day, reminder base, switches (three
// digits), awaken status and time of 11300, pause times, pause stamp, appear time, idle index, noon
// index, night index, the claim multiple.
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "foundation/storage/IntParse.h"
#include "foundation/storage/NumberText.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "foundation/storage/Utils.h"
#include "platform/push/ZuPush.h"
#include "tasks/TaskDailySign.h"
#include "tasks/TaskIdlePush.h"
#include "tasks/TaskNightPush.h"
#include "tasks/TaskNoonPush.h"

namespace {

using Sign = TaskDailySign;

void SetIntIfGiven(const std::string& key, const std::string& field)
{
    if (!field.empty())
        PlayerPrefsMgr::SetInt(key, fuzz::IntField(field), false);
}

void RequireIndexWithin(const std::string& key, int before, int count)
{
    const int now = PlayerPrefsMgr::GetInt(key, 0);
    fuzz::Require(now == before || (now >= 0 && now < count), key + " is rewritten outside its list: " + std::to_string(now));
}

void RequireSign(const Sign& sign, const std::string& when)
{
    const int current = sign.GetCurrentSignedDay();
    fuzz::Require(current >= 0 && current <= Sign::kDays, "the cycle day is " + std::to_string(current) + " " + when);
    fuzz::Require(sign.GetDailyAwardDay() >= 0, "the collected day reads negative " + when);
    // The claim list the cycle day left in the store.
    const std::string list = PlayerPrefsMgr::GetString("Task_4_DailyAwardMultipleList");
    const auto parts = Utils::Split(list, ',');
    for (int d = 1; d <= Sign::kDays; ++d) {
        int32_t v = 0;
        if (static_cast<size_t>(d - 1) >= parts.size() || !IntParse::TryParse(parts[static_cast<size_t>(d - 1)], v) || v < 0)
            v = 0;
        const int expected = v == 0 && d < current ? 1 : v;
        const int read = sign.GetDailyAwardMultiple(d);
        fuzz::Require(read == expected, "day " + std::to_string(d) + " reads claim " + std::to_string(read) + " " + when);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> f = fuzz::Fields(data, size, 15);
    fuzz::FreshStore(2024, 5, 10, 15);
    const fuzz::DeviceRun device;
    if (!f[0].empty())
        PlayerPrefsMgr::SetString("Task_4_DailyAwardMultipleList", f[0], false);
    PlayerPrefsMgr::SetString("Task_4_DailyAwardTime", f[1], false);
    SetIntIfGiven("Task_4_DailyAwardDay", f[2]);
    PlayerPrefsMgr::SetString("ZuPush_DailyHistory", f[3], false);
    const char* switches[] = {ZuPush::kBasePushOpenKey, ZuPush::kRewardPushOpenKey, ZuPush::kCommonPushOpenKey};
    for (size_t i = 0; i < 3 && i < f[4].size(); ++i)
        PlayerPrefsMgr::SetInt(switches[i], f[4][i] - '0', false);
    SetIntIfGiven(ZuPush::StatusKey(Sign::kPushId), f[5]);
    PlayerPrefsMgr::SetString(ZuPush::TimeKey(Sign::kPushId), f[6], false);
    SetIntIfGiven("Task_12_PauseTimes", f[7]);
    SetIntIfGiven("Task_12_PauseTimeStamp", f[8]);
    SetIntIfGiven("Task_12_PushAppearTime", f[9]);
    SetIntIfGiven("Task_12_PushStrIndex", f[10]);
    SetIntIfGiven("Task_13_SatNoonPushStrIndex", f[11]);
    SetIntIfGiven("Task_14_NightPushStrIndex", f[12]);
    const int multiple = 1 + static_cast<int>(static_cast<uint32_t>(fuzz::IntField(f[13])) % 5);

    // A collection time that is no whole number of seconds restarts the cycle with no claims.
    int64_t seconds = 0;
    if (!NumberText::TryParseInt64(f[1], seconds)) {
        Sign sign;
        fuzz::Require(sign.GetCurrentSignedDay() == 1 && sign.GetDailyAwardDay() == 0 &&
                          PlayerPrefsMgr::GetString("Task_4_DailyAwardMultipleList") == Sign::kEmptyList,
                      "an unreadable collection time does not restart the cycle");
    }

    // The reminder of 11300, as stored, counts as delivered at most once.
    ZuPush::CheckRetain(Sign::kPushId, KrSta::NoticeType::DailyReward, ZuPush::NowUnix());
    fuzz::Require(!ZuPush::CheckRetain(Sign::kPushId, KrSta::NoticeType::DailyReward, ZuPush::NowUnix()),
                  "a reminder counts as delivered twice");

    auto sign = std::make_unique<Sign>();
    sign->OnStart();
    RequireSign(*sign, "after the start");
    sign->OnNewDay();
    RequireSign(*sign, "after the day's notice");
    sign->SetDailyBonusPush(true);
    fuzz::Require(!PlayerPrefsMgr::GetString("ZuPush_DailyHistory").empty(), "the reminder base is left empty");

    // The reminders over their stored stamps: a start, a trip away and back the next morning.
    const int noonBefore = PlayerPrefsMgr::GetInt("Task_13_SatNoonPushStrIndex", 0);
    const int nightBefore = PlayerPrefsMgr::GetInt("Task_14_NightPushStrIndex", 0);
    TaskIdlePush idle;
    TaskNoonPush noon;
    TaskNightPush night;
    idle.OnStart();
    noon.OnStart();
    night.OnStart();
    const std::string term = idle.CurrentPushStr();
    fuzz::Require(term.size() == 9 && term.rfind("IdlePush", 0) == 0 && term[8] >= '1' && term[8] <= '5', "the idle text is " + term);
    idle.OnEnterBackground();
    noon.OnEnterBackground();
    // The night reminders' thirty schedules read nothing stored beyond the index their start read.
    for (int id : {Sign::kPushId, TaskIdlePush::kPushId, TaskNoonPush::kNextDayNoonPushId}) {
        if (PlayerPrefsMgr::GetInt(ZuPush::StatusKey(id), 1) != 0)
            continue;
        double due = 0;
        fuzz::Require(NumberText::TryParseDouble(PlayerPrefsMgr::GetString(ZuPush::TimeKey(id)), due),
                      "a scheduled reminder's due does not read back");
    }
    fuzz::SetLocalNow(2024, 5, 11, 9);
    idle.OnEnterForeground();
    noon.OnEnterForeground();
    night.OnEnterForeground();
    RequireIndexWithin("Task_13_SatNoonPushStrIndex", noonBefore, TaskNoonPush::kWeeks);
    RequireIndexWithin("Task_14_NightPushStrIndex", nightBefore, TaskNightPush::kNights);

    // A collection today, as stored, reads back today and as the next cycle day tomorrow.
    fuzz::SetLocalNow(2024, 5, 10, 15);
    const int day = sign->GetCurrentSignedDay();
    if (day > 0 && !sign->GetTodayIsSigned()) {
        sign->SetDailyAwardMultiple(multiple, day);
        sign->SetTodayIsSigned(day);
        auto again = std::make_unique<Sign>();
        again->OnStart();
        fuzz::Require(again->GetTodayIsSigned() && again->GetCurrentSignedDay() == day,
                      "a collection on day " + std::to_string(day) + " does not read back today");
        fuzz::Require(again->GetDailyAwardMultiple(day) == multiple, "the claim of the day does not read back");
        RequireSign(*again, "after a collection");
        fuzz::SetLocalNow(2024, 5, 11, 15);
        fuzz::Require(again->GetCurrentSignedDay() == (day == Sign::kDays ? 1 : day + 1),
                      "a collection on day " + std::to_string(day) + " is not followed by the next day");
        RequireSign(*again, "the day after a collection");
    }
    return 0;
}

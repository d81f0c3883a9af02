#pragma once
// The idle reminder (11200): scheduled a few minutes after the player leaves the game (moved into
// the daytime window), counted and cancelled when the game comes back. Its counters are stored
// seconds (32-bit, wrapping), so they keep working past 2038.
#include <array>
#include <cstdint>
#include <string>

#include "tasks/framework/BasicTaskCreator.h"

class TaskIdlePush : public BasicTaskCreator<TaskIdlePush> {
public:
    static constexpr int kPushId = 11200;
    static constexpr std::array<const char*, 5> kPushStrs = {"IdlePush1", "IdlePush2", "IdlePush3", "IdlePush4",
                                                             "IdlePush5"};
    static constexpr int kDelaySeconds = 180;
    // Away this long, the count of trips starts again.
    static constexpr int32_t kResetSeconds = 21600;
    static constexpr const char* kPauseTimesName = "PauseTimes";
    static constexpr const char* kPauseTimeStampName = "PauseTimeStamp";
    static constexpr const char* kPushAppearTimeName = "PushAppearTime";
    static constexpr const char* kPushStrIndexName = "PushStrIndex";

    TaskIdlePush() {
        taskId = TaskID::IdlePush;
        taskName = "IdlePush";
    }

    static int pushId() { return kPushId; }

    void OnAccept() override {}
    void OnStart() override;
    void OnEnterBackground() override;
    void OnEnterForeground() override;
    void OnAppQuit() override { Schedule(); }
    void OnRefreshPush() override;

    // The due time of a reminder for a departure at `nowUnix`: 180 s later, moved to 08:05 when that
    // falls before 08:05 (same day) or after 20:05 (next day).
    static double SafeDueTime(double nowUnix);
    // The term of the next idle text.
    std::string CurrentPushStr() const;

private:
    void Schedule();
    void CountAndSettle();
    void Settle();
    // now - stamp in stored seconds lies in [0, 2): two trips within 2 s count once. A stamp ahead
    // of now (the clock was set back) does not block.
    static bool WithinTwoSeconds(int32_t now, int32_t stamp);
    void Advance(int pauseTimes);
};

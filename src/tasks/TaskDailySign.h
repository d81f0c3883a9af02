#pragma once
// The seven-day sign-in: one collection per local calendar day, the days of a cycle paying rising
// coins, a missed day or day 7 starting the cycle again. It decides when the sign-in dialog pops up
// in the launch and back-to-home flows and keeps the next day's reminder (11300) scheduled.
#include <string>
#include <vector>

#include "foundation/storage/DateTime.h"
#include "tasks/framework/BasicTaskCreator.h"

class TaskDailySign : public BasicTaskCreator<TaskDailySign> {
public:
    static constexpr int kDays = 7;
    static constexpr int kVideoAdId = 29;
    static constexpr int kPushId = 11300;
    // Deliveries are counted for 11300 .. 11300 + kRetainIds - 1.
    static constexpr int kRetainIds = 7;
    // The back-to-home popup also shows this long after the new-day notice without a video.
    static constexpr double kBackToHomeDelaySeconds = 120;
    static constexpr const char* kMultipleListName = "DailyAwardMultipleList";
    static constexpr const char* kAwardTimeName = "DailyAwardTime";
    static constexpr const char* kAwardDayName = "DailyAwardDay";
    static constexpr const char* kIsFirstName = "IsFirst";
    static constexpr const char* kPushHistoryKey = "ZuPush_DailyHistory";
    static constexpr const char* kEmptyList = "0,0,0,0,0,0,0";

    TaskDailySign() {
        taskId = TaskID::DailySign;
        taskName = "DailySign";
        taskAppLaunchPriority = TaskAppLaunchPriority::DailySign;
    }

    void OnStart() override;
    void OnNewDay() override;
    void OnEnterBackground() override { SetDailyBonusPush(true); }
    void OnEnterForeground() override { CheckRetain(); }
    void OnAppQuit() override { SetDailyBonusPush(true); }
    void OnRefreshPush() override { SetDailyBonusPush(true); }
    bool hasAppLaunchNotificationUI() const override;
    bool hasBackToHomeNotificationUI() const override;
    void ShowAppLaunchNotificationUI(TaskProcessFinishedCallback callback) override;
    void ShowBackToHomeNotificationUI(TaskProcessFinishedCallback callback) override;

    // The cycle day to show, 1..7, or 0 when the device's date lies before the last collection. A
    // missed day, day 7 done yesterday or an unreadable collection time restart the cycle here.
    int GetCurrentSignedDay() const;
    // The last collection's local date is today.
    bool GetTodayIsSigned() const;
    // Claim state of cycle day 1..7: 0 not collected, 1 collected, 2+ collected with that video
    // multiple. An earlier day of the current cycle counts as collected.
    int GetDailyAwardMultiple(int day) const;
    // -1 resets the list; a day outside 1..7 changes nothing.
    void SetDailyAwardMultiple(int multiple, int day) const;
    void ClearDailySignMultipleList() const;
    int GetDailyAwardDay() const;
    // 0 also resets the claim list.
    void SetDailyAwardDay(int day) const;
    // Records a collection on cycle day `day` now and reschedules the reminder from now.
    void SetTodayIsSigned(int day) const;

    // The next sign-in video is the free one.
    bool firstVideo() const;
    void set_firstVideo(bool first) const;
    bool HasVideoFunction() const;

    // The reminder's base, unix seconds as text; an empty one is first made from now.
    std::string pushDateTime() const;
    void set_pushDateTime(const std::string& value) const;
    // 09:04 or earlier becomes 09:05:00, 21:06 or later 21:05:00, of the same date.
    static DateTime ConvertToSafeDateTime(const DateTime& local);
    // history: keep the stored base (else it becomes now, moved into the window).
    void SetDailyBonusPush(bool history) const;
    void CheckRetain() const;
    static int GetPushIdOfDay(int day) { return kPushId + day; }

    // Whether a new-day notice came in this process, and when.
    bool hasNewDayNotice() const { return m_bHasNewDayNotice; }
    const DateTime& startDateTime() const { return m_startDateTime; }

private:
    // The claim list as seven numbers: a missing, non-numeric or negative entry reads 0.
    std::vector<int> ReadMultipleList() const;
    void WriteMultipleList(const std::vector<int>& list) const;
    bool PopupBase() const;
    void OpenPopup(bool appLaunch);

    DateTime m_startDateTime;
    bool m_bHasNewDayNotice = false;
};

#pragma once
// The daily challenge: one one-suit deal per calendar day. It holds the calendars of last month and
// this month, packs each month's results into one short text in the task settings, counts medals per
// month and for all time, remembers the challenge being played and records its win.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/storage/DateTime.h"
#include "tasks/framework/BasicTaskCreator.h"

class TaskDailyChallenge : public BasicTaskCreator<TaskDailyChallenge> {
public:
    // One day's challenge.
    class Challenge {
    public:
        int type = 2;
        int info1 = 0;
        int info2 = 0;
        int info3 = 0;
        int info4 = 0;
        bool isDone = false;     // the day is won
        bool isNowDone = false;  // won on its own date
        // Local calendar seconds since 1970 of the day's midnight; 64 bits, so days after 2038 keep it.
        int64_t m_dayTimestamp = 0;

        DateTime day() const;
        void set_day(const DateTime& day);

    private:
        DateTime m_day;
        bool m_hasDay = false;
    };

    class DailyRecord {
    public:
        enum class DayType : int { None = 0, Opened = 1, Selected = 2, Locked = 3 };
        DateTime day;
        DayType dayType = DayType::None;
        int week = 0;
        std::string dateDescription;
        std::shared_ptr<Challenge> challenges;  // null on filler cells
        bool isDone() const { return challenges && challenges->isDone; }
    };

    class WeeklyRecord {
    public:
        int weekOfMonth = 0;
        std::vector<std::shared_ptr<DailyRecord>> dailyRecords;  // Sunday to Saturday
    };

    // Shared by the medal table and the month record of the same month.
    class MonthlyMedal {
    public:
        int year = 0;
        int month = 0;
        int medals = 0;
        int days = 0;
    };

    class MonthlyRecord {
    public:
        int firstWeekNoneDay = 0;
        DateTime monthDay;  // day 1
        std::shared_ptr<MonthlyMedal> monthlyMedal;
        std::vector<std::shared_ptr<WeeklyRecord>> weeklyRecords;
        std::vector<std::shared_ptr<DailyRecord>> alldailyRecords;  // every cell, fillers included
        std::vector<std::shared_ptr<DailyRecord>> dailyRecords;     // days 1..N
        int _selectedDay = 0;

        int year() const { return m_year; }
        int month() const { return m_month; }
        int selectedDay() const { return _selectedDay; }
        // Ignored for a filler or locked day and for a number outside the month.
        void set_selectedDay(int day);
        std::shared_ptr<DailyRecord> selectedDailyRecord() const;

    private:
        friend class TaskDailyChallenge;
        int m_year = 0;
        int m_month = 0;
    };

    class YearlyMedal {
    public:
        int year = 0;
        std::vector<std::shared_ptr<MonthlyMedal>> monthlyMedals;  // oldest month first
    };

    // Held months in insertion order: last month, then this month.
    using MonthlyRecords = std::vector<std::pair<int, std::shared_ptr<MonthlyRecord>>>;

    static constexpr const char* kPlayingChallengeKey = "playingChallenge";
    static constexpr const char* kFirstDayKey = "FirstDay";
    static constexpr const char* kAllTimeMedalKey = "allTimeMedal";
    static constexpr const char* kIsNewTrophyKey = "isNewTrophy";
    static constexpr const char* kIsTodayChallengeKey = "isTodayChallenge";

    TaskDailyChallenge() {
        taskId = TaskID::DailyChallenge;
        taskName = "DailyChallenge";
        taskMinLevel = 1;
        taskAppLaunchPriority = TaskAppLaunchPriority::DailyChallenge;
    }

    // Task hooks.
    void OnVersionUpgrade(const std::string& oldVersion) override;
    bool hasGameWinNotificationUI() const override { return m_playingChallenge != nullptr; }
    void OnStart() override { RefreshRecord(); }
    void OnGameResume() override;
    void OnGameWin() override;
    void OnNewDay() override;
    void ShowBackToHomeNotificationUI(TaskProcessFinishedCallback callback) override;
    void ShowGameWinNotificationUI(TaskProcessFinishedCallback callback) override;

    const MonthlyRecords& monthlyRecords() const { return m_monthlyRecords; }
    // The held record of that month number, or null.
    std::shared_ptr<MonthlyRecord> GetMonthlyRecord(int month) const;
    // The held record of that year and month, or null.
    std::shared_ptr<MonthlyRecord> GetMonthlyRecord(int year, int month) const;
    std::shared_ptr<MonthlyRecord> currentMonthlyRecord() const { return m_currentMonthlyRecord; }
    void set_currentMonthlyRecord(std::shared_ptr<MonthlyRecord> record) { m_currentMonthlyRecord = std::move(record); }
    const std::map<int, std::shared_ptr<YearlyMedal>>& yearlyMedals() const { return m_yearlyMedals; }
    // Grows each time the held months are rebuilt, so a screen showing one can tell it went stale.
    int recordsVersion() const { return m_recordsVersion; }

    // The challenge being played, or null when the deal on the table is no challenge.
    std::shared_ptr<Challenge> playingChallenge() const { return m_playingChallenge; }
    // Stored as JSON under "playingChallenge" (backed up); null stores an empty text and withdraws the
    // date banner.
    void set_playingChallenge(std::shared_ptr<Challenge> challenge);

    int allTimeMedal() const { return GetSettingInt(kAllTimeMedalKey, 0); }
    void set_allTimeMedal(int value) { SetSettingInt(kAllTimeMedalKey, value, false, true); }
    bool isNewTrophy() const { return GetSettingBool(kIsNewTrophyKey, false); }
    void set_isNewTrophy(bool value) { SetSettingBool(kIsNewTrophyKey, value, false, true); }
    void set_isTodayChallenge(bool value) { SetSettingBool(kIsTodayChallengeKey, value, false, true); }
    // A held month has an unwon day whose day of month is not after today's.
    bool hasNew() const;
    bool isAvailable() const { return true; }

    void ReadYearlyMedals();
    // Builds this month's record (true) or last month's and makes it current.
    std::shared_ptr<MonthlyRecord> ReadMonthlyRecord(bool isThisMonthly);
    void RefreshRecord();
    // Trophy reached by the current record's medals right now: 2 gold (all days), 1 silver (20),
    // 0 bronze (10); false with -1 otherwise.
    bool GetTrophyIndex(int& index) const;
    // The same rule for any month's count: 2, 1, 0 or -1.
    static int TrophyIndexOf(int medals, int days);
    void ResetSelectedDay();

    // The banner may show: no dialog open and the round in play is Playing.
    bool hasShowNotification() const;
    // Queues the date banner, only while a challenge is being played.
    void ShowNotification();

    // The month record text and its reading. Values per day: 0 not won, 2 won later, 4 won on its date.
    static std::string EncodeMonth(const std::vector<int>& values, int days);
    // 31 values; a text of any other shape reads as no day won.
    static std::vector<int> DecodeMonth(const std::string& text, bool* wellFormed = nullptr);
    static int DaysInMonth(int year, int month);
    // The trophy count of a month: 3 when all days are won, else 0 below 10, 1 below 20, 2 otherwise.
    static int MedalGrade(int medals, int days);
    // "FirstDay" as a local timestamp (0 = none), kept across 2038 by reading the stored 32 bits unsigned.
    int64_t firstDayTimestamp() const;

    std::shared_ptr<Challenge> m_playingChallenge;

private:
    static std::string MonthKey(const char* prefix, int year, int month);
    std::shared_ptr<MonthlyRecord> BuildMonth(int year, int month, int referenceDay);
    void ReplaceHeld(const std::shared_ptr<MonthlyRecord>& record);

    std::shared_ptr<MonthlyRecord> m_currentMonthlyRecord;
    MonthlyRecords m_monthlyRecords;
    std::map<int, std::shared_ptr<YearlyMedal>> m_yearlyMedals;
    int m_recordsVersion = 0;
};

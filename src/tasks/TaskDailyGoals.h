#pragma once
// The daily goals: three goals a day (win games, win a daily challenge, win or watch a video), each
// counting its own progress for the day. A finished goal is claimed in the goals dialog, which opens
// one chest per claim. Progress and claims are stored as "Progress", one "ID-progress-claimed" record
// per goal; the day they belong to as "Day" (yyyymmdd), so only a new calendar date resets them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tasks/framework/BasicTaskCreator.h"

class TaskDailyGoals : public BasicTaskCreator<TaskDailyGoals> {
public:
    enum class DailyGoalType : int { None = 0, Play = 1, Challenge = 2, PlayOrWatchVideo = 3 };
    using DailyGoalFinishedCallback = std::function<void()>;

    // A goal's progress once it is finished.
    static constexpr int kFinishedConditionValue = 9999;
    static constexpr const char* kProgressName = "Progress";
    static constexpr const char* kDayName = "Day";
    static constexpr const char* kTableBundle = "datas/game";
    static constexpr const char* kTableAsset = "DailyGoals";
    static constexpr float kNotificationDelay = 0.3f;

    // One row of the goal table with its progress of the day. Every write of progress or isClaimed
    // stores the whole set.
    class Goal {
    public:
        Goal(TaskDailyGoals* owner) : m_owner(owner) {}

        int goalID = 0;
        DailyGoalType conditionType = DailyGoalType::None;
        // The count that finishes the goal.
        int conditionValue = 0;
        // Activity points shown on the goal's row; they pay nothing.
        int rewardValue = 0;
        // A translation term holding "{0}" for conditionValue.
        std::string title;

        // conditionValue once finished.
        int progress() const { return isFinished() ? conditionValue : m_progress; }
        // A nonzero write on a finished goal changes nothing: it stays finished until the day's reset.
        void set_progress(int v);
        bool isFinished() const { return m_progress == kFinishedConditionValue; }
        bool isClaimed() const { return m_isClaimed; }
        void set_isClaimed(bool claimed);
        bool isFinishedAndClaimed() const { return isFinished() && m_isClaimed; }
        // "ID-progress-claimed". A text of three parts sets progress and claim; any other text resets
        // the goal (progress 0, unclaimed).
        std::string record() const;
        void set_record(const std::string& record);
        void ResetRecord();

        int m_progress = 0;
        bool m_isClaimed = false;

    private:
        TaskDailyGoals* m_owner;
    };
    using GoalList = std::vector<std::unique_ptr<Goal>>;

    TaskDailyGoals() {
        taskId = TaskID::DailyGoals;
        taskName = "DailyGoals";
        taskAppLaunchPriority = TaskAppLaunchPriority::DailyGoals;
    }

    // The shell's goal buttons are always shown.
    bool isAvailable() const { return true; }

    // The goal of that type, or null when the table has none.
    Goal* GetDailyGoalByType(DailyGoalType type) const;
    // Every goal in table order.
    const GoalList& GetAllDailyGoals() const { return m_dailyGoals; }
    // Finished, unclaimed goals.
    int unclaimedCount() const;
    // Today's goals both finished and claimed, 0..3.
    int finishedAndClaimedCount() const;
    // A new list of the finished, unclaimed goals in table order.
    std::vector<Goal*> unclaimedDailyGoals() const;

    // Opens the goals dialog in claim mode when a finished goal is unclaimed; its close runs the
    // callback. With none the callback runs at once. The delay has no effect.
    void ProcessDailyGoals(float delayTime, DailyGoalFinishedCallback finishedCallback);
    // Stores "Progress" and announces DatasChangedMessage::RefreshDailyGoalsProcess.
    void FlushData();

    // The daily challenge calls this when a challenge day's deal is won for the first time.
    static void CountChallengeWin();

    void OnAccept() override {}
    void OnStart() override;
    void OnNewDay() override;
    void OnGameWin() override;
    // Every paid video, and every interstitial standing in for one: one finishes the goal.
    void OnWatchVideo() override;
    // No flow shows this task; were one to, it would claim with the flow's callback.
    void ShowAppLaunchNotificationUI(TaskProcessFinishedCallback callback) override;

    // Reads the table from its JSON text (the asset's or a test's); only when no goals were read yet.
    void ReadDailyGoalsConfigData();
    void ReadDailyGoalsConfigText(const std::string& text);
    void ReadDailyGoalsProgressData();
    // The banner may show: no dialog open and the round in play is Playing.
    static bool hasShowNotification();
    // Today's local date as yyyymmdd.
    static int TodayStamp();

private:
    void AddProgress(DailyGoalType type, int amount);
    void QueueNotification();

    GoalList m_dailyGoals;
    bool m_tableRead = false;
};

#pragma once
// The daily challenge: the challenge being played and its in-game date banner. The calendars, medals
// and the win popup come with the challenge's own work.
#include <memory>

#include "foundation/storage/DateTime.h"
#include "tasks/BasicTaskCreator.h"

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
        bool isDone = false;
        bool isNowDone = false;
        // Local seconds since 1970 of the day's midnight, as saved.
        int m_dayTimestamp = 0;

        DateTime day() const;
        void set_day(const DateTime& day);

    private:
        DateTime m_day;
        bool m_hasDay = false;
    };

    static constexpr const char* kPlayingChallengeKey = "playingChallenge";

    TaskDailyChallenge() {
        taskId = TaskID::DailyChallenge;
        taskName = "DailyChallenge";
        taskAppLaunchPriority = TaskAppLaunchPriority::DailyChallenge;
    }

    // The challenge being played, or null when the deal on the table is no challenge.
    std::shared_ptr<Challenge> playingChallenge() const { return m_playingChallenge; }
    // Stored as JSON under "playingChallenge" (backed up); null stores an empty text and withdraws the
    // date banner.
    void set_playingChallenge(std::shared_ptr<Challenge> challenge);

    // The banner may show: no dialog open and the round in play is Playing.
    bool hasShowNotification() const;
    // Queues the date banner, only while a challenge is being played.
    void ShowNotification();

    std::shared_ptr<Challenge> m_playingChallenge;
};

#include "tasks/TaskDailyChallenge.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "cardgame/spider/Round.h"
#include "foundation/storage/Utils.h"
#include "foundation/ui/NotificationMgr.h"
#include "foundation/ui/UIMgr.h"
#include "shell/GameMgr.h"

DateTime TaskDailyChallenge::Challenge::day() const {
    if (!m_hasDay && m_dayTimestamp != 0) return Utils::ConvertFromLocalTimestamp(m_dayTimestamp);
    return m_day;
}

void TaskDailyChallenge::Challenge::set_day(const DateTime& day) {
    m_day = day;
    m_hasDay = true;
    m_dayTimestamp = static_cast<int>(std::floor(Utils::ConvertToLocalTimestamp(day)));
}

void TaskDailyChallenge::set_playingChallenge(std::shared_ptr<Challenge> challenge) {
    m_playingChallenge = std::move(challenge);
    if (!m_playingChallenge) {
        SetSettingString(kPlayingChallengeKey, "", false, true);
        NotificationMgr::S().CancelNotification(NotificationID::Challenge);
        return;
    }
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
    GameMgr* mgr = GameMgr::S();
    const CardGame::Spider::Round* round = mgr ? mgr->playingRound() : nullptr;
    return round && round->status() == CardGame::Spider::Round::Status::Playing;
}

void TaskDailyChallenge::ShowNotification() {
    if (!m_playingChallenge) return;
    // The date banner itself comes with the calendar's dialogs; until then it finishes at once.
    NotificationMgr::S().SetNotification(
        NotificationID::Challenge,
        [] {
            TaskDailyChallenge* task = TaskDailyChallenge::S();
            return task && task->hasShowNotification();
        },
        [](std::function<void()> finished) {
            if (finished) finished();
        });
}

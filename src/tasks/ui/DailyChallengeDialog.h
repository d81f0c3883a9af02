#pragma once
// The challenge calendar: one held month as a grid of days, its medal bar, the all-time medals,
// the medal room and play or replay for the selected day.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "foundation/core/EventSystem.h"
#include "tasks/TaskDailyChallenge.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Slider;
class Text;
}  // namespace engine
class DailyChallengeGrid;

class DailyChallengeDialog : public engine::Component {
public:
    // Plays the open sound and opens the calendar (53) with both arguments.
    static void Show(int lastChallengeType = -1, std::function<void()> callBack = {});

    // Set by the game shell, which owns the game manager: starts the deal of the challenge being
    // played (GameMgr::StartChallengeGame; TaskDailyChallenge::playingChallenge is set first).
    static inline std::function<void()> startChallengeGame;

    engine::Ref<engine::Button> m_buttonClose, m_buttonMedalRoom, m_buttonPlays, m_buttonReplays, m_buttonTest;
    engine::Ref<engine::Slider> m_sliderJd;
    engine::Ref<engine::Text> m_textHzNum, m_textMaxmedal;
    std::vector<engine::Ref<engine::RectTransform>> m_rtLine;  // marks at 10 and 20 medals
    engine::Ref<engine::Text> m_textAllMedal;
    std::vector<engine::Ref<engine::Text>> m_textDate;  // "Today", the selected date
    std::vector<engine::Ref<engine::GameObject>> m_goRili;  // calendar picture: not won, won
    engine::Ref<engine::GameObject> m_goNewTag, m_goTodayTrophy;
    engine::Ref<DailyChallengeGrid> m_dailyChallengeGrid;

    int m_lastChallengeType = -1;
    std::function<void()> m_callBack;
    bool m_isSkipGame = false;

    std::shared_ptr<TaskDailyChallenge::MonthlyRecord> monthlyRecord() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void RefreshUI(int key, const Tessel::Args& param);
    void RefreshNewTag();
    void OnClickPlay();
    void OnClickClose();
    void OnClickMedalRoom();

    static engine::GameObject* BuildTemplate();

private:
    engine::Routine PlayRoutine();
    bool m_registered = false;
    bool m_playing = false;
};

#pragma once
// The challenge's game-win popup: the month with the won day being stamped, the medal bar growing
// by one and, at a trophy, the trophy flying into its light. It closes by itself when done.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "foundation/ui/UITemplate.h"
#include "tasks/TaskDailyChallenge.h"

namespace engine {
class AnimationClip;
class GameObject;
class GridLayoutGroup;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace engine
class ChallengeCell;

class InGameDailyChallengeDialog : public engine::Component {
public:
    static constexpr float kSlideSeconds = 0.4f;

    // Opens dialog 42 without a sound; `callBack` runs once when it closes.
    static void Show(std::function<void()> callBack);

    engine::Ref<engine::RectTransform> m_rtContainer;
    engine::Ref<engine::GridLayoutGroup> m_trGrid;
    UITemplate m_goCell;
    engine::Ref<engine::Text> m_monthly;
    engine::Ref<engine::Slider> m_sliderJd;
    engine::Ref<engine::Text> m_textHzNum, m_textMaxmedal;
    std::vector<engine::Ref<engine::RectTransform>> m_rtLine;
    engine::Ref<engine::GameObject> m_goCrow, m_goTodayCrow, m_effect, m_expPos;
    std::vector<engine::Ref<engine::GameObject>> m_trTrophy;  // bronze, silver, gold
    engine::Ref<engine::GameObject> m_goContent, m_goLight;
    std::shared_ptr<engine::AnimationClip> m_animationClip;

    engine::Ref<ChallengeCell> m_selectedCell;
    std::function<void()> m_callCall;

    // The record and challenge the dialog opened with: a new day may change the task's meanwhile.
    std::shared_ptr<TaskDailyChallenge::MonthlyRecord> monthlyRecord() const { return m_record; }
    std::shared_ptr<TaskDailyChallenge::Challenge> playChallenge() const { return m_challenge; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // The only way out: calls back once, moves the calendar's selection off the won day, closes 42.
    void CloseDialog();

    // Set while the stamping and trophy steps run.
    int step() const { return m_step; }

    static engine::GameObject* BuildTemplate();

private:
    engine::Routine DrawRoutine();
    engine::Routine StampRoutine();
    void TrophyStep();
    int Medals() const;
    int Days() const;

    std::shared_ptr<TaskDailyChallenge::MonthlyRecord> m_record;
    std::shared_ptr<TaskDailyChallenge::Challenge> m_challenge;
    std::vector<engine::Ref<ChallengeCell>> m_cells;
    bool m_closed = false;
    int m_step = 0;
};

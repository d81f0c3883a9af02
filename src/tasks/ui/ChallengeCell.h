#pragma once
// One day of the challenge calendar: its number, its state picture, the selection and the won marks.
// The win dialog uses it too, for the stamp.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "tasks/TaskDailyChallenge.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class ChallengeCell : public engine::Component {
public:
    engine::Ref<engine::Text> m_textDay;
    engine::Ref<engine::GameObject> m_goNone, m_goOpened, m_goSelected, m_goLocked;
    engine::Ref<engine::Image> m_imageBg;   // selection background
    engine::Ref<engine::Image> m_imageHzB;  // won
    engine::Ref<engine::Image> m_imageHzW;  // won on its own date
    engine::Ref<engine::Button> m_buttonMain;

    std::function<void(int index)> selectCell;
    std::shared_ptr<TaskDailyChallenge::DailyRecord> m_record;
    int m_selectIndex = -1;

    void Awake() override;
    void CellIndex(int index, std::shared_ptr<TaskDailyChallenge::DailyRecord> record);
    void RefreshUI();
    // The stamp's two halves: before it the day reads as not yet won, after it as won.
    void ShowDoneAnimation();
    void PlayDoneAnimation();

    static engine::GameObject* BuildTemplate();

private:
    void OnClickMain();
    void ShowMarks();
};

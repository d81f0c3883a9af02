#pragma once
// The medal room: the months of one year with their medal grades, and how many medals the selected
// month still needs for its next trophy.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/storage/DateTime.h"
#include "foundation/ui/UITemplate.h"
#include "tasks/TaskDailyChallenge.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class MedalCell;

class MedalRoomDialog : public engine::Component {
public:
    static constexpr int ALL_MONTH = 12;
    static constexpr float kRowGap = 22;

    engine::Ref<engine::Text> m_textShowYear;
    UITemplate m_goMedalCell;
    engine::Ref<engine::RectTransform> m_goMedalContent;  // three cells to a row
    engine::Ref<engine::Image> m_imageLight, m_imageMedalIcon;
    engine::Ref<engine::Text> m_textDate, m_textContent;
    engine::Ref<engine::Button> m_buttonLastYear, m_buttonNextYear, m_buttonClose;

    DateTime todayTime, selectedTime;
    int m_nCurrentYear = 0;
    int m_nMinYear = 0, m_nMinMonth = 0;
    std::vector<std::shared_ptr<TaskDailyChallenge::MonthlyMedal>> m_listMedal;
    std::vector<engine::Ref<MedalCell>> m_listMedalCells;

    void Awake() override;
    void Start() override;

    void RefreshYear(int year);
    void RefreshMedalCell();
    void RefreshContentInfo();
    int getMedalRecordByDate(int year, int month) const;
    void MedalCellDidSelected(MedalCell* cell);
    // The grade shown by the detail icon.
    int contentGrade() const { return m_contentGrade; }

    static engine::GameObject* BuildTemplate();

private:
    int m_contentGrade = 0;
};

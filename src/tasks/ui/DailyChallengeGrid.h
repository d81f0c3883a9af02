#pragma once
// The month grid of the challenge calendar: one cell per entry of the month on screen, the month
// title and the arrows between last month and this month.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/ui/UITemplate.h"
#include "tasks/TaskDailyChallenge.h"

namespace engine {
class Button;
class GameObject;
class GridLayoutGroup;
class Text;
}  // namespace engine
class ChallengeCell;

class DailyChallengeGrid : public engine::Component {
public:
    UITemplate m_goCell;
    engine::Ref<engine::GridLayoutGroup> m_goGrid;  // seven columns
    engine::Ref<engine::Text> m_monthly;
    engine::Ref<engine::Button> m_buttonL, m_buttonR;  // both optional

    std::shared_ptr<TaskDailyChallenge::MonthlyRecord> monthlyRecord;

    // "yyyy - MM" of the month on screen.
    std::string strDay() const;
    bool isNowMonth() const;

    void Start() override;
    void Update() override;
    // Shows the held record of that month number; a month no longer held keeps the screen.
    void ReloadData(int month);
    void SelectCell(int index);

    const std::vector<engine::Ref<ChallengeCell>>& cells() const { return m_cells; }

private:
    void ChooseMonths();
    void SendRefresh();

    int m_previousMonth = 0, m_currentMonth = 0;
    int m_recordsVersion = -1;
    std::vector<engine::Ref<ChallengeCell>> m_cells;
};

#pragma once
// The more-games dialog: the house list two games to a row, each cell popping in after the one
// before, the scroll content grown by the rows and by the banner below them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/ui/UITemplate.h"

namespace engine {
class Button;
class GameObject;
class ScrollRect;
}  // namespace engine

class MoreGamePage : public engine::Component {
public:
    static constexpr float kCellX = 220;       // cells at -kCellX and kCellX in their row
    static constexpr float kPopSeconds = 0.5f;  // each cell grows in over this
    static constexpr float kPopStep = 0.2f;     // cell i starts after (i + 1) steps
    static constexpr float kRowHeight = 430;

    // Opens the dialog; no sound (the more-games button plays its own).
    static void Show();

    engine::Ref<engine::ScrollRect> m_scrollRect;
    // The row template: builds one row, inactive, whose rectangle is one row high (the engine copies
    // no objects, so the template is its builder).
    UITemplate m_goCell;
    engine::Ref<engine::Button> m_buttonClose;

    // What the build made, in order.
    const std::vector<engine::Ref<engine::GameObject>>& cells() const { return m_cells; }
    const std::vector<engine::Ref<engine::GameObject>>& rows() const { return m_rows; }

    void Start() override;
    void OnDestroy() override;
    void OnClickClose();
    static engine::GameObject* BuildTemplate();

private:
    void Build();
    std::vector<engine::Ref<engine::GameObject>> m_cells, m_rows;
};

#pragma once
// The trophy ladder (dialog 47): one row per level from kMaxLevel at the top down to level 1,
// scrolled so the player's own row sits near the top.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/ui/UITableView.h"
#include "foundation/ui/UITemplate.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class TrophyCell;

class TrophyDialog : public engine::Component, public UITableViewDataSource, public UITableViewDelegate {
public:
    // Portrait shows the player's row this many rows lower.
    static constexpr float kPortraitRowShift = 0.3f;

    static void Show();

    engine::Ref<engine::Button> m_buttonClose;
    engine::Ref<UITableView> m_tableView;
    UITemplate m_goTrophyCell;
    engine::Ref<engine::GameObject> m_goTestSabar;
    // Kept from the template; nothing reads them.
    engine::Ref<engine::GameObject> m_goContent;
    std::vector<engine::Ref<TrophyCell>> m_listTrophyCells;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void scrollToCurrentLevel();
    // The vertical offset scrollToCurrentLevel scrolls to.
    float CurrentLevelOffset(bool isPortrait) const;

    unsigned int NumberOfCells(UITableView* tableview) override;
    UITableViewCell* CellForIndex(UITableView* tableview, int index) override;
    float HeightForIndex(UITableView* tableview, int index) override;
    void OnScrollChanged(engine::Vector2) override {}

    static engine::GameObject* BuildTemplate();

private:
    void OnClickClose();
    static int MaxLevel();
    float m_rowHeight = 0;
};

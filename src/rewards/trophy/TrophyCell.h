#pragma once
// A row of the trophy ladder: "Level  N" and the level's trophy, dark and locked above the
// player's level.
#include "engine/core/Object.h"
#include "foundation/ui/UITableView.h"

class TrophyItem;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

class TrophyCell : public UITableViewCell {
public:
    static constexpr const char* kIdentifier = "trophyCell";
    static constexpr float kHeight = 260;

    engine::Ref<TrophyItem> m_trophy;
    engine::Ref<engine::Text> m_textLevel;
    engine::Ref<engine::GameObject> m_goLock;

    void SetCellData(int nLevel);
    int level() const { return m_level; }

    static engine::GameObject* BuildTemplate();

private:
    int m_level = 0;
};

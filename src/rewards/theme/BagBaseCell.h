#pragma once
// A grid cell of the theme bag (backgrounds, effects, card backs): the item's picture, its lock,
// selection mark and new tag; a tap reports the list position and kind. The theme guide reads
// which list position the cell shows.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "foundation/ui/UListItemView.h"
#include "rewards/theme/ThemeItem.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

class BagBaseCell : public Tessel::UListItemView {
public:
    using OnClickItem = std::function<void(int index, ThemeItem::ItemType type, bool isBuy)>;

    engine::Ref<engine::Button> m_mainButton;
    engine::Ref<engine::Image> m_itemImage;
    engine::Ref<engine::Image> m_bgImage;
    engine::Ref<engine::GameObject> m_lockObj;
    engine::Ref<engine::GameObject> m_goSelect;
    engine::Ref<engine::GameObject> m_newTagObj;

    std::shared_ptr<ThemeItem> themeItem;
    // The item's position in its kind's list.
    int index = -1;
    OnClickItem m_onClickItem;
    // Kept from the template; nothing reads them.
    bool bInBag = true;
    bool bInDialog = false;

    void Awake() override;
    void OnDestroy() override;
    void RefreshData(std::shared_ptr<ThemeItem> item, int index, OnClickItem onClickItem);

    // The cell template of a grid page; guideTag names the cell's guide target (empty: none).
    static engine::GameObject* BuildTemplate(const std::string& guideTag);

protected:
    // The cell's parts under `rt` (size 300 x 300), shared with the win animation cell.
    static void BuildParts(BagBaseCell* cell, const std::string& guideTag);

private:
    void OnClickMain();
};

#pragma once
// A slot-based list of equal-sized items laid out in a grid: lines of numPerRow items stacked
// downwards (vertical), or columns of numPerColumn items side by side (horizontal). It keeps enough
// item objects for the window plus two lines. A grid that cannot hold one item (a window, a count
// per line, or an item size of 0) shows nothing and keeps running.
#include <vector>

#include "engine/core/Object.h"
#include "foundation/ui/IUListView.h"
#include "foundation/ui/UITemplate.h"

namespace Tessel {

class UGridListView : public IUListView {
public:
    // Set by the template. Each item template's root carries an IUListItemView.
    std::vector<UITemplate> itemPrefab;
    int itemPrefabIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> lstItems;  // one per slot
    int m_MaxRow = 0;  // items per row, 0 or less: as many as fit
    int m_MaxCol = 0;  // items per column, 0 or less: as many as fit
    engine::Vector2 padding;  // offset of the whole grid
    int numPerRow = 0;
    int numPerColumn = 0;
    engine::Vector2 itemSize;

    void Init() override;
    void Jump2Index(int index, float aniTime, std::function<void()> jumpCompeleteCallback) override;
    int GetMaxShowItemNum() override;
    engine::Vector2 GetContentSize() override;
    engine::Vector2 GetItemAnchorPos(int index) override;
    int GetStartIndex() override;
    engine::GameObject* GetItemObject(engine::RectTransform* content, int index) override;
    void HideNonuseableItems() override;
    engine::Vector2 GetItemSize(int index) override { return itemSize; }

    // Drops every item object and shows count items of template index. isInit: measure the window
    // and the template again at the next set-up; else measure only the template now.
    void ResetPrefab(int count, int index, bool isInit);
    void SetCellRenderer(CellRenderer renderer) { m_CellRenderer = std::move(renderer); }

private:
    // The item size of template index; (0, 0), logged, when there is no such template or it has no
    // IUListItemView.
    engine::Vector2 MeasureTemplate(int index);
    // Whether at least one item fits along the scrolling axis.
    bool usable() const;
    void DestroyItems();
};

}  // namespace Tessel

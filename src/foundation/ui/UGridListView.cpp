/*
 * Maps list indexes to grid cells and scroll offsets back to indexes. Init measures one built
 * template and the window and from them settles the items per line; slot count, start index,
 * content size, item positions and jump targets are then worked out from those fields. The
 * vertical layout fills row by row, the horizontal one column by column, with index / perLine
 * giving the line and index % perLine the place in it. Item objects are kept in lstItems by slot
 * and reused until DestroyItems empties it.
 */
#include "foundation/ui/UGridListView.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "foundation/ui/IUListItemView.h"

namespace Tessel {

namespace {

// truncate(a / b), or 0 when b is not above 0 or the quotient is no finite number; kept in int range.
int TruncDiv(float a, float b) {
    // Written as a negation so that a NaN divisor also gives 0.
    if (!(b > 0)) return 0;
    const double q = double(a) / double(b);
    if (!std::isfinite(q)) return 0;
    return static_cast<int>(std::clamp(std::trunc(q), double(INT_MIN), double(INT_MAX)));
}

int SaturatedProduct(int a, int b) {
    // Multiplied in 64 bits: 100000 * 100000 would overflow an int, and here it is clamped to
    // INT_MAX.
    const long long p = static_cast<long long>(a) * b;
    return static_cast<int>(std::clamp(p, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

// Lines (or columns) holding count items of perLine each; 0 for no items or no room per line.
int LineCount(int count, int perLine) {
    if (perLine <= 0 || count <= 0) return 0;
    // Rounds up: 10 items at 4 per line give 13 / 4 = 3 lines. The 64-bit sum keeps a count near
    // INT_MAX from overflowing.
    return static_cast<int>((static_cast<long long>(count) + perLine - 1) / perLine);
}

}  // namespace

bool UGridListView::usable() const {
    if (!(itemSize.x > 0 && itemSize.y > 0)) return false;
    // Spacing may be negative, so the step from line to line is checked too; GetStartIndex divides
    // by it.
    if (layout == Layout::Vertical) return numPerRow > 0 && itemSize.y + spacing.y > 0;
    return numPerColumn > 0 && itemSize.x + spacing.x > 0;
}

void UGridListView::Init() {
    IUListView::Init();
    itemSize = MeasureTemplate(itemPrefabIndex);
    numPerRow = m_MaxRow;
    numPerColumn = m_MaxCol;
    // Each item is charged one gap, the last one included: a window 600 wide with items of 100 and
    // spacing 25 gives 600 / 125 = 4 per row.
    if (m_MaxRow <= 0) numPerRow = TruncDiv(scrollRectSize.x, itemSize.x + spacing.x);
    if (m_MaxCol <= 0) numPerColumn = TruncDiv(scrollRectSize.y, itemSize.y + spacing.y);
    if (numPerRow <= 0 || numPerColumn <= 0)
        engine::Debug::LogError("ScrollRect size is too small to contain even one item");
    DestroyItems();
}

engine::Vector2 UGridListView::MeasureTemplate(int index) {
    if (index < 0 || index >= static_cast<int>(itemPrefab.size()) || !itemPrefab[index]) {
        engine::Debug::LogError("UGridListView " + gameObject()->name() + ": no item template at index " +
                                std::to_string(index));
        return {};
    }
    engine::GameObject* probe = itemPrefab[index]();
    if (!probe) {
        engine::Debug::LogError("UGridListView " + gameObject()->name() + ": item template " + std::to_string(index) +
                                " built nothing");
        return {};
    }
    // Measured where its items will sit, so a stretching template gets its real size.
    if (engine::RectTransform* c = content.get()) probe->transform()->SetParent(c, false);
    engine::Vector2 size;
    if (auto* view = probe->GetComponent<IUListItemView>()) {
        size = view->GetItemSize(0);
    } else {
        engine::Debug::LogError("UGridListView " + gameObject()->name() + ": item template " + std::to_string(index) +
                                " has no IUListItemView");
    }
    // Removed at once, so the probe does not stay among the content's children for the rest of the
    // frame.
    engine::DestroyImmediate(probe);
    return size;
}

int UGridListView::GetMaxShowItemNum() {
    if (!usable()) return 0;
    // The two extra lines cover the ones cut off at both edges. Without spacing, a window of 550
    // over items of 100 gives 5 + 2 = 7 lines: 25 of one, five whole, 25 of another.
    if (layout == Layout::Vertical)
        return SaturatedProduct(numPerRow, TruncDiv(scrollRectSize.y, itemSize.y) + 2);
    return SaturatedProduct(numPerColumn, TruncDiv(scrollRectSize.x, itemSize.x) + 2);
}

int UGridListView::GetStartIndex() {
    engine::RectTransform* c = content.get();
    if (!usable() || !c) return 0;
    const engine::Vector2 pos = c->anchoredPosition();
    // The start is the first item of a line: with 3 per row, a step of 110 and an offset of 250,
    // two lines are passed and the start is 6. Scrolling on raises pos.y but lowers pos.x, hence
    // the opposite signs.
    int start = layout == Layout::Vertical
                    ? SaturatedProduct(numPerRow, TruncDiv(pos.y + padding.y, itemSize.y + spacing.y))
                    : SaturatedProduct(numPerColumn, TruncDiv(padding.x - pos.x, itemSize.x + spacing.x));
    // Data that shrank below the start shows from the top.
    if (start < 0 || start >= lstCount) start = 0;
    return start;
}

engine::Vector2 UGridListView::GetContentSize() {
    const float w = itemSize.x, h = itemSize.y;
    if (layout == Layout::Vertical) {
        const int lines = LineCount(lstCount, numPerRow);
        // There is one gap fewer than lines: 10 items at 4 per row, height 100 and spacing 10 need
        // 3 * 100 + 2 * 10 = 320, plus the padding.
        return {scrollRectSize.x, std::fabs(padding.y) + h * lines + spacing.y * (lines > 0 ? lines - 1 : 0)};
    }
    const int lines = LineCount(lstCount, numPerColumn);
    return {std::fabs(padding.x) + w * lines + spacing.x * (lines > 0 ? lines - 1 : 0), scrollRectSize.y};
}

engine::Vector2 UGridListView::GetItemAnchorPos(int index) {
    engine::RectTransform* c = content.get();
    // Positions are offsets from the middle of the content's current rect, so they go stale when
    // the content is resized.
    const engine::Vector2 size = c ? c->rect().size() : engine::Vector2{};
    const float W = size.x, H = size.y, w = itemSize.x, h = itemSize.y;
    float x = 0, y = 0;
    if (layout == Layout::Vertical) {
        const int column = numPerRow > 0 ? index % numPerRow : 0;
        const int line = numPerRow > 0 ? index / numPerRow : 0;
        // Column 0 touches the left edge: with W 400, w 100 and spacing 10 the columns sit at
        // -150, -40, 70.
        x = (w + spacing.x) * column - (W - w) / 2;
        y = H / 2 - h / 2 - (h + spacing.y) * line;
    } else {
        const int line = numPerColumn > 0 ? index / numPerColumn : 0;
        const int row = numPerColumn > 0 ? index % numPerColumn : 0;
        x = (w + spacing.x) * line + w / 2 - W / 2;
        y = H / 2 - h / 2 - (h + spacing.y) * row;
    }
    return {padding.x + x, padding.y + y};
}

engine::GameObject* UGridListView::GetItemObject(engine::RectTransform* parent, int index) {
    if (index < 0) return nullptr;
    const bool isNew = index >= static_cast<int>(lstItems.size());
    if (!isNew) {
        // A reused object may have been switched off by HideNonuseableItems, so it is switched on
        // again.
        if (engine::GameObject* go = lstItems[index].get()) {
            if (!go->activeSelf()) go->SetActive(true);
            return go;
        }
    }
    // A new slot, or one whose object someone destroyed.
    if (itemPrefabIndex < 0 || itemPrefabIndex >= static_cast<int>(itemPrefab.size()) || !itemPrefab[itemPrefabIndex])
        return nullptr;
    engine::GameObject* go = itemPrefab[itemPrefabIndex]();
    if (!go) return nullptr;
    go->transform()->SetParent(parent, false);
    go->SetActive(true);
    if (isNew) {
        // Skipped slots are filled with empty references, so the vector position stays equal to
        // the slot; they get their object when first asked for.
        lstItems.resize(index);
        lstItems.emplace_back(go);
    } else {
        lstItems[index].reset(go);
    }
    return go;
}

void UGridListView::HideNonuseableItems() {
    // With 3 data items and 8 slots, slots 3 to 7 are switched off but kept for when the data
    // grows.
    for (int i = std::max(lstCount, 0); i < static_cast<int>(lstItems.size()); ++i)
        if (engine::GameObject* go = lstItems[i].get()) go->SetActive(false);
}

void UGridListView::DestroyItems() {
    for (auto& ref : lstItems)
        if (engine::GameObject* go = ref.get()) {
            // Gone from sight and touch at once; freed at the end of the frame.
            go->SetActive(false);
            engine::Destroy(go);
        }
    lstItems.clear();
}

void UGridListView::ResetPrefab(int count, int index, bool isInit) {
    DestroyItems();
    // On this path the size is left for Init to measure, which reads the itemPrefabIndex set
    // below. On the other path the items per line keep their values.
    if (isInit) initialized = false;
    else itemSize = MeasureTemplate(index);
    // Set before SetDataCount, so that items built from then on come from the new template.
    itemPrefabIndex = index;
    SetDataCount(count);
}

void UGridListView::Jump2Index(int index, float aniTime, std::function<void()> jumpCompeleteCallback) {
    const int count = std::max(GetDataCount(), 0);
    const engine::Vector2 now = normalizedPosition();
    engine::Vector2 target;
    if (layout == Layout::Vertical) {
        // Nothing to scroll through: the first line sits at the top.
        float t = 0.999f;
        if (numPerRow > 0 && count > 0) {
            const float lines = float(count) / float(numPerRow);
            const long long lineStart = static_cast<long long>(index) - index % numPerRow;
            // The vertical position counts from the bottom, so r is the number of lines from the
            // target's line to the end. With 20 items at 4 per row (5 lines), index 5 starts its
            // line at 4 and gives r = 4 and t = 0.8; index 12 gives r = 2, which is below 3.33, so
            // it becomes 1 and t = 0.2.
            float r = float(count - lineStart) / float(numPerRow);
            // The lower part of the list is shifted by one line.
            if (r <= lines / 1.5f) r = r - 1;
            t = std::clamp(r / lines, 0.001f, 0.999f);
        }
        target = {now.x, t};
    } else {
        const int line = numPerColumn > 0 ? index / numPerColumn : 0;
        const int lines = LineCount(count, numPerColumn);
        // Counts from the left: 20 items at 4 per column make 5 columns, so index 9 is in column 2
        // and gives 2 / 4 = 0.5. The max avoids dividing by 0 when there is one column.
        const float t = std::clamp(float(line) / float(std::max(lines - 1, 1)), 0.001f, 0.999f);
        target = {t, now.y};
    }
    TweenNormalizedPosition(target, aniTime, std::move(jumpCompeleteCallback));
}

}  // namespace Tessel

#pragma once
// The engine behind UITableView and its twin CardGame::WtTableView: a vertical list of rows of
// varying height inside a scroll view that keeps only the rows in sight as scene objects. Cells
// leaving sight are detached into a pool the data source takes them back from by identifier.
//
// Coordinates: the content is anchored at the top, so its anchored y grows as the list scrolls
// down; row k sits at (0, -(sum of the heights of rows 0..k-1)) inside it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Tessel {

// A delegate or data source held by the table: when it is a scene object, a weak handle, so a
// destroyed owner reads as none; a plain object (a test's) is trusted to outlive the table.
template <class I>
class InterfaceRef {
public:
    void reset(I* p) {
        m_ptr = p;
        m_owner.reset(dynamic_cast<engine::Object*>(p));
        m_weak = m_owner.get() != nullptr;
    }
    I* get() const { return m_weak && !m_owner ? nullptr : m_ptr; }

private:
    I* m_ptr = nullptr;
    engine::Ref<engine::Object> m_owner;
    bool m_weak = false;
};

// A cell: the row it shows (-1 while pooled) and its reuse identifier, set on the template.
class RecyclingTableViewCell : public engine::Component {
public:
    int index = -1;
    std::string identifier;
    engine::Ref<engine::RectTransform> rcTransform;

    void Awake() override { rcTransform = GetComponent<engine::RectTransform>(); }
    engine::RectTransform* rect() {
        if (!rcTransform) rcTransform = GetComponent<engine::RectTransform>();
        return rcTransform.get();
    }
};

// Self: the concrete table (handed to the delegate and data source); Cell derives from
// RecyclingTableViewCell.
template <class Self, class Cell, class Delegate, class DataSource>
class RecyclingTableView : public engine::Component {
public:
    using OnTableViewCell = engine::Delegate<void(Cell*)>;
    static constexpr float threshold = 0.1f;

    bool reloadOnStart = true;
    OnTableViewCell eventCellWillAppear;
    OnTableViewCell eventCellWillDisappear;

    Delegate* delegate() const { return m_delegate.get(); }
    void set_Delegate(Delegate* d) { m_delegate.reset(d); }
    DataSource* datasource() const { return m_datasource.get(); }
    void set_Datasource(DataSource* d) { m_datasource.reset(d); }

    int MinIndex() const { return minIndex; }
    int MaxIndex() const { return maxIndex; }
    float offsetY() const { return m_offsetY; }
    bool inited() const { return m_inited; }
    engine::ScrollRect* ScrollRect() const { return scrollRect.get(); }
    engine::RectTransform* RectTransform() const { return rcPanel.get(); }
    engine::RectTransform* Content() const { return rcContent.get(); }

    void Awake() override {
        TakeParts();
        RegisterMethod("ReloadData", [this](const std::string&) { ReloadData(); });
    }
    void Start() override {
        TakeParts();
        if (engine::ScrollRect* sr = scrollRect.get()) sr->onValueChanged.Add(this, &RecyclingTableView::OnScrollChanged);
        if (reloadOnStart) ReloadData();
    }
    void OnDestroy() override {
        // Pooled cells hang at the scene root, out of the table's tree: they go with it here.
        for (auto& ref : unUsedCells)
            if (Cell* c = ref.get()) engine::Destroy(c->gameObject());
        unUsedCells.clear();
        eventCellWillAppear.Clear();
        eventCellWillDisappear.Clear();
        if (engine::ScrollRect* sr = scrollRect.get()) sr->onValueChanged.Remove(this, &RecyclingTableView::OnScrollChanged);
    }

    void ReloadData() {
        TakeParts();
        m_offsetY = 0;
        if (engine::ScrollRect* sr = scrollRect.get()) sr->StopMovement();
        for (int i = static_cast<int>(usedCells.size()) - 1; i >= 0; --i)
            if (Cell* c = usedCells[static_cast<size_t>(i)].get()) MoveCellOutOfSight(c);
        usedCells.clear();
        if (engine::RectTransform* content = rcContent.get())
            content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, TotalHeight());
        LayoutFor(ClampedOffset());
        m_inited = true;
    }
    void ResetData() { m_offsetY = 0; }

    Cell* DequeueReusableCell() {
        DropDeadPooled();
        if (unUsedCells.empty()) return nullptr;
        Cell* c = unUsedCells.back().get();
        unUsedCells.pop_back();
        return c;
    }
    Cell* DequeueReusableCellWithIdentifier(const std::string& identifier) {
        DropDeadPooled();
        for (auto it = unUsedCells.begin(); it != unUsedCells.end(); ++it) {
            Cell* c = it->get();
            if (c->identifier != identifier) continue;
            unUsedCells.erase(it);
            return c;
        }
        return nullptr;
    }
    Cell* CellAtIndex(int index) const {
        for (const auto& ref : usedCells)
            if (Cell* c = ref.get(); c && c->index == index) return c;
        return nullptr;
    }
    Cell* HeadCellInSight() const { return usedCells.empty() ? nullptr : usedCells.front().get(); }
    Cell* TailCellInSight() const {
        if (usedCells.size() < 2) return HeadCellInSight();
        return usedCells.back().get();
    }
    const std::vector<engine::Ref<Cell>>& GetVisibleCells() const { return usedCells; }
    size_t PooledCount() const { return unUsedCells.size(); }

    engine::Vector2 OffsetAtIndex(int index) const {
        float sum = 0;
        for (int i = 0; i < index; ++i) sum += Height(i);
        return {0, sum};
    }
    engine::Vector2 GetOffset() const {
        engine::RectTransform* content = rcContent.get();
        return content ? content->anchoredPosition() : engine::Vector2{};
    }
    engine::Vector2 MaxOffset() const {
        engine::RectTransform* content = rcContent.get();
        engine::RectTransform* panel = rcPanel.get();
        if (!content || !panel) return {};
        // Widths as laid out: a stretched content or window has a size delta that is no width.
        const float x = content->rect().width - panel->rect().width;
        if (!m_inited && (!m_delegate.get() || !m_datasource.get())) return {x, 0};
        const float height = m_inited ? content->rect().height : TotalHeight();
        return {x, height - panel->rect().height};
    }
    // No lower bound: a negative offset is taken as given.
    void ScrollToOffset(engine::Vector2 offset) {
        const engine::Vector2 max = MaxOffset();
        if (engine::RectTransform* content = rcContent.get())
            content->set_anchoredPosition({std::min(offset.x, max.x), std::min(offset.y, max.y)});
    }
    // The row's bottom meets the window's bottom.
    void ScrollToIndex(int index) {
        float y = OffsetAtIndex(index).y - WindowHeight() + Height(index);
        if (y < 0) y = 0;
        else if (const float max = MaxOffset().y; y > max) y = max;
        ScrollToOffset({0, y});
    }
    void SetLImitedRange(float top, float bottom) {
        limitedRangeTop = top;
        limitedRangeBottom = bottom;
    }

    // The row at a vertical offset and its top position; count - 1 beyond the last row, -1 with none.
    int IndexFromOffset(float offset, engine::Vector2& pos) const {
        const int count = Count();
        if (count == 0) return -1;
        float sum = 0;
        for (int i = 0; i < count; ++i) {
            const float h = Height(i);
            if (offset < sum + h) {
                pos = {0, -sum};
                return i;
            }
            sum += h;
        }
        pos = {0, -sum};
        return count - 1;
    }

    void InsertCellAtIndex(Cell* cell, int index) {
        cell->index = index;
        cell->set_enabled(true);
        if (engine::RectTransform* content = rcContent.get()) cell->transform()->SetParent(content, false);
        eventCellWillAppear(cell);
        auto at = usedCells.begin();
        for (auto it = usedCells.end(); it != usedCells.begin();) {
            --it;
            if (Cell* c = it->get(); c && c->index < index) {
                at = it + 1;
                break;
            }
        }
        usedCells.insert(at, engine::Ref<Cell>(cell));
    }
    void MoveCellOutOfSight(Cell* cell) {
        cell->index = -1;
        cell->transform()->SetParent(nullptr, false);
        cell->set_enabled(false);
        eventCellWillDisappear(cell);
        unUsedCells.emplace_back(cell);
        std::erase_if(usedCells, [cell](const engine::Ref<Cell>& r) { return r.get() == cell || !r; });
    }
    void RemoveUnvisibleCells(int from, int to) {
        if (from != -1) TakeOutWhere([from](int i) { return i < from; });
        if (to != -1) TakeOutWhere([to](int i) { return i > to; });
    }
    void ShowVisibleCells(int from, int to, engine::Vector2 posFrom) {
        if (from != -1) minIndex = from;
        if (to != -1) maxIndex = to;
        if (from != -1 && to != -1 && usedCells.empty()) {
            FillForward(from, to, posFrom.y);
            return;
        }
        if (usedCells.empty()) return;
        Cell* head = usedCells.front().get();
        float y = head->rect()->anchoredPosition().y;
        for (int i = head->index - 1; i >= from && i >= 0; --i) {
            Cell* c = CellFor(i);
            if (!c) continue;
            InsertCellAtIndex(c, i);
            y += Height(i);
            Place(c, y);
        }
        Cell* tail = usedCells.back().get();
        FillForward(tail->index + 1, to, tail->rect()->anchoredPosition().y - Height(tail->index));
    }

    // The scroll view's value-changed listener.
    void OnScrollChanged(engine::Vector2) {
        float a = ClampedOffset();
        engine::RectTransform* content = rcContent.get();
        if (limitedRangeTop != -1 && a < limitedRangeTop) {
            if (content) content->set_anchoredPosition({0, limitedRangeTop});
            a = limitedRangeTop;
        }
        if (limitedRangeBottom != -1 && a > limitedRangeBottom) {
            if (content) content->set_anchoredPosition({0, limitedRangeBottom});
            a = limitedRangeBottom;
        }
        LayoutFor(a);
        if (Delegate* d = m_delegate.get()) d->OnScrollChanged(GetOffset());
    }

protected:
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> rcPanel;
    engine::Ref<engine::RectTransform> rcContent;
    std::vector<engine::Ref<Cell>> usedCells;
    std::vector<engine::Ref<Cell>> unUsedCells;
    float limitedRangeTop = -1, limitedRangeBottom = -1;
    int minIndex = 0, maxIndex = 0;

private:
    Self* self() { return static_cast<Self*>(this); }
    Self* self() const { return const_cast<Self*>(static_cast<const Self*>(this)); }

    void TakeParts() {
        if (!rcPanel) rcPanel = GetComponent<engine::RectTransform>();
        if (!scrollRect) scrollRect = GetComponent<engine::ScrollRect>();
        if (!rcContent)
            if (engine::ScrollRect* sr = scrollRect.get()) rcContent = sr->content.get();
    }
    int Count() const {
        DataSource* ds = m_datasource.get();
        return ds ? static_cast<int>(ds->NumberOfCells(self())) : 0;
    }
    float Height(int index) const {
        Delegate* d = m_delegate.get();
        return d ? d->HeightForIndex(self(), index) : 0;
    }
    float TotalHeight() const {
        float sum = 0;
        for (int i = 0, n = Count(); i < n; ++i) sum += Height(i);
        return sum;
    }
    float WindowHeight() const {
        engine::RectTransform* panel = rcPanel.get();
        return panel ? panel->rect().height : 0;
    }
    // The content's offset held between the threshold and one past the last window; for a list
    // shorter than its window the upper bound lies below the threshold and wins.
    float ClampedOffset() const {
        engine::RectTransform* content = rcContent.get();
        float a = content ? content->anchoredPosition().y : 0;
        const float upper = (content ? content->rect().height : 0) - WindowHeight() + threshold;
        if (a < threshold) a = threshold;
        else if (a > upper) a = upper;
        return a;
    }
    static bool Approximately(float a, float b) {
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8);
    }
    void LayoutFor(float a) {
        if (Approximately(m_offsetY, a)) return;
        m_offsetY = a;
        engine::Vector2 posFrom, posTo;
        const int from = IndexFromOffset(a, posFrom);
        const int to = IndexFromOffset(a + WindowHeight(), posTo);
        RemoveUnvisibleCells(from, to);
        ShowVisibleCells(from, to, posFrom);
    }
    Cell* CellFor(int index) {
        DataSource* ds = m_datasource.get();
        return ds ? ds->CellForIndex(self(), index) : nullptr;
    }
    static void Place(Cell* c, float y) {
        if (engine::RectTransform* rt = c->rect()) rt->set_anchoredPosition({0, y});
    }
    void FillForward(int from, int to, float y) {
        for (int i = from; i <= to; ++i) {
            Cell* c = CellFor(i);
            if (!c) continue;
            InsertCellAtIndex(c, i);
            Place(c, y);
            y -= Height(i);
        }
    }
    template <class Pred>
    void TakeOutWhere(Pred pred) {
        for (int i = static_cast<int>(usedCells.size()) - 1; i >= 0; --i) {
            if (i >= static_cast<int>(usedCells.size())) continue;
            Cell* c = usedCells[static_cast<size_t>(i)].get();
            if (c && pred(c->index)) MoveCellOutOfSight(c);
        }
    }
    void DropDeadPooled() {
        std::erase_if(unUsedCells, [](const engine::Ref<Cell>& r) { return !r; });
    }

    InterfaceRef<Delegate> m_delegate;
    InterfaceRef<DataSource> m_datasource;
    float m_offsetY = 0;
    bool m_inited = false;
};

}  // namespace Tessel

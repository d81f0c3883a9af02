/*
 * Positions the children of layout groups. Enabled groups register in s_groups, and RunAll or
 * ForceRebuildLayoutImmediate runs their SetLayoutNow from the top of the hierarchy down. Each run
 * collects the eligible children, works out sizes and offsets from the group's top left corner
 * with y running down, and hands them to Place, which converts them to anchored positions.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
int Depth(const Transform* t) {
    int d = 0;
    for (; t; t = t->parent()) ++d;
    return d;
}
}  // namespace

// Takes the raw pointer out of s_groups, which would otherwise dangle.
LayoutGroup::~LayoutGroup() { OnDisable(); }

void LayoutGroup::OnEnable() {
    if (std::find(s_groups.begin(), s_groups.end(), this) == s_groups.end()) s_groups.push_back(this);
}

void LayoutGroup::OnDisable() { s_groups.erase(std::remove(s_groups.begin(), s_groups.end(), this), s_groups.end()); }

void LayoutGroup::RunAll() {
    // Sorting and walking a copy keeps the loop's iterators valid if a group registers or leaves
    // meanwhile.
    auto groups = s_groups;
    // Parents go first because they may resize a child group, which must then lay out in its new
    // rectangle. The stable sort keeps registration order among groups of equal depth.
    std::stable_sort(groups.begin(), groups.end(),
                     [](LayoutGroup* a, LayoutGroup* b) { return Depth(a->transform()) < Depth(b->transform()); });
    for (LayoutGroup* g : groups)
        if (!g->isDestroyed() && g->isActiveAndEnabled()) g->SetLayoutNow();
}

void LayoutGroup::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    // The root counts as under itself, so its own group runs too.
    auto under = [root](Transform* t) {
        for (; t; t = t->parent())
            if (t == root) return true;
        return false;
    };
    auto groups = s_groups;
    std::stable_sort(groups.begin(), groups.end(),
                     [](LayoutGroup* a, LayoutGroup* b) { return Depth(a->transform()) < Depth(b->transform()); });
    for (LayoutGroup* g : groups)
        if (!g->isDestroyed() && g->isActiveAndEnabled() && under(g->transform())) g->SetLayoutNow();
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (auto& c : transform()->children()) {
        // Tests the child's own active flag, so children are still collected when a parent further
        // up is inactive.
        if (c->isDestroyed() || !c->activeSelf()) continue;
        auto* rt = dynamic_cast<RectTransform*>(c->transform());
        if (!rt) continue;
        if (auto* le = c->GetComponent<LayoutElement>(); le && le->enabled() && le->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

void LayoutGroup::Place(RectTransform* child, float x, float y, float w, float h) {
    // Place measures from the parent's top left, so both anchors must sit there. This and the
    // setters below run only on a difference, so a settled layout writes nothing.
    if (!(child->anchorMin() == Vector2{0, 1}) || !(child->anchorMax() == Vector2{0, 1})) child->SetAnchors({0, 1}, {0, 1});
    const Vector2 size{w, h};
    if (!(child->sizeDelta() == size)) child->set_sizeDelta(size);
    const Vector2 pv = child->pivot();
    // Moves from the child's top left corner to its pivot and turns y upward: a 100 by 40 child at
    // (10, 20) with a centred pivot gets (60, -40).
    const Vector2 pos{x + pv.x * w, -(y + (1 - pv.y) * h)};
    if (!(child->anchoredPosition() == pos)) child->set_anchoredPosition(pos);
}

// Sources in order: a preferred size set on an enabled LayoutElement, the text's own preferred
// size, then the current rectangle. The minimum holds for all three.
float LayoutGroup::PreferredSize(RectTransform* child, int axis) {
    GameObject* go = child->gameObject();
    float least = 0;  // a preferred size below the minimum gives the minimum
    if (auto* le = go->GetComponent<LayoutElement>(); le && le->enabled()) {
        // An unset minimum is -1 and becomes 0 here.
        least = std::max(0.f, axis == 0 ? le->minWidth : le->minHeight);
        const float v = axis == 0 ? le->preferredWidth : le->preferredHeight;
        if (v >= 0) return std::max(least, v);
    }
    if (auto* t = go->GetComponent<Text>(); t && t->enabled())
        return std::max(least, axis == 0 ? t->preferredWidth() : t->preferredHeight());
    const Rect r = child->rect();
    return std::max(least, axis == 0 ? r.width : r.height);
}

void HorizontalOrVerticalLayoutGroup::SetLayoutNow() {
    auto* self = dynamic_cast<RectTransform*>(transform());
    if (!self) return;
    auto kids = LayoutChildren();
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());
    const int n = static_cast<int>(kids.size());
    if (n == 0) return;
    const Rect r = self->rect();
    // Axis 0 is width and 1 is height; indexing the pairs below by main and cross lets one routine
    // serve rows and columns.
    const int main = m_axis, cross = 1 - m_axis;
    const float avail[2] = {r.width - padding.left - padding.right, r.height - padding.top - padding.bottom};
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};

    std::vector<float> size(n), crossSize(n);
    float sum = 0;
    for (int i = 0; i < n; ++i) {
        const Rect cr = kids[i]->rect();
        const float own[2] = {cr.width, cr.height};
        size[i] = control[main] ? PreferredSize(kids[i], main) : own[main];
        // An expanded cross size fills the room between the paddings; without control the child
        // keeps its own size.
        crossSize[i] = control[cross] ? (expand[cross] ? avail[cross] : PreferredSize(kids[i], cross)) : own[cross];
        sum += size[i];
    }
    // Three children of 80 with spacing 10 in 320 leave 60 spare, 20 each. Controlled children
    // grow to 100; the others stay 80 in slots of 100.
    const float spare = avail[main] - sum - spacing * (n - 1);
    float slotExtra = 0;
    if (spare > 0 && expand[main]) {
        if (control[main])
            for (auto& s : size) s += spare / n;
        else
            slotExtra = spare / n;
    }
    // Starts one gap short because the loop adds a gap after each child, the last included.
    float used = -spacing;
    for (int i = 0; i < n; ++i) used += size[i] + slotExtra + spacing;
    const float alignMain = main == 0 ? AnchorX(childAlignment) : AnchorY(childAlignment);
    const float alignCross = cross == 0 ? AnchorX(childAlignment) : AnchorY(childAlignment);
    // Children that overflow start at the padding edge, as the clamp allows no negative offset.
    float pos = (main == 0 ? padding.left : padding.top) + std::max(0.f, avail[main] - used) * alignMain;
    const float crossStart = cross == 0 ? padding.left : padding.top;
    for (int i = 0; i < n; ++i) {
        // A child that did not grow is aligned within its wider slot by the same fraction as the
        // whole row.
        const float inSlot = slotExtra * alignMain;
        const float c = crossStart + (avail[cross] - crossSize[i]) * alignCross;
        if (main == 0)
            Place(kids[i], pos + inSlot, c, size[i], crossSize[i]);
        else
            Place(kids[i], c, pos + inSlot, crossSize[i], size[i]);
        pos += size[i] + slotExtra + spacing;
    }
}

void GridLayoutGroup::SetLayoutNow() {
    auto* self = dynamic_cast<RectTransform*>(transform());
    if (!self) return;
    auto kids = LayoutChildren();
    const int n = static_cast<int>(kids.size());
    if (n == 0) return;
    const Rect r = self->rect();
    const float w = r.width - padding.left - padding.right, h = r.height - padding.top - padding.bottom;
    int cols = 1, rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cols = std::max(1, constraintCount);
        // Division rounded up: 7 children in 3 columns need 3 rows.
        rows = (n + cols - 1) / cols;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        cols = (n + rows - 1) / rows;
    } else if (startAxis == Axis::Horizontal) {
        // One spacing is added to the width because the last cell has no gap after it: 320 with
        // cells of 100 and spacing 10 gives 330 / 110, 3 columns. The 0.001 keeps rounding error
        // from losing a column that just fits, and a group narrower than one cell still gets one.
        cols = std::max(1, static_cast<int>(std::floor((w + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        rows = (n + cols - 1) / cols;
    } else {
        rows = std::max(1, static_cast<int>(std::floor((h + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
        cols = (n + rows - 1) / rows;
    }
    // The block actually used: a last partial line does not widen it.
    const int usedCols = startAxis == Axis::Horizontal ? std::min(cols, n) : cols;
    const int usedRows = startAxis == Axis::Vertical ? std::min(rows, n) : rows;
    const float blockW = usedCols * cellSize.x + (usedCols - 1) * spacing.x;
    const float blockH = usedRows * cellSize.y + (usedRows - 1) * spacing.y;
    // Unlike the row layout's main axis, this offset is not clamped, so a block larger than the
    // room can start before the padding edge.
    const float x0 = padding.left + (w - blockW) * AnchorX(childAlignment);
    const float y0 = padding.top + (h - blockH) * AnchorY(childAlignment);
    const bool flipX = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool flipY = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        // With 3 columns, child 5 of a horizontal grid lands in column 2, row 1; with 3 rows, a
        // vertical one puts it in column 1, row 2.
        int cx = startAxis == Axis::Horizontal ? i % cols : i / rows;
        int cy = startAxis == Axis::Horizontal ? i / cols : i % rows;
        // Mirrors within the used block, so with 3 used columns the first child goes to column 2.
        if (flipX) cx = usedCols - 1 - cx;
        if (flipY) cy = usedRows - 1 - cy;
        Place(kids[i], x0 + cx * (cellSize.x + spacing.x), y0 + cy * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

}  // namespace engine

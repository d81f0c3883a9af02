#pragma once
// Places the active children of an element in a row, a column or a grid, inside its padding and
// with spacing between them. The groups run at the end of each frame (parents before children)
// and when asked with SetLayoutNow. Children are anchored at their parent's top-left.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Lays the children out at once.
    virtual void SetLayoutNow() = 0;
    // Every enabled group, shallow ones first.
    static void RunAll();
    // The enabled groups on `root` and below it, at once, shallow ones first.
    static void ForceRebuildLayoutImmediate(RectTransform* root);

    ~LayoutGroup() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    // Puts a child's top-left corner at (x, y) from the parent's top-left (y down) with size (w, h).
    static void Place(RectTransform* child, float x, float y, float w, float h);
    // Size along an axis a child would like: its layout element, a text's natural size, or its own.
    static float PreferredSize(RectTransform* child, int axis);

private:
    static inline std::vector<LayoutGroup*> s_groups;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = true, childForceExpandHeight = true;
    bool reverseArrangement = false;
    void SetLayoutNow() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : m_axis(axis) {}

private:
    int m_axis;  // 0 row, 1 column
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    void SetLayoutNow() override;
};

}  // namespace engine

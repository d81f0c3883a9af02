#pragma once
// A transform for interface elements: a rectangle placed by anchors in its parent's rectangle.
// The anchors are fractions of the parent rectangle; the pivot is the point of this rectangle that
// sits at anchoredPosition from the anchor reference point; sizeDelta is what the rectangle adds to
// the span between the anchors. Changing a rectangle re-places its children at once.
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"

namespace engine {

class Canvas;

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() { m_isRect = true; }

    const Vector2& anchorMin() const { return m_anchorMin; }
    void set_anchorMin(const Vector2& v);
    const Vector2& anchorMax() const { return m_anchorMax; }
    void set_anchorMax(const Vector2& v);
    void SetAnchors(const Vector2& min, const Vector2& max);
    const Vector2& pivot() const { return m_pivot; }
    void set_pivot(const Vector2& v);
    const Vector2& sizeDelta() const { return m_sizeDelta; }
    void set_sizeDelta(const Vector2& v);
    const Vector2& anchoredPosition() const { return m_anchored; }
    void set_anchoredPosition(const Vector2& v);
    Vector3 anchoredPosition3D() const { return {m_anchored.x, m_anchored.y, m_localPosition.z}; }
    void set_anchoredPosition3D(const Vector3& v);
    // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 offsetMin() const;
    void set_offsetMin(const Vector2& v);
    Vector2 offsetMax() const;
    void set_offsetMax(const Vector2& v);

    // The rectangle in local space (its origin is the pivot).
    Rect rect() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 out[4]) const;
    void GetWorldCorners(Vector3 out[4]) const;

    // The canvas this rectangle belongs to (nearest above, itself included), and the screen point
    // of a world point as that canvas shows it (pixels from the bottom-left).
    Canvas* canvas() const;
    Vector2 WorldToScreenPoint(const Vector3& world) const;
    // A screen point in this rectangle's local space; false when the canvas cannot say.
    bool ScreenPointToLocalPoint(const Vector2& screen, Vector2& local) const;
    bool ContainsScreenPoint(const Vector2& screen) const;

    void set_localPosition(const Vector3& p) override;

    // Drawn with its pivot, and everything under it, moved to the nearest whole screen pixel: a
    // view at rest looks as every other so placed, and the offscreen renderer's scaled copies of
    // its pictures are shared. Off for one that moves, which keeps its sub-pixel places.
    bool pixelSnap() const { return m_pixelSnap; }
    void set_pixelSnap(bool v);

protected:
    void CopyFrom(const Transform& o) override;
    void OnParentChanged(bool worldPositionStays) override;

private:
    Rect ParentRect() const;
    void Changed();
    Vector2 AnchorReference(const Rect& parent) const;
    // Recomputes the local position from the anchored position; re-places the children when the
    // rectangle itself changed.
    void Relayout();
    void RelayoutChildren();

    // Every rectangle is kept once worked out (it walks up to the root, and every graphic asks for
    // its own every frame) until one changes anywhere: a size, anchors, pivot or parent.
    static inline uint64_t s_rectEpoch = 1;
    mutable uint64_t m_rectEpoch = 0, m_rectHierarchy = 0;
    mutable Rect m_rect;
    Vector2 m_anchorMin{0.5f, 0.5f}, m_anchorMax{0.5f, 0.5f}, m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta{100, 100};
    Vector2 m_anchored;
    Rect m_lastRect;
    bool m_pixelSnap = false;
};

}  // namespace engine

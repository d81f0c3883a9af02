#pragma once
// Scrolls a content rectangle inside a viewport by dragging (with inertia) and by the wheel.
// The normalized position runs from 0 (left / bottom) to 1 (right / top) of the scrollable range.
#include "engine/core/Delegate.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component, public IInitializePotentialDragHandler, public IBeginDragHandler,
                   public IDragHandler, public IEndDragHandler, public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: this element's own rectangle
    bool horizontal = true, vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    Vector2 velocity;
    Delegate<void(Vector2)> onValueChanged;

    Vector2 normalizedPosition() const;
    void set_normalizedPosition(const Vector2& p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void set_horizontalNormalizedPosition(float v) { SetNormalized(0, v); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void set_verticalNormalizedPosition(float v) { SetNormalized(1, v); }
    void StopMovement() { velocity = {}; }
    bool isDragging() const { return m_dragging; }

    void OnInitializePotentialDrag(PointerEventData& e) override { velocity = {}; }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override { m_dragging = false; }
    void OnScroll(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override { m_dragging = false; velocity = {}; }

private:
    RectTransform* View() const;
    // Content and view rectangles in the view's local space.
    bool Bounds(Rect& contentBounds, Rect& viewBounds) const;
    // How far the content lies outside the view (to push it back by).
    Vector2 Overshoot(const Vector2& delta = {}) const;
    void SetContentPosition(Vector2 p);
    void SetNormalized(int axis, float v);
    void Notify();
    Vector2 m_pointerStart, m_contentStart, m_prevPosition, m_lastNormalized{-1, -1};
    bool m_dragging = false;
};

}  // namespace engine

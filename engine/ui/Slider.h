/*
 * The setters all funnel into Set, so new limits or whole-number rounding are applied to the
 * current value at once. Those changes stay silent, while set_value and set_normalizedValue invoke
 * onValueChanged when the stored value differs.
 */
#pragma once
// A value between a minimum and a maximum, shown by a fill rectangle and a handle and set by
// pressing or dragging along the slider.
#include "engine/core/Delegate.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // The rectangles and the direction are plain fields: assigning them moves nothing until the
    // next Set or OnEnable updates the anchors.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    Delegate<void(float)> onValueChanged;

    float minValue() const { return m_min; }
    void set_minValue(float v) { m_min = v; Set(m_value, false); }
    float maxValue() const { return m_max; }
    void set_maxValue(float v) { m_max = v; Set(m_value, false); }
    bool wholeNumbers() const { return m_whole; }
    void set_wholeNumbers(bool v) { m_whole = v; Set(m_value, false); }
    float value() const { return m_value; }
    void set_value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void set_normalizedValue(float t) { set_value(Lerp(m_min, m_max, t)); }

    void OnEnable() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    // Asks for dragging without a minimum movement, so that the value can follow small motions of
    // the pointer too.
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const Vector2& screen);
    float m_min = 0, m_max = 1, m_value = 0;
    bool m_whole = false;
};

}  // namespace engine

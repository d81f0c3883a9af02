/*
 * Keeps a value inside its limits and mirrors it into the anchors of the fill and handle
 * rectangles. A press or drag becomes a fraction along the slider, then a value, and ends in Set,
 * which stores it, moves the rectangles and only then tells listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

// Equal limits give 0 instead of a division by zero.
float Slider::normalizedValue() const { return m_max == m_min ? 0 : Clamp01((m_value - m_min) / (m_max - m_min)); }

void Slider::Set(float v, bool notify) {
    // std::clamp needs its lower bound first, so limits given in reverse are put in order here.
    float c = std::clamp(v, std::min(m_min, m_max), std::max(m_min, m_max));
    if (m_whole) c = std::round(c);
    const bool changed = c != m_value;
    m_value = c;
    // Runs even for an unchanged value, because new limits move the fraction: 5 goes from 0.5 in
    // 0..10 to 0.25 in 0..20.
    UpdateVisuals();
    if (changed && notify) SafeCall(TypeName() + ".onValueChanged", [&] { onValueChanged.Invoke(m_value); });
}

void Slider::UpdateVisuals() {
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    const float t = normalizedValue();
    // Only the anchors along the slider's axis change. Reversed, the fill grows from the far end:
    // t = 0.25 spans 0.75 to 1.
    if (RectTransform* f = fillRect.get()) {
        Vector2 mn = f->anchorMin(), mx = f->anchorMax();
        (axis ? mn.y : mn.x) = reverse ? 1 - t : 0;
        (axis ? mx.y : mx.x) = reverse ? 1 : t;
        f->SetAnchors(mn, mx);
    }
    if (RectTransform* h = handleRect.get()) {
        Vector2 mn = h->anchorMin(), mx = h->anchorMax();
        const float a = reverse ? 1 - t : t;
        (axis ? mn.y : mn.x) = a;
        (axis ? mx.y : mx.x) = a;
        h->SetAnchors(mn, mx);
    }
}

void Slider::SetFromPointer(const Vector2& screen) {
    // Measured along the area the handle (else the fill, else the slider) moves in.
    RectTransform* area = nullptr;
    // The parent is measured because the handle itself moves with the value.
    if (handleRect && handleRect->parent()) area = dynamic_cast<RectTransform*>(handleRect->parent());
    if (!area && fillRect && fillRect->parent()) area = dynamic_cast<RectTransform*>(fillRect->parent());
    if (!area) area = dynamic_cast<RectTransform*>(transform());
    Vector2 local;
    if (!area || !area->ScreenPointToLocalPoint(screen, local)) return;
    const Rect r = area->rect();
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    float t = vertical ? (r.height > 0 ? (local.y - r.yMin()) / r.height : 0) : (r.width > 0 ? (local.x - r.xMin()) / r.width : 0);
    t = Clamp01(t);
    set_normalizedValue(reverse ? 1 - t : t);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace engine

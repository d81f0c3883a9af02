/*
 * Reduces pointer events, the control's own flag and the groups above to one tint. Handlers record
 * the state and call ApplyLook, which picks the colour; LateUpdate catches group changes, which
 * reach the control without an event.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Selectable::set_interactable(bool v) {
    if (v == m_interactable) return;
    m_interactable = v;
    if (!v) m_pressed = false;
    ApplyLook();
}

bool Selectable::IsInteractable() const { return m_interactable && CanvasGroup::IsInteractable(gameObject()); }

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    m_pressed = m_hover = false;
    // Leaves the graphic untinted while the control is off; OnEnable applies the look again.
    if (Graphic* g = targetGraphic.get()) g->set_tint(Color::white());
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (!IsInteractable()) return;
    m_pressed = true;
    ApplyLook();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    m_pressed = false;
    ApplyLook();
}

void Selectable::LateUpdate() {
    const uint64_t stamp = CanvasGroup::interactionStamp();
    // The groups are asked again only when the stamp has moved.
    if (stamp != m_groupsStamp) {
        m_groupsStamp = stamp;
        m_groupsAllow = CanvasGroup::IsInteractable(gameObject());
    }
    if ((m_interactable && m_groupsAllow) != m_lookInteractable) ApplyLook();
}

void Selectable::ApplyLook() {
    const bool interactable = IsInteractable();
    m_lookInteractable = interactable;
    // A control locked during a press must not look pressed once it is freed.
    if (!interactable) m_pressed = false;
    Graphic* g = targetGraphic.get();
    if (!g || transition != Transition::ColorTint) return;
    // Disabled wins over pressed, and pressed over hover.
    const Color c = !interactable ? colors.disabledColor
                    : m_pressed       ? colors.pressedColor
                    : m_hover         ? colors.highlightedColor
                                      : colors.normalColor;
    g->set_tint(c);
}

}  // namespace engine

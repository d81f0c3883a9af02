/*
 * Clicks and submits share Press, which drops them while the button is inactive, disabled or not
 * interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SafeCall(TypeName() + ".onClick", [&] { onClick.Invoke(); });
}

void Button::OnPointerClick(PointerEventData& e) { Press(); }
void Button::OnSubmit() { Press(); }

}  // namespace engine

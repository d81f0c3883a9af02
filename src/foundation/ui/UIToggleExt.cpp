/*
 * Activates one content object and deactivates the other; an unset one is skipped.
 */
#include "foundation/ui/UIToggleExt.h"

#include "engine/core/GameObject.h"

void UIToggleExt::OnValueChanged(bool b) {
    if (engine::GameObject* off = uncheckedContent.get()) off->SetActive(!b);
    if (engine::GameObject* on = checkedContent.get()) on->SetActive(b);
}

/*
 * Puts a dialog under a canvas, tells listeners which button dismissed it, and keeps a shared
 * count of started dialogs.
 */
#include "foundation/ui/UIDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

void UIDialog::Show(engine::Transform* canvas) {
    if (!canvas)
        if (engine::GameObject* named = engine::GameObject::Find("Canvas")) canvas = named->transform();
    if (canvas) transform()->SetParent(canvas, false);
}

void UIDialog::Dismiss(const std::string& button) {
    // Listeners run before the destruction is requested, so they can still read the dialog.
    delegateDismiss(this, button);
    engine::Destroy(gameObject());
}

void UIDialog::Start() {
    ++sPops;
    m_counted = true;
}

void UIDialog::OnDestroy() {
    if (m_counted) --sPops;
    m_counted = false;
}

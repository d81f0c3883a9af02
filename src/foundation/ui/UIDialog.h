#pragma once
// The older dialog base: counts the started dialogs and reports which button dismissed one.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace engine {
class Transform;
}

class UIDialog : public engine::Component {
public:
    using OnDialogDismiss = engine::Delegate<void(UIDialog* dialog, const std::string& button)>;

    OnDialogDismiss delegateDismiss;

    static int GetPops() { return sPops; }

    // Attaches the dialog under canvas, or under the scene object "Canvas" when none is given.
    void Show(engine::Transform* canvas);
    void Dismiss(const std::string& button);

    void Start() override;
    void OnDestroy() override;

private:
    static inline int sPops = 0;
    bool m_counted = false;  // a dialog destroyed before its start was never counted
};

#pragma once
// The share dialog. The sharing's own work completes it; until then Show opens whatever template
// is registered for it.
#include "foundation/ui/UIMgr.h"

namespace engine {
class RectTransform;
}

class UIFBMessengerInviteDialog {
public:
    static void Show(engine::RectTransform* from, bool result) {
        (void)from;
        (void)result;
        UIMgr::S().OpenUIDialog(UIDialogName::FBMessengerInviteDialog);
    }
};

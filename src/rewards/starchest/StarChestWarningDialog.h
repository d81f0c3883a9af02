#pragma once
// Asks the player to collect the missing stars. The star chest's own work completes it; until then
// Show opens whatever template is registered for it.
#include "foundation/ui/UIMgr.h"

class StarChestWarningDialog {
public:
    static void Show() { UIMgr::S().OpenUIDialog(UIDialogName::StarChestWarningDialog); }
};

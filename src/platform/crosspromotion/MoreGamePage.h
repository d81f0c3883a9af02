#pragma once
// The more-games dialog. The cross-promotion's own work completes it; until then Show opens
// whatever template is registered for it.
#include "foundation/ui/UIMgr.h"

class MoreGamePage {
public:
    static void Show() { UIMgr::S().OpenUIDialog(UIDialogName::MoreGameDialog); }
};

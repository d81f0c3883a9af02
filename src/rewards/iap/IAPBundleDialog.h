#pragma once
// The no-ads product offer. The shop's own work completes it; until then Show opens whatever
// template is registered for it.
#include "foundation/ui/UIMgr.h"

class IAPBundleDialog {
public:
    static void Show() { UIMgr::S().OpenUIDialog(UIDialogName::IAPBundleDialog); }
};

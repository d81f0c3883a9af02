#pragma once
// The no-ads product offer. It comes with the shop's work; until then it plays the open sound and
// opens whatever template is registered for it.
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/UIMgr.h"

class IAPBundleDialog {
public:
    static void Show() {
        SFXMgr::S().Basic(BasicSound::OpenDialog);
        UIMgr::S().OpenUIDialog(UIDialogName::IAPBundleDialog);
    }
};

#pragma once
// The social cloud save's entry dialog. So far it opens the dialog by name; its template and flow
// come with the cloud save's own work.
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/UIMgr.h"

class FBRecoverSelectDialog {
public:
    static void Show() {
        SFXMgr::S().Basic(BasicSound::OpenDialog);
        UIMgr::S().OpenUIDialog(UIDialogName::FBRecoverSelectDialog);
    }
};

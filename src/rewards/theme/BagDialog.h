#pragma once
// The theme bag. The bag's own work completes it; until then Show opens whatever template is
// registered for the bag of that type.
#include "foundation/ui/UIMgr.h"

class BagDialog {
public:
    enum class eBagType : int { HOME = 0, GAME = 1 };

    static void Show(eBagType type) {
        UIMgr::S().OpenUIDialog(type == eBagType::HOME ? UIDialogName::BagDialog : UIDialogName::InGameBagDialog);
    }
};

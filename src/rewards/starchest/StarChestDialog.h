#pragma once
// The opened chest and its rewards. The star chest's own work completes it; until then Show opens
// whatever template is registered for it and calls back at once.
#include <functional>

#include "engine/core/Math.h"
#include "foundation/ui/UIMgr.h"

class StarChestDialog {
public:
    static void Show(engine::Vector3 startPosition, std::function<void()> closeCallback) {
        (void)startPosition;
        UIMgr::S().OpenUIDialog(UIDialogName::StarChest);
        if (closeCallback) closeCallback();
    }
};

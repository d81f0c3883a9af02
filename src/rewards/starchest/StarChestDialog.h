#pragma once
// Until the star chest comes with its feature the chest is claimed at once: whatever template is
// registered for the dialog opens, the claiming dialog's close message goes out and the callback
// runs, so the flows that wait for either go on.
#include <functional>

#include "engine/core/Math.h"
#include "foundation/core/EventSystem.h"
#include "foundation/core/UICommonMessage.h"
#include "foundation/ui/UIMgr.h"

class StarChestDialog {
public:
    static void Show(engine::Vector3 startPos, std::function<void()> closeCallback = {}) {
        (void)startPos;
        UIMgr::S().OpenUIDialog(UIDialogName::StarChest);
        Tessel::EventSystem::S().Send(UICommonMessage::StarChestClose, Tessel::Args{});
        if (closeCallback) closeCallback();
    }
};

#pragma once
// Overlays on the persistent "UIGlobal" canvas, shown and hidden by an open count.

enum class UIGlobalControlName : int {
    ControlBlock = 0,
    ADBreak = 1,
    DeviceRecoverSelectDialog = 2,
    DeviceRecoverConfirmDialog = 3,
    PausePanel = 4,
    PauseIOSPanel = 5,
    SceneTransition = 6,
    PausePanelV2 = 7,
};

#pragma once
// Templates handed out for callers to build themselves.

enum class UIComponentName : int {
    StarChest = 0,
    MoreGameCell = 1,
    TopBar = 2,  // attached by the game page into its top-bar slot
};

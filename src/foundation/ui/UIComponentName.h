#pragma once
// Templates handed out for callers to build themselves.

enum class UIComponentName : int {
    StarChest = 0,
    MoreGameCell = 1,
};

#pragma once
// Interface sounds; the callers choose, SFXMgr only plays.

enum class BasicSound : int {
    Tap = 0,
    OpenDialog = 1,
    CloseDialog = 2,
};

#pragma once
// The pulse kind handed to the native layer.

enum class HapticType : int {
    Tap = 0,
    Succeed = 1,
    Error = 2,
};

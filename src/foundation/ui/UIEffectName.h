#pragma once
// Fire-and-forget animations that remove themselves.

enum class UIEffectName : int {
    TokensFlyEffect = 0,
    NotificationEffect = 1,
    NotificationBgEffect = 2,
    MagicWandEffect = 3,
    GuideEffect = 4,
};

#pragma once
// Banners over the table, at most one open per name.

enum class UINotificationName : int {
    DailyChallengeDateNotification = 0,
    AutoCompleteNotification = 1,
    GameOverNotification = 2,
    DailyGoalNotification = 3,
};

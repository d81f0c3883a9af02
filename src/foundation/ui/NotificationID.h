#pragma once
// The deferred banners of the game page.

enum class NotificationID : int {
    DailyGoals = 0,
    Challenge = 1,
};

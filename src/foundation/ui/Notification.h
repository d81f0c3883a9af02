#pragma once
// One queued banner: may it show now, and how to show it. The shower gets the action it must call
// once the banner has finished.
#include <functional>

#include "foundation/ui/NotificationID.h"

struct Notification {
    using CheckerAction = std::function<bool()>;

    NotificationID id;
    CheckerAction checker;
    std::function<void(std::function<void()>)> shower;
};

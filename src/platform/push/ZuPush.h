#pragma once
// The notification switches of the settings dialog and the reminder reschedule they ask for. The
// notification bookkeeping of the reminder tasks comes with their own work.
#include <string>

#include "foundation/core/TMonoSingleton.h"

class ZuPush : public Tessel::TMonoSingleton<ZuPush> {
public:
    static constexpr const char* kPrefix = "ZuPush_";

    // Master, reward and common switches ("ZuPush_BashPushOpen", "ZuPush_RewardPushOpen",
    // "ZuPush_CommonPushOpen"), on by default, cloud-backed; a change is stored at once.
    bool basePushIsOpen() const;
    void set_basePushIsOpen(bool v);
    bool rewardPushIsOpen() const;
    void set_rewardPushIsOpen(bool v);
    bool commonPushIsOpen() const;
    void set_commonPushIsOpen(bool v);

    // Asks the native layer for notification permission (the screen it opens is the game's doing).
    void DoNotificationAuthorization();
    // Whether the system allows notifications: always on this platform.
    bool GetSystemPushIsOpen() const { return true; }
    // The reminder tasks reschedule their notifications.
    void RefreshNotification();

private:
    static bool Get(const char* name);
    static void Set(const char* name, bool v);
};

#pragma once
// The queue of deferred in-game banners. While running and with no banner up, the first queued
// banner is offered every 0.1 s of scaled time; it shows when its checker agrees, and nothing else
// is offered until the shown banner reports that it has finished.
#include <functional>
#include <memory>
#include <vector>

#include "foundation/core/TSingleton.h"
#include "foundation/ui/Notification.h"

class NotificationMgr : public Tessel::TSingleton<NotificationMgr> {
public:
    static constexpr float kOfferInterval = 0.1f;

    bool isRunning() const { return m_isRunning; }
    void set_isRunning(bool running) { m_isRunning = running; }

    // Stopped, nothing showing, empty queue; the first offer comes on the first running frame.
    void Reset();
    // A banner whose id is already queued keeps its first registration.
    void SetNotification(NotificationID id, Notification::CheckerAction checker,
                         std::function<void(std::function<void()>)> shower);
    // Removes the first queued banner of that id; one on screen is not affected.
    void CancelNotification(NotificationID id);

    // The game manager's per-frame tick and quit hook.
    void Update();
    void OnApplicationQuit();

    int queuedCount() const { return static_cast<int>(m_useNotifications.size()); }
    bool isShowing() const { return m_showingNotification != nullptr; }

private:
    friend class Tessel::TSingleton<NotificationMgr>;
    NotificationMgr() = default;
    void Offer();

    float m_timer = 0;
    bool m_isRunning = false;
    std::vector<std::shared_ptr<Notification>> m_useNotifications;
    std::shared_ptr<Notification> m_showingNotification;
};

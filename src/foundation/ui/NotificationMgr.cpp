/*
 * Update polls on a timer and Offer runs the checker and shower of the first banner.
 * m_showingNotification marks a banner that is being offered as well as one on screen, and while
 * it is set Update does nothing.
 */
#include "foundation/ui/NotificationMgr.h"

#include <algorithm>

#include "engine/core/Time.h"

void NotificationMgr::Reset() {
    m_isRunning = false;
    m_showingNotification.reset();
    // Anything at or above kOfferInterval makes the first running Update offer without a wait.
    m_timer = 1;
    m_useNotifications.clear();
}

void NotificationMgr::SetNotification(NotificationID id, Notification::CheckerAction checker,
                                      std::function<void(std::function<void()>)> shower) {
    for (auto& n : m_useNotifications)
        if (n->id == id) return;
    m_useNotifications.push_back(std::make_shared<Notification>(Notification{id, std::move(checker), std::move(shower)}));
}

void NotificationMgr::CancelNotification(NotificationID id) {
    auto it = std::find_if(m_useNotifications.begin(), m_useNotifications.end(), [id](auto& n) { return n->id == id; });
    if (it != m_useNotifications.end()) m_useNotifications.erase(it);
}

void NotificationMgr::Update() {
    if (!m_isRunning || m_showingNotification) return;
    m_timer += engine::Time::deltaTime();
    if (m_timer < kOfferInterval) return;
    m_timer = 0;
    Offer();
}

void NotificationMgr::OnApplicationQuit() { m_isRunning = false; }

void NotificationMgr::Offer() {
    if (m_useNotifications.empty()) return;
    // This shared copy keeps the banner alive if its checker or shower cancels it or resets the
    // queue.
    std::shared_ptr<Notification> first = m_useNotifications.front();
    // Set before the shower runs, because the shower may call finished at once, and that must find
    // the banner marked.
    m_showingNotification = first;
    const bool may = first->checker && first->checker();
    if (!may) {
        // It stays first and is offered again; the banners behind it wait.
        if (m_showingNotification == first) m_showingNotification.reset();
        return;
    }
    // A finished report from a banner that is no longer the one up (after a Reset) changes nothing.
    std::weak_ptr<Notification> shown = first;
    auto finished = [this, shown] {
        if (m_showingNotification && m_showingNotification == shown.lock()) m_showingNotification.reset();
    };
    if (first->shower) first->shower(finished);
    else finished();
    // The banner is searched for again because the shower may have changed the queue, so it need
    // not be in front any more.
    auto it = std::find(m_useNotifications.begin(), m_useNotifications.end(), first);
    if (it != m_useNotifications.end()) m_useNotifications.erase(it);
}

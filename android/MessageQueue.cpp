/*
 * Collects messages and actions under a lock and hands them out in post order at the end of the
 * frame. Post and PostAction both go through Push, which also sees to it that the player loop
 * holds a listener calling DeliverPending. Delivery takes the whole batch out first and runs it
 * with the lock free.
 */
#include "android/MessageQueue.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"

namespace android {

MessageQueue& MessageQueue::S() {
    static MessageQueue queue;
    return queue;
}

void MessageQueue::Post(const std::string& object, const std::string& method, const std::string& text) {
    Push(Entry{Message{object, method, text}, nullptr});
}

void MessageQueue::PostAction(std::function<void()> action) { Push(Entry{{}, std::move(action)}); }

void MessageQueue::Push(Entry e) {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_pending.push_back(std::move(e));
    }
    EnsureHooked();
}

// Hooked again whenever the loop's list no longer holds us, so a reset of the loop's systems
// cannot silently stop delivery.
void MessageQueue::EnsureHooked() {
    auto& endOfFrame = engine::PlayerLoop::onEndOfFrame();
    if (m_hooked && endOfFrame.Contains(m_hook)) return;
    m_hook = endOfFrame.Add([this] { DeliverPending(); });
    m_hooked = true;
}

void MessageQueue::DeliverPending() {
    std::vector<Entry> batch;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // After the swap, posts from handlers land in the emptied list and wait for the next
        // delivery. Running handlers under the lock instead would block them in Post, as
        // std::mutex cannot be taken twice by one thread.
        batch.swap(m_pending);
    }
    for (auto& e : batch) {
        if (e.action) {
            engine::SafeCall("android.MessageQueue.action", e.action);
            continue;
        }
        // Looked up at delivery, message by message, so an object created or destroyed by an
        // earlier entry of the batch is taken into account.
        engine::GameObject* target = engine::GameObject::Find(e.message.object);
        if (!engine::IsAlive(target)) {
            engine::Debug::LogWarning("SendMessage: object " + e.message.object + " not found for " +
                                      e.message.method + "!");
            continue;
        }
        // SendMessage runs each receiver inside the engine's exception guard.
        target->SendMessage(e.message.method, e.message.text);
    }
}

// Actions are left out, so two messages and one action give two entries here and a pendingCount of
// 3.
std::vector<MessageQueue::Message> MessageQueue::PendingMessages() const {
    std::lock_guard<std::mutex> guard(m_lock);
    std::vector<Message> out;
    for (auto& e : m_pending)
        if (!e.action) out.push_back(e.message);
    return out;
}

size_t MessageQueue::pendingCount() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_pending.size();
}

// Leaves the end-of-frame listener in place. A batch that DeliverPending has already taken out is
// still delivered.
void MessageQueue::Clear() {
    std::lock_guard<std::mutex> guard(m_lock);
    m_pending.clear();
}

}  // namespace android

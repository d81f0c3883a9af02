#pragma once
// The native side's answers to the game: named one-text messages to a scene object, queued and
// delivered between frames (at the end of the frame, after LateUpdate), never inside the call that
// caused them. Delivery goes through the engine's SendMessage on the object found by name.
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"

namespace android {

// The scene object every native answer is addressed to.
inline constexpr const char* kReceiverObject = "VessaMessenger";

class MessageQueue {
public:
    static MessageQueue& S();

    struct Message {
        std::string object;
        std::string method;
        std::string text;
    };

    // Queues a message; safe from any thread.
    void Post(const std::string& object, const std::string& method, const std::string& text = {});
    void PostToReceiver(const std::string& method, const std::string& text = {}) {
        Post(kReceiverObject, method, text);
    }
    // Queues a native side effect (the app leaving, say) to run between frames in post order.
    void PostAction(std::function<void()> action);

    // Delivers what was queued before this call; what a handler posts waits for the next frame.
    // A message whose object is not in the scene is dropped with a warning, as the engine does.
    void DeliverPending();

    std::vector<Message> PendingMessages() const;
    size_t pendingCount() const;
    void Clear();

private:
    MessageQueue() = default;
    struct Entry {
        Message message;
        std::function<void()> action;  // set for side effects, message unused then
    };
    void Push(Entry e);
    void EnsureHooked();

    mutable std::mutex m_lock;
    std::vector<Entry> m_pending;
    engine::ListenerId m_hook;
    bool m_hooked = false;
};

}  // namespace android

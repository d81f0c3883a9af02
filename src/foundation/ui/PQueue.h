#pragma once
// A small priority queue of popup messages: highest priority first, equal priorities in arrival
// order. DeQueue hands the first message to the listeners, which may dequeue again from inside.
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "foundation/ui/PQMessage.h"

namespace Kr {

class PQueue {
public:
    using OnPQMessage = engine::Delegate<void(PQueue& queue, PQMessage& message)>;

    int id = 0;
    std::string name;
    OnPQMessage eventMessage;
    std::vector<PQMessage> queue;

    PQueue() = default;
    PQueue(const PQueue&) = delete;
    PQueue& operator=(const PQueue&) = delete;
    ~PQueue();

    void EnQueue(PQMessage message);
    // False on an empty queue; else the dequeued message's handled flag as the listeners left it.
    bool DeQueue();
    void Clear();
};

}  // namespace Kr

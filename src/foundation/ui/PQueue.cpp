#include "foundation/ui/PQueue.h"

namespace Kr {

PQueue::~PQueue() {
    queue.clear();
    eventMessage.Clear();
}

void PQueue::EnQueue(PQMessage message) {
    // Right after the last message of the same or a higher priority.
    auto at = queue.begin();
    for (auto it = queue.end(); it != queue.begin();) {
        --it;
        if (it->priority >= message.priority) {
            at = it + 1;
            break;
        }
    }
    queue.insert(at, std::move(message));
}

bool PQueue::DeQueue() {
    if (queue.empty()) return false;
    PQMessage message = queue.front();
    queue.erase(queue.begin());
    eventMessage(*this, message);
    return message.handled;
}

void PQueue::Clear() { queue.clear(); }

}  // namespace Kr

#pragma once
// A popup message of the priority queue, copied when stored or passed. A listener that takes care
// of a dequeued message marks it handled.
#include <string>

namespace Kr {

struct PQMessage {
    int id = 0;
    int priority = 0;  // higher first
    std::string tag;
    bool handled = false;

    PQMessage() = default;
    PQMessage(int id_, int priority_, std::string tag_, bool handled_)
        : id(id_), priority(priority_), tag(std::move(tag_)), handled(handled_) {}
};

}  // namespace Kr

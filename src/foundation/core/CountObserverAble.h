#pragma once
// Something whose number of cached entries a pool observer can show.

namespace Tessel {

class CountObserverAble {
public:
    virtual ~CountObserverAble() = default;
    virtual int currentCount() const = 0;
};

}  // namespace Tessel

#pragma once
// An element of a BinaryHeap: read by its key, told its slot whenever it moves.

namespace Tessel {

class IBinaryHeapElement {
public:
    virtual ~IBinaryHeapElement() = default;
    virtual float sortScore() const = 0;
    virtual void set_heapIndex(int index) = 0;
};

}  // namespace Tessel

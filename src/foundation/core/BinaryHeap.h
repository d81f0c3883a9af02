#pragma once
// A binary heap of element pointers keyed by sortScore. Slot 0 is unused; slots 1..count hold the heap.
// Equal keys never pass each other, so equal elements do not come out in insertion order: three equal
// keys come out first, third, second. The heap does not own its elements.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/Debug.h"
#include "foundation/core/IBinaryHeapElement.h"

namespace Tessel {

enum class eBinaryHeapSortMode { kMin = 0, kMax = 1 };

template <class T>
class BinaryHeap {
public:
    BinaryHeap(int initialSize, eBinaryHeapSortMode mode) : m_Array(initialSize < 1 ? 1 : initialSize), m_SortMode(mode) {}

    void Insert(T* element) {
        if (!element) {
            engine::Debug::LogError("BinaryHeap Not Support Insert Null Object");
            return;
        }
        int index = m_LastChildIndex + 1;
        if (index == static_cast<int>(m_Array.size())) Grow();
        m_LastChildIndex = index;
        while (index > 1 && Before(element, m_Array[index / 2])) {
            Place(m_Array[index / 2], index);
            index /= 2;
        }
        Place(element, index);
    }

    T* Pop() {
        if (m_LastChildIndex == 0) return nullptr;
        T* top = m_Array[1];
        T* last = m_Array[m_LastChildIndex];
        m_Array[m_LastChildIndex] = nullptr;
        --m_LastChildIndex;
        if (m_LastChildIndex > 0) {
            int index = 1;
            for (;;) {
                int child = index * 2;
                if (child > m_LastChildIndex) break;
                if (child + 1 <= m_LastChildIndex && Before(m_Array[child + 1], m_Array[child])) ++child;
                if (!Before(m_Array[child], last)) break;
                Place(m_Array[child], index);
                index = child;
            }
            Place(last, index);
        }
        return top;
    }

    T* Top() const { return m_LastChildIndex == 0 ? nullptr : m_Array[1]; }

    void Clear() {
        m_Array.assign(10, nullptr);
        m_LastChildIndex = 0;
    }

    int count() const { return m_LastChildIndex; }
    int capacity() const { return static_cast<int>(m_Array.size()); }

    // New array length: max(length + 4, 1.6 * length in single precision, rounded half to even).
    static int GrownSize(int length) {
        const float product = static_cast<float>(length) * m_GrowthFactor;
        const double scaled = std::nearbyint(static_cast<double>(product));  // default mode: half to even
        const double grown = std::max(static_cast<double>(length) + 4.0, scaled);
        if (grown > static_cast<double>(kMaxSize)) throw std::length_error("BinaryHeap size is really large");
        return static_cast<int>(grown);
    }

private:
    static constexpr int kMaxSize = 1 << 30;
    static constexpr float m_GrowthFactor = 1.6f;

    bool Before(const T* a, const T* b) const {
        return m_SortMode == eBinaryHeapSortMode::kMin ? a->sortScore() < b->sortScore()
                                                       : a->sortScore() > b->sortScore();
    }
    void Place(T* element, int index) {
        m_Array[index] = element;
        element->set_heapIndex(index);
    }
    void Grow() { m_Array.resize(GrownSize(static_cast<int>(m_Array.size())), nullptr); }

    std::vector<T*> m_Array;
    int m_LastChildIndex = 0;
    eBinaryHeapSortMode m_SortMode;
};

}  // namespace Tessel

#pragma once
// The one sort that orders candidate lists and built-in deals. It is deliberately not stable: the order it
// gives to equal keys is part of the game's behaviour (which hint comes first, which deal a seed gives), so
// it follows one exact introspective procedure instead of std::sort.
#include <cstddef>
#include <utility>
#include <vector>

namespace CardGame {

// Storage capacity a list reaches when filled one entry at a time: 4, then doubling.
inline std::size_t ListCapacity(std::size_t count)
{
    if (count == 0)
        return 0;
    std::size_t cap = 4;
    while (cap < count)
        cap *= 2;
    return cap;
}

namespace detail {

template <class T, class Cmp>
class CandidateSorter {
public:
    CandidateSorter(std::vector<T>& v, Cmp& cmp) : m_v(v), m_cmp(cmp) {}

    void IntroSort(int lo, int hi, int depthLimit)
    {
        while (hi > lo) {
            const int size = hi - lo + 1;
            if (size <= 16) {
                if (size == 1)
                    return;
                if (size == 2) {
                    SwapIfGreater(lo, hi);
                    return;
                }
                if (size == 3) {
                    SwapIfGreater(lo, hi - 1);
                    SwapIfGreater(lo, hi);
                    SwapIfGreater(hi - 1, hi);
                    return;
                }
                InsertionSort(lo, hi);
                return;
            }
            if (depthLimit == 0) {
                HeapSort(lo, hi);
                return;
            }
            --depthLimit;
            const int p = PickPivotAndPartition(lo, hi);
            IntroSort(p + 1, hi, depthLimit);
            hi = p - 1;
        }
    }

private:
    int Cmp3(const T& a, const T& b) { return m_cmp(a, b); }

    void Swap(int i, int j)
    {
        if (i != j)
            std::swap(m_v[i], m_v[j]);
    }

    void SwapIfGreater(int i, int j)
    {
        if (i != j && Cmp3(m_v[i], m_v[j]) > 0)
            std::swap(m_v[i], m_v[j]);
    }

    void InsertionSort(int lo, int hi)
    {
        for (int i = lo; i < hi; ++i) {
            int j = i;
            T t = std::move(m_v[i + 1]);
            while (j >= lo && Cmp3(t, m_v[j]) < 0) {
                m_v[j + 1] = std::move(m_v[j]);
                --j;
            }
            m_v[j + 1] = std::move(t);
        }
    }

    int PickPivotAndPartition(int lo, int hi)
    {
        const int mid = lo + (hi - lo) / 2;
        SwapIfGreater(lo, mid);
        SwapIfGreater(lo, hi);
        SwapIfGreater(mid, hi);
        T pivot = m_v[mid];
        Swap(mid, hi - 1);
        int left = lo;
        int right = hi - 1;
        while (left < right) {
            while (Cmp3(m_v[++left], pivot) < 0) {
            }
            while (Cmp3(pivot, m_v[--right]) < 0) {
            }
            if (left >= right)
                break;
            Swap(left, right);
        }
        Swap(left, hi - 1);
        return left;
    }

    void HeapSort(int lo, int hi)
    {
        const int n = hi - lo + 1;
        for (int i = n / 2; i >= 1; --i)
            DownHeap(i, n, lo);
        for (int i = n; i > 1; --i) {
            Swap(lo, lo + i - 1);
            DownHeap(1, i - 1, lo);
        }
    }

    void DownHeap(int i, int n, int lo)
    {
        T d = std::move(m_v[lo + i - 1]);
        while (i <= n / 2) {
            int child = 2 * i;
            if (child < n && Cmp3(m_v[lo + child - 1], m_v[lo + child]) < 0)
                ++child;
            if (!(Cmp3(d, m_v[lo + child - 1]) < 0))
                break;
            m_v[lo + i - 1] = std::move(m_v[lo + child - 1]);
            i = child;
        }
        m_v[lo + i - 1] = std::move(d);
    }

    std::vector<T>& m_v;
    Cmp& m_cmp;
};

} // namespace detail

// Sorts `v` with cmp(a, b) < 0 meaning a comes first. `capacity` is the storage capacity of the list in the
// original data structure; its bit length sets the depth limit (2 x bit length) before heap sort takes over.
template <class T, class Cmp>
void CandidateSort(std::vector<T>& v, std::size_t capacity, Cmp cmp)
{
    if (v.size() < 2)
        return;
    int bits = 0;
    for (std::size_t c = capacity; c >= 1; c /= 2)
        ++bits;
    detail::CandidateSorter<T, Cmp> sorter(v, cmp);
    sorter.IntroSort(0, static_cast<int>(v.size()) - 1, 2 * bits);
}

// The same with the capacity a list filled one entry at a time would have.
template <class T, class Cmp>
void CandidateSort(std::vector<T>& v, Cmp cmp)
{
    CandidateSort(v, ListCapacity(v.size()), cmp);
}

} // namespace CardGame

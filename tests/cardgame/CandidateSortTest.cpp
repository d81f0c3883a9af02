#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "cardgame/CandidateSort.h"

using CardGame::CandidateSort;

namespace {

struct Entry {
    int priority;
    int order;  // insertion order
};

int HighestFirst(const Entry& a, const Entry& b)
{
    return a.priority > b.priority ? -1 : (a.priority < b.priority ? 1 : 0);
}

std::vector<int> Orders(const std::vector<Entry>& v)
{
    std::vector<int> o;
    for (const Entry& e : v)
        o.push_back(e.order);
    return o;
}

std::vector<Entry> Make(const std::vector<int>& priorities)
{
    std::vector<Entry> v;
    for (int i = 0; i < static_cast<int>(priorities.size()); ++i)
        v.push_back({priorities[i], i});
    return v;
}

} // namespace

TEST(CandidateSort, ThreeEntriesCanReorderEqualOnes)
{
    // a and b equal, c higher: c, b, a.
    auto v = Make({5, 5, 9});
    CandidateSort(v, HighestFirst);
    EXPECT_EQ(Orders(v), (std::vector<int>{2, 1, 0}));
}

TEST(CandidateSort, TwoAndFourToSixteenKeepEqualPrioritiesInInsertionOrder)
{
    std::mt19937 rng(7);
    for (int n : {2, 4, 5, 8, 11, 16}) {
        for (int trial = 0; trial < 50; ++trial) {
            std::vector<int> priorities(n);
            for (int& p : priorities)
                p = static_cast<int>(rng() % 4);  // many ties
            auto v = Make(priorities);
            auto expected = v;
            std::stable_sort(expected.begin(), expected.end(),
                             [](const Entry& a, const Entry& b) { return a.priority > b.priority; });
            CandidateSort(v, HighestFirst);
            ASSERT_EQ(Orders(v), Orders(expected)) << "n=" << n << " trial=" << trial;
        }
    }
}

TEST(CandidateSort, LongListsComeOutOrderedBothThroughPartitionAndHeapSort)
{
    std::mt19937 rng(11);
    // A large capacity partitions; a capacity of 1 leaves a depth limit of 2 and falls into heap sort.
    for (std::size_t capacity : {std::size_t{128}, std::size_t{1}}) {
        for (int n : {17, 40, 104}) {
            std::vector<int> priorities(n);
            for (int& p : priorities)
                p = static_cast<int>(rng() % 10);
            auto v = Make(priorities);
            CandidateSort(v, capacity, HighestFirst);
            for (int i = 1; i < n; ++i)
                ASSERT_GE(v[i - 1].priority, v[i].priority) << "capacity=" << capacity << " n=" << n;
            auto orders = Orders(v);
            std::sort(orders.begin(), orders.end());
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(orders[i], i);
        }
    }
}

TEST(CandidateSort, SeventeenEqualEntriesComeOutInThePartitionsOrder)
{
    // Traced by hand: the median of three exchanges nothing, entry 8 goes to position 15 as the pivot, the
    // scans stop at every entry and swap 1..7 with 14..8, the pivot returns to 8, and both halves are short
    // enough for the insertion sort, which keeps them.
    auto v = Make(std::vector<int>(17, 3));
    CandidateSort(v, HighestFirst);
    EXPECT_EQ(Orders(v), (std::vector<int>{0, 14, 13, 12, 11, 10, 9, 15, 8, 6, 5, 4, 3, 2, 1, 7, 16}));
}

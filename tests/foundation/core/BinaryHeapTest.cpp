// The heap under the timer and the object pool that feeds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <vector>

#include "CoreTestSupport.h"
#include "foundation/core/BinaryHeap.h"
#include "foundation/core/ObjectPool.h"

namespace {

using Tessel::BinaryHeap;
using Tessel::eBinaryHeapSortMode;

// The heap orders by key, read through sortScore, and reports positions through set_heapIndex. The
// tests read index back to compare it with the real slot; -1 means the heap has not reported one
// yet.
struct Element : Tessel::IBinaryHeapElement {
    float key = 0;
    int index = -1;
    int tag = 0;
    float sortScore() const override { return key; }
    void set_heapIndex(int i) override { index = i; }
};

struct GrowthCase {
    int length;
    int grown;
};

class HeapGrowthTable : public ::testing::TestWithParam<GrowthCase> {};

// The usual result is length * 1.6 rounded: 16 gives 25.6, so 26, and 42 gives 67.2, so 67. Small
// lengths expect at least four more slots: 5 * 1.6 is only 8, yet 9 is expected, and 1 goes to 5.
TEST_P(HeapGrowthTable, GrowsByTheFactorInSinglePrecisionRoundedHalfToEven) {
    EXPECT_EQ(BinaryHeap<Element>::GrownSize(GetParam().length), GetParam().grown);
}

INSTANTIATE_TEST_SUITE_P(BinaryHeap, HeapGrowthTable,
                         ::testing::Values(GrowthCase{10, 16}, GrowthCase{16, 26}, GrowthCase{26, 42}, GrowthCase{42, 67},
                                           GrowthCase{67, 107}, GrowthCase{1, 5}, GrowthCase{5, 9}, GrowthCase{7, 11},
                                           // 1310724 * 1.6f is 2097158.5: half goes to the even neighbour
                                           GrowthCase{1310724, 2097158},
                                           // the single-precision product is 4194307.5, the exact one 4194307.2
                                           GrowthCase{2621442, 4194308}));

// 700,000,000 * 1.6 is 1,120,000,000, above 2^30 (1,073,741,824) but still within an int, so the
// throw comes from the limit itself and not from integer overflow.
TEST(BinaryHeap, RefusesToGrowPastTwoToTheThirty) {
    EXPECT_THROW(BinaryHeap<Element>::GrownSize(700'000'000), std::length_error);
}

TEST(BinaryHeap, InsertGrowsFromTheClearedSize) {
    BinaryHeap<Element> heap(128, eBinaryHeapSortMode::kMin);
    // Clear also drops the 128 slots asked for above and goes back to 10. Slot 0 stays unused, so
    // an array of 10 holds nine elements before it must grow.
    heap.Clear();
    EXPECT_EQ(heap.capacity(), 10);
    // Sized in full before the first Insert: the heap is given raw addresses, which a later
    // reallocation of the vector would invalidate.
    std::vector<Element> elements(10);
    for (auto& e : elements) heap.Insert(&e);
    EXPECT_EQ(heap.capacity(), 16) << "the tenth element needs slot 10, one past the array";
    EXPECT_EQ(heap.count(), 10);
}

struct OrderCase {
    eBinaryHeapSortMode mode;
    bool ascending;
};

class HeapOrderTable : public ::testing::TestWithParam<OrderCase> {};

TEST_P(HeapOrderTable, PopsInKeyOrderAndTellsEveryElementItsSlot) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> dist(-100, 100);
    std::vector<Element> elements(300);
    // Starting at 4 slots makes 300 inserts pass through several growths, so the order and the
    // reported slots must survive them.
    BinaryHeap<Element> heap(4, GetParam().mode);
    for (auto& e : elements) {
        // The key is set before Insert because the heap places the element by its score at that
        // moment.
        e.key = dist(rng);
        heap.Insert(&e);
    }
    ASSERT_EQ(heap.Top()->index, 1);
    std::vector<float> popped;
    // Pop returns null on an empty heap, which ends the loop. After each removal the new top must
    // have been told that it now sits in slot 1.
    while (Element* e = heap.Pop()) {
        popped.push_back(e->key);
        if (Element* top = heap.Top()) {
            EXPECT_EQ(top->index, 1);
        }
    }
    // A shorter list could still be sorted, so the count is checked first to catch lost elements.
    ASSERT_EQ(popped.size(), elements.size());
    if (GetParam().ascending)
        EXPECT_TRUE(std::is_sorted(popped.begin(), popped.end()));
    else
        EXPECT_TRUE(std::is_sorted(popped.rbegin(), popped.rend()));
    EXPECT_EQ(heap.Pop(), nullptr);
    EXPECT_EQ(heap.Top(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BinaryHeap, HeapOrderTable,
                         ::testing::Values(OrderCase{eBinaryHeapSortMode::kMin, true}, OrderCase{eBinaryHeapSortMode::kMax, false}));

TEST(BinaryHeap, NullIsRefusedWithAnError) {
    coretest::LogRecorder log;
    const bool echo = engine::Debug::echo;
    // Echo is off only around the expected error and is restored before the checks. The recorder
    // still receives the message.
    engine::Debug::echo = false;
    BinaryHeap<Element> heap(10, eBinaryHeapSortMode::kMin);
    heap.Insert(nullptr);
    engine::Debug::echo = echo;
    EXPECT_EQ(heap.count(), 0);
    EXPECT_EQ(log.Messages(engine::LogType::Error), std::vector<std::string>{"BinaryHeap Not Support Insert Null Object"});
}

// ---- the pool ----

struct Pooled : Tessel::ICacheAble {
    bool cached = false;
    // Counts the resets, so that a refused second Recycle can be shown not to reset the object
    // again.
    int resets = 0;
    void OnCacheReset() override { ++resets; }
    bool cacheFlag() const override { return cached; }
    void set_cacheFlag(bool f) override { cached = f; }
};

TEST(ObjectPool, ReusesTheLastRecycledFirstAndRefusesNullAndDoubleRecycling) {
    auto& pool = Tessel::ObjectPool<Pooled>::S();
    while (pool.currentCount() > 0) delete pool.Allocate();
    // The creation count is not brought back by emptying the pool, so later checks are relative to
    // this value.
    const int created = pool.createCount();
    Pooled* a = pool.Allocate();
    Pooled* b = pool.Allocate();
    EXPECT_EQ(pool.createCount(), created + 2);
    EXPECT_FALSE(pool.Recycle(nullptr));
    EXPECT_TRUE(pool.Recycle(a));
    EXPECT_TRUE(pool.Recycle(b));
    EXPECT_FALSE(pool.Recycle(b)) << "already in the pool";
    EXPECT_EQ(b->resets, 1);
    EXPECT_EQ(pool.currentCount(), 2);
    EXPECT_EQ(pool.Allocate(), b);
    // Leaving the pool clears the flag; if it stayed set, the next Recycle of b would be refused
    // as a duplicate.
    EXPECT_FALSE(b->cacheFlag());
    EXPECT_EQ(pool.Allocate(), a);
    EXPECT_EQ(pool.createCount(), created + 2);
    EXPECT_EQ(pool.currentCount(), 0);
    pool.Recycle(a);
    pool.Recycle(b);
}

}  // namespace

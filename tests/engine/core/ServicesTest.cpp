/*
 * Checks three services that other code builds on: random ranges at their edges, a clock whose
 * time and zone can be fixed, and a delegate whose listeners may change while it is being called.
 * Random and Clock are reached through static calls, so what the clock test fixes would outlast
 * it, and it undoes this at its end. Each delegate test owns its delegate and reads the effect of
 * a call from counters or a list its listeners write to.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Delegate.h"
#include "engine/core/Random.h"

using namespace engine;

// In 2000 draws the chance of missing one of the four values is negligible, so the set must match
// exactly. An empty or reversed range gives its first argument: (9, 2) gives 9. The float range
// may also return its maximum.
TEST(RandomTest, IntegerRangeExcludesMaxAndGivesMinWhenEmpty) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(3, 7));
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(9, 2), 9);
    for (int i = 0; i < 1000; ++i) {
        const float f = Random::Range(0.25f, 0.5f);
        ASSERT_GE(f, 0.25f);
        ASSERT_LE(f, 0.5f);
    }
}

TEST(ClockTest, FixedNowAndTimeZoneSeam) {
    Clock::SetTimeZoneForTests("UTC");
    Clock::SetNowForTests(int64_t{1767139200} * 1000);  // 2025-12-31 00:00:00 UTC
    EXPECT_EQ(Clock::NowSeconds(), 1767139200);
    EXPECT_EQ(Clock::NowLocal().tm_mday, 31);
    Clock::SetTimeZoneForTests("America/New_York");
    // Midnight UTC is 19:00 of the day before in New York, which is five hours behind in December.
    EXPECT_EQ(Clock::NowLocal().tm_mday, 30);
    EXPECT_EQ(Clock::UtcOffsetSeconds(Clock::NowSeconds()), -5 * 3600);
    // The step is in milliseconds: 1.5 s back from ...200 is ...198.5, which reads as 198.
    Clock::AdvanceForTests(-1500);
    EXPECT_EQ(Clock::NowSeconds(), 1767139198) << "seconds floor toward the past";
    // No fixed time means the system's clock again, which the last check expects to be past the
    // fixed date.
    Clock::SetNowForTests(std::nullopt);
    Clock::SetTimeZoneForTests("");
    EXPECT_GT(Clock::NowSeconds(), 1767139200);
}

namespace {
// The two methods add different weights, so one sum tells which of them ran: 101 is one On and one
// Other, while a doubled On would make 102.
struct Listener {
    int calls = 0;
    void On(int v) { calls += v; }
    void Other(int v) { calls += 100 * v; }
};
}  // namespace

// A listener is known by its target and method together: the same pair is refused twice, yet
// another method of the same target, or the same method of another target, is a separate entry.
// Removing a's On leaves its Other, so the second call takes a from 101 to 201.
TEST(DelegateTest, RemovesByTargetAndMethodIdentity) {
    Delegate<void(int)> d;
    Listener a, b;
    EXPECT_TRUE(d.Add(&a, &Listener::On));
    EXPECT_FALSE(d.Add(&a, &Listener::On));
    EXPECT_TRUE(d.Add(&a, &Listener::Other));
    EXPECT_TRUE(d.Add(&b, &Listener::On));
    d(1);
    EXPECT_EQ(a.calls, 101);
    EXPECT_EQ(b.calls, 1);
    EXPECT_TRUE(d.Remove(&a, &Listener::On));
    EXPECT_FALSE(d.Remove(&a, &Listener::On));
    d(1);
    EXPECT_EQ(a.calls, 201);
    EXPECT_EQ(b.calls, 2);
}

// A listener put first runs before those already in, so one that removes the rest cannot skip it.
TEST(DelegateTest, AListenerPutFirstRunsBeforeTheOthersAndRemovesLikeAnyOther) {
    Delegate<void()> d;
    std::vector<int> order;
    ListenerId first;
    // The id is captured by reference because it is assigned only further down, before the first
    // call. On the second call this listener removes an id that is already gone, which changes
    // nothing.
    d.Add([&] {
        order.push_back(1);
        d.Remove(first);
    });
    first = d.AddFirst([&] { order.push_back(0); });
    d.Add([&] { order.push_back(2); });
    d();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    d();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 1, 2})) << "removed by its id";
}

// The first listener removes the second before its turn comes, so the running call must notice the
// change rather than work through a list taken at its start.
TEST(DelegateTest, ListenerRemovedDuringCallIsSkipped) {
    Delegate<void()> d;
    int second = 0;
    ListenerId secondId;
    d.Add([&] { d.Remove(secondId); });
    secondId = d.Add([&] { ++second; });
    d();
    EXPECT_EQ(second, 0);
    EXPECT_EQ(d.size(), 1u);
}

// The popup priority queue: order, the dequeue event and re-entrant dequeues.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ui/PQueue.h"

namespace {

// Reads the list from front to back. The front is the highest priority, which is also the message
// DeQueue hands out first.
std::vector<int> Ids(const Kr::PQueue& q) {
    std::vector<int> out;
    for (auto& m : q.queue) out.push_back(m.id);
    return out;
}

struct OrderCase {
    std::vector<int> priorities;  // enqueued in this order; the id is the position
    std::vector<int> ids;         // expected queue order by id
};

class PQueueOrder : public ::testing::TestWithParam<OrderCase> {};

// For {100, 300, 100, 300, 100} the two 300s, ids 1 and 3, move ahead of the 100s, and each group
// keeps its order of arrival: 1, 3, 0, 2, 4.
TEST_P(PQueueOrder, HigherPriorityFirstAndEqualOnesInArrivalOrder) {
    Kr::PQueue q;
    for (size_t i = 0; i < GetParam().priorities.size(); ++i)
        q.EnQueue(Kr::PQMessage(static_cast<int>(i), GetParam().priorities[i], "", false));
    EXPECT_EQ(Ids(q), GetParam().ids);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PQueueOrder,
    ::testing::Values(OrderCase{{300, 100, 200, 98}, {0, 2, 1, 3}}, OrderCase{{100, 100}, {0, 1}},
                      OrderCase{{100, 300, 100, 300, 100}, {1, 3, 0, 2, 4}}, OrderCase{{5, 6, 7}, {2, 1, 0}},
                      OrderCase{{-1, 0, -1}, {1, 0, 2}}));

TEST(PQueueTest, DequeueOnAnEmptyQueueIsFalseAndCallsNoListener) {
    Kr::PQueue q;
    int calls = 0;
    q.eventMessage.Add([&](Kr::PQueue&, Kr::PQMessage&) { ++calls; });
    EXPECT_FALSE(q.DeQueue());
    EXPECT_EQ(calls, 0);
}

// The first message arrives unmarked and leaves marked, the second the other way round, so neither
// answer can come from the mark given at construction.
TEST(PQueueTest, DequeueAnswersTheHandledMarkTheListenersLeft) {
    Kr::PQueue q;
    q.EnQueue(Kr::PQMessage(1, 10, "take", false));
    q.EnQueue(Kr::PQMessage(2, 5, "skip", true));
    q.eventMessage.Add([](Kr::PQueue&, Kr::PQMessage& m) { m.handled = m.tag == "take"; });
    EXPECT_TRUE(q.DeQueue());
    EXPECT_FALSE(q.DeQueue());  // the listener cleared the mark it came with
    EXPECT_TRUE(q.queue.empty());
}

// A message must have left the queue before its listeners hear of it. Otherwise the nested DeQueue
// would meet 3 again and recurse without end. The innermost call finds the queue empty, calls no
// listener and so ends the chain.
TEST(PQueueTest, ListenerMayDequeueTheNextMessageFromInside) {
    Kr::PQueue q;
    for (int p : {1, 3, 2}) q.EnQueue(Kr::PQMessage(p, p, "", false));
    std::vector<int> seen;
    q.eventMessage.Add([&](Kr::PQueue& self, Kr::PQMessage& m) {
        seen.push_back(m.id);
        m.handled = true;
        self.DeQueue();
    });
    EXPECT_TRUE(q.DeQueue());
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 1}));
}

TEST(PQueueTest, ClearEmptiesTheListAndKeepsTheListeners) {
    Kr::PQueue q;
    int calls = 0;
    q.eventMessage.Add([&](Kr::PQueue&, Kr::PQMessage&) { ++calls; });
    q.EnQueue(Kr::PQMessage(1, 1, "", false));
    q.Clear();
    EXPECT_FALSE(q.DeQueue());
    q.EnQueue(Kr::PQMessage(2, 1, "", false));
    q.DeQueue();
    // The DeQueue on the cleared queue adds nothing, so the one call comes from message 2.
    EXPECT_EQ(calls, 1);
}

}  // namespace

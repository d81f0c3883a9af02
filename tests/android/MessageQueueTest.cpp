// Native answers reach the receiver object between frames, in order, never inside the call.
#include <gtest/gtest.h>

#include "AndroidTestSupport.h"
#include "android/MessageQueue.h"

using namespace android;
using android_test::LogRecorder;
using android_test::StandInTest;

using MessageQueueTest = StandInTest;

TEST_F(MessageQueueTest, DeliveredInPostOrderAtTheEndOfTheNextFrame) {
    // The receiver records each delivery in got as method, colon, text, so one list shows both
    // what arrived and in which order.
    auto* r = MakeReceiver({"a", "b"});
    MessageQueue::S().PostToReceiver("a", "1");
    MessageQueue::S().PostToReceiver("b", "");
    MessageQueue::S().PostToReceiver("a", "2");
    EXPECT_TRUE(r->got.empty()) << "nothing is delivered inside the post";
    engine::PlayerLoop::Tick(1.0 / 60);
    // The order is that of posting across methods, not grouped by method, and an empty text is
    // still delivered, as "b:".
    EXPECT_EQ(r->got, (std::vector<std::string>{"a:1", "b:", "a:2"}));
    EXPECT_EQ(MessageQueue::S().pendingCount(), 0u);
}

// A receiver that answers a message by posting another must not loop inside one frame.
TEST_F(MessageQueueTest, WhatAHandlerPostsWaitsForTheNextFrame) {
    auto* r = MakeReceiver({"pong"});
    // The handler posts while the queue is being delivered, which is the case that could go on for
    // ever if new messages joined the running delivery.
    r->RegisterMethod("ping", [r](const std::string& t) {
        r->got.push_back("ping:" + t);
        MessageQueue::S().PostToReceiver("pong", t);
    });
    MessageQueue::S().PostToReceiver("ping", "x");
    engine::PlayerLoop::Tick(1.0 / 60);
    // The first frame delivers ping alone; the pong posted meanwhile is left for the second frame.
    EXPECT_EQ(r->got, (std::vector<std::string>{"ping:x"}));
    engine::PlayerLoop::Tick(1.0 / 60);
    EXPECT_EQ(r->got, (std::vector<std::string>{"ping:x", "pong:x"}));
}

TEST_F(MessageQueueTest, MissingObjectDropsOnlyItsMessagesWithAWarning) {
    LogRecorder log;
    // Post names the target object itself, while PostToReceiver aims at the standard receiver. No
    // object called Nobody exists when the frame comes.
    MessageQueue::S().Post("Nobody", "a", "lost");
    MessageQueue::S().PostToReceiver("a", "kept");
    // Made after the post on purpose: the target is looked up at delivery, so an object created
    // before the end of the frame still gets its message.
    auto* r = MakeReceiver({"a"});
    engine::PlayerLoop::Tick(1.0 / 60);
    EXPECT_EQ(r->got, (std::vector<std::string>{"a:kept"}));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    // Dropped, not kept for a receiver that appears later.
    MakeReceiver({"a"}, "Nobody");
    engine::PlayerLoop::Tick(1.0 / 60);
    EXPECT_EQ(MessageQueue::S().pendingCount(), 0u);
}

TEST_F(MessageQueueTest, ThrowingReceiverIsLoggedAndLaterMessagesStillArrive) {
    LogRecorder log;
    auto* r = MakeReceiver({"after"});
    // The exception must not escape Tick or stop the delivery: it ends up in the log as one
    // Exception entry, and the next message in the same frame still arrives.
    r->RegisterMethod("bad", [](const std::string&) { throw std::runtime_error("bad json"); });
    MessageQueue::S().PostToReceiver("bad", "{");
    MessageQueue::S().PostToReceiver("after", "ok");
    engine::PlayerLoop::Tick(1.0 / 60);
    EXPECT_EQ(r->got, (std::vector<std::string>{"after:ok"}));
    EXPECT_EQ(log.Count(engine::LogType::Exception), 1);
}

TEST_F(MessageQueueTest, ActionsRunBetweenFramesInOrderWithMessages) {
    std::vector<std::string> order;
    auto* r = MakeReceiver({});
    // Messages and the action write into one shared list, so the check sees their order relative
    // to each other. Two separate queues, one for each sort, would give m1, m2 and act in some
    // other order.
    r->RegisterMethod("m", [&](const std::string& t) { order.push_back("m" + t); });
    MessageQueue::S().PostToReceiver("m", "1");
    MessageQueue::S().PostAction([&] { order.push_back("act"); });
    MessageQueue::S().PostToReceiver("m", "2");
    EXPECT_TRUE(order.empty());
    engine::PlayerLoop::Tick(1.0 / 60);
    EXPECT_EQ(order, (std::vector<std::string>{"m1", "act", "m2"}));
}

TEST_F(MessageQueueTest, DeliveryResumesWhenTheLoopsSystemsWereCleared) {
    auto* r = MakeReceiver({"a"});
    MessageQueue::S().PostToReceiver("a", "1");
    // Clearing the end-of-frame systems takes away what drives delivery, while message 1 is still
    // waiting. The next post has to hook the queue up again, after which one frame delivers both,
    // the older first.
    engine::PlayerLoop::onEndOfFrame().Clear();
    MessageQueue::S().PostToReceiver("a", "2");
    engine::PlayerLoop::Tick(1.0 / 60);
    EXPECT_EQ(r->got, (std::vector<std::string>{"a:1", "a:2"}));
}

TEST_F(MessageQueueTest, InactiveReceiverObjectIsNotFound) {
    LogRecorder log;
    auto* r = MakeReceiver({"a"});
    // An inactive object counts as missing: the message is not delivered and one warning is
    // logged, the same outcome as for a name nobody has.
    r->gameObject()->SetActive(false);
    MessageQueue::S().PostToReceiver("a", "1");
    engine::PlayerLoop::Tick(1.0 / 60);
    EXPECT_TRUE(r->got.empty());
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
}

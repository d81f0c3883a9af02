// The timer service: when entries fire, in what order, how often, and what cancelling does,
// driven frame by frame on the virtual clock.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "foundation/core/ObjectPool.h"
#include "foundation/core/Timer.h"

namespace {

using coretest::LogRecorder;
using Tessel::Timer;
using Pool = Tessel::ObjectPool<Timer::TimeItem>;

// Steps of a quarter second keep the virtual clock exact in float.
constexpr double kStep = 0.25;

// Gives each test the timer component and helpers that advance the virtual clock. Nothing fires
// between calls to Frames, so a test can post, cancel and check in a fixed order.
class TimerTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        timer = Timer::S();
        ASSERT_NE(timer, nullptr);
    }
    void TearDown() override {
        // Takes back the wall clock value that the target tests set, so that it does not reach
        // later tests.
        engine::Clock::SetNowForTests(std::nullopt);
        CoreTest::TearDown();
    }
    // Runs n frames of a quarter second: 4 make exactly one second of unscaled time.
    static void Frames(int n) { engine::PlayerLoop::Run(n, kStep); }
    // Scaled time, which stands still while the time scale is 0.
    static float Now() { return engine::Time::time(); }

    Timer* timer = nullptr;
};

// ---- when timed entries fire ----

TEST_F(TimerTest, ZeroDelayFiresInTheNextFrameNotBefore) {
    int ticks = 0;
    // The entry is due at the present time, and the clock has to move past that before it fires.
    timer->Post2Scale([&](int) { ++ticks; }, 0);
    EXPECT_EQ(ticks, 0);
    Frames(1);
    EXPECT_EQ(ticks, 1);
    // Without a repeat count an entry fires once, so more frames add nothing.
    Frames(3);
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, DueTimeMustBeStrictlyPassed) {
    float firedAt = -1;
    timer->Post2Scale([&](int) { firedAt = Now(); }, 1.0f);
    Frames(4);  // time is exactly 1.0 now
    EXPECT_EQ(firedAt, -1);
    // The fifth frame ends at 1.25, the first time past the due time of 1.0.
    Frames(1);
    EXPECT_EQ(firedAt, 1.25f);
}

struct RepeatCase {
    const char* name;
    int repeat;
    std::vector<int> ticks;  // tick counts seen within 6 s at a 1 s delay
};

class TimerRepeatTable : public TimerTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(TimerRepeatTable, TicksAsOftenAsTheRepeatCountSaysAtLeastTheDelayApart) {
    const RepeatCase& c = GetParam();
    std::vector<int> ticks;
    std::vector<float> times;
    const int id = timer->Post2Scale([&](int tick) {
        ticks.push_back(tick);
        times.push_back(Now());
    }, 1.0f, c.repeat);
    // 24 frames of 0.25 s are the 6 seconds the expected ticks refer to.
    Frames(24);
    EXPECT_EQ(ticks, c.ticks);
    for (size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 1.0f);
    // A finished entry is gone: its id cancels nothing. An endless one is still live.
    EXPECT_EQ(timer->Cancel(id), c.repeat < 0);
}

// The endless entry fires at 1.25, 2.5, 3.75 and 5.0. Its next due time is 6.0, which the last
// frame reaches but does not pass, so four ticks are seen.
const RepeatCase kRepeatCases[] = {
    {"ThreeTicksCountOneTwoThree", 3, {1, 2, 3}},
    {"OneTicksOnce", 1, {1}},
    {"ZeroTicksOnce", 0, {1}},
    // Lateness is not made up: each tick is due a delay after the frame of the one before.
    {"NegativeRepeatsUntilCancelled", -1, {1, 2, 3, 4}},
};

INSTANTIATE_TEST_SUITE_P(Timer, TimerRepeatTable, ::testing::ValuesIn(kRepeatCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimerTest, EndlessEntryStopsOnCancel) {
    int ticks = 0;
    const int id = timer->Post2Scale([&](int) { ++ticks; }, 0.5f, -1);
    // Two seconds: the entry fires at 0.75 and, being due again at 1.25, at 1.5.
    Frames(8);
    const int before = ticks;
    EXPECT_GT(before, 0);
    EXPECT_TRUE(timer->Cancel(id));
    Frames(8);
    EXPECT_EQ(ticks, before);
    // The frames since the first cancel have dropped the entry, so the id is no longer known.
    EXPECT_FALSE(timer->Cancel(id));
}

class TimerTieTable : public TimerTest, public ::testing::WithParamInterface<std::vector<int>> {};

// Equal due times never pass each other in the heap, so they do not come out in posting order.
TEST_P(TimerTieTable, EqualDueTimesFireFirstThenFromTheLastBackToTheSecond) {
    const std::vector<int>& expected = GetParam();
    std::vector<int> order;
    // The index is captured by value, because the loop variable is gone by the time the callbacks
    // run.
    for (size_t i = 1; i <= expected.size(); ++i) timer->Post2Scale([&, i](int) { order.push_back(int(i)); }, 1.0f);
    Frames(5);
    EXPECT_EQ(order, expected);
}

// Taking the top of the heap moves the last entry into its place, where an equal due time lets it
// stay. From 1 2 3 4, firing 1 leaves 4 2 3, firing 4 leaves 3 2, and the order is 1 4 3 2.
INSTANTIATE_TEST_SUITE_P(Timer, TimerTieTable,
                         ::testing::Values(std::vector<int>{1, 2}, std::vector<int>{1, 3, 2}, std::vector<int>{1, 4, 3, 2},
                                           std::vector<int>{1, 5, 4, 3, 2}));

TEST_F(TimerTest, EarlierDueTimesFireFirstWhateverThePostingOrder) {
    std::vector<int> order;
    timer->Post2Scale([&](int) { order.push_back(3); }, 0.9f);
    timer->Post2Scale([&](int) { order.push_back(1); }, 0.1f);
    timer->Post2Scale([&](int) { order.push_back(2); }, 0.5f);
    // The entries come up in separate frames: 0.1 fires at 0.25, 0.5 at 0.75 and 0.9 at 1.0.
    Frames(4);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(TimerTest, TimeScaleZeroHoldsScaledEntriesButNotRealTimeOnes) {
    int scaled = 0, real = 0;
    timer->Post2Scale([&](int) { ++scaled; }, 0.5f);
    timer->Post2Really([&](int) { ++real; }, 0.5f);
    engine::Time::set_timeScale(0);
    // Three seconds of real time pass while scaled time does not move.
    Frames(12);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(scaled, 0);
    engine::Time::set_timeScale(1);
    // Scaled time goes on from where it stopped and reaches 0.75, past the 0.5 at which the entry
    // is due.
    Frames(3);
    EXPECT_EQ(scaled, 1);
}

struct PostDuringTickCase {
    const char* name;
    float delay;
    bool firesInSameFrame;
};

class TimerPostDuringTickTable : public TimerTest, public ::testing::WithParamInterface<PostDuringTickCase> {};

TEST_P(TimerPostDuringTickTable, EntryPostedByACallbackFiresInTheSameFrameOnlyWhenAlreadyDue) {
    const PostDuringTickCase& c = GetParam();
    long postedIn = -1, firedIn = -1;
    timer->Post2Scale([&](int) {
        postedIn = engine::Time::frameCount();
        timer->Post2Scale([&](int) { firedIn = engine::Time::frameCount(); }, c.delay);
    }, 0);
    Frames(3);
    // Without this check an outer callback that did not run would leave -1 in both variables and
    // blur the comparison below.
    ASSERT_NE(postedIn, -1);
    EXPECT_EQ(firedIn, c.firesInSameFrame ? postedIn : postedIn + 1);
}

// An entry posted at time t with delay 0 is due at t, which is not yet passed. With delay -1 it is
// due at t - 1, so the running tick still picks it up.
const PostDuringTickCase kPostDuringTickCases[] = {
    {"ZeroDelayWaitsForTheNextFrame", 0.0f, false},
    {"NegativeDelayIsAlreadyDue", -1.0f, true},
};

INSTANTIATE_TEST_SUITE_P(Timer, TimerPostDuringTickTable, ::testing::ValuesIn(kPostDuringTickCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- per-frame entries ----

TEST_F(TimerTest, PerFrameCallbackGetsTheScaledDelta) {
    std::vector<float> deltas;
    timer->Post2Update([&](float d) { deltas.push_back(d); });
    // A quarter second at half speed is 0.125, which a float holds exactly, so the deltas can be
    // compared for equality.
    engine::Time::set_timeScale(0.5f);
    Frames(2);
    EXPECT_EQ(deltas, (std::vector<float>{0.125f, 0.125f}));
}

struct UpdateListCase {
    const char* name;
    int actor;   // which of A, B, C acts in its first call
    int target;  // whom it cancels (-1: posts a new per-frame entry D)
    std::string frame1;
    std::string frame2;
};

class TimerUpdateListTable : public TimerTest, public ::testing::WithParamInterface<UpdateListCase> {};

TEST_P(TimerUpdateListTable, ChangesDuringTheWalkTakeEffectByPosition) {
    const UpdateListCase& c = GetParam();
    std::string calls;
    int ids[3] = {};
    // The chosen entry acts once. Otherwise it would cancel or post again in the second frame and
    // change the expected calls.
    bool acted = false;
    for (int i = 0; i < 3; ++i) {
        // ids is captured by reference and read only when the callback runs, after all three ids
        // are filled in. i is copied, as it changes with the loop.
        ids[i] = timer->Post2Update([&, i](float) {
            calls += char('A' + i);
            if (i != c.actor || acted) return;
            acted = true;
            if (c.target >= 0)
                EXPECT_TRUE(timer->Cancel(ids[c.target]));
            else
                timer->Post2Update([&](float) { calls += 'D'; });
        });
    }
    Frames(1);
    EXPECT_EQ(calls, c.frame1);
    // Emptied so that the second string shows the calls of the second frame alone.
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, c.frame2);
}

// The list is walked from A to C. When A cancels C, C has not had its turn and is skipped at once.
// When C cancels A, A has already run and is missing only from the next frame. D is added at the
// end, where the walk still reaches it.
const UpdateListCase kUpdateListCases[] = {
    {"SelfCancelledIsNotCalledAgain", 0, 0, "ABC", "BC"},
    {"CancelledAheadIsSkippedInTheSameFrame", 0, 2, "AB", "AB"},
    {"CancelledBehindIsGoneFromTheNextFrame", 2, 0, "ABC", "BC"},
    {"PostedDuringTheWalkRunsInTheSameFrame", 1, -1, "ABCD", "ABCD"},
};

INSTANTIATE_TEST_SUITE_P(Timer, TimerUpdateListTable, ::testing::ValuesIn(kUpdateListCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimerTest, PerFrameEntryPostedByATimedCallbackRunsInThatFrame) {
    long timedIn = -1, perFrameIn = -1;
    timer->Post2Scale([&](int) {
        timedIn = engine::Time::frameCount();
        timer->Post2Update([&](float) {
            // The entry runs in every later frame too, so only the frame of its first call is
            // kept.
            if (perFrameIn < 0) perFrameIn = engine::Time::frameCount();
        });
    }, 0);
    Frames(2);
    // Timed entries are handled before the per-frame ones in a tick, so the new entry is in the
    // list before the walk starts.
    EXPECT_EQ(perFrameIn, timedIn);
}

// ---- cancelling ----

TEST_F(TimerTest, CancelAnswersOnlyForLiveIds) {
    EXPECT_FALSE(timer->Cancel(0));
    EXPECT_FALSE(timer->Cancel(-1));
    EXPECT_FALSE(timer->Cancel(1 << 30));
    bool fired = false;
    const int id = timer->Post2Scale([&](int) { fired = true; }, 0.5f);
    EXPECT_TRUE(timer->Cancel(id));
    EXPECT_TRUE(timer->Cancel(id)) << "still live until the tick drops it";
    // One second, well past the due time of 0.5: the cancelled entry is dropped without being
    // called.
    Frames(4);
    EXPECT_FALSE(fired);
    EXPECT_FALSE(timer->Cancel(id));
}

TEST_F(TimerTest, EntryCancelledByAnotherCallbackBeforeItsTurnNeverFires) {
    bool secondFired = false;
    int second = 0;
    // Captured by reference, because the id is assigned only on the next line. With equal due
    // times the entry posted first fires first, so the cancel comes before the other's turn.
    timer->Post2Scale([&](int) { timer->Cancel(second); }, 0.5f);
    second = timer->Post2Scale([&](int) { secondFired = true; }, 0.5f);
    Frames(4);
    EXPECT_FALSE(secondFired);
}

TEST_F(TimerTest, RepeatingEntryCancelledInItsOwnCallbackIsRecycledAtOnce) {
    int ticks = 0;
    // Declared ahead of the post so that the callback can refer to its own id.
    int id = 0;
    id = timer->Post2Scale([&](int) {
        ++ticks;
        EXPECT_TRUE(timer->Cancel(id));
    }, 0, -1);
    // Measured while the entry is in use. One more item after the frame means that this entry has
    // come back.
    const int pooledBefore = Pool::S().currentCount();
    Frames(1);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(Pool::S().currentCount(), pooledBefore + 1);
    // A cancel from outside leaves the id live until a later tick, but here the entry has already
    // been recycled.
    EXPECT_FALSE(timer->Cancel(id));
    Frames(4);
    EXPECT_EQ(ticks, 1);
}

// Cancelling drops the callbacks; the one running must live on until it returns.
TEST_F(TimerTest, CallbackThatCancelsItselfKeepsItsCapturesUntilItReturns) {
    std::string timedSaw, frameSaw;
    int timedId = 0, frameId = 0;
    auto payload = std::make_shared<std::string>("captured");
    timedId = timer->Post2Scale([&, payload](int) {
        // Cancelling comes before the payload is read. If it destroyed the running callback, the
        // next line would read through a dead capture.
        timer->Cancel(timedId);
        timedSaw = *payload;
    }, 0, -1);
    frameId = timer->Post2Update([&, payload](float) {
        timer->Cancel(frameId);
        frameSaw = *payload;
    });
    payload.reset();  // the callbacks hold the only copies
    Frames(2);
    EXPECT_EQ(timedSaw, "captured");
    EXPECT_EQ(frameSaw, "captured");
}

TEST_F(TimerTest, IdsGrowAndAreNeverReused) {
    const int a = timer->Post2Scale([](int) {}, 0);
    Frames(1);
    const int b = timer->Post2Update([](float) {});
    const int c = timer->Post2Really([](int) {}, 1);
    EXPECT_GT(a, 0);
    // Timed, real-time and per-frame entries draw their ids from one sequence, so neighbouring
    // posts differ by 1 whatever their kind.
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(c, b + 1);
    EXPECT_FALSE(timer->Cancel(a));
    EXPECT_TRUE(timer->Cancel(b));
}

TEST_F(TimerTest, FinishedEntriesAreReusedFromThePool) {
    // Run once in advance, so that the pool holds a finished item before the creation count is
    // taken.
    timer->Post2Scale([](int) {}, 0);
    Frames(1);
    const int created = Pool::S().createCount();
    // Each entry finishes before the next is posted, so a single pooled item can serve all five.
    for (int i = 0; i < 5; ++i) {
        timer->Post2Scale([](int) {}, 0);
        Frames(1);
    }
    EXPECT_EQ(Pool::S().createCount(), created);
}

// ---- failures ----

TEST_F(TimerTest, ThrowingCallbackIsDroppedAndTheOthersWaitForTheNextFrame) {
    LogRecorder log;
    std::vector<std::string> calls;
    const int thrower = timer->Post2Scale([&](int) {
        calls.push_back("throw");
        throw std::runtime_error("callback failed");
    }, 0.5f, -1);
    timer->Post2Scale([&](int) { calls.push_back("timed"); }, 0.5f);
    timer->Post2Update([&](float) {
        // Silent up to 0.5, so the first two frames leave no trace and the third would add "frame"
        // if the walk were reached.
        if (Now() > 0.5f) calls.push_back("frame");
    });
    const int pooledBefore = Pool::S().currentCount();

    Frames(3);  // 0.75: both due, the first throws
    // The exception ends the tick: neither the other due entry nor the per-frame one is called in
    // this frame.
    EXPECT_EQ(calls, std::vector<std::string>{"throw"});
    ASSERT_EQ(log.Messages(engine::LogType::Exception).size(), 1u);
    EXPECT_NE(log.Messages(engine::LogType::Exception)[0].find("callback failed"), std::string::npos);

    calls.clear();
    Frames(4);
    // The waiting entry fires in the first of the four frames, ahead of the per-frame call, which
    // then comes once a frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"timed", "frame", "frame", "frame", "frame"}));
    EXPECT_FALSE(timer->Cancel(thrower)) << "the dropped entry is no longer live";
    EXPECT_EQ(Pool::S().currentCount(), pooledBefore + 1) << "only the finished entry went back to the pool";
}

TEST_F(TimerTest, ThrowingPerFrameCallbackStaysAndIsCalledAgain) {
    int calls = 0, after = 0;
    timer->Post2Update([&](float) {
        ++calls;
        throw std::runtime_error("frame failed");
    });
    timer->Post2Update([&](float) { ++after; });
    Frames(3);
    // Unlike a timed entry, the throwing per-frame one keeps its place and is called in each of
    // the three frames.
    EXPECT_EQ(calls, 3);
    // Each throw ends the walk at the first entry, so the one behind it does not get a turn.
    EXPECT_EQ(after, 0);
}

// ---- real-time targets ----

struct TargetCase {
    const char* name;
    int64_t offsetMillis;
    float firstFrameTime;  // unscaled time of the frame that fires
};

class TimerTargetTable : public TimerTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(TimerTargetTable, FiresAfterTheWholeSecondsToTheTarget) {
    const TargetCase& c = GetParam();
    const int64_t now = 1'700'000'000'000;
    // Fixes the wall clock, so the distance to the target is exactly the offset of the row.
    engine::Clock::SetNowForTests(now);
    const auto target = std::chrono::system_clock::time_point(std::chrono::milliseconds(now + c.offsetMillis));
    float firedAt = -1;
    timer->Post2Really([&](int) { firedAt = engine::Time::unscaledTime(); }, target);
    // Five seconds, enough for the latest row, which fires at 3.25.
    Frames(20);
    EXPECT_EQ(firedAt, c.firstFrameTime);
}

// 2900 ms is cut to 2 whole seconds, so the entry is due at 2.0 and fires at 2.25. Targets in the
// past fire in the first frame, at 0.25, however long ago they were.
const TargetCase kTargetCases[] = {
    {"ThreeSecondsAhead", 3000, 3.25f},
    {"FractionsOfASecondAreCutOff", 2900, 2.25f},
    {"HalfASecondPastIsNow", -500, 0.25f},
    {"LongPastIsNow", -5000, 0.25f},
};

INSTANTIATE_TEST_SUITE_P(Timer, TimerTargetTable, ::testing::ValuesIn(kTargetCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- dropping everything ----

TEST_F(TimerTest, ResetMgrDropsEveryEntry) {
    int fired = 0;
    const int a = timer->Post2Scale([&](int) { ++fired; }, 0.5f);
    const int b = timer->Post2Really([&](int) { ++fired; }, 0.5f);
    const int c = timer->Post2Update([&](float) { ++fired; });
    // Takes effect without a tick: it covers scaled, real-time and per-frame entries, and their
    // ids are dead afterwards.
    timer->ResetMgr();
    Frames(4);
    EXPECT_EQ(fired, 0);
    for (int id : {a, b, c}) EXPECT_FALSE(timer->Cancel(id));
    // The same timer goes on working after the reset.
    timer->Post2Scale([&](int) { ++fired; }, 0);
    Frames(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, DestroyedTimerTakesItsEntriesAlongAndANewOneWorks) {
    bool oldFired = false, newFired = false;
    const int id = timer->Post2Scale([&](int) { oldFired = true; }, 0.5f);
    // Destroys the component at once, so the fixture's pointer must not be used below this line.
    // The test goes through Timer::S(), which makes a new one.
    timer->Reset();
    EXPECT_FALSE(Timer::S()->Cancel(id));
    Timer::S()->Post2Scale([&](int) { newFired = true; }, 0.5f);
    Frames(4);
    EXPECT_FALSE(oldFired);
    EXPECT_TRUE(newFired);
}

TEST_F(TimerTest, CurrentTimesFollowTheClocksAtEachTick) {
    engine::Time::set_timeScale(0.5f);
    // Four frames make 1.0 s unscaled and, at half speed, 0.5 s scaled.
    Frames(4);
    EXPECT_EQ(timer->currentUnScaleTime(), 1.0f);
    EXPECT_EQ(timer->currentScaleTime(), 0.5f);
}

}  // namespace

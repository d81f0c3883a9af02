/*
 * Checks when a component's coroutines run, wait, nest and stop. Each routine of Host pushes words
 * into the host's log as it passes its waits, and the tests compare that log after a chosen number
 * of frames. StartCoroutine runs a routine up to its first wait, and PlayerLoop::Tick or Run
 * resumes it from there. The loop is shared by the tests, so the fixture resets it on both sides
 * of each one and makes a new Host in between. The log belongs to the Host and must not be read
 * once its object is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

struct Host : Component {
    std::vector<std::string> log;
    // Filled in by the test from what StartCoroutine returns, so a routine can use it only after
    // its first wait.
    Coroutine self;

    Routine Scaled(float s) {
        co_await WaitForSeconds{s};
        log.push_back("scaled");
    }
    Routine Real(float s) {
        co_await WaitForSecondsRealtime{s};
        log.push_back("real");
    }
    Routine Frames() {
        log.push_back("f0");
        co_await NextFrame{};
        log.push_back("f1");
        // Awaiting nullptr waits one frame, the same as NextFrame.
        co_await nullptr;
        log.push_back("f2");
    }
    Routine StopsItself() {
        co_await NextFrame{};  // so `self` is set when it stops itself
        log.push_back("before");
        // Stopping a routine from inside does not cut it off here. It runs on to its next co_await
        // and is not resumed after that.
        StopCoroutine(self);
        log.push_back("still runs to its wait");
        co_await NextFrame{};
        log.push_back("never");
    }
    Routine StopsAll() {
        co_await NextFrame{};
        StopAllCoroutines();
        log.push_back("runs on");
        co_await NextFrame{};
        log.push_back("never");
    }
    // The condition reads the flag through the pointer each time it is tested, so the bool must
    // outlive the routine.
    Routine Until(bool* flag) {
        co_await WaitUntil{[flag] { return *flag; }};
        log.push_back("until");
    }
    Routine Outer() {
        // Waits on the handle of the inner routine, so "outer" comes after the inner one's last
        // word.
        co_await StartCoroutine(Frames());
        log.push_back("outer");
    }
};

struct CoroutineTest : ::testing::Test {
    Host* host = nullptr;
    void SetUp() override {
        PlayerLoop::ResetForTests();
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
    void TearDown() override { PlayerLoop::ResetForTests(); }
};

}  // namespace

TEST_F(CoroutineTest, RunsToFirstWaitAtStartThenOncePerFrame) {
    host->StartCoroutine(host->Frames());
    // Checked before any frame has run: "f0" comes from StartCoroutine itself.
    EXPECT_EQ(host->log, std::vector<std::string>{"f0"});
    PlayerLoop::Tick(0.016);
    PlayerLoop::Tick(0.016);
    EXPECT_EQ(host->log, (std::vector<std::string>{"f0", "f1", "f2"}));
}

TEST_F(CoroutineTest, ScaledWaitsStandStillAtTimeScaleZeroWhileRealTimeWaitsGoOn) {
    host->StartCoroutine(host->Scaled(0.5f));
    host->StartCoroutine(host->Real(0.5f));
    Time::set_timeScale(0);
    PlayerLoop::Run(40, 0.02);  // 0.8 s of real time
    EXPECT_EQ(host->log, std::vector<std::string>{"real"});
    Time::set_timeScale(1);
    // Another 0.6 s, now at full scale, covers the 0.5 s wait that stood still before.
    PlayerLoop::Run(30, 0.02);
    EXPECT_EQ(host->log, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(CoroutineTest, RoutineThatStopsItselfRunsOnToItsNextWaitOnly) {
    host->self = host->StartCoroutine(host->StopsItself());
    // The first frame logs both words; the other two give the stopped routine a chance to reach
    // "never".
    PlayerLoop::Run(3);
    EXPECT_EQ(host->log, (std::vector<std::string>{"before", "still runs to its wait"}));
    host->log.clear();
    host->StartCoroutine(host->StopsAll());
    PlayerLoop::Run(3);
    EXPECT_EQ(host->log, std::vector<std::string>{"runs on"});
}

TEST_F(CoroutineTest, StoppedWaitingRoutineNeverResumes) {
    auto c = host->StartCoroutine(host->Scaled(0.1f));
    host->StopCoroutine(c);
    PlayerLoop::Run(20);
    EXPECT_TRUE(host->log.empty());
    EXPECT_TRUE(c.finished());
}

TEST_F(CoroutineTest, DeactivationAndDestroyEndRoutines) {
    host->StartCoroutine(host->Scaled(0.1f));
    host->gameObject()->SetActive(false);
    // Switching the object on again must not bring back a routine that ended when it was switched
    // off.
    host->gameObject()->SetActive(true);
    PlayerLoop::Run(20);
    EXPECT_TRUE(host->log.empty());

    host->StartCoroutine(host->Scaled(0.1f));
    Destroy(host->gameObject());
    PlayerLoop::Run(20);  // would touch a freed host if it resumed
    SUCCEED();
}

TEST_F(CoroutineTest, WaitUntilAndNestedRoutine) {
    bool flag = false;
    host->StartCoroutine(host->Until(&flag));
    PlayerLoop::Run(3);
    EXPECT_TRUE(host->log.empty());
    flag = true;
    PlayerLoop::Tick(0.016);
    EXPECT_EQ(host->log, std::vector<std::string>{"until"});

    host->log.clear();
    host->StartCoroutine(host->Outer());
    PlayerLoop::Run(4);
    EXPECT_EQ(host->log, (std::vector<std::string>{"f0", "f1", "f2", "outer"}));
}

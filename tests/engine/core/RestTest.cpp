// How long the window's loop may rest after a frame: until the earliest moment something is due,
// and not at all while something needs every frame. On the virtual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// A component that can be made to wait in each way the table below tries, and that sums the time
// its Update is given.
struct Waiter : Component {
    float counted = 0;
    // The method does nothing when it rings; it is registered so that Invoke can find it by name,
    // and what matters is the moment it falls due.
    void Awake() override { RegisterMethod("Ring", [](const std::string&) {}); }
    void Update() override { counted += Time::deltaTime(); }
    Routine Seconds(float s) { co_await WaitForSeconds{s}; }
    Routine RealSeconds(float s) { co_await WaitForSecondsRealtime{s}; }
    Routine Frames() {
        for (;;) co_await NextFrame{};
    }
    // The condition is false for good, so the loop has to ask again every frame until the routine
    // is stopped.
    Routine Until() { co_await WaitUntil{[] { return false; }}; }
};

class RestTest : public ::testing::Test {
protected:
    // The loop is static and shared by the tests, so it is reset before the waiter is made, and
    // two frames then pass to let it settle.
    void SetUp() override {
        PlayerLoop::ResetForTests();
        waiter = GameObject::Create("waiter")->AddComponent<Waiter>();
        PlayerLoop::Run(2);
    }
    // The time scale goes back to 1 because some cases slow or stop time.
    void TearDown() override {
        Time::set_timeScale(1);
        PlayerLoop::ResetForTests();
    }
    Waiter* waiter = nullptr;
};

// Each case starts one thing from rest, runs one frame of 1/60 s and compares the rest then
// allowed. Infinity means nothing is due; 0 means the very next frame is needed.
TEST_F(RestTest, RestsUntilTheEarliestDueMomentAndNotWhileSomethingNeedsEveryFrame) {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    ListenerId asker;
    struct Case {
        const char* what;
        std::function<void()> start;
        double rest;  // after the next frame
        std::function<void()> stop = {};
    };
    // Rests are in real seconds, less the frame just run. At half speed that frame uses 0.5/60 of
    // the 1 s wait, and the 0.99167 s left take twice as long: 1.98333 s. With time stopped the
    // call never comes due. The request for 0.3 s is made inside the frame, so nothing is taken
    // off it.
    const Case cases[] = {
        {"nothing", [] {}, kNever},
        {"invoke", [&] { waiter->Invoke("Ring", 1.5f); }, 1.5 - 1.0 / 60, [&] { waiter->CancelInvoke(); }},
        {"invoke at half speed", [&] { Time::set_timeScale(0.5f); waiter->Invoke("Ring", 1.f); }, 2 * (1 - 0.5 / 60),
         [&] { waiter->CancelInvoke(); Time::set_timeScale(1); }},
        {"invoke with time stopped", [&] { Time::set_timeScale(0); waiter->Invoke("Ring", 1.f); }, kNever,
         [&] { waiter->CancelInvoke(); Time::set_timeScale(1); }},
        {"routine waiting seconds", [&] { waiter->StartCoroutine(waiter->Seconds(0.75f)); }, 0.75 - 1.0 / 60,
         [&] { waiter->StopAllCoroutines(); }},
        {"routine waiting real seconds", [&] { waiter->StartCoroutine(waiter->RealSeconds(2)); }, 2 - 1.0 / 60,
         [&] { waiter->StopAllCoroutines(); }},
        {"routine waiting frames", [&] { waiter->StartCoroutine(waiter->Frames()); }, 0, [&] { waiter->StopAllCoroutines(); }},
        {"routine waiting a condition", [&] { waiter->StartCoroutine(waiter->Until()); }, 0,
         [&] { waiter->StopAllCoroutines(); }},
        {"tween", [&] { Tweens::To([] { return 0.f; }, [](float) {}, 1.f, 3.f); }, 0, [] { Tweens::KillAll(); }},
        {"mouse held", [] { Input::PointerDown({5, 5}); }, 0, [] { Input::PointerUp({5, 5}); }},
        {"touch held", [] { Input::PointerDown({5, 5}, 2); }, 0, [] { Input::PointerUp({5, 5}, 2); }},
        {"asked for", [&] { asker = PlayerLoop::onUpdate().Add([] { PlayerLoop::WakeWithin(0.3); }); }, 0.3,
         [&] { PlayerLoop::onUpdate().Remove(asker); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Idle frames let the previous case's stop take effect; the check after them keeps a
        // leftover from being blamed on this case.
        PlayerLoop::Run(3);
        ASSERT_EQ(PlayerLoop::restAllowed(), kNever) << "not at rest before";
        c.start();
        PlayerLoop::Tick(1.0 / 60);
        // Infinity minus infinity is not a number, so an endless rest is compared exactly and a
        // finite one within a tolerance.
        if (std::isinf(c.rest)) EXPECT_EQ(PlayerLoop::restAllowed(), kNever);
        else EXPECT_NEAR(PlayerLoop::restAllowed(), c.rest, 1e-4);
        // The first case has nothing to undo, and calling an empty std::function would throw.
        if (c.stop) c.stop();
    }
}

// A focused field's caret blinks twice a second: the loop wakes for each turn.
TEST_F(RestTest, AFocusedFieldWakesTheLoopForItsCaret) {
    auto* go = GameObject::Create("field");
    go->AddComponent<RectTransform>();
    auto* field = go->AddComponent<InputField>();
    field->textComponent = go->AddComponent<Text>();
    PlayerLoop::Run(2);
    field->ActivateInputField();
    // The caret's turn is due 0.5 s after focus; this frame uses 0.1 s of it, which leaves 0.4.
    PlayerLoop::Tick(0.1);
    EXPECT_NEAR(PlayerLoop::restAllowed(), 0.4, 1e-4);
}

// A frame after a rest steps by the whole rest, which a stall would not: what counts time sees it all.
TEST_F(RestTest, AFrameAfterARestStepsByTheWholeRest) {
    // Drops what the frames of SetUp may have added.
    waiter->counted = 0;
    // The second argument is the part of the step that was a planned rest; the same step without
    // it, further down, is cut to maximumDeltaTime.
    PlayerLoop::Tick(0.5, 0.5);
    EXPECT_NEAR(waiter->counted, 0.5, 1e-6);
    EXPECT_NEAR(Time::deltaTime(), 0.5, 1e-6);
    PlayerLoop::Tick(0.5);  // a stall: cut as before
    EXPECT_NEAR(Time::deltaTime(), Time::maximumDeltaTime, 1e-6);
}

}  // namespace

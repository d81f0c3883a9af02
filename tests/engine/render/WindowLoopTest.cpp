// The window's loop under a display (Xvfb in CI): without vsync it still keeps to the target frame
// rate, a quiet scene is drawn once, not every frame, and with nothing due the loop rests instead of
// ticking. Skipped when there is no display.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Time.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/WindowLoop.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

// Looks at something every frame, as a routine waiting for a condition does: the loop cannot rest.
struct EveryFrame : Component {
    void Start() override { StartCoroutine(Watch()); }
    Routine Watch() {
        for (;;) co_await NextFrame{};
    }
};

// Changes its colour in frames that come after a long step (a rest), as a clock showing seconds does;
// with `thenEveryFrame`, from the first such frame on it changes in every frame, telling no one.
struct ChangesAfterRests : Component {
    bool thenEveryFrame = false;
    bool started = false;
    int changes = 0;
    void Update() override {
        started |= thenEveryFrame && Time::unscaledDeltaTime() > 0.5f;
        if (!started && Time::unscaledDeltaTime() <= 0.5f) return;
        ++changes;
        GetComponent<Image>()->set_color(changes % 2 ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
    }
};

// Changes its colour in each of its first `frames` frames, then stays as it is.
struct BusyAtFirst : Component {
    int frames = 12;
    int seen = 0;
    void Update() override {
        if (seen++ < frames) GetComponent<Image>()->set_color(seen % 2 ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
    }
};

class WindowLoopTest : public enginetest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under Xvfb)";
        if (!window.Open("loop test", 270, 480, false)) GTEST_SKIP() << "no window could be opened";
    }
    void TearDown() override {
        Application::targetFrameRate = 60;
        UiTest::TearDown();
    }
    // A red box on a canvas of its own: the scene each test changes, or leaves alone.
    static GameObject* RedBox() {
        Canvas* canvas = enginetest::NewCanvas("Canvas");
        RectTransform* box = enginetest::NewRect("box", canvas->transform());
        box->set_sizeDelta({400, 400});
        box->gameObject()->AddComponent<Image>()->set_color({1, 0, 0, 1});
        return box->gameObject();
    }
    SdlWindow window;
};

TEST_F(WindowLoopTest, WithoutVsyncKeepsToTheTargetRateAndDrawsAQuietSceneOnce) {
    RedBox()->AddComponent<EveryFrame>();
    Application::targetFrameRate = 40;
    const auto start = std::chrono::steady_clock::now();
    const WindowLoop::Result r = WindowLoop::Run(window, Color::black(), 20);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(r.frames, 20);
    // Twenty frames at forty a second: at least nineteen periods.
    EXPECT_GE(seconds, 19 / 40.0 - 0.01);
    // The first frame, and any the window asked for again when it was first shown.
    EXPECT_GE(r.drawn, 1);
    EXPECT_LE(r.drawn, 3);
    EXPECT_EQ(r.rests, 0);
}

// Nothing moves and nothing is due: after the first frames every frame comes after a whole rest,
// and each one sees the whole rest as its step.
TEST_F(WindowLoopTest, AQuietSceneWithNothingDueRests) {
    RedBox();
    const auto start = std::chrono::steady_clock::now();
    const WindowLoop::Result r = WindowLoop::Run(window, Color::black(), 6);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(r.frames, 6);
    EXPECT_GE(r.rests, 3);
    EXPECT_GE(seconds, r.rests * WindowLoop::kLongestRest - 0.05);
    EXPECT_GE(Time::unscaledDeltaTime(), WindowLoop::kLongestRest - 0.01);
    // A frame or two drawn is no busy spell: nothing is given back.
    EXPECT_EQ(r.trims, 0);
}

// A change at each wake is drawn in that frame; the frame after runs at once, finds nothing new and
// rests again: no frame waits for the rate in between.
TEST_F(WindowLoopTest, AChangeAtAWakeIsFollowedAtOnceByTheNextRest) {
    auto* clock = RedBox()->AddComponent<ChangesAfterRests>();
    const WindowLoop::Result r = WindowLoop::Run(window, Color::black(), 12);
    // (Another window on the display may wake a rest early, with nothing changed: it rests again.)
    EXPECT_GE(clock->changes, 3);
    EXPECT_GE(r.atOnce, clock->changes - 1) << "each rest's frame that drew is followed at once";
    // The first frames, and any the window asked for again when it was first shown, keep the rate.
    EXPECT_LE(r.frames - r.rests - r.atOnce, 4);
}

// A change that goes on in every frame after a wake keeps the rate: one frame runs at once, the
// rest wait for the rate, and the loop does not rest while it goes on.
TEST_F(WindowLoopTest, AChangeThatGoesOnAfterAWakeKeepsTheRate) {
    RedBox()->AddComponent<ChangesAfterRests>()->thenEveryFrame = true;
    const WindowLoop::Result r = WindowLoop::Run(window, Color::black(), 16);
    // (Another window on the display may wake it once more: each wake is followed at once once.)
    EXPECT_GE(r.rests, 1);
    EXPECT_GE(r.atOnce, 1);
    EXPECT_LE(r.atOnce, r.rests) << "frames at once do not follow one another";
    EXPECT_GE(r.drawn, 16 - 4) << "every frame draws once the change goes on";
}

// The first rest after a busy spell gives the memory the spell freed back to the system, once: the
// rests after it follow quiet frames.
TEST_F(WindowLoopTest, TheRestAfterABusySpellGivesFreedMemoryBackOnce) {
    RedBox()->AddComponent<BusyAtFirst>();
    const WindowLoop::Result r = WindowLoop::Run(window, Color::black(), 12 + 4);
    EXPECT_GE(r.drawn, WindowLoop::kTrimAfterDrawn);
    EXPECT_GE(r.rests, 2);
    EXPECT_EQ(r.trims, 1);
}

}  // namespace

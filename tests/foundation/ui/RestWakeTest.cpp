// Widgets that change the picture at moments of their own, with frames between that change nothing,
// tell the loop when the next change is due, so a loop that rests between them wakes on time. The
// loop is played as the window's plays it: after each frame it waits what the frame allowed (at
// least a frame at 60 a second, at most the longest rest), and the next frame takes the whole wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/ui/FrameAnimation.h"
#include "foundation/ui/ScreenShake.h"

namespace {

class RestWakeTest : public ::testing::Test {
protected:
    void SetUp() override { engine::PlayerLoop::ResetForTests(); }
    void TearDown() override {
        ScreenShake::isShake = false;  // static: no test leaves it set for the next
        engine::PlayerLoop::ResetForTests();
    }
    // One frame after the wait the last one allowed; the virtual time it ends at.
    static double RestingFrame() {
        const double wait = std::clamp(engine::PlayerLoop::restAllowed(), 1.0 / 60, 1.0);
        engine::PlayerLoop::Tick(wait, wait);
        return engine::Time::realtimeSinceStartupAsDouble();
    }
};

TEST_F(RestWakeTest, FramesShownOneAfterAnotherComeEveryIntervalThroughRests) {
    auto* go = engine::GameObject::Create("Fx");
    go->SetActive(false);
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    auto* anim = go->AddComponent<FrameAnimation>();
    for (int i = 0; i < 3; ++i) anim->sprites.push_back(engine::Sprite::Create(std::make_shared<engine::Texture2D>(1, 1)));
    anim->times = 2;
    anim->interval = 0.25f;
    go->SetActive(true);
    engine::PlayerLoop::Tick(1.0 / 60);
    std::vector<double> changes;
    auto shown = sr->sprite();
    for (double t = 0; t < 4;) {
        t = RestingFrame();
        if (sr->sprite() != shown) changes.push_back(t);
        shown = sr->sprite();
    }
    // Two rounds of three, each picture a quarter second (and a frame's rounding) after the last.
    ASSERT_EQ(changes.size(), 6u);
    for (size_t i = 1; i < changes.size(); ++i) EXPECT_NEAR(changes[i] - changes[i - 1], 0.25, 1.0 / 60 + 1e-6) << i;
    EXPECT_GT(engine::PlayerLoop::restAllowed(), 1.0) << "held on its first picture, it asks for nothing";
}

TEST_F(RestWakeTest, AShakeJittersThroughRestsAsAtTheFrameRateAndEndsOnTime) {
    engine::Random::InitState(7);
    auto* cam = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    auto* shake = engine::GameObject::Create("Shaker")->AddComponent<ScreenShake>();
    shake->cam = cam;
    engine::PlayerLoop::Tick(1.0 / 60);
    struct Run { int moves = 0; double seconds = 0; };
    auto shakeOnce = [&](bool resting) {
        // Set by some other frame's work (a flag tells no one): the frame after looks at it.
        ScreenShake::isShake = true;
        const double start = engine::Time::realtimeSinceStartupAsDouble();
        engine::PlayerLoop::Tick(1.0 / 60);
        Run r;
        while (ScreenShake::isShake) {
            const engine::Rect before = cam->rect;
            const double t = resting ? RestingFrame() : (engine::PlayerLoop::Tick(1.0 / 60), engine::Time::realtimeSinceStartupAsDouble());
            r.moves += !(cam->rect == before);
            r.seconds = t - start;
            if (r.seconds > 2) break;
        }
        return r;
    };
    const Run paced = shakeOnce(false);
    const Run rested = shakeOnce(true);
    EXPECT_GE(paced.moves, 8);
    // Woken when the next jitter is due, each comes a twentieth of a second on, or a frame later.
    EXPECT_GE(rested.moves, static_cast<int>(0.5 / (1.0 / 20 + 1.0 / 60)));
    EXPECT_LE(rested.seconds, paced.seconds + 1e-6) << "the half second it lasts";
    EXPECT_EQ(cam->rect, (engine::Rect{0, 0, 1, 1}));
    EXPECT_GT(engine::PlayerLoop::restAllowed(), 1.0) << "ended, it asks for nothing";
}

}  // namespace

// The animator: states by name, clip poses, events, transitions and overrides; particles; the finger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;
using enginetest::UiTest;

namespace {

// Receives animation events by method name.
class EventTaker : public Component {
public:
    // Kept in order of arrival and compared as a whole, so a missing, repeated or swapped event
    // fails the test.
    std::vector<std::string> calls;
    // The registered texts must equal the names given to the clip events in the fixture; the
    // event's text argument arrives as the handler's parameter.
    void Awake() override {
        RegisterMethod("ScaleNumberCallBack", [this](const std::string& a) { calls.push_back("scale:" + a); });
        RegisterMethod("AppearOverCallBack", [this](const std::string&) { calls.push_back("appear"); });
    }
};

// Builds a chest with a Lid child and three states. Appear moves on to Waiting by itself, Waiting
// loops, and Open plays the same clip as Appear but leaves only on the Close trigger.
class AnimatorTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        go = GameObject::Create("chest");
        // The curves address this child by its name, so the name and the "Lid" in the clips must
        // stay equal.
        child = GameObject::Create("Lid");
        child->transform()->SetParent(go->transform(), false);
        taker = go->AddComponent<EventTaker>();
        auto appear = std::make_shared<AnimationClip>("Appear");
        // The last key, at 0.5 s, also sets the clip's length, which the first test reads back.
        appear->Curve("Lid", ClipProperty::ScaleX, {{0, 0}, {0.5f, 1}});
        appear->Event(0.25f, "ScaleNumberCallBack", "0").Event(0.5f, "AppearOverCallBack");
        auto wait = std::make_shared<AnimationClip>("Waiting");
        wait->loop = true;
        wait->Curve("Lid", ClipProperty::EulerZ, {{0, 0}, {0.5f, 10}, {1, 0}});
        controller = std::make_shared<AnimatorController>();
        // The exit time counts in clip lengths: 1.0 leaves after one full pass, here 0.5 s, and
        // the empty list adds no condition.
        controller->AddState("Appear", appear).transitions.push_back({"Waiting", 1.0f, {}});
        controller->AddState("Waiting", wait);
        // A negative exit time means that the end of the clip does not trigger the change; only
        // the condition does.
        controller->AddState("Open", appear).transitions.push_back({"Waiting", -1, {{"Close", AnimatorController::Condition::Mode::If}}});
        controller->AddParameter("Close", AnimatorController::ParameterType::Trigger);
        animator = go->AddComponent<Animator>();
        animator->set_runtimeAnimatorController(controller);
    }
    GameObject* go = nullptr;
    GameObject* child = nullptr;
    EventTaker* taker = nullptr;
    std::shared_ptr<AnimatorController> controller;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, PlayingAStatePosesItsClipAndCallsItsEventsInOrder) {
    animator->Play("Appear");
    // Read before any frame has run: Play itself must apply the pose at time 0.
    EXPECT_EQ(child->transform()->localScale().x, 0);
    PlayerLoop::Run(15);  // 0.25 s
    EXPECT_EQ(taker->calls, (std::vector<std::string>{"scale:0"}));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().length, 0.5f);
    PlayerLoop::Run(15);
    EXPECT_EQ(taker->calls, (std::vector<std::string>{"scale:0", "appear"}));
    // The scale stays at 1 after the change of state because the Waiting clip turns the lid and
    // has no scale curve.
    EXPECT_NEAR(child->transform()->localScale().x, 1, 1e-4);
    // The clip's end is its exit time: the next state follows at once.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Waiting"));
}

TEST_F(AnimatorTest, ATriggerFiresItsTransitionOnce) {
    animator->Play("Open");
    // Three frames without the trigger show that Open does not leave on its own straight away.
    PlayerLoop::Run(3);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Open"));
    animator->SetTrigger("Close");
    PlayerLoop::Run(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Waiting"));
    // Taking the transition uses the trigger up; if it stayed set, it could fire again on a later
    // visit to Open.
    EXPECT_FALSE(animator->GetBool("Close"));
}

TEST_F(AnimatorTest, AnOverrideReplacesAClipByNameAndKeepsTheStates) {
    auto other = std::make_shared<AnimationClip>("Win");
    // The only key lies at time 0, so the two seconds have to be given explicitly.
    other->set_length(2);
    other->Curve("Lid", ClipProperty::ScaleX, {{0, 5}});
    auto over = std::make_shared<AnimatorOverrideController>(controller);
    // The key is the clip's name, not the state's. Appear and Open share that clip, so three
    // states end up with two distinct clips.
    over->Override("Appear", other);
    animator->set_runtimeAnimatorController(over);
    animator->Play("Appear");
    EXPECT_EQ(child->transform()->localScale().x, 5);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().length, 2);
    EXPECT_EQ(over->animationClips().size(), 2u);  // Win and Waiting
}

TEST_F(AnimatorTest, ADisabledAnimatorStandsStill) {
    // After six frames, 0.1 s, the lid is on its way from 0 to 10 degrees, so an animator that
    // kept running would change the angle.
    animator->Play("Waiting");
    PlayerLoop::Run(6);
    const float z = child->transform()->localEulerAngles().z;
    animator->set_enabled(false);
    PlayerLoop::Run(6);
    EXPECT_EQ(child->transform()->localEulerAngles().z, z);
}

TEST_F(AnimatorTest, AnEventWithoutReceiverIsLoggedAndTheClipGoesOn) {
    auto clip = std::make_shared<AnimationClip>("Lonely");
    clip->Event(0.0f, "Nobody");
    clip->Curve("Lid", ClipProperty::ScaleY, {{0, 1}, {0.2f, 3}});
    // Added after the controller was handed to the animator, which must still find the new state
    // by name.
    controller->AddState("Lonely", clip);
    std::vector<std::string> errors;
    // The listener refers to the local error list, so it has to be removed before this function
    // returns.
    auto id = Application::logMessageReceived().Add([&](const std::string& m, const std::string&, LogType t) {
        if (t == LogType::Error) errors.push_back(m);
    });
    Debug::echo = false;
    animator->Play("Lonely");
    // Twelve frames are 0.2 s, the time of the last key, so the scale must have reached 3 despite
    // the failed event.
    PlayerLoop::Run(12);
    Debug::echo = true;
    Application::logMessageReceived().Remove(id);
    // Stops here if nothing was logged, since the next line reads the first entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Nobody"), std::string::npos);
    EXPECT_NEAR(child->transform()->localScale().y, 3, 1e-4);
}

TEST_F(AnimatorTest, ParticlesAreBornAtTheRateAndInBurstsAndDieAfterTheirLifetime) {
    Canvas* canvas = enginetest::NewCanvas("Canvas");
    auto* ps = enginetest::NewRect("fx", canvas->transform())->gameObject()->AddComponent<ParticleSystem>();
    ps->loop = false;
    ps->duration = 1;
    ps->emissionRateOverTime = 30;
    ps->bursts = {{0.5f, 10}};
    // Equal bounds make every lifetime exactly 0.4 s, which makes the particle counts predictable.
    ps->startLifetime = {0.4f, 0.4f};
    PlayerLoop::Run(30);
    EXPECT_EQ(ps->particleCount(), 12 + 10);  // 0.4 s of 30 per second, and the burst
    EXPECT_FALSE(ps->GetMesh().empty());
    // This reaches 1.5 s. Emission stops at 1 s, so the last particles are gone by about 1.4 s.
    PlayerLoop::Run(60);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(AnimatorTest, PointingFingerLoopsItsTapAndLeavesFaded) {
    Canvas* canvas = enginetest::NewCanvas("Canvas");
    SkeletonAnimation* finger = SkeletonAnimation::CreatePointingFinger(canvas->transform(), {});
    std::vector<std::string> done;
    finger->onComplete.Add([&](const std::string& n) { done.push_back(n); });
    // A looping animation reports completion at the end of each pass, here at 1.2 s and 2.4 s.
    finger->SetAnimation(0, "finger_an", true);
    PlayerLoop::Run(150);  // 2.5 s: two passes of 1.2 s
    EXPECT_EQ(done, (std::vector<std::string>{"finger_an", "finger_an"}));
    finger->ClearTracks();
    finger->SetAnimation(0, "finger_out", false);
    PlayerLoop::Run(30);
    EXPECT_EQ(finger->GetComponent<CanvasGroup>()->alpha, 0);
    EXPECT_EQ(done.back(), "finger_out");
    // An animation that does not loop leaves no current name behind once it has finished.
    EXPECT_EQ(finger->currentAnimation(), "");
}

}  // namespace

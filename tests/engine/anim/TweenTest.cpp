// Tweens: end values under every ease, kills, sequences, loops and time scales.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;
using enginetest::UiTest;

namespace {

// Checks tweens by running the player loop for a counted number of 1/60 s frames and comparing
// values, callback counts and frame numbers at known times. Seconds turn into frames by
// multiplying by 60, so 0.2 s is 12 frames. The fixture supplies a new object for each test, and
// the parameterised suites repeat one scenario for a table of eases, kills or loop kinds. Several
// checks ask for exact equality at the end, so a finished tween must write its end value itself
// and not a close approximation.
constexpr double kDt = 1.0 / 60;

class TweenTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        go = GameObject::Create("mover");
        t = go->transform();
    }
    // Passes the step explicitly, so n calls advance exactly n/60 s whatever the real speed of the
    // machine.
    static void Frames(int n) { PlayerLoop::Run(n, kDt); }
    GameObject* go = nullptr;
    Transform* t = nullptr;
};

// Unset is included on purpose: it stands for the default ease and must behave like a real one.
const Ease kEases[] = {Ease::Linear,   Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad, Ease::InCubic,
                       Ease::OutCubic, Ease::InOutCubic, Ease::InSine,   Ease::OutSine,   Ease::InOutSine,
                       Ease::InBack,   Ease::OutBack,   Ease::InOutBack,  Ease::OutBounce, Ease::InBounce,
                       Ease::OutElastic, Ease::InOutExpo, Ease::InOutCirc, Ease::Unset};

class TweenEase : public TweenTest, public ::testing::WithParamInterface<Ease> {};

TEST_P(TweenEase, MoveIsEasedOnTheWayAndReachesItsEndAtItsDuration) {
    const Ease e = GetParam();
    t->set_position({0, 0, 0});
    Tweens::Move(t, {100, -50, 0}, 1.0f)->SetEase(e);
    Frames(30);
    // Unset is resolved to the default here to get the expected value. At half time InQuad gives
    // 0.25, so x should be near 25.
    const float k = EaseValue(e == Ease::Unset ? Tweens::defaultEase : e, 0.5f);
    EXPECT_NEAR(t->position().x, 100 * k, 0.5f);
    Frames(29);
    // After 59 of 60 frames the end must not have been reached, which catches a tween that
    // finishes a frame early.
    EXPECT_NE(t->position(), (Vector3{100, -50, 0}));
    Frames(1);
    EXPECT_EQ(t->position(), (Vector3{100, -50, 0}));
    // The count covers all tweens, so a finished one that stays registered shows up here.
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

INSTANTIATE_TEST_SUITE_P(AllEases, TweenEase, ::testing::ValuesIn(kEases));

TEST_F(TweenTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease e : kEases) {
        EXPECT_FLOAT_EQ(EaseValue(e, 0), 0);
        EXPECT_FLOAT_EQ(EaseValue(e, 1), 1);
    }
    // These two eases leave the range 0 to 1 on the way, so callers must not assume an eased value
    // stays within it.
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0);    // pulls back first
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1);   // overshoots last
}

// One expected outcome of killing a one-second move to 100 at its half: left at 50 without
// completion, or put at 100 with one.
struct KillCase {
    const char* name;
    bool complete;
    float expectX;
    int completions;
};

class TweenKill : public TweenTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(TweenKill, KillingByIdStopsItWhereItIsOrJumpsToTheEnd) {
    const KillCase& c = GetParam();
    int completions = 0, kills = 0;
    // Both tweens move the same transform but on different axes, so killing one can be told from
    // stopping the other.
    Tweens::LocalMoveX(t, 100, 1)->SetEase(Ease::Linear)->SetId("walk")->OnComplete([&] { ++completions; })->OnKill([&] { ++kills; });
    auto other = Tweens::LocalMoveY(t, 100, 1)->SetEase(Ease::Linear)->SetId(7);
    Frames(30);
    // The result is the number of tweens killed.
    EXPECT_EQ(Tweens::Kill("walk", c.complete), 1);
    EXPECT_EQ(Tweens::Kill("7"), 0);  // a text id is not the int id
    // The extra frames show that the killed tween no longer writes x.
    Frames(10);
    EXPECT_NEAR(t->localPosition().x, c.expectX, 1e-3);
    EXPECT_EQ(completions, c.completions);
    // The kill callback runs once in both cases, whether or not the tween was completed first.
    EXPECT_EQ(kills, 1);
    EXPECT_TRUE(other->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Kills, TweenKill,
                         ::testing::Values(KillCase{"stays", false, 50, 0}, KillCase{"completes", true, 100, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, KillingByTargetLeavesOtherTargetsAlone) {
    GameObject* other = GameObject::Create("other");
    Tweens::LocalMoveX(t, 100, 1);
    Tweens::Scale(t, 2, 1);
    Tweens::LocalMoveX(other->transform(), 100, 1);
    // Both tweens of t, the move and the scale, are counted; the tween of the other object is not.
    EXPECT_EQ(Tweens::KillTarget(t), 2);
    EXPECT_TRUE(Tweens::IsTweening(other->transform()));
    EXPECT_FALSE(Tweens::IsTweening(t));
}

TEST_F(TweenTest, ATweenWhoseObjectIsDestroyedEndsQuietly) {
    int completions = 0;
    Tweens::LocalMoveX(t, 100, 0.5f)->OnComplete([&] { ++completions; });
    Frames(5);
    // From here on go and t must not be used. The tween still has time left and has to drop out
    // without touching the object or reporting completion.
    Destroy(go);
    Frames(60);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, SequenceRunsItsStepsAndCallbacksInTimeOrder) {
    std::vector<std::string> log;
    auto seq = Tweens::NewSequence();
    // Callbacks log the frame they ran in, so the final comparison checks both order and timing.
    seq->Append(Tweens::LocalMoveX(t, 10, 0.2f)->OnComplete([&] { log.push_back("a@" + std::to_string(Time::frameCount())); }));
    // Falls at 0.2 s, the same moment the first move ends; that move's own completion has to be
    // logged first.
    seq->AppendCallback([&] { log.push_back("cb1@" + std::to_string(Time::frameCount())); });
    seq->Append(Tweens::LocalMoveY(t, 10, 0.2f));
    // Join starts together with the step appended last, at 0.2 s, and ends at 0.3 s, inside that
    // step.
    seq->Join(Tweens::Scale(t, 2, 0.1f));
    // The time is absolute within the sequence, so this runs at 0.1 s although it is added late.
    seq->InsertCallback(0.1f, [&] { log.push_back("early@" + std::to_string(Time::frameCount())); });
    seq->AppendInterval(0.1f);
    seq->OnComplete([&] { log.push_back("done@" + std::to_string(Time::frameCount())); });
    // Only appended steps lengthen this sequence: 0.2 + 0.2 + 0.1 = 0.5 s, or 30 frames.
    EXPECT_NEAR(seq->Duration(), 0.5f, 1e-6);
    Frames(40);
    const std::vector<std::string> want{"early@6", "a@12", "cb1@12", "done@30"};
    EXPECT_EQ(log, want);
    EXPECT_EQ(t->localPosition(), (Vector3{10, 10, 0}));
    EXPECT_EQ(t->localScale(), (Vector3{2, 2, 2}));
}

TEST_F(TweenTest, AppendedStepsStartFromWhereThePreviousStepLeftTheValue) {
    // Out, along a path through both sides, and back: ends where it began after exactly the total.
    auto seq = Tweens::NewSequence();
    seq->Append(Tweens::LocalMoveX(t, -8, 0.02f)->SetEase(Ease::Linear));
    // Four passes of 0.04 s take 0.16 s, so the total is 0.02 + 0.16 + 0.02 = 0.2 s. An even
    // number of yoyo passes ends back at -8.
    seq->Append(Tweens::LocalPath(t, {{-8, 0, 0}, {8, 0, 0}}, 0.04f)->SetEase(Ease::Linear)->SetLoops(4, LoopType::Yoyo));
    // Must begin at -8, where the path ends, and not at the value x had when the sequence was
    // built.
    seq->Append(Tweens::LocalMoveX(t, 0, 0.02f)->SetEase(Ease::Linear));
    EXPECT_NEAR(seq->Duration(), 0.2f, 1e-6);
    Frames(6);  // 0.1 s: inside the third path loop, heading right
    EXPECT_GT(t->localPosition().x, -8);
    EXPECT_LT(t->localPosition().x, 8);
    Frames(6);
    EXPECT_NEAR(t->localPosition().x, 0, 1e-4);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenTest, DelayedTurnSwitchesAtItsMiddleAndEndsAtDelayPlusDuration) {
    // A 0.3 s turn after 0.1 s: starts at 0.1, switches at 0.25, ends at 0.4.
    bool switched = false;
    // -1 shows that a callback has not run.
    int switchFrame = -1, endFrame = -1;
    auto seq = Tweens::NewSequence();
    seq->Insert(0.1f, Tweens::LocalRotate(t, {0, 85, 0}, 0.15f));
    seq->InsertCallback(0.25f, [&] { switched = true; switchFrame = static_cast<int>(Time::frameCount()); });
    // The second half starts from the 85 degrees the first half reached, so its start value must
    // be taken when it begins, not when it is inserted.
    seq->Insert(0.25f, Tweens::LocalRotate(t, {0, 0, 0}, 0.15f));
    seq->OnComplete([&] { endFrame = static_cast<int>(Time::frameCount()); });
    Frames(6);
    EXPECT_NEAR(t->localEulerAngles().y, 0, 1e-3);
    Frames(1);
    EXPECT_GT(t->localEulerAngles().y, 0.1f);
    Frames(20);
    EXPECT_TRUE(switched);
    // 0.25 s is frame 15 and 0.4 s is frame 24.
    EXPECT_EQ(switchFrame, 15);
    EXPECT_EQ(endFrame, 24);
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensButNotRealTimeOnes) {
    GameObject* other = GameObject::Create("real");
    Tweens::LocalMoveX(t, 100, 1)->SetEase(Ease::Linear);
    // SetUpdate(true) makes this tween run on unscaled time.
    Tweens::LocalMoveX(other->transform(), 100, 1)->SetEase(Ease::Linear)->SetUpdate(true);
    Frames(30);
    Time::set_timeScale(0);
    // Both stand at 50 when the scale drops to 0; the scaled one stays there while the other
    // finishes its second half.
    Frames(30);
    EXPECT_NEAR(t->localPosition().x, 50, 1e-3);
    EXPECT_NEAR(other->transform()->localPosition().x, 100, 1e-3);
    // The time scale is global, so it is put back both for the rest of this tween and for later
    // tests.
    Time::set_timeScale(1);
    Frames(30);
    EXPECT_NEAR(t->localPosition().x, 100, 1e-3);
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    float x;
};

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, LoopsEndWhereTheirKindSays) {
    const LoopCase& c = GetParam();
    int steps = 0;
    Tweens::LocalMoveX(t, 10, 0.25f)->SetEase(Ease::Linear)->SetLoops(c.loops, c.type)->OnStepComplete([&] { ++steps; });
    // Two seconds outlast the longest case, four loops of 0.25 s, so each tween has ended by then.
    Frames(120);
    // Restart ends at 10 every time, yoyo at 0 or 10 for even or odd counts, and incremental adds
    // 10 per loop: 10, 20, 30.
    EXPECT_NEAR(t->localPosition().x, c.x, 1e-3);
    // The step callback also runs for the last loop, so it fires as often as there are loops.
    EXPECT_EQ(steps, c.loops);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TweenLoops,
                         ::testing::Values(LoopCase{"restart", 3, LoopType::Restart, 10}, LoopCase{"yoyoEven", 4, LoopType::Yoyo, 0},
                                           LoopCase{"yoyoOdd", 3, LoopType::Yoyo, 10},
                                           LoopCase{"incremental", 3, LoopType::Incremental, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, EndlessSequenceWithIdRunsUntilKilledWithoutCompleting) {
    int completions = 0;
    auto seq = Tweens::NewSequence();
    seq->AppendInterval(0.1f);
    seq->Append(Tweens::ScaleX(t, 0, 0.3f));
    // -1 loops without end, and the id is the handle used to stop it.
    seq->SetLoops(-1)->SetId("LoadingIndicator_0")->OnComplete([&] { ++completions; });
    // Ten seconds are 25 passes of 0.4 s; none of them may count as the completion of the
    // sequence.
    Frames(600);
    EXPECT_TRUE(seq->IsPlaying());
    EXPECT_EQ(Tweens::Kill("LoadingIndicator_0", false), 1);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenTest, DelayHoldsTheValueThenCarriesTheRemainder) {
    Tweens::LocalMoveX(t, 100, 1)->SetEase(Ease::Linear)->SetDelay(0.5f);
    Frames(29);
    // 29 frames are just short of the 0.5 s delay, so the value must be untouched.
    EXPECT_EQ(t->localPosition().x, 0);
    Frames(31);
    // One second less the delay leaves 0.5 s of movement, so 50. Losing a frame at the end of the
    // delay would give about 48.3 and fail.
    EXPECT_NEAR(t->localPosition().x, 50, 1e-3);
}

TEST_F(TweenTest, FloatTweenAndFadeDriveTheirSetters) {
    Canvas* canvas = enginetest::NewCanvas("Canvas");
    auto* img = enginetest::NewRect("img", canvas->transform())->gameObject()->AddComponent<Image>();
    // Starts outside the tweened range, so the checks can pass only if the setter was called.
    float value = -1;
    Tweens::Float(0.45f, 0, 0.5f, [&](float v) { value = v; })->SetEase(Ease::Linear);
    Tweens::Fade(img, 0, 0.5f);
    Frames(15);
    // Half of the way from 0.45 to 0.
    EXPECT_NEAR(value, 0.225f, 1e-3);
    Frames(15);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(img->color().a, 0);
}

TEST_F(TweenTest, PunchAndShakeReturnExactlyToTheStart) {
    t->set_localScale({1, 1, 1});
    t->set_localPosition({5, 5, 0});
    Tweens::PunchScale(t, {-0.1f, 0.3f, 0.3f}, 1, 5, 1);
    Tweens::ShakePosition(t, 0.5f, {20, 20, 0});
    // Ten frames in, both effects are still running: the shake lasts 30 frames and the punch 60.
    Frames(10);
    EXPECT_NE(t->localScale(), (Vector3{1, 1, 1}));
    EXPECT_NE(t->localPosition(), (Vector3{5, 5, 0}));
    Frames(50);
    // Compared exactly, because a small remainder would add up if the effect were played again and
    // again.
    EXPECT_EQ(t->localScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(t->localPosition(), (Vector3{5, 5, 0}));
}

TEST_F(TweenTest, FromStartsAtTheGivenValueAndEndsAtTheCurrentOne) {
    t->set_localPosition({100, 0, 0});
    Tweens::LocalMoveX(t, 0, 0.5f)->From();
    // From turns the given value into the start and applies it at once, before a frame has run.
    EXPECT_EQ(t->localPosition().x, 0);
    Frames(30);
    EXPECT_EQ(t->localPosition().x, 100);
}

}  // namespace

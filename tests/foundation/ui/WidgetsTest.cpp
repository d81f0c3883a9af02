// The small widgets and effect behaviours, driven frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/anim/Animator.h"
#include "foundation/ui/AnimatorCtr.h"
#include "foundation/ui/ArtText.h"
#include "foundation/ui/AutomaticLayout.h"
#include "foundation/ui/CameraFollow.h"
#include "foundation/ui/FadeAction.h"
#include "foundation/ui/FlipAction.h"
#include "foundation/ui/FrameAnimation.h"
#include "foundation/ui/Move2d.h"
#include "foundation/ui/MoveLoop.h"
#include "foundation/ui/MoveLoopRect.h"
#include "foundation/ui/PercentScreenX.h"
#include "foundation/ui/Rotate.h"
#include "foundation/ui/ScaleAction.h"
#include "foundation/ui/ScaleBg.h"
#include "foundation/ui/ScreenShake.h"
#include "foundation/ui/ShadeColor.h"
#include "foundation/ui/UIFixedToggle.h"
#include "foundation/ui/UIToggleExt.h"
#include "foundation/ui/UIUnderLine.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// A step that sums exactly in floats.
constexpr double kDt = 1.0 / 32;

class WidgetsTest : public ::testing::Test {
protected:
    // The loop is reset on both sides of a test, so objects of one test are not updated during the
    // next.
    void SetUp() override { engine::PlayerLoop::ResetForTests(); }
    void TearDown() override { engine::PlayerLoop::ResetForTests(); }
    static void Run(double seconds) { engine::PlayerLoop::RunFor(seconds, kDt); }
    static void Frame() { engine::PlayerLoop::Tick(kDt); }

    // An inactive object to set a component's fields on before it wakes, as a scene does.
    template <class T>
    static T* Make(const std::string& name, bool rect = false) {
        engine::GameObject* go = engine::GameObject::Create(name);
        // Switching the object off before the component is added delays its waking until Wake,
        // after the test has set the fields.
        go->SetActive(false);
        // The rect transform goes on ahead of the component, which can then find it as the
        // object's transform.
        if (rect) go->AddComponent<engine::RectTransform>();
        return go->AddComponent<T>();
    }
    static void Wake(engine::Component* c) { c->gameObject()->SetActive(true); }

    static engine::Canvas* NamedCanvas() {
        auto* go = engine::GameObject::Create("Canvas");
        go->AddComponent<engine::RectTransform>();
        // At a screen of 1080 x 1920 the scale is 1, so a canvas unit equals a pixel there.
        go->AddComponent<engine::CanvasScaler>()->referenceResolution = {1080, 1920};
        return go->AddComponent<engine::Canvas>();
    }
};

// ---- FadeAction

TEST_F(WidgetsTest, FadeTurnsAtOnceAtFullFadesDownAtItsSpeedThenRestoresAndStops) {
    // With the opacity starting at its maximum, the first of the two turns happens at once and the
    // second at the minimum, which uses up times = 2.
    auto* fade = Make<FadeAction>("Glow", true);
    auto* image = fade->gameObject()->AddComponent<engine::Image>();
    fade->times = 2;
    fade->minOpacity = 0.2f;
    fade->maxOpacity = 1;
    Wake(fade);
    int firstBelowOne = -1, atMin = -1;
    // The limit of 100 frames, a little over 3 s, ends the loop if the fade never reaches its
    // minimum. The asserts below then fail on the -1 left in place.
    for (int frame = 0; frame < 100 && atMin < 0; ++frame) {
        Frame();
        if (firstBelowOne < 0 && image->alpha() < 1) firstBelowOne = frame;
        if (image->alpha() <= fade->minOpacity) atMin = frame;  // the turn happens here
    }
    ASSERT_GE(firstBelowOne, 0);
    ASSERT_GE(atMin, 0);
    // It turned at 1 without going up, and 0.8 alpha per second takes 1 s down to 0.2, not 0.8 s.
    EXPECT_NEAR((atMin - firstBelowOne + 1) * kDt, 1.0, kDt);
    // The fade speed is 1 - 0.2 = 0.8 alpha per second, so 32 steps of 0.025 lead down to 0.2. The
    // frame after that puts the opacity back to 1.
    Frame();
    EXPECT_FLOAT_EQ(image->alpha(), 1);  // the two turns are used: restored
    Run(1);
    EXPECT_FLOAT_EQ(image->alpha(), 1);
}

TEST_F(WidgetsTest, FadeWaitsForItsDelayAndCoversItsChildren) {
    auto* fade = Make<FadeAction>("Panel", true);
    fade->fading = true;
    // The label is sampled at 0.25 s, inside the delay of 0.5 s, and again at 1 s, half a second
    // into the fade. The graphic sits on the child, so the fade has to reach below its own object.
    fade->startDelay = 0.5f;
    auto* child = engine::GameObject::Create("Label");
    child->AddComponent<engine::RectTransform>()->SetParent(fade->transform(), false);
    auto* label = child->AddComponent<engine::Text>();
    Wake(fade);
    Run(0.25);
    EXPECT_FLOAT_EQ(label->alpha(), 1);
    Run(0.75);
    EXPECT_LT(label->alpha(), 1);
}

// ---- ScaleAction

struct PulseCase {
    // Zero means no pulse, a negative number pulses without end, and a positive one counts turns.
    int times;
    double after;
    float scale;
};

class ScalePulse : public WidgetsTest, public ::testing::WithParamInterface<PulseCase> {};

// The scale leaves 1, reaches 1.5 after a second and is back after two. One step of 1/32 s moves
// it by about 0.016, so the tolerance of 0.02 leaves room for a frame more or less.
TEST_P(ScalePulse, PulsesBetweenTheInitialScaleAndScaleTo) {
    auto* pulse = Make<ScaleAction>("Button");
    pulse->times = GetParam().times;
    Wake(pulse);
    // This frame lets the component start before the time of the case is counted. It shows in the
    // case of 0.5 s: 17 steps of 0.5 / 32 give 1.27 rather than 1.25.
    Frame();
    Run(GetParam().after);
    EXPECT_NEAR(pulse->transform()->localScale().x, GetParam().scale, 0.02f);
    EXPECT_NEAR(pulse->transform()->localScale().y, GetParam().scale, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScalePulse,
                         ::testing::Values(PulseCase{0, 3, 1},     // does nothing
                                           PulseCase{-1, 1, 1.5f},  // out...
                                           PulseCase{-1, 2, 1},     // ...and back, forever
                                           PulseCase{-1, 9, 1.5f}, PulseCase{1, 0.5, 1.27f},
                                           PulseCase{1, 3, 1}));  // one turn, then restored

// ---- AnimatorCtr

TEST_F(WidgetsTest, AnimatorRunsForItsDurationOutOfEveryDurationPlusInterval) {
    // A burst of 0.25 s and a pause of 1 s make a period of 1.25 s. After the delay the bursts run
    // from 0.5 to 0.75 and from 1.75 to 2.
    auto* ctr = Make<AnimatorCtr>("Sparkle");
    auto* animator = ctr->gameObject()->AddComponent<engine::Animator>();
    ctr->delay = 0.5f;
    ctr->duration = 0.25f;
    ctr->interval = 1;
    ctr->resetScaleWhenStop = true;
    Wake(ctr);
    // Sampled in the middle of each phase: delay, burst, pause, burst.
    struct Sample {
        double at;
        bool on;
    };
    double now = 0;
    // The gaps between samples are 8, 12, 20 and 20 whole steps, so no rounding pushes a sample
    // into the next phase.
    for (const Sample& s : {Sample{0.25, false}, Sample{0.625, true}, Sample{1.25, false}, Sample{1.875, true}}) {
        Run(s.at - now);
        now = s.at;
        EXPECT_EQ(animator->enabled(), s.on) << s.at;
        // What a clip would do during a burst; the scale from before it comes back at its end.
        const float k = s.on ? 3.f : 2.f;
        // The object is set to scale 2 while the animator is off and to 3 during a burst, so the
        // value found afterwards tells whether the scale from before the burst was restored.
        ctr->transform()->set_localScale({k, k, k});
    }
    // This leads to 2.125 s, past the end of the second burst at 2 s, where the 3 must have given
    // way to the 2 set in the pause.
    Run(0.25);
    EXPECT_EQ(ctr->transform()->localScale(), (Vector3{2, 2, 2}));
    ctr->gameObject()->SetActive(false);
    EXPECT_FALSE(animator->enabled());
}

// ---- FlipAction, Rotate, Move2d

TEST_F(WidgetsTest, FlipTurnsToItsTargetThenSnapsBackOnceAndStops) {
    auto* flip = Make<FlipAction>("Card");
    flip->targetAngleY = 90;
    Wake(flip);
    // 16 steps are half a second, enough for half of the 90 degrees. Single frames are counted
    // because the snap back comes in exactly one frame after the target.
    for (int i = 0; i < 16; ++i) Frame();
    EXPECT_NEAR(flip->transform()->localEulerAngles().y, 45, 1e-2);
    for (int i = 0; i < 16; ++i) Frame();
    EXPECT_NEAR(flip->transform()->localEulerAngles().y, 90, 1e-3);
    Frame();
    EXPECT_NEAR(flip->transform()->localEulerAngles().y, 0, 1e-3);
    // Another second shows that the flip does not start over from 0.
    Run(1);
    EXPECT_NEAR(flip->transform()->localEulerAngles().y, 0, 1e-3);
}

TEST_F(WidgetsTest, RotateTurnsClockwiseForItsTimeThenRestoresItsAngles) {
    auto* rotate = Make<Rotate>("Spinner");
    rotate->rotateTime = 1;
    Wake(rotate);
    for (int i = 0; i < 16; ++i) Frame();  // half a second at 60 degrees a second
    // The turn is clockwise, so half a second gives -30 degrees, which the Euler angle reports as
    // 330. GetRotateDegrees returns the signed value.
    EXPECT_NEAR(rotate->transform()->localEulerAngles().z, 330, 1e-2);
    EXPECT_FLOAT_EQ(rotate->GetRotateDegrees(0.5f), -30);
    // The total is now 1.5 s, past the rotateTime of 1 s, so the starting angles are back.
    Run(1);
    EXPECT_NEAR(rotate->transform()->localEulerAngles().z, 0, 1e-3);
}

TEST_F(WidgetsTest, Move2dArrivesKeepsZAndRemovesItself) {
    auto* move = Make<Move2d>("Token");
    // The target has x and y only; the 7 set here must still be there on arrival.
    move->transform()->set_localPosition({0, 0, 7});
    move->to = {100, -50};
    move->duration = 0.5f;
    Wake(move);
    engine::Ref<Move2d> ref(move);
    // The object is taken from the component now, because the component removes itself on arrival
    // and must not be used after that.
    engine::GameObject* go = move->gameObject();
    // Eight steps are 0.25 s, half of the duration, so x is at half of 100.
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_NEAR(go->transform()->localPosition().x, 50, 1e-3);
    Run(0.5);
    EXPECT_EQ(go->transform()->localPosition(), (Vector3{100, -50, 7}));
    EXPECT_FALSE(ref);
    EXPECT_TRUE(engine::IsAlive(go));
}

// ---- MoveLoop, MoveLoopRect

TEST_F(WidgetsTest, MoveLoopBouncesBetweenItsBoundsAndReturnsWhenTimeIsUp) {
    auto* loop = Make<MoveLoop>("Arrow");
    loop->transform()->set_localPosition({0, 3, 0});
    // At this speed a step covers 3.125 units: x goes 3.125, 6.25, 9.375, 12.5. It may pass the
    // bound by less than one step before it turns, which the upper limit below allows.
    loop->velocityX = 100;
    loop->minX = -10;
    loop->maxX = 10;
    loop->timer = 1;
    Wake(loop);
    float lo = 0, hi = 0;
    // 28 steps are 0.875 s. That is time enough to touch both ends and still short of the timer of
    // 1 s, after which the object would be back at its start.
    for (int i = 0; i < 28; ++i) {
        Frame();
        lo = std::min(lo, loop->transform()->localPosition().x);
        hi = std::max(hi, loop->transform()->localPosition().x);
    }
    EXPECT_GT(hi, 9);
    EXPECT_LT(lo, -9);
    EXPECT_LE(hi, 10 + 100 * kDt + 1e-3);
    // The timer runs out during this half second, and the whole starting position returns, its y
    // of 3 included.
    Run(0.5);
    EXPECT_EQ(loop->transform()->localPosition(), (Vector3{0, 3, 0}));
}

TEST_F(WidgetsTest, MoveLoopRectSwingsAroundItsStartForever) {
    auto* loop = Make<MoveLoopRect>("Hand", true);
    auto* rt = dynamic_cast<engine::RectTransform*>(loop->transform());
    rt->set_anchoredPosition({200, 0});
    loop->rectTrans = rt;
    // A step covers 64 / 32 = 2 units, so 8 steps reach the offset of 16 exactly and the extremes
    // can be checked closely.
    loop->velocityY = 64;
    loop->offsetY = 16;
    Wake(loop);
    float lo = 1e9f, hi = -1e9f;
    // A full swing is 64 units or 32 steps, so 400 steps cover twelve and a half swings; one that
    // drifted or stopped would show.
    for (int i = 0; i < 400; ++i) {
        Frame();
        lo = std::min(lo, rt->anchoredPosition().y);
        hi = std::max(hi, rt->anchoredPosition().y);
    }
    EXPECT_NEAR(hi, 16, 1e-3);
    EXPECT_NEAR(lo, -16, 1e-3);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 200);
}

// ---- layout and fitting

struct LayoutCase {
    AutomaticLayout::LayoutType type;
    std::vector<Vector2> positions;
};

class AutomaticLayoutCases : public WidgetsTest, public ::testing::WithParamInterface<LayoutCase> {};

// The layout is called directly on an object that is still asleep.
TEST_P(AutomaticLayoutCases, ChildrenStepAwayFromTheCentreByTheOffset) {
    auto* layout = Make<AutomaticLayout>("Row", true);
    layout->m_type = GetParam().type;
    for (int i = 0; i < 3; ++i) {
        auto* child = engine::GameObject::Create("c");
        auto* rt = child->AddComponent<engine::RectTransform>();
        rt->SetParent(layout->transform(), false);
        // The children start anchored to the corner, so the centre anchors checked afterwards must
        // come from the layout.
        rt->SetAnchors({0, 0}, {0, 0});
    }
    layout->SetLayout();
    for (int i = 0; i < 3; ++i) {
        auto* rt = dynamic_cast<engine::RectTransform*>(layout->transform()->GetChild(i));
        EXPECT_EQ(rt->anchoredPosition(), GetParam().positions[i]) << i;
        EXPECT_EQ(rt->anchorMin(), (Vector2{0.5f, 0.5f}));
    }
}

// Child i ends up i times 50 units from the centre. Right steps towards negative x and Left
// towards positive x; Top steps down and Bottom steps up.
INSTANTIATE_TEST_SUITE_P(
    Types, AutomaticLayoutCases,
    ::testing::Values(LayoutCase{AutomaticLayout::LayoutType::Right, {{0, 0}, {-50, 0}, {-100, 0}}},
                      LayoutCase{AutomaticLayout::LayoutType::Left, {{0, 0}, {50, 0}, {100, 0}}},
                      LayoutCase{AutomaticLayout::LayoutType::Top, {{0, 0}, {0, -50}, {0, -100}}},
                      LayoutCase{AutomaticLayout::LayoutType::Bottom, {{0, 0}, {0, 50}, {0, 100}}}));

struct FitCase {
    Vector2 screen, background, result;
};

class ScaleBgCases : public WidgetsTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(ScaleBgCases, GrowsByTheLargerRatioOrShrinksByTheSmaller) {
    engine::Screen::SetSize(static_cast<int>(GetParam().screen.x), static_cast<int>(GetParam().screen.y));
    auto* canvas = NamedCanvas();
    // With a constant pixel size the canvas has the pixel size of the screen, so the ratios of a
    // case follow directly from its numbers.
    canvas->GetComponent<engine::CanvasScaler>()->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
    // The canvas takes on the new size here, before the background is attached and measures itself
    // against it.
    canvas->UpdatePlacement();
    auto* bg = Make<ScaleBg>("Background", true);
    auto* rt = dynamic_cast<engine::RectTransform*>(bg->transform());
    rt->SetParent(canvas->transform(), false);
    rt->set_sizeDelta(GetParam().background);
    Wake(bg);
    Frame();
    EXPECT_NEAR(rt->sizeDelta().x, GetParam().result.x, 0.01f);
    EXPECT_NEAR(rt->sizeDelta().y, GetParam().result.y, 0.01f);
}

// For a 500 x 500 background on 1000 x 1500 the ratios are 2 and 3. The larger is applied to both
// sides, giving 1500 x 1500, so the screen is covered and the shape kept. A background of the
// screen's size stays as it is.
INSTANTIATE_TEST_SUITE_P(Sizes, ScaleBgCases,
                         ::testing::Values(FitCase{{1000, 1500}, {2000, 2000}, {4000, 4000}},
                                           FitCase{{1000, 1500}, {500, 500}, {1500, 1500}},
                                           FitCase{{1000, 1500}, {1000, 1500}, {1000, 1500}}));

TEST_F(WidgetsTest, PercentScreenXKeepsTheFractionOfTheCanvasWidth) {
    auto* canvas = NamedCanvas();  // 1080 units wide
    auto* p = Make<PercentScreenX>("Tag", true);
    p->transform()->SetParent(canvas->transform(), false);
    dynamic_cast<engine::RectTransform*>(p->transform())->set_anchoredPosition({0, 33});
    // On a canvas 1080 wide, 960 becomes 540, a factor of 1080 / 1920. The y of 33 is set
    // beforehand to show that it is left alone.
    p->standadX = 960;
    Wake(p);
    Frame();
    EXPECT_EQ(dynamic_cast<engine::RectTransform*>(p->transform())->anchoredPosition(), (Vector2{540, 33}));
}

TEST_F(WidgetsTest, CameraFollowTakesTheTargetsXAndYAfterTheUpdates) {
    auto* target = engine::GameObject::Create("Player")->transform();
    auto* follow = Make<CameraFollow>("Camera");
    // The camera's own z of -10 must survive: the target stands at z = 5, and copying its whole
    // position would change the distance.
    follow->transform()->set_position({0, 0, -10});
    follow->player = target;
    Wake(follow);
    target->set_position({3, 4, 5});
    Frame();
    EXPECT_EQ(follow->transform()->position(), (Vector3{3, 4, -10}));
    // With following switched off, the move of the target to 9, 9, 9 must leave the camera where
    // the last frame put it.
    follow->follow = false;
    target->set_position({9, 9, 9});
    Frame();
    EXPECT_EQ(follow->transform()->position(), (Vector3{3, 4, -10}));
}

// ---- texts

TEST_F(WidgetsTest, ArtTextCentresCharactersOfEqualWidthAroundItsPosition) {
    auto digit = engine::Sprite::Create(std::make_shared<engine::Texture2D>(30, 40));
    auto* art = Make<ArtText>("Score", true);
    art->artChars = {{digit, "1"}, {digit, "2"}};
    // Characters are 30 wide, so with a gap of 4 their centres lie 34 apart. Two of them around
    // the middle stand at -17 and 17.
    art->gapX = 4;
    // The field is set directly while the object sleeps; the text is then drawn on waking, without
    // going through set_text.
    art->mText = "12";
    Wake(art);
    Frame();
    ASSERT_EQ(art->transform()->childCount(), 2);
    EXPECT_NEAR(art->transform()->GetChild(0)->localPosition().x, -17, 1e-3);
    EXPECT_NEAR(art->transform()->GetChild(1)->localPosition().x, 17, 1e-3);
}

struct ArtCase {
    std::string text;
    ArtTextAlign align;
    std::vector<float> xs;  // of the characters drawn
};

class ArtTextLayout : public WidgetsTest, public ::testing::WithParamInterface<ArtCase> {};

// Characters are 20 wide with no gap. In 7x7 the slots are at -20, 0 and 20, and the x has no
// sprite, so its slot stays empty instead of closing up.
TEST_P(ArtTextLayout, UnknownCharactersKeepTheirSlotAndAlignmentShiftsTheRow) {
    auto digit = engine::Sprite::Create(std::make_shared<engine::Texture2D>(20, 20));
    auto* art = Make<ArtText>("Score", true);
    art->artChars = {{digit, "7"}};
    art->align = GetParam().align;
    Wake(art);
    // The text is set on an object already awake, so this goes through the setter rather than the
    // drawing on waking.
    art->set_text(GetParam().text);
    Frame();  // the old characters go at the end of the frame
    ASSERT_EQ(art->transform()->childCount(), static_cast<int>(GetParam().xs.size()));
    for (size_t i = 0; i < GetParam().xs.size(); ++i)
        EXPECT_NEAR(art->transform()->GetChild(static_cast<int>(i))->localPosition().x, GetParam().xs[i], 1e-3) << i;
}

// Left puts the start of the row at the position, so the first centre is half a character in, at
// 10. Right ends the row there, with the last centre at -10.
INSTANTIATE_TEST_SUITE_P(Rows, ArtTextLayout,
                         ::testing::Values(ArtCase{"7x7", ArtTextAlign::Center, {-20, 20}},
                                           ArtCase{"77", ArtTextAlign::Left, {10, 30}},
                                           ArtCase{"77", ArtTextAlign::Right, {-30, -10}}));

TEST_F(WidgetsTest, ArtTextColourRedrawsAndSettingTheSameTextDoesNot) {
    auto digit = engine::Sprite::Create(std::make_shared<engine::Texture2D>(20, 20));
    auto* art = Make<ArtText>("Score", true);
    art->artChars = {{digit, "7"}};
    art->mText = "7";
    Wake(art);
    Frame();
    // Redrawing replaces the character objects, so whether this first one survives shows whether a
    // redraw took place.
    engine::Ref<engine::GameObject> first(art->transform()->GetChild(0)->gameObject());
    art->set_text("7");
    Frame();
    EXPECT_TRUE(first);
    art->set_textColor({255, 0, 0, 255});
    Frame();
    // The old character went at the end of the frame, so child 0 is now the new one and carries
    // the colour.
    EXPECT_FALSE(first);
    EXPECT_EQ(art->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>()->color(),
              (engine::Color{1, 0, 0, 1}));
}

TEST_F(WidgetsTest, UnderlineCoversTheTextToWithinHalfAnUnderscore) {
    engine::Debug::echo = false;
    // The strings run from several words down to the two small cases: a text exactly one
    // underscore wide, and an empty one, for which one underscore is still drawn.
    for (const std::string& s : {std::string("Privacy Policy"), std::string("Terms of Service and more"), std::string("_"),
                                 std::string("")}) {
        auto* under = Make<UIUnderLine>("Link", true);
        auto* text = under->gameObject()->AddComponent<engine::Text>();
        text->set_fontSize(40);
        text->set_text(s);
        Wake(under);
        Frame();
        engine::Transform* lineT = under->transform()->Find("Underline");
        ASSERT_NE(lineT, nullptr);
        auto* line = lineT->gameObject()->GetComponent<engine::Text>();
        EXPECT_EQ(line->fontSize(), 40);
        EXPECT_EQ(lineT->gameObject()->GetComponent<UIUnderLine>(), nullptr);  // it does not underline itself
        const std::string drawn = line->text();
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn.find_first_not_of('_'), std::string::npos);
        // The probe measures one underscore at the font size of the text, which is the unit the
        // line is built from.
        auto* one = engine::GameObject::Create("probe")->AddComponent<engine::Text>();
        one->set_fontSize(40);
        one->set_text("_");
        const float w = one->preferredWidth();
        // Rounding to whole underscores leaves at most half of one, plus a unit of slack. If an
        // underscore were 20 wide, a text of 210 would get 10 or 11 of them and miss by 10. A
        // single one is the minimum, so there the text may be anything up to one and a half wide.
        if (drawn.size() > 1) EXPECT_LE(std::abs(drawn.size() * w - text->preferredWidth()), w / 2 + 1) << s;
        else EXPECT_LE(text->preferredWidth(), 1.5f * w + 1) << s;
    }
    engine::Debug::echo = true;
}

// ---- toggles

TEST_F(WidgetsTest, DisablingOneToggleClearsTheListenersOfEveryToggleOfItsGroup) {
    auto* groupGo = engine::GameObject::Create("Group");
    auto* group = groupGo->AddComponent<engine::ToggleGroup>();
    std::vector<UIFixedToggle*> mine;
    for (int i = 0; i < 2; ++i) {
        auto* t = engine::GameObject::Create("t")->AddComponent<UIFixedToggle>();
        t->set_group(group);
        mine.push_back(t);
    }
    auto* other = engine::GameObject::Create("other")->AddComponent<UIFixedToggle>();
    // Listeners are added after a first frame, once the toggles have started.
    Frame();
    int calls = 0;
    for (auto* t : mine) t->onValueChanged.Add([&](bool) { ++calls; });
    // The toggle outside the group adds 100 per call, so the total shows which side was heard.
    other->onValueChanged.Add([&](bool) { calls += 100; });
    mine[0]->gameObject()->SetActive(false);
    // Setting the opposite value makes this a real change, which would reach the listener of the
    // second toggle if disabling the first had not removed it.
    mine[1]->set_isOn(!mine[1]->isOn());
    EXPECT_EQ(calls, 0);
    other->set_isOn(!other->isOn());
    EXPECT_EQ(calls, 100);
    // Both toggles of the group have left the static list, even the one still active; the outsider
    // remains.
    EXPECT_EQ(UIFixedToggle::currentToggles().size(), 1u);
}

TEST_F(WidgetsTest, ToggleExtShowsTheContentOfTheValue) {
    auto* ext = engine::GameObject::Create("Switch")->AddComponent<UIToggleExt>();
    auto* off = engine::GameObject::Create("Off");
    auto* on = engine::GameObject::Create("On");
    ext->uncheckedContent = off;
    ext->checkedContent = on;
    // Both contents are active at the start, so the first pass has to hide one and the second has
    // to swap them.
    for (bool b : {true, false}) {
        ext->OnValueChanged(b);
        EXPECT_EQ(on->activeSelf(), b);
        EXPECT_EQ(off->activeSelf(), !b);
    }
}

// ---- ShadeColor

TEST_F(WidgetsTest, ShadeBlendsBottomToTopByHeightShiftedByTheScale) {
    auto* shade = engine::GameObject::Create("Title")->AddComponent<ShadeColor>();
    shade->_buttomColor = {0, 0, 0, 1};
    shade->_topColor = {1, 1, 1, 1};
    struct Case {
        float scale;
        std::vector<float> ys;
        std::vector<uint8_t> reds;
    };
    // The blend is the height within the span plus the scale, held to the range 0 to 1. At a scale
    // of 0.5 the heights 0, 50 and 100 give 0.5, 1 and 1.5, the last cut to 1. In the third case
    // the span is zero, and both vertices take the bottom colour.
    const Case cases[] = {{0, {0, 50, 100}, {0, 128, 255}}, {0.5f, {0, 50, 100}, {128, 255, 255}}, {0, {7, 7}, {0, 0}}};
    for (const Case& c : cases) {
        shade->_colorScale = c.scale;
        std::vector<engine::UIVertex> v;
        // The vertices start at 9, far enough from the expected reds that one left untouched fails
        // the check.
        for (float y : c.ys) v.push_back({{0, y}, {}, {9, 9, 9, 9}});
        shade->ModifyVertices(v);
        // A difference of 1 is allowed because the middle, 127.5, has to round one way or the
        // other.
        for (size_t i = 0; i < v.size(); ++i) EXPECT_NEAR(v[i].color.r, c.reds[i], 1) << c.scale << " " << i;
    }
}

// On an image and a text the gradient is what is drawn: the top in the top colour, the bottom in the
// bottom colour, the whole text as one span; turned off, the graphic's own colour comes back.
TEST_F(WidgetsTest, ShadeColorsWhatAnImageAndATextDraw) {
    engine::Screen::SetSize(1080, 1920);
    engine::Canvas* canvas = NamedCanvas();
    // Objects are placed relative to the centre of the canvas, with y pointing up, while pixel
    // rows count down from the top.
    auto place = [&](const std::string& name, engine::Vector2 at) {
        auto* go = engine::GameObject::Create(name);
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetParent(canvas->transform(), false);
        rt->set_anchoredPosition(at);
        rt->set_sizeDelta({400, 400});
        return go;
    };
    auto shade = [](engine::GameObject* go) {
        auto* s = go->AddComponent<ShadeColor>();
        s->_topColor = {1, 0, 0, 1};
        s->_buttomColor = {0, 0, 1, 1};
        return s;
    };
    engine::GameObject* panel = place("Panel", {0, 400});
    panel->AddComponent<engine::Image>();
    ShadeColor* panelShade = shade(panel);
    auto* label = place("Label", {0, -400})->AddComponent<engine::Text>();
    label->set_text("Spider\nSolitaire");
    label->set_fontSize(120);
    shade(label->gameObject());

    engine::SoftwareRenderer out(1080, 1920);
    engine::UISystem::S().Render(out, engine::Color::black());
    // Panel: 400 units high around y = 400 above the centre; rows 20 units inside its top and bottom edges.
    const engine::Color32 top = out.GetPixel(540, 960 - 400 - 180), bottom = out.GetPixel(540, 960 - 400 + 180);
    // The row lies 20 of 400 units below the top edge, so the blend is 95 percent red: about 242
    // red and 13 blue. The row near the bottom has them the other way round.
    EXPECT_GT(top.r, 200);
    EXPECT_LT(top.b, 50);
    EXPECT_GT(bottom.b, 200);
    EXPECT_LT(bottom.r, 50);
    // Label: the vertices of the first line are redder than those of the second.
    float firstLine = 0, secondLine = 0, midY = 0;
    int n = 0;
    for (const auto& part : label->GetMesh().parts())
        for (const auto& v : part.vertices) midY += v.position.y, ++n;
    // The mesh must hold vertices, as their number divides the sum below.
    ASSERT_GT(n, 0);
    midY /= static_cast<float>(n);
    // The mean height splits the vertices into two lines, and red minus blue is summed for each. A
    // gradient restarted on every line would bring both sums near zero; over the whole text the
    // upper is positive and the lower negative.
    for (const auto& part : label->GetMesh().parts())
        for (const auto& v : part.vertices) (v.position.y > midY ? firstLine : secondLine) += v.color.r - v.color.b;
    EXPECT_GT(firstLine, 0);
    EXPECT_LT(secondLine, 0);

    // The gradient contains no green, so a high green value after the next drawing proves that the
    // image's own colour is used again.
    panelShade->set_enabled(false);
    engine::UISystem::S().Render(out, engine::Color::black());
    const engine::Color32 plain = out.GetPixel(540, 960 - 400 - 180);
    EXPECT_GT(plain.b, 200) << "the image's own white is back";
    EXPECT_GT(plain.g, 200);
}

// ---- FrameAnimation

// A frame animation with n sprites of its own on a sprite renderer, asleep.
FrameAnimation* Frames(int n, int times, float interval = 0.1f) {
    auto* go = engine::GameObject::Create("Fx");
    go->SetActive(false);
    go->AddComponent<engine::SpriteRenderer>();
    auto* anim = go->AddComponent<FrameAnimation>();
    // A sprite is created for each frame so that Shown can tell the frames apart by comparing
    // pointers.
    for (int i = 0; i < n; ++i) anim->sprites.push_back(engine::Sprite::Create(std::make_shared<engine::Texture2D>(1, 1)));
    anim->times = times;
    anim->interval = interval;
    return anim;
}

// The index of the sprite shown, -1 for none or one not in the list.
int Shown(const FrameAnimation* anim) {
    const auto& s = anim->GetComponent<engine::SpriteRenderer>()->sprite();
    for (size_t i = 0; i < anim->sprites.size(); ++i)
        if (anim->sprites[i] == s) return static_cast<int>(i);
    return -1;
}

TEST_F(WidgetsTest, FramesStepByIntervalCountRoundsThenHoldTheFirst) {
    struct Case { int sprites, times; std::vector<int> shown; };
    // With four sprites and one round, the pictures are 0, 1, 2, 3 and then 0 again, which stays.
    // A single sprite gives just one entry because changes alone are recorded. Zero and -2 both
    // hold the first picture.
    const Case cases[] = {
        {4, 1, {0, 1, 2, 3, 0}},  // the edge case: one round, then frame 0 held
        {3, 2, {0, 1, 2, 0, 1, 2, 0}},
        {1, 2, {0}},               // one frame wraps at every step
        {4, 0, {0}},
        {4, -2, {0}},
    };
    for (const Case& c : cases) {
        // Each case starts with an empty loop, so the animation of the case before is not stepped
        // along.
        engine::PlayerLoop::ResetForTests();
        FrameAnimation* anim = Frames(c.sprites, c.times);
        Wake(anim);
        std::vector<int> shown;
        for (int f = 0; f < 96; ++f) {  // 3 s, far past the rounds
            Frame();
            if (shown.empty() || shown.back() != Shown(anim)) shown.push_back(Shown(anim));
        }
        EXPECT_EQ(shown, c.shown) << c.sprites << " sprites, times " << c.times;
        // A positive number is counted down to 0 while 0 and -2 are left as they are, which is
        // what the minimum with 0 expresses.
        EXPECT_EQ(anim->times, std::min(c.times, 0)) << "rounds counted down";
    }
}

TEST_F(WidgetsTest, AFrameLastsItsIntervalAndForeverNeverStops) {
    FrameAnimation* anim = Frames(3, -1, 0.25f);
    Wake(anim);
    std::vector<int> changes;  // frame numbers at which the picture changed
    // Shown returns -1 when nothing is drawn, so -2 makes the first frame count as a change
    // whatever it shows.
    int last = -2;
    for (int f = 1; f <= 80; ++f) {
        Frame();
        if (Shown(anim) != last) changes.push_back(f);
        last = Shown(anim);
    }
    // Shown from the first frame, whose update counts too, then every 8 steps of 1/32 s.
    EXPECT_EQ(changes, (std::vector<int>{1, 8, 16, 24, 32, 40, 48, 56, 64, 72, 80}));
    // Ten advances over three sprites pass the end of the list three times without using up the
    // -1.
    EXPECT_EQ(anim->times, -1);
}

TEST_F(WidgetsTest, FramesWithoutSpritesOrRendererDoNothing) {
    // The two halves are tested apart: a renderer with no sprites, and sprites with no renderer.
    // In the second case the animation must not add a renderer itself.
    FrameAnimation* empty = Frames(0, -1);
    auto* bare = Make<FrameAnimation>("Bare");
    bare->sprites.push_back(engine::Sprite::Create(std::make_shared<engine::Texture2D>(1, 1)));
    bare->sprites.push_back(engine::Sprite::Create(std::make_shared<engine::Texture2D>(1, 1)));
    bare->times = -1;
    Wake(empty);
    Wake(bare);
    Run(1);
    EXPECT_FALSE(empty->GetComponent<engine::SpriteRenderer>()->sprite());
    EXPECT_FALSE(bare->GetComponent<engine::SpriteRenderer>());
}

// ---- ScreenShake

struct ShakeFlag {  // the flag is static: no test leaves it set for the next
    ShakeFlag() { ScreenShake::isShake = false; }
    // The destructor also runs when a failed assert leaves the test early.
    ~ShakeFlag() { ScreenShake::isShake = false; }
};

ScreenShake* Shaker(engine::Camera* cam) {
    auto* shake = engine::GameObject::Create("Shaker")->AddComponent<ScreenShake>();
    // The component is awake as soon as it is added, so the camera is set here, before the first
    // frame runs.
    shake->cam = cam;
    return shake;
}

TEST_F(WidgetsTest, AShakeJittersTheViewportEveryTwentiethOfASecondThenPutsItBack) {
    ShakeFlag flag;
    // A fixed seed makes the offsets repeat, so the list of frames in which the view moved is the
    // same from run to run.
    engine::Random::InitState(7);
    auto* cam = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    Shaker(cam);
    Run(1);
    EXPECT_EQ(cam->rect, (engine::Rect{0, 0, 1, 1})) << "no shake until asked";
    // The second round must move in the same frames as the first, which holds only if the counters
    // go back to their starting values when a shake ends.
    for (int round = 0; round < 2; ++round) {  // a second shake runs as long as the first
        ScreenShake::isShake = true;
        std::vector<int> moved;
        for (int f = 1; f <= 16; ++f) {
            // Frames are compared with the one before, so the return to the full view in frame 16
            // counts as a move as well.
            const engine::Rect before = cam->rect;
            Frame();
            const engine::Rect& r = cam->rect;
            if (!(r == before)) moved.push_back(f);
            // The view shifts by at most a hundredth of the screen and keeps its size.
            EXPECT_LE(std::fabs(r.x), 0.01f) << f;
            EXPECT_LE(std::fabs(r.y), 0.01f) << f;
            EXPECT_EQ(r.width, 1);
            EXPECT_EQ(r.height, 1);
            // 16 steps make 0.5 s. The shaker clears the flag itself in the last of them, so a
            // caller only has to set it.
            EXPECT_EQ(ScreenShake::isShake, f < 16) << "the shake lasts 0.5 s, frame " << f;
        }
        // 0.03 s counted before the first move, then one every two steps of 1/32 s; back whole at 0.5 s.
        EXPECT_EQ(moved, (std::vector<int>{1, 3, 5, 7, 9, 11, 13, 15, 16})) << "round " << round;
        EXPECT_EQ(cam->rect, (engine::Rect{0, 0, 1, 1}));
        Run(0.5);
        EXPECT_EQ(cam->rect, (engine::Rect{0, 0, 1, 1})) << "and stays still";
    }
}

TEST_F(WidgetsTest, AShakeWithoutACameraDoesNothing) {
    ShakeFlag flag;
    // A camera exists in the scene but is not assigned, so the shaker must not go and pick one up
    // on its own.
    auto* other = engine::GameObject::Create("Other Camera")->AddComponent<engine::Camera>();
    Shaker(nullptr);
    ScreenShake::isShake = true;
    Run(1);
    EXPECT_EQ(other->rect, (engine::Rect{0, 0, 1, 1}));
    EXPECT_TRUE(ScreenShake::isShake) << "left for a shaker that has a camera";
}

}  // namespace

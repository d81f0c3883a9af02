// The orientation adapters: each one's configurations reach its component in both orientations and
// read back, and the edge cases of the ones that do more than copy values.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/loc/Localization.h"
#include "engine/ui/RectTransform.h"
#include "foundation/adapt/AdaptFixture.h"
#include "foundation/adapt/AdaptNative.h"
#include "foundation/adapt/AnimationAdapt.h"
#include "foundation/adapt/AnimatorAdapt.h"
#include "foundation/adapt/CallbackAdapt.h"
#include "foundation/adapt/CameraAdapt.h"
#include "foundation/adapt/CanvasAdapt.h"
#include "foundation/adapt/GridLayoutGroupAdapt.h"
#include "foundation/adapt/ImageEnableAdapt.h"
#include "foundation/adapt/LandscapeControlPadAdapt.h"
#include "foundation/adapt/LandscapeTablePadAdapt.h"
#include "foundation/adapt/LayoutElementAdapt.h"
#include "foundation/adapt/ParticleAdapt.h"
#include "foundation/adapt/RectTransformAdapt.h"
#include "foundation/adapt/ScaleAdHeightAdapt.h"
#include "foundation/adapt/ScrollRectAdapt.h"
#include "foundation/adapt/SizeAdapt.h"
#include "foundation/adapt/TermCaseAdapt.h"
#include "foundation/adapt/TextAdapt.h"
#include "foundation/adapt/TransformAdapt.h"

using engine::Screen;
using engine::Vector2;
using engine::Vector3;
using namespace ScreenAdapt;

namespace {

// The overloads print through a stream at its default six significant digits, so whole floats come
// out without decimals: {-20, -40} becomes "-20,-40". That lets tests compare values with short
// literals and makes a failure readable.
std::string S(Vector2 v) {
    std::ostringstream o;
    o << v.x << "," << v.y;
    return o.str();
}
std::string S(Vector3 v) {
    std::ostringstream o;
    o << v.x << "," << v.y << "," << v.z;
    return o.str();
}
std::string S(engine::MinMax m) {
    std::ostringstream o;
    o << m.min << "~" << m.max;
    return o.str();
}

// Fixture for the adapter tests. It supplies the banner height that the height-dependent adapters
// ask for, and starts each test in portrait, so a test's first Landscape() is a real change of
// orientation.
class ScreenAdaptersTest : public adapttest::AdaptTest {
protected:
    void SetUp() override {
        AdaptTest::SetUp();
        // The lambda reads adHeight when it is called, not now, so a test may change the banner
        // height later and the next flip sees it.
        AdaptNative::getAdHeight = [this] { return adHeight; };
        Portrait();
    }
    void TearDown() override {
        // The hook captured this fixture, so it has to be dropped before the fixture is destroyed.
        // Otherwise a later call would read a dead object.
        AdaptNative::getAdHeight = nullptr;
        AdaptTest::TearDown();
    }
    // Sets the screen size first and runs a frame after it, so what the adapters do in response
    // has happened by the time this returns. Tests can check a component right after the call.
    static void Portrait() {
        Screen::SetSize(1080, 1920);
        AdaptMgr::S();
        Frame();
    }
    // Does not touch AdaptMgr::S() itself. It relies on an earlier Portrait(), which SetUp
    // provides.
    static void Landscape() {
        Screen::SetSize(1920, 1080);
        Frame();
    }
    // The engine component an adapter drives, on a fresh inactive object (its transform for the
    // transform adapters).
    template <class Comp>
    static Comp* Target(engine::GameObject* go) {
        // An object already has its transform, so it is fetched and not added. The type match is
        // exact: RectTransform is a different type and goes through AddComponent below.
        if constexpr (std::is_same_v<Comp, engine::Transform>) return go->transform();
        else return go->AddComponent<Comp>();
    }

    // Applies the two configurations through a flip and back, comparing what the component shows
    // (`shown`, formatted like `fmt` formats a configuration) and what CopyProperty reads back.
    template <class A, class Comp, class C>
    void RoundTrip(const char* name, C portrait, C landscape, std::function<std::string(const C&)> fmt,
                   std::function<std::string(Comp*)> shown) {
        // Many adapters share this helper, so the trace puts the adapter's name into a failure
        // message.
        SCOPED_TRACE(name);
        Portrait();
        engine::GameObject* go = engine::GameObject::Create(name);
        // The object stays inactive until the component and both configurations are in place, so
        // the adapter never becomes active half set up.
        go->SetActive(false);
        Comp* comp = Target<Comp>(go);
        A* adapt = go->AddComponent<A>();
        // The adapter gets its own copies. Should it write into a configuration, the expected
        // values held in the parameters stay as they were.
        adapt->PortraitConfig = std::make_shared<C>(portrait);
        adapt->LandscapeConfig = std::make_shared<C>(landscape);
        go->SetActive(true);
        Frame();
        EXPECT_EQ(shown(comp), fmt(portrait));
        Landscape();
        EXPECT_EQ(shown(comp), fmt(landscape));
        // Starts from a default configuration and is filled while landscape is showing, so a match
        // with the landscape values has to come from CopyProperty. For this to prove anything, the
        // two configurations should differ in the fields that are formatted.
        auto read = std::make_shared<C>();
        adapt->CopyProperty(read);
        EXPECT_EQ(fmt(*read), fmt(landscape));
        // Going back shows that the landscape values do not stick and that the portrait
        // configuration is applied again, not just once at activation.
        Portrait();
        EXPECT_EQ(shown(comp), fmt(portrait));
        // Removes the object so that it does not react to the flips of the next round trip in the
        // same test.
        engine::DestroyImmediate(go);
    }

    // The default of 150 is below the height at which ScaleAdHeightAdapt starts to shrink, so the
    // general round trip is not affected by a tall banner.
    float adHeight = 150;
};

TEST_F(ScreenAdaptersTest, EachAdaptersConfigurationReachesItsComponentInBothOrientationsAndReadsBack) {
    {
        // With the first flag off, the second one is ignored, so its false value does not hide the
        // object. The empty value after the size is the local position, which this adapter ignores
        // and the formatter leaves out.
        RectTransformAdaptConfig p{false, false, {0, 0}, {1, 1}, {-20, -40}, {}, {5, 6, 0}, {0, 0, 10}, {1, 1, 1}, {0.5f, 0.5f}};
        RectTransformAdaptConfig l{false, false, {0.5f, 0}, {0.5f, 1}, {300, -10}, {}, {-7, 8, 0}, {0, 0, 0}, {2, 2, 1}, {0, 1}};
        auto fmt = [](const RectTransformAdaptConfig& c) {
            // Angles may come back from the transform with a small float error, so z is rounded:
            // 9.9999 and 10 both print "10". The anchored position is cut down to x and y because
            // its z is not applied.
            return S(c.anchorMin) + S(c.anchorMax) + S(c.sizeDelta) + S(Vector2{c.anchoredPosition.x, c.anchoredPosition.y}) +
                   std::to_string(static_cast<int>(std::lround(c.localEulerAngles.z))) + S(c.localScale) + S(c.pivot);
        };
        RoundTrip<RectTransformAdapt, engine::RectTransform, RectTransformAdaptConfig>("Rect", p, l, fmt, [](engine::RectTransform* t) {
            return S(t->anchorMin()) + S(t->anchorMax()) + S(t->sizeDelta()) + S(t->anchoredPosition()) +
                   std::to_string(static_cast<int>(std::lround(t->localEulerAngles().z))) + S(t->localScale()) + S(t->pivot());
        });
    }
    {
        // Here the second flag must be true. In this adapter a false value hides the object
        // without any other switch having to agree, as the test of its switches shows.
        TransformAdaptConfig p{false, true, {1, 2, 0}, {0, 0, 0}, {1, 1, 1}};
        TransformAdaptConfig l{false, true, {-3, 4, 0}, {0, 0, 90}, {0.5f, 0.5f, 1}};
        RoundTrip<TransformAdapt, engine::Transform, TransformAdaptConfig>(
            "Transform", p, l,
            [](const TransformAdaptConfig& c) {
                return S(c.localPosition) + std::to_string(std::lround(c.localEulerAngles.z)) + S(c.localScale);
            },
            [](engine::Transform* t) { return S(t->localPosition()) + std::to_string(std::lround(t->localEulerAngles().z)) + S(t->localScale()); });
    }
    RoundTrip<SizeAdapt, engine::RectTransform, SizeConfig>(
        "Size", {{100, 200}}, {{300, 50}}, [](const SizeConfig& c) { return S(c.sizeDelta); },
        [](engine::RectTransform* t) { return S(t->sizeDelta()); });
    // Both orientations use a scale of 1 on purpose. With the 150 banner the landscape flip leaves
    // the scale alone, so the value seen there is the one portrait set, and different landscape
    // numbers would not appear.
    RoundTrip<ScaleAdHeightAdapt, engine::Transform, ScaleAdHeightAdaptConfig>(
        "Scale", {{1, 1, 1}}, {{1, 1, 1}}, [](const ScaleAdHeightAdaptConfig& c) { return S(c.localScale); },
        [](engine::Transform* t) { return S(t->localScale()); });
    {
        // Ranges print both ends, {1, 2} as "1~2", so a lost minimum or maximum shows up. The two
        // configurations mix single values with ranges and swap which fields have which.
        auto fmt = [](const ParticleConfig& c) {
            return S(c.shapScale) + std::to_string(c.minParticleSize) + S(c.startLifetime) + S(c.forceOverLifetimeX) +
                   S(c.forceOverLifetimeY) + S(c.forceOverLifetimeZ) + S(c.emissionRateOverTime);
        };
        RoundTrip<ParticleAdapt, engine::ParticleSystem, ParticleConfig>(
            "Particles", {{1, 1, 1}, 4, {1, 2}, {0}, {-5, 5}, {0}, {10}}, {{2, 1, 1}, 8, {3}, {1, 2}, {0}, {3}, {20, 30}}, fmt,
            [](engine::ParticleSystem* ps) {
                return S(ps->shapeScale) + std::to_string(ps->minParticleSize) + S(ps->startLifetime) + S(ps->forceOverLifetimeX) +
                       S(ps->forceOverLifetimeY) + S(ps->forceOverLifetimeZ) + S(ps->emissionRateOverTime);
            });
    }
    {
        using G = engine::GridLayoutGroup;
        // One formatter serves both the configuration and the component, so the field order cannot
        // drift between the two sides. The padding digits run together, {1, 2, 3, 4} as "1234",
        // which also reveals swapped sides.
        auto show = [](const engine::RectOffset& pad, Vector2 cell, Vector2 spacing, G::Corner corner, G::Axis axis,
                       engine::TextAnchor align, G::Constraint constraint, int count) {
            return std::to_string(pad.left) + std::to_string(pad.right) + std::to_string(pad.top) + std::to_string(pad.bottom) + S(cell) +
                   S(spacing) + std::to_string(static_cast<int>(corner)) + std::to_string(static_cast<int>(axis)) +
                   std::to_string(static_cast<int>(align)) + std::to_string(static_cast<int>(constraint)) + std::to_string(count);
        };
        // This configuration and the landscape one differ in every field, so a field the adapter
        // forgets to copy makes one of the comparisons fail.
        GridLayoutGroupAdaptConfig p{{1, 2, 3, 4}, {100, 120}, {5, 6}, G::Corner::UpperLeft, G::Axis::Horizontal,
                                     engine::TextAnchor::UpperCenter, G::Constraint::FixedColumnCount, 3};
        GridLayoutGroupAdaptConfig l{{9, 8, 7, 6}, {80, 90}, {2, 1}, G::Corner::LowerRight, G::Axis::Vertical,
                                     engine::TextAnchor::MiddleLeft, G::Constraint::FixedRowCount, 2};
        RoundTrip<GridLayoutGroupAdapt, G, GridLayoutGroupAdaptConfig>(
            "Grid", p, l,
            [&](const GridLayoutGroupAdaptConfig& c) {
                return show(c.padding, c.cellSize, c.spacing, c.startCorner, c.startAxis, c.childAlignment, c.constraint, c.constraintCount);
            },
            [&](G* g) { return show(g->padding, g->cellSize, g->spacing, g->startCorner, g->startAxis, g->childAlignment, g->constraint, g->constraintCount); });
    }
    {
        // Takes plain values because the configuration and the layout element are unrelated types
        // with the same field names. All seven values change between the orientations below.
        auto show = [](float a, float b, float c, float d, float e, float f, int g) {
            std::ostringstream o;
            o << a << "," << b << "," << c << "," << d << "," << e << "," << f << "," << g;
            return o.str();
        };
        RoundTrip<LayoutElementAdapt, engine::LayoutElement, LayoutElementConfig>(
            "Element", {10, 20, 1, 0, 100, 200, 1}, {30, 40, 0, 1, 300, 400, 2},
            [&](const LayoutElementConfig& c) {
                return show(c.minWidth, c.minHeight, c.flexibleWidth, c.flexibleHeight, c.preferredWidth, c.preferredHeight, c.layoutPriority);
            },
            [&](engine::LayoutElement* e) {
                return show(e->minWidth, e->minHeight, e->flexibleWidth, e->flexibleHeight, e->preferredWidth, e->preferredHeight, e->layoutPriority);
            });
    }
    {
        // The line spacing goes through a stream so that 1.2f prints as "1.2". The alignment is
        // printed as its enum number.
        auto show = [](int size, int max, int min, float spacing, engine::TextAnchor a) {
            std::ostringstream o;
            o << size << "," << max << "," << min << "," << spacing << "," << static_cast<int>(a);
            return o.str();
        };
        RoundTrip<TextAdapt, engine::Text, TextConfig>(
            "Text", {40, 44, 20, 1, engine::TextAnchor::MiddleCenter}, {30, 32, 12, 1.2f, engine::TextAnchor::UpperLeft},
            [&](const TextConfig& c) { return show(c.fontSize, c.maxSize, c.minSize, c.lineSpacing, c.alignment); },
            [&](engine::Text* t) { return show(t->fontSize(), t->resizeTextMaxSize, t->resizeTextMinSize, t->lineSpacing(), t->alignment()); });
    }
    // The flags print as "10" in one orientation and "01" in the other, so an adapter that mixed
    // up the two axes would fail.
    RoundTrip<ScrollRectAdapt, engine::ScrollRect, ScrollRectConfig>(
        "Scroll", {true, false}, {false, true},
        [](const ScrollRectConfig& c) { return std::to_string(c.vertical) + std::to_string(c.horizontal); },
        [](engine::ScrollRect* v) { return std::to_string(v->vertical) + std::to_string(v->horizontal); });
    // What is compared is the image component's enabled flag, not whether the object is active.
    RoundTrip<ImageEnableAdapt, engine::Image, ImgEnableAdaptConfig>(
        "Image", {true}, {false}, [](const ImgEnableAdaptConfig& c) { return std::to_string(c.enable); },
        [](engine::Image* i) { return std::to_string(i->enabled()); });
    // Sizes are compared in rounded tenths, 9.6 as 96 and 5.4 as 54, which absorbs float noise.
    RoundTrip<CameraAdapt, engine::Camera, CameraAdaptConfig>(
        "Camera", {9.6f}, {5.4f}, [](const CameraAdaptConfig& c) { return std::to_string(std::lround(c.orthographicSize * 10)); },
        [](engine::Camera* c) { return std::to_string(std::lround(c->orthographicSize() * 10)); });
    // The reference resolution swaps its sides and the match value goes from 0 to 1, so neither
    // can pass by staying at its old value.
    RoundTrip<CanvasAdapt, engine::CanvasScaler, CanvasAdaptConfig>(
        "Scaler", {{1080, 1920}, 0}, {{1920, 1080}, 1},
        [](const CanvasAdaptConfig& c) { return S(c.referenceResolution) + std::to_string(c.matchWidthOrHeight); },
        [](engine::CanvasScaler* s) { return S(s->referenceResolution) + std::to_string(s->matchWidthOrHeight); });
}

TEST_F(ScreenAdaptersTest, TermCaseChangesTheCaseAndTranslatesAgainAtOnce) {
    // Languages and terms are static state shared by the whole process. They are cleared before
    // the test so that nothing left over can supply the translation, and again at the end for the
    // tests that follow.
    engine::Localization::ResetForTests();
    engine::Localization::AddLanguage("English", "en");
    // The translation is all lower case and the key is not, so the results can be told apart:
    // "GAME OVER" and "Game Over" come from the modifiers, "game over" would mean no modifier ran,
    // and "Game over" would be the bare key.
    engine::Localization::SetTerm("Game over", "en", "game over");
    engine::GameObject* go = engine::GameObject::Create("Term");
    go->SetActive(false);
    auto* text = go->AddComponent<engine::Text>();
    auto* localize = go->AddComponent<engine::Localize>();
    localize->Term = "Game over";
    auto* adapt = go->AddComponent<TermCaseAdapt>();
    adapt->PortraitConfig = std::make_shared<TermCaseConfig>(TermCaseConfig{engine::Localize::TermModification::ToUpper});
    adapt->LandscapeConfig = std::make_shared<TermCaseConfig>(TermCaseConfig{engine::Localize::TermModification::ToTitle});
    go->SetActive(true);
    Frame();
    EXPECT_EQ(text->text(), "GAME OVER");
    // One flip with its single frame is all the test allows, so the new case must reach the text
    // without another event asking for a translation.
    Landscape();
    EXPECT_EQ(text->text(), "Game Over");
    auto read = std::make_shared<TermCaseConfig>();
    adapt->CopyProperty(read);
    EXPECT_EQ(read->Modifier, engine::Localize::TermModification::ToTitle);
    // The modifiers no orientation used above are checked directly. The capital inside "bC"
    // separates them: ToLower lowers it, while ToUpperFirst changes just the leading letter and
    // keeps it.
    const std::pair<engine::Localize::TermModification, const char*> cases[] = {
        {engine::Localize::TermModification::DontModify, "a bC d"},
        {engine::Localize::TermModification::ToLower, "a bc d"},
        {engine::Localize::TermModification::ToUpperFirst, "A bC d"},
    };
    for (auto [m, want] : cases) EXPECT_EQ(engine::Localize::ApplyModifier("a bC d", m), want);
    engine::Localization::ResetForTests();
}

TEST_F(ScreenAdaptersTest, CallbackRaisesItsEventWithTheOrientationsText) {
    std::vector<std::string> heard;
    engine::GameObject* go = engine::GameObject::Create("Callback");
    go->SetActive(false);
    auto* adapt = go->AddComponent<CallbackAdapt>();
    adapt->PortraitConfig = std::make_shared<CallbackAdaptConfig>();
    adapt->PortraitConfig->param = "tall";
    // Both orientations' listeners append to the same list, so it records the order of the calls
    // as well as their texts.
    adapt->PortraitConfig->changeCallback.Add([&](const std::string& s) { heard.push_back(s); });
    adapt->LandscapeConfig = std::make_shared<CallbackAdaptConfig>();
    adapt->LandscapeConfig->param = "wide";
    adapt->LandscapeConfig->changeCallback.Add([&](const std::string& s) { heard.push_back(s); });
    go->SetActive(true);
    Frame();
    Landscape();
    // Comparing the whole list also catches repeats: activation in portrait must give exactly one
    // "tall" and the flip exactly one "wide".
    EXPECT_EQ(heard, (std::vector<std::string>{"tall", "wide"}));
}

TEST_F(ScreenAdaptersTest, AnUnsetConfigurationOrAMissingComponentAppliesNothing) {
    engine::GameObject* go = engine::GameObject::Create("Half");
    go->SetActive(false);
    auto* rt = go->AddComponent<engine::RectTransform>();
    // A starting size that differs from the portrait one, so the later "100,100" can only come
    // from the adapter.
    rt->set_sizeDelta({10, 20});
    auto* adapt = go->AddComponent<SizeAdapt>();
    adapt->PortraitConfig = std::make_shared<SizeConfig>(SizeConfig{{100, 100}});
    auto* move = go->AddComponent<TransformAdapt>();
    // The first flag asks for these values to be applied again every frame, but just in portrait.
    // With no landscape configuration that repetition must stop after the flip.
    move->PortraitConfig = std::make_shared<TransformAdaptConfig>(TransformAdaptConfig{true, true, {3, 3, 0}, {}, {1, 1, 1}});
    // No text, no animator: nothing to drive.
    go->AddComponent<TextAdapt>()->LandscapeConfig = std::make_shared<TextConfig>();
    // The configurations for the missing components are set for landscape, so the flip is the
    // moment when these two adapters have something to apply and nothing to apply it to.
    go->AddComponent<AnimatorAdapt>()->LandscapeConfig = std::make_shared<AnimatorAdaptConfig>(AnimatorAdaptConfig{{"trigger|x"}, "S", 0});
    go->SetActive(true);
    Frame();
    EXPECT_EQ(S(rt->sizeDelta()), "100,100");
    Landscape();
    // Moves the object away from the portrait position of 3,3. If the portrait configuration were
    // still being held, the next frame would pull it back.
    rt->set_localPosition({7, 7, 0});
    Frame();  // no landscape configuration: no re-apply either
    EXPECT_EQ(S(rt->sizeDelta()), "100,100");
    EXPECT_EQ(S(rt->localPosition()), "7,7,0");
    EXPECT_TRUE(go->activeSelf());
}

TEST_F(ScreenAdaptersTest, RectTransformAppliesAnchorsBeforeSizeKeepsADisabledPivotAndIgnoresLocalPosition) {
    engine::GameObject* go = engine::GameObject::Create("Rect");
    go->SetActive(false);
    auto* rt = go->AddComponent<engine::RectTransform>();
    // Both configurations ask for other pivots, {0.5, 0.5} and {1, 0}. With m_usePivot off this
    // one must survive both flips.
    rt->set_pivot({0, 1});
    auto* adapt = go->AddComponent<RectTransformAdapt>();
    adapt->m_usePivot = false;
    // A stretched element: the size delta only means this size once the anchors are in place.
    adapt->PortraitConfig = std::make_shared<RectTransformAdaptConfig>(
        RectTransformAdaptConfig{true, true, {0, 0}, {1, 1}, {-100, -50}, {999, 999, 0}, {0, 0, 55}, {}, {1, 1, 1}, {0.5f, 0.5f}});
    // The first flag makes the second count, so this configuration hides the object. Its anchors
    // meet in the centre, which makes the size delta the size itself, 200 by 100.
    adapt->LandscapeConfig = std::make_shared<RectTransformAdaptConfig>(
        RectTransformAdaptConfig{true, false, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {}, {10, 20, 0}, {}, {1, 1, 1}, {1, 0}});
    auto* parent = engine::GameObject::Create("Parent")->AddComponent<engine::RectTransform>();
    parent->set_sizeDelta({1000, 500});
    // Passing false keeps the local values as they are instead of adjusting them to hold the world
    // position.
    rt->SetParent(parent, false);
    go->SetActive(true);
    Frame();
    // The anchors span the whole parent, so the size is the parent's plus the delta: 1000 - 100 =
    // 900 and 500 - 50 = 450.
    EXPECT_EQ(S(Vector2{rt->rect().width, rt->rect().height}), "900,450");
    EXPECT_EQ(S(rt->pivot()), "0,1");
    EXPECT_EQ(rt->localPosition().z, 0);  // the anchored z is not applied
    Landscape();
    EXPECT_FALSE(go->activeSelf());  // useIsActive
    // The layout values arrive although the same configuration has just hidden the object.
    EXPECT_EQ(S(Vector2{rt->rect().width, rt->rect().height}), "200,100");
    EXPECT_EQ(S(rt->anchoredPosition()), "10,20");
    EXPECT_EQ(S(rt->pivot()), "0,1");
    // The object is inactive at this point, so the adapter must still hear of the change while
    // hidden. Otherwise nothing would bring the object back.
    Portrait();
    EXPECT_TRUE(go->activeSelf());
}

TEST_F(ScreenAdaptersTest, TransformHidesWhateverItsSwitchesSayAndUpdateApplyHoldsItsValuesEveryFrame) {
    engine::GameObject* go = engine::GameObject::Create("Held");
    go->SetActive(false);
    auto* adapt = go->AddComponent<TransformAdapt>();
    // Turns off position, rotation and scale. Visibility has no such switch here and follows the
    // configuration's second flag alone.
    adapt->m_usePosition = adapt->m_useRotation = adapt->m_useScale = false;
    adapt->PortraitConfig = std::make_shared<TransformAdaptConfig>(TransformAdaptConfig{false, false, {}, {}, {1, 1, 1}});
    adapt->LandscapeConfig = std::make_shared<TransformAdaptConfig>(TransformAdaptConfig{true, true, {4, 5, 0}, {}, {2, 2, 2}});
    go->SetActive(true);
    Frame();
    EXPECT_FALSE(go->activeSelf());
    // The adapter switched off its own object, yet it has to react to this flip to show it again.
    Landscape();
    EXPECT_TRUE(go->activeSelf());
    Portrait();
    EXPECT_FALSE(go->activeSelf());

    engine::GameObject* other = engine::GameObject::Create("Forced");
    other->SetActive(false);
    auto* forced = other->AddComponent<TransformAdapt>();
    // The first flag requests the repeated application. It is set for landscape and not for
    // portrait, so the two halves below test both settings on one object.
    forced->LandscapeConfig = std::make_shared<TransformAdaptConfig>(TransformAdaptConfig{true, true, {4, 5, 0}, {}, {2, 2, 2}});
    forced->PortraitConfig = std::make_shared<TransformAdaptConfig>(TransformAdaptConfig{false, true, {1, 1, 0}, {}, {1, 1, 1}});
    other->SetActive(true);
    Landscape();
    // Several frames in a row show that the position is restored each time and not just once after
    // the flip.
    for (int frame = 0; frame < 3; ++frame) {
        other->transform()->set_localPosition({0, 0, 0});  // something else moves it during the frame
        Frame();
        EXPECT_EQ(S(other->transform()->localPosition()), "4,5,0") << frame;
    }
    // The flip itself applies the portrait position of 1,1. The move to 9,9 comes after it, so
    // what survives the next frame shows that portrait applies its values once.
    Portrait();
    other->transform()->set_localPosition({9, 9, 0});
    Frame();  // portrait does not ask for it
    EXPECT_EQ(S(other->transform()->localPosition()), "9,9,0");
}

TEST_F(ScreenAdaptersTest, ScaleAdHeightShrinksOnlyForABannerTallerThan168InLandscape) {
    struct Case {
        float banner;
        float landscapeScale;
    };
    // A banner of 210 gives 168 / 210 = 0.8. A banner of 150 is under the limit, so the scale
    // keeps the 0.5 it had before the flip, even though the landscape configuration says 1.
    for (Case c : {Case{210, 0.8f}, Case{150, 0.5f}}) {
        SCOPED_TRACE(c.banner);
        adHeight = c.banner;
        Portrait();
        engine::GameObject* go = engine::GameObject::Create("Ad");
        go->SetActive(false);
        auto* adapt = go->AddComponent<ScaleAdHeightAdapt>();
        adapt->PortraitConfig = std::make_shared<ScaleAdHeightAdaptConfig>(ScaleAdHeightAdaptConfig{{1, 1, 1}});
        adapt->LandscapeConfig = std::make_shared<ScaleAdHeightAdaptConfig>(ScaleAdHeightAdaptConfig{{1, 1, 1}});
        go->SetActive(true);
        Frame();
        // The 0.5 also shows what the shrink starts from: multiplying the current scale would give
        // 0.5 * 0.8 = 0.4, while the expected result is 0.8.
        go->transform()->set_localScale({0.5f, 0.5f, 0.5f});  // what it was before the flip
        Landscape();
        EXPECT_FLOAT_EQ(go->transform()->localScale().x, c.landscapeScale);
        EXPECT_FLOAT_EQ(go->transform()->localScale().z, c.landscapeScale);
        // Portrait puts its configured scale of 1 back, whether landscape had shrunk the object or
        // left it alone.
        Portrait();
        EXPECT_FLOAT_EQ(go->transform()->localScale().y, 1);
        engine::DestroyImmediate(go);
    }
}

TEST_F(ScreenAdaptersTest, AnimatorSetsParametersInAnyCaseLogsAnUnknownTypeAndGoesOn) {
    std::vector<std::string> errors, logs;
    // Sorts messages into errors and the rest. The id is kept because the listener refers to local
    // vectors and must be removed before they go out of scope.
    auto id = engine::Application::logMessageReceived().Add([&](const std::string& m, const std::string&, engine::LogType t) {
        (t == engine::LogType::Error ? errors : logs).push_back(m);
    });
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Idle", std::make_shared<engine::AnimationClip>("Idle"));
    auto wide = std::make_shared<engine::AnimationClip>("Wide");
    // With a length of 2, the configured start of 0.5 means one second into the clip. The
    // tolerance of 0.02 used below is then 0.04 seconds, which leaves room for the animator to
    // advance a little after the play.
    wide->set_length(2);
    controller->AddState("Wide", wide);
    engine::GameObject* go = engine::GameObject::Create("Anim");
    go->SetActive(false);
    auto* animator = go->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(controller);
    auto* adapt = go->AddComponent<AnimatorAdapt>();
    // Entries read as type|name|value. Three are bad in different ways: "vector" is no known type,
    // "seven" is no number, and the lone "bool" lacks its name and value. Good entries stand
    // between and after them, so stopping at the first error would lose later parameters. There is
    // no portrait configuration, so nothing is applied before the flip.
    adapt->LandscapeConfig = std::make_shared<AnimatorAdaptConfig>(AnimatorAdaptConfig{
        {"Bool|x|True", "vector|y|1", "INT|n|7", "float|f|0.25", "int|bad|seven", "bool", "trigger|go"}, "Wide", 0.5f});
    go->SetActive(true);
    Frame();
    Landscape();
    // Removed before the checks, because the ASSERT below leaves the function when it fails and
    // would skip a later removal.
    engine::Application::logMessageReceived().Remove(id);
    EXPECT_TRUE(animator->GetBool("x"));
    EXPECT_EQ(animator->GetInteger("n"), 7);
    EXPECT_FLOAT_EQ(animator->GetFloat("f"), 0.25f);
    // The value that could not be parsed leaves the parameter at 0.
    EXPECT_EQ(animator->GetInteger("bad"), 0);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Wide");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 0.02f);
    // The elements are indexed next, so a wrong count has to end the test here. Exactly three also
    // means that the mixed-case types and the trigger raised no error.
    ASSERT_EQ(errors.size(), 3u);
    // The message carries the entry's type and the object's name, so a bad number and a missing
    // value are reported in the same words as an unknown type.
    EXPECT_EQ(errors[0], "不支持的类型：vector, Anim");
    EXPECT_EQ(errors[1], "不支持的类型：int, Anim");
    EXPECT_EQ(errors[2], "不支持的类型：bool, Anim");
    EXPECT_NE(std::find(logs.begin(), logs.end(), "play Anim:Wide"), logs.end());
}

TEST_F(ScreenAdaptersTest, AnimationSamplesItsClipAtTheStartInPortraitAndAtTheEndInLandscape) {
    auto clip = std::make_shared<engine::AnimationClip>("Turn");
    // The curve runs from 100 at time 0 to -300 at 1.5 seconds. The two ends are far apart, so the
    // checks tell clearly which one was sampled.
    clip->Curve("", engine::ClipProperty::AnchoredY, {{0, 100}, {1.5f, -300}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Turn", clip);
    engine::GameObject* go = engine::GameObject::Create("Sampled");
    go->SetActive(false);
    auto* rt = go->AddComponent<engine::RectTransform>();
    auto* animator = go->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(controller);
    animator->set_enabled(false);  // only the adapter poses it
    auto* adapt = go->AddComponent<AnimationAdapt>();
    // This adapter gets no configurations: the clip's name is its whole input, and the orientation
    // decides which end of the clip is used.
    adapt->m_animName = "Turn";
    // A second adapter on the same object names a clip the controller does not have. It must
    // neither fail nor disturb the pose set by the first.
    auto* none = go->AddComponent<AnimationAdapt>();
    none->m_animName = "Missing";
    go->SetActive(true);
    Frame();
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 100);
    Landscape();
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, -300);
    Portrait();
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 100);
}

// A canvas of the given height, as the scene's "Canvas" object.
engine::RectTransform* MakeCanvas(float w, float h) {
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::RectTransform>();
    canvas->set_sizeDelta({w, h});
    return canvas;
}

TEST_F(ScreenAdaptersTest, ControlPadLiftsBothButtonsOntoTheBannerOnlyOnATallLandscapeCanvas) {
    // Set explicitly because the expected y of 150 in the first case is this banner height.
    adHeight = 150;
    struct Case {
        float canvasHeight;
        float y;
    };
    // The canvas height is compared with the limit of 1000 set below. At 1080 the buttons rise by
    // the banner's 150; at 900 they go to 0, so landscape writes y in both cases.
    for (Case c : {Case{1080, 150}, Case{900, 0}}) {
        SCOPED_TRACE(c.canvasHeight);
        Portrait();
        engine::RectTransform* canvas = MakeCanvas(1920, c.canvasHeight);
        auto* video = engine::GameObject::Create("Video")->AddComponent<engine::RectTransform>();
        auto* magic = engine::GameObject::Create("Magic")->AddComponent<engine::RectTransform>();
        // The starting heights, 33 and 44, differ from each other and from both landscape results,
        // so an untouched or swapped button is noticed.
        video->set_anchoredPosition({-200, 33});
        magic->set_anchoredPosition({200, 44});
        engine::GameObject* go = engine::GameObject::Create("Pad");
        go->SetActive(false);
        auto* pad = go->AddComponent<LandscapeControlPadAdapt>();
        pad->m_transVedio = video;
        pad->m_transMagic = magic;
        pad->m_maxWith = 1000;
        go->SetActive(true);
        // Checked straight after activation, without a frame in between.
        EXPECT_EQ(S(video->anchoredPosition()), "-200,33");  // portrait keeps what they had
        EXPECT_EQ(S(magic->anchoredPosition()), "200,44");
        Landscape();
        // The x values are unchanged from the start: the adapter moves the buttons vertically and
        // leaves their horizontal place alone.
        EXPECT_EQ(video->anchoredPosition(), (Vector2{-200, c.y}));
        EXPECT_EQ(magic->anchoredPosition(), (Vector2{200, c.y}));
        // Clears the scene for the next pass, which creates its own "Canvas". An old one of the
        // same name, with the other height, must not be left beside it.
        for (engine::Transform* t : {canvas->transform(), video->transform(), magic->transform(), go->transform()})
            engine::DestroyImmediate(t->gameObject());
    }
}

TEST_F(ScreenAdaptersTest, TablePadShowsItsSpacerOnlyOnATallLandscapeCanvas) {
    for (auto [height, shown] : {std::pair{1080.f, true}, std::pair{900.f, false}}) {
        SCOPED_TRACE(height);
        Portrait();
        engine::RectTransform* canvas = MakeCanvas(1920, height);
        engine::GameObject* spacer = engine::GameObject::Create("Spacer");
        // Starting from the opposite of the expected state forces the flip to make a real change:
        // the spacer goes from hidden to shown at 1080 and from shown to hidden at 900.
        spacer->SetActive(!shown);  // portrait leaves it as it was
        engine::GameObject* go = engine::GameObject::Create("TablePad");
        auto* pad = go->AddComponent<LandscapeTablePadAdapt>();
        // Unlike in the other tests, the object is already active when the adapter is added, so
        // its fields must be filled in before the frame below runs.
        pad->m_maxWith = 1000;
        // The adapter is given the layout element, but what it switches is that element's whole
        // object, which is why the checks look at the spacer.
        pad->m_bottom = spacer->AddComponent<engine::LayoutElement>();
        Frame();
        EXPECT_EQ(spacer->activeSelf(), !shown);
        Landscape();
        EXPECT_EQ(spacer->activeSelf(), shown);
        for (engine::GameObject* o : {canvas->gameObject(), spacer, go}) engine::DestroyImmediate(o);
    }
}

}  // namespace

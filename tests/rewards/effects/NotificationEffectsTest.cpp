// The two fly effects frame by frame: the number effect's scale and end place, the background
// effect's colour rule, its start at the origin, its flight to the end and what dies with it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIFixture.h"
#include "rewards/effects/NotificationBgEffect.h"
#include "rewards/effects/NotificationEffect.h"

namespace {

constexpr double kFrame = 1.0 / 60;

class FlyEffects : public uitest::UITest {
protected:
    // Turns seconds into whole frames. Rounding matters because a quotient such as 0.3 / kFrame
    // can land just under 18, and a plain cast would then drop a frame. Run(0.4 + kFrame) is 25
    // frames.
    static void Run(double seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) Frame();
    }
    engine::Image* Target(engine::Vector2 size, engine::Vector2 pos) {
        engine::GameObject* go = engine::GameObject::Create("Target");
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetParent(uiCanvas->transform(), false);
        rt->set_sizeDelta(size);
        rt->set_anchoredPosition(pos);
        auto* image = go->AddComponent<engine::Image>();
        image->set_color({0.2f, 0.4f, 0.6f, 1});
        return image;
    }
};

TEST_F(FlyEffects, TheNumbersCopyScalesByTheWholeTimesItsWidthFitsAndNeverDividesByZero) {
    struct Case {
        float scaleW, width, scale;
    };
    // The quotient is cut down, not rounded: 170 / 80 is 2.125 and gives 2, while 70 / 80 gives 0.
    // A width of zero or below gives 0, and so does an infinite quotient, which has no whole
    // number to become.
    for (const Case c : {Case{160, 80, 2}, Case{170, 80, 2}, Case{80, 80, 1}, Case{70, 80, 0}, Case{160, 0, 0},
                         Case{160, -5, 0}, Case{std::numeric_limits<float>::infinity(), 80, 0}})
        EXPECT_EQ(NotificationEffect::ScaleFor(c.scaleW, c.width), c.scale) << c.scaleW << " over " << c.width;
}

TEST_F(FlyEffects, TheInEffectRisesOverItsTargetToItsOffsetAndCallsBackOnce) {
    engine::Image* target = Target({80, 80}, {200, -300});
    int called = 0;
    NotificationEffect* effect = NotificationEffect::Show(true, "-1", target, 160, [&] { ++called; });
    ASSERT_NE(effect, nullptr);
    // The reference is tested at the end, after the callback and a further second, to show that
    // this effect outlives its callback. The background effect below does not.
    const engine::Ref<NotificationEffect> ref(effect);
    EXPECT_EQ(effect->m_textNum->text(), "-1");
    // 160 over the target's width of 80.
    EXPECT_EQ(effect->m_scale, 2.f);
    EXPECT_EQ(effect->m_imageTarget->color().r, target->color().r) << "the copy takes the target's colour";
    ASSERT_EQ(effect->m_pathPos.size(), 10u);
    EXPECT_EQ(effect->m_pathPos.back().y, effect->m_offsetY);
    // The path and the growth take 0.4 s; the text waits 0.3 s, fades in, then both fade out.
    Run(0.4 + kFrame);
    const engine::Vector3 end = effect->m_imageTarget->transform()->localPosition();
    EXPECT_NEAR(end.x, 0, 1e-3);
    EXPECT_NEAR(end.y, 120, 1e-3);
    EXPECT_NEAR(effect->m_imageTarget->transform()->localScale().x, 2.f, 1e-3);
    // 25 frames in, the path is done but the text is still fading, so the callback must not have
    // come yet.
    EXPECT_EQ(called, 0);
    // 56 more frames bring the total to 81, or 1.35 s. The few frames beyond 1.3 s leave room for
    // steps that start one frame after the last ended.
    Run(0.9 + 2 * kFrame);
    EXPECT_EQ(called, 1);
    Run(1);
    EXPECT_EQ(called, 1);
    ASSERT_TRUE(ref);
    EXPECT_NEAR(ref->m_imageTarget->color().a, 0, 1e-3) << "it ends faded out";
}

TEST_F(FlyEffects, TheBackgroundEffectKeepsTheIconsColourOnlyForAnAllZeroColour) {
    struct Case {
        engine::Color given;
        bool applied;
    };
    // One channel other than zero is enough for the colour to be applied. The third case has only
    // blue set and alpha 0, so the icon takes that colour although it is then invisible.
    for (const Case c : {Case{{0, 0, 0, 0}, false}, Case{{1, 0, 0, 0}, true}, Case{{0, 0, 0.5f, 0}, true}, Case{{0, 0, 0, 1}, true}}) {
        NotificationBgEffect* effect = NotificationBgEffect::Show("+1", nullptr, {100, 100, 0}, {400, 900, 0}, {}, c.given);
        ASSERT_NE(effect, nullptr);
        const engine::Color got = effect->m_imageTarget->color();
        if (c.applied) {
            EXPECT_EQ(got.r, c.given.r);
            EXPECT_EQ(got.b, c.given.b);
            EXPECT_EQ(got.a, c.given.a);
        } else {
            EXPECT_EQ(got.a, 1.f) << "the icon's own colour";
        }
        EXPECT_EQ(effect->m_textNum->text(), "+1");
        EXPECT_EQ(effect->m_textNum->fontSize(), 70);
        // Each case's effect is destroyed and given a frame to go before the next one is shown.
        engine::Destroy(effect->gameObject());
        Frame();
    }
}

TEST_F(FlyEffects, ABackgroundEffectFromTheOriginStartsAtItsOffsetAndFliesToItsEndShrinking) {
    int called = 0;
    // A start at exactly zero is a case of its own: the box then begins at x 0 and m_offsetY
    // inside the effect, as checked below.
    NotificationBgEffect* effect = NotificationBgEffect::Show("+1", nullptr, engine::Vector3::zero(), {-300, 700, 0}, [&] { ++called; }, {});
    ASSERT_NE(effect, nullptr);
    const engine::Ref<NotificationBgEffect> ref(effect);
    engine::Transform* box = effect->m_trBgk.get();
    const engine::Vector3 start = box->localPosition();
    EXPECT_EQ(start.x, 0.f);
    EXPECT_EQ(start.y, effect->m_offsetY);
    EXPECT_EQ(box->localScale().x, 0.f);
    // The end is given in world space but the box is checked by its local position, so the point
    // is converted into the effect's space first.
    const engine::Vector3 end = effect->transform()->InverseTransformPoint({-300, 700, 0});
    // Growing takes 0.3 s and the wait that follows another 0.3 s, so the flight begins about 0.6
    // s after Show.
    Run(0.3 + kFrame);
    EXPECT_NEAR(box->localScale().x, 1.f, 1e-3);
    EXPECT_NEAR(box->localPosition().y, start.y, 1e-3) << "it waits where it grew";
    Run(0.3);
    // The flight: 0.5 s to the end, shrinking from 0.3 s into it.
    Run(0.5);
    EXPECT_NEAR(box->localPosition().x, end.x, 0.5);
    EXPECT_NEAR(box->localPosition().y, end.y, 0.5);
    // The shrinking starts 0.3 s into the flight and outlasts it, so the callback is looked for
    // only after this further stretch.
    Run(0.3 + 2 * kFrame);
    EXPECT_EQ(called, 1);
    // One more frame after the callback lets the destruction take effect before the reference is
    // tested.
    Frame();
    EXPECT_FALSE(ref) << "it destroys itself";
}

TEST_F(FlyEffects, AGivenObjectMovesIntoTheBackgroundEffectAndDiesWithIt) {
    engine::Image* given = Target({120, 90}, {0, 0});
    const engine::Ref<engine::Image> ref(given);
    NotificationBgEffect* effect = NotificationBgEffect::Show(given->transform(), true, {50, 50, 0}, {0, 800, 0}, {});
    ASSERT_NE(effect, nullptr);
    // The object itself is moved under the box, not copied. That is why the reference to it goes
    // empty once the effect has ended.
    EXPECT_EQ(given->transform()->parent(), effect->m_trBgk.get());
    EXPECT_EQ(given->transform()->localScale().x, 1.f);
    EXPECT_FALSE(effect->m_goBgk->activeSelf());
    EXPECT_TRUE(effect->m_rtBg->gameObject()->activeSelf());
    // The background takes its width from the given object, here 120.
    EXPECT_EQ(effect->m_rtBg->sizeDelta().x, 120.f);
    Run(1.4);
    EXPECT_FALSE(ref);
    // Without its background: the behind picture stays hidden.
    engine::Image* second = Target({60, 60}, {0, 0});
    NotificationBgEffect* bare = NotificationBgEffect::Show(second->transform(), false, {50, 50, 0}, {0, 800, 0}, {});
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(bare->m_rtBg->gameObject()->activeSelf());
    const engine::Ref<NotificationBgEffect> bareRef(bare);
    // Destroyed before its first frame. The 12 frames that follow run with the effect gone, and
    // nothing may keep it alive or call into it.
    engine::Destroy(bare->gameObject());
    Run(0.2);
    EXPECT_FALSE(bareRef);
}

}  // namespace

// Safe-area and banner insets: what each fix moves, that a drag of size events leaves one re-fix
// and one lift, and that flips and the no-ads purchase bring elements back exactly.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "foundation/adapt/AdaptFixture.h"
#include "foundation/adapt/AdaptNative.h"
#include "foundation/adapt/FixBanner.h"
#include "foundation/adapt/FixIphoneX.h"

using engine::Rect;
using engine::Screen;
using engine::Vector2;
using FT = FixIphoneX::FixType;

namespace {

// Anchored position and both corner offsets, which together pin a rectangle.
std::string Place(engine::RectTransform* rt) {
    // Numbers are printed with the stream's default of six significant digits, so two places
    // compare equal when they agree that far.
    std::ostringstream o;
    o << rt->anchoredPosition().x << "," << rt->anchoredPosition().y << " min " << rt->offsetMin().x << "," << rt->offsetMin().y
      << " max " << rt->offsetMax().x << "," << rt->offsetMax().y;
    return o.str();
}

class InsetsTest : public adapttest::AdaptTest {
protected:
    void SetUp() override {
        AdaptTest::SetUp();
        // The hooks read the fixture's fields on every call, so a test can change the inset, the
        // banner height or the ownership while elements are alive.
        AdaptNative::getSafeAreaBottom = [this] { return nativeBottom; };
        AdaptNative::getAdHeight = [this] { return banner; };
        AdaptNative::isNoAdsOwned = [this] { return noAdsOwned; };
        AdaptNative::isLowEndDevice = [] { return false; };
        AdaptNative::addPurchaseListener = [this](AdaptNative::PurchaseListener l) { return purchases.Add(std::move(l)); };
        AdaptNative::removePurchaseListener = [this](const engine::ListenerId& id) { purchases.Remove(id); };
        // A bare rectangle without a Canvas or a scaler: nothing sizes it by itself, so Resize has
        // to set its size along with the window's.
        canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::RectTransform>();
        Resize(1080, 1920, {1080, 1920}, {0, 0, 1080, 1920});
        // The manager is created after the first Resize, so it takes 1080 x 1920 as its starting
        // size and later elements do not receive an event for it.
        AdaptMgr::S();
        Frame();
    }
    void TearDown() override {
        // The hooks are static and hold a pointer to this fixture. Left in place, they would reach
        // into a destroyed object during a later test.
        AdaptNative::getSafeAreaBottom = nullptr;
        AdaptNative::getAdHeight = nullptr;
        AdaptNative::isNoAdsOwned = nullptr;
        AdaptNative::isLowEndDevice = nullptr;
        AdaptNative::addPurchaseListener = nullptr;
        AdaptNative::removePurchaseListener = nullptr;
        AdaptTest::TearDown();
    }
    // The window, the interface canvas as the canvas scaler would make it, and the safe area in pixels.
    void Resize(int w, int h, Vector2 canvasSize, Rect safe) {
        Screen::SetSize(w, h);
        canvas->set_sizeDelta(canvasSize);
        // The rectangle counts from the bottom left. In a window 1920 high, {0, 0, 1080, 1830}
        // leaves 90 pixels free at the top, and {0, 60, 1080, 1800} leaves 60 at the bottom and 60
        // at the top.
        Screen::set_safeAreaForTests(safe);
    }
    // An element in the middle of the canvas, stretched or not, with its component, before its first frame.
    template <class T>
    T* Element(bool stretched, engine::RectTransform** out) {
        engine::GameObject* go = engine::GameObject::Create("Element");
        // Kept inactive so that the caller can set the component's fields and note the starting
        // place before it wakes.
        go->SetActive(false);
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetParent(canvas, false);
        if (stretched) {
            rt->SetAnchors({0, 0}, {1, 1});
            // Four different offsets, so a change applied to the wrong edge cannot pass for the
            // right one.
            rt->set_offsetMin({20, 30});
            rt->set_offsetMax({-40, -50});
        } else {
            rt->set_sizeDelta({300, 200});
            rt->set_anchoredPosition({11, 22});
        }
        T* c = go->AddComponent<T>();
        *out = rt;
        return c;
    }
    // The element is returned awake but not yet started: the fix itself happens on the next frame,
    // so a place read before that is still the default one.
    FixIphoneX* Fixed(FT type, engine::RectTransform** out, bool stretched = true) {
        FixIphoneX* fix = Element<FixIphoneX>(stretched, out);
        fix->m_fixType = type;
        (*out)->gameObject()->SetActive(true);
        return fix;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    engine::RectTransform* canvas = nullptr;
    int nativeBottom = 0;
    float banner = 150;
    bool noAdsOwned = false;
    // The store's purchases as the insets hear them: true for the no-ads product.
    engine::Delegate<void(bool)> purchases;
};

TEST_F(InsetsTest, EachFixTypeMovesItsEdgeByTheInsetOfItsSide) {
    struct Case {
        const char* what;
        FT type;
        bool stretched;
        int w, h;
        Rect safe;
        // Given as differences from the place before activation, so the same numbers hold whatever
        // offsets the element began with.
        Vector2 anchored, offsetMin, offsetMax;  // the change
    };
    // In top90 the inset is 1920 - 1830 = 90. In left100 the area starts at 100 and ends at 100 +
    // 1820 = 1920, so the right side has no inset of its own.
    const Rect top90{0, 0, 1080, 1830}, left100{100, 0, 1820, 1080};
    // For a stretched element the anchored position moves by the mean of its two corner changes.
    // Full moves the top by -90 and the bottom by 0, which gives -45; AllFull moves the sides by
    // 100 and -100, which gives 0. An unstretched element moves as a whole, so all three changes
    // are equal.
    const Case cases[] = {
        {"top cut-out: Top moves down", FT::Top, false, 1080, 1920, top90, {0, -90}, {0, -90}, {0, -90}},
        {"top cut-out: Full loses the top only", FT::Full, true, 1080, 1920, top90, {0, -45}, {0, 0}, {0, -90}},
        {"top cut-out: Bottom stays", FT::Bottom, false, 1080, 1920, top90, {0, 0}, {0, 0}, {0, 0}},
        {"top cut-out: TopFill grows up", FT::TopFill, true, 1080, 1920, top90, {0, 45}, {0, 0}, {0, 90}},
        {"top cut-out: TopFull comes down", FT::TopFull, true, 1080, 1920, top90, {0, -45}, {0, 0}, {0, -90}},
        {"left cut-out: Left", FT::Left, false, 1920, 1080, left100, {100, 0}, {100, 0}, {100, 0}},
        {"left cut-out: Right uses it too", FT::Right, false, 1920, 1080, left100, {-100, 0}, {-100, 0}, {-100, 0}},
        {"left cut-out: LeftFill", FT::LeftFill, true, 1920, 1080, left100, {-50, 0}, {-100, 0}, {0, 0}},
        {"left cut-out: RightFill", FT::RightFill, true, 1920, 1080, left100, {50, 0}, {0, 0}, {100, 0}},
        {"left cut-out: AllFull", FT::AllFull, true, 1920, 1080, left100, {0, 0}, {100, 0}, {-100, 0}},
        {"native bottom inset of 60", FT::Bottom, false, 1080, 1920, {0, 0, 1080, 1920}, {0, 60}, {0, 60}, {0, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The inset is chosen by the word "native" in the case's name, so renaming that case
        // changes what it tests. Its safe area covers the whole window, so the 60 can come only
        // from the hook.
        nativeBottom = std::string(c.what).find("native") != std::string::npos ? 60 : 0;
        Resize(c.w, c.h, {static_cast<float>(c.w), static_cast<float>(c.h)}, c.safe);
        // Lets the manager take in the new size before the element exists; otherwise the element's
        // first frame would also bring a size event.
        Frame();
        engine::RectTransform* rt;
        FixIphoneX* fix = Element<FixIphoneX>(c.stretched, &rt);
        fix->m_fixType = c.type;
        // Read before activation, since the first frame moves the element.
        const Vector2 a = rt->anchoredPosition(), mn = rt->offsetMin(), mx = rt->offsetMax();
        rt->gameObject()->SetActive(true);
        Frame();
        EXPECT_EQ(rt->anchoredPosition() - a, c.anchored);
        EXPECT_EQ(rt->offsetMin() - mn, c.offsetMin);
        EXPECT_EQ(rt->offsetMax() - mx, c.offsetMax);
        // Removed before the next case resizes the window, so it cannot react to that.
        engine::DestroyImmediate(rt->gameObject());
    }
}

TEST_F(InsetsTest, AnInsetOf12Point7UnitsMovesBy12) {
    // Canvas a tenth of the window: 127 pixels are 12.7 units.
    Resize(1080, 1920, {108, 192}, {0, 0, 1080, 1793});
    Frame();
    engine::RectTransform* rt;
    Fixed(FT::Top, &rt, false);
    const float y = rt->anchoredPosition().y;
    Frame();
    // The inset is cut down to whole units: 12.7 gives 12, where rounding to the nearest would
    // give 13.
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, y - 12);
}

TEST_F(InsetsTest, TenSizeEventsAFrameApartFixOnceATenthOfASecondAfterTheLast) {
    Resize(1080, 1920, {1080, 1920}, {0, 60, 1080, 1800});
    Frame();
    engine::RectTransform* rt;
    Fixed(FT::Bottom, &rt, false);
    Frame();
    const float fixed = rt->anchoredPosition().y;
    // The element starts at y = 22 and the safe area leaves 60 pixels at the bottom, with one
    // canvas unit to a pixel.
    EXPECT_FLOAT_EQ(fixed, 22 + 60);
    // The width grows by one pixel a frame and the orientation stays portrait. Each event arrives
    // about 0.017 s after the last, well inside the 0.1 s wait, so every step has to start the
    // wait again.
    for (int i = 1; i <= 10; ++i) {
        Resize(1080 + i, 1920, {1080, 1920}, {0, 60, 1080, 1800});
        Frame();
        EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 22) << "back at its defaults while the size moves, step " << i;
    }
    // Frame by frame after the last event: the defaults until 0.1 s have passed, then one fix for good.
    int fixedAt = -1;
    for (int f = 1; f <= 40; ++f) {
        Frame();
        const float y = rt->anchoredPosition().y;
        // Only the default and the fixed place are allowed. A fix applied twice would give 22 +
        // 120 and fail here.
        ASSERT_TRUE(y == 22 || y == fixed) << "frame " << f << " y " << y;
        if (y == fixed && fixedAt < 0) fixedAt = f;
        // Once fixed, the element must stay so for the rest of the 40 frames, which shows that ten
        // events left one pending fix and not ten.
        if (fixedAt > 0) {
            EXPECT_EQ(y, fixed) << "frame " << f;
        }
    }
    EXPECT_GE(fixedAt, 6);  // 0.1 s is six frames of 1/60 s
    // One frame of tolerance, because the summed frame times may fall just short of 0.1 s at the
    // sixth.
    EXPECT_LE(fixedAt, 7);
}

TEST_F(InsetsTest, ASizeChangeThenAFlipWithinATenthFixesOnceForTheNewOrientation) {
    Resize(1080, 1920, {1080, 1920}, {0, 0, 1080, 1830});
    Frame();
    engine::RectTransform* rt;
    Fixed(FT::Top, &rt, false);
    Frame();
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 22 - 90);
    // A change of size without a flip: it undoes the fix and starts the wait for a new one.
    Resize(1100, 1920, {1080, 1920}, {0, 0, 1100, 1830});
    Frame();
    // The flip comes one frame later, while that wait is still running. The new top inset is 1080
    // - 1040 = 40.
    Resize(1920, 1080, {1920, 1080}, {0, 0, 1920, 1040});
    Frame();
    // The first pass shows that a flip is fixed at once, without the wait. Twenty frames are a
    // third of a second, long enough for a leftover fix from the size change to fire and move the
    // element a second time.
    for (int f = 0; f < 20; ++f) {
        EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 22 - 40) << "frame " << f;
        Frame();
    }
}

TEST_F(InsetsTest, AnInexactFlipThereAndBackBringsEveryFixTypeBackWhereItBegan) {
    const FT types[] = {FT::Bottom, FT::Top, FT::Full, FT::TopFill, FT::TopFull, FT::Left, FT::Right, FT::LeftFill, FT::RightFill, FT::AllFull};
    for (bool cutOut : {false, true}) {
        for (FT type : types) {
            SCOPED_TRACE(std::to_string(static_cast<int>(type)) + (cutOut ? " with cut-outs" : " without"));
            Resize(1080, 1920, {1080, 1920}, cutOut ? Rect{0, 0, 1080, 1830} : Rect{0, 0, 1080, 1920});
            Frame();
            engine::RectTransform* rt;
            // The four types that move a single edge's element as a whole get an unstretched one;
            // the others, which change separate corners, get a stretched one.
            Fixed(type, &rt, type != FT::Bottom && type != FT::Top && type != FT::Left && type != FT::Right);
            Frame();
            // Taken after the first fix, so the return trip must restore the fixed place and not
            // merely the defaults.
            const std::string start = Place(rt);
            // A 2000 x 1000 window shows the 1080-unit-short canvas as 2160 x 1080.
            Resize(2000, 1000, {2160, 1080}, cutOut ? Rect{90, 0, 1910, 1000} : Rect{0, 0, 2000, 1000});
            // Here a pixel is 1.08 units, so the 90-pixel cut-out is 97.2 units and not a whole
            // number. Undoing the fix must still leave no remainder.
            Frame();
            Resize(1080, 1920, {1080, 1920}, cutOut ? Rect{0, 0, 1080, 1830} : Rect{0, 0, 1080, 1920});
            Frame();
            EXPECT_EQ(Place(rt), start);
            // Each type gets a fresh element, so a drift in one cannot carry over into the next.
            engine::DestroyImmediate(rt->gameObject());
        }
    }
}

TEST_F(InsetsTest, EventsBeforeTheFirstFrameChangeNothing) {
    engine::RectTransform* rt;
    FixIphoneX* fix = Element<FixIphoneX>(false, &rt);
    fix->m_fixType = FT::Top;
    rt->gameObject()->SetActive(true);  // awake, listening, not yet started
    const std::string before = Place(rt);
    // Called by hand because no frame has run. The element has no fix to undo and none is due
    // before its start, so neither direction may move it.
    fix->OnOrientationChanged(false);
    fix->OnOrientationChanged(true);
    EXPECT_EQ(Place(rt), before);
}

TEST_F(InsetsTest, BannerLiftsTheBottomOrLowersTheTopByItsHeight) {
    struct Case {
        bool stretched;
        FixBanner::BannerPosition at;
        Vector2 anchored, offsetMin, offsetMax;
    };
    using P = FixBanner::BannerPosition;
    // With a banner of 150, a stretched element gives up that height at one edge, so its anchored
    // position moves by half, 75. An unstretched element is lifted whole by a bottom banner and is
    // left alone by a top one.
    const Case cases[] = {
        {true, P::Bottom, {0, 75}, {0, 150}, {0, 0}},
        {true, P::Top, {0, -75}, {0, 0}, {0, -150}},
        {false, P::Bottom, {0, 150}, {0, 150}, {0, 150}},
        {false, P::Top, {0, 0}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stretched) + std::to_string(static_cast<int>(c.at)));
        engine::RectTransform* rt;
        FixBanner* fix = Element<FixBanner>(c.stretched, &rt);
        fix->bannerPosition = c.at;
        const Vector2 a = rt->anchoredPosition(), mn = rt->offsetMin(), mx = rt->offsetMax();
        rt->gameObject()->SetActive(true);
        Frame();
        EXPECT_EQ(rt->anchoredPosition() - a, c.anchored);
        EXPECT_EQ(rt->offsetMin() - mn, c.offsetMin);
        EXPECT_EQ(rt->offsetMax() - mx, c.offsetMax);
        engine::DestroyImmediate(rt->gameObject());
    }
}

TEST_F(InsetsTest, BannerTenSizeEventsLiftOnceAndTheNoAdsPurchaseBringsItBackForGood) {
    // The purchase is tried in both states: with the lift in place, and while the element waits at
    // its defaults for the lift to be repeated.
    for (bool purchaseWhilePending : {false, true}) {
        SCOPED_TRACE(purchaseWhilePending);
        engine::RectTransform* rt;
        FixBanner* fix = Element<FixBanner>(true, &rt);
        const float bottom = rt->offsetMin().y;
        rt->gameObject()->SetActive(true);
        Frame();
        EXPECT_FLOAT_EQ(rt->offsetMin().y, bottom + 150);
        for (int i = 1; i <= 10; ++i) {
            banner = 150 + i;  // read again by the re-fix
            Resize(1080 + i, 1920, {1080, 1920}, {0, 0, 1080 + static_cast<float>(i), 1920});
            Frame();
            // Every size event takes the lift away first, as with the safe-area fix, and the
            // banner's new height is not used before the wait is over.
            EXPECT_FLOAT_EQ(rt->offsetMin().y, bottom) << i;
        }
        if (purchaseWhilePending) {
            purchases.Invoke(false);  // another product: ignored
            purchases.Invoke(true);
        } else {
            // Ten frames are about 0.17 s, past the 0.1 s wait. The lift is then 160, the height
            // after the last step and not the 150 read at the start.
            Frames(10);
            EXPECT_FLOAT_EQ(rt->offsetMin().y, bottom + 160);
            purchases.Invoke(false);
            EXPECT_FLOAT_EQ(rt->offsetMin().y, bottom + 160);
            purchases.Invoke(true);
        }
        // Checked without a frame in between: the purchase itself has to bring the element back.
        EXPECT_FLOAT_EQ(rt->offsetMin().y, bottom);
        EXPECT_FALSE(fix->listensToPurchases());
        EXPECT_FALSE(fix->listensToSizes());
        // Gives a lift that was still pending at the purchase time to fire; it must have been
        // cancelled.
        Frames(10);
        // A further size change, followed by more than the wait, must not bring the lift back
        // either.
        Resize(1200, 1920, {1080, 1920}, {0, 0, 1200, 1920});
        Frames(10);
        EXPECT_FLOAT_EQ(rt->offsetMin().y, bottom) << "for good";
        engine::DestroyImmediate(rt->gameObject());
        // Puts the window back for the second pass, after the element is gone so that it hears
        // nothing of this.
        Resize(1080, 1920, {1080, 1920}, {0, 0, 1080, 1920});
        Frame();
        // The steps above left 160, while the next pass expects a first lift of 150.
        banner = 150;
    }
}

TEST_F(InsetsTest, BannerWithNoAdsOwnedAtStartTouchesNothingAndListensToNothing) {
    // Set before the element wakes, so ownership is already known when the component starts.
    noAdsOwned = true;
    engine::RectTransform* rt;
    FixBanner* fix = Element<FixBanner>(true, &rt);
    const std::string before = Place(rt);
    rt->gameObject()->SetActive(true);
    Frame();
    Resize(1100, 1920, {1080, 1920}, {0, 0, 1100, 1920});
    Frames(10);
    EXPECT_EQ(Place(rt), before);
    EXPECT_FALSE(fix->listensToSizes());
    EXPECT_FALSE(fix->listensToPurchases());
    // Looks at the delegate behind the hooks, so it does not rely on the component's own account
    // of what it listens to.
    EXPECT_TRUE(purchases.empty());
}

TEST_F(InsetsTest, BannerIgnoresAFlip) {
    engine::RectTransform* rt;
    Element<FixBanner>(false, &rt);
    rt->gameObject()->SetActive(true);
    Frame();
    const std::string lifted = Place(rt);
    // A flip rather than a mere change of size: FixIphoneX fixes again on one, but the banner's
    // lift must stay exactly as it was.
    Resize(1920, 1080, {1920, 1080}, {0, 0, 1920, 1080});
    // Longer than the 0.1 s wait, so a delayed change would show as well as an immediate one.
    Frames(10);
    EXPECT_EQ(Place(rt), lifted);
}

}  // namespace

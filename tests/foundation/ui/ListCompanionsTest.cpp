// The list views' companions: the scroll-position guard and the content mode.
#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "foundation/ui/ContentMode.h"
#include "foundation/ui/GridFixture.h"
#include "foundation/ui/ScrollRectProtect.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using gridtest::GridTest;

// Runs two small components on real rectangles: one keeps a scroll view's normalized position
// within 0 to 1, the other scales a child to its parent. Both fixtures build their objects under
// the grid fixture's canvas and let a frame pass, since the components do their work in the frame
// and not when a value is set. The guard is tested over repeated frames, the content mode at its
// start and once more after a size change.
class ScrollRectProtectTest : public GridTest {
protected:
    // A 400 x 400 window over 1000 x 1000 content: 600 to scroll on each axis.
    void SetUp() override {
        GridTest::SetUp();
        auto* view = engine::GameObject::Create("view");
        auto* rt = view->AddComponent<engine::RectTransform>();
        rt->SetParent(canvas->transform(), false);
        rt->set_sizeDelta({400, 400});
        scroll = view->AddComponent<engine::ScrollRect>();
        auto* content = engine::GameObject::Create("content");
        contentRect = content->AddComponent<engine::RectTransform>();
        contentRect->SetParent(rt, false);
        contentRect->set_sizeDelta({1000, 1000});
        scroll->content = contentRect;
        // Unrestricted leaves the scroll view free to rest outside its range, so the pull back
        // seen in the test is the guard's work.
        scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
        protect = view->AddComponent<Tessel::ScrollRectProtect>();
    }
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* contentRect = nullptr;
    Tessel::ScrollRectProtect* protect = nullptr;
};

TEST_F(ScrollRectProtectTest, PullsAPositionOutsideTheRangeBackAndLeavesOneInside) {
    EXPECT_EQ(protect->m_Rect.get(), scroll);  // taken from its own object
    scroll->set_normalizedPosition({-0.05f, 1.2f});
    // Confirms that the setter did not clamp by itself. With 600 to scroll, -0.05 is 30 units
    // before the start of the x axis and 1.2 is 120 past the end of the y axis.
    ASSERT_NEAR(scroll->normalizedPosition().x, -0.05f, 1e-5);
    Frame();
    EXPECT_NEAR(scroll->normalizedPosition().x, 0, 1e-6);
    EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-6);

    scroll->set_normalizedPosition({0.3f, 0.7f});
    // Compared exactly, not within a tolerance: the guard must not rewrite a position that is in
    // range, or small rounding steps could add up to a drift.
    const Vector2 before = contentRect->anchoredPosition();
    for (int f = 0; f < 5; ++f) {
        Frame();
        EXPECT_EQ(contentRect->anchoredPosition(), before) << "frame " << f;
    }
    // One axis out is enough; the other keeps its value.
    scroll->set_normalizedPosition({0.3f, -0.4f});
    Frame();
    EXPECT_NEAR(scroll->normalizedPosition().x, 0.3f, 1e-5);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-6);
}

class ContentModeTest : public GridTest {
protected:
    // A 200 x 100 child of a 400 x 400 parent.
    ContentMode* Make(ContentMode::EnumContentMode mode, Vector2 own = {200, 100}) {
        auto* parent = engine::GameObject::Create("parent");
        auto* prt = parent->AddComponent<engine::RectTransform>();
        prt->SetParent(canvas->transform(), false);
        prt->set_sizeDelta({400, 400});
        auto* child = engine::GameObject::Create("child");
        // The child stays inactive until its size, scale and mode are in place, so the component
        // cannot start with the default mode. The scale of 0.5 differs from every computed result,
        // which makes an untouched scale recognisable.
        child->SetActive(false);
        auto* crt = child->AddComponent<engine::RectTransform>();
        crt->SetParent(prt, false);
        crt->set_sizeDelta(own);
        crt->set_localScale({0.5f, 0.5f, 1});
        auto* mode_ = child->AddComponent<ContentMode>();
        mode_->contentMode = mode;
        child->SetActive(true);
        return mode_;
    }
};

TEST_F(ContentModeTest, ScalesToTheParentWhenItStarts) {
    using M = ContentMode::EnumContentMode;
    // The ratios are 400 / 200 = 2 across and 400 / 100 = 4 down. Fit takes the smaller for both
    // axes, fill the larger, and ScaleToFill uses each on its own axis; None leaves the 0.5.
    struct Case {
        M mode;
        Vector3 scale;
    } cases[] = {{M::ScaleAspectFit, {2, 2, 1}},
                 {M::ScaleAspectFill, {4, 4, 1}},
                 {M::ScaleToFill, {2, 4, 1}},
                 {M::None, {0.5f, 0.5f, 1}}};
    for (const Case& c : cases) {
        ContentMode* mode = Make(c.mode);
        EXPECT_EQ(mode->transform()->localScale(), (Vector3{0.5f, 0.5f, 1})) << "before it starts";
        Frame();
        EXPECT_EQ(mode->transform()->localScale(), c.scale) << static_cast<int>(c.mode);
        // Later size changes are not followed.
        dynamic_cast<engine::RectTransform*>(mode->transform())->set_sizeDelta({100, 100});
        // Worked out afresh for 100 x 100, ScaleAspectFit would give 4 in place of 2, so an
        // unchanged scale shows that the size is read at the start.
        Frame();
        EXPECT_EQ(mode->transform()->localScale(), c.scale);
    }
}

// The ratio divides by the child's own size, so one zero side is enough to leave the scale alone,
// even where the other side would give a usable ratio.
TEST_F(ContentModeTest, AZeroSizeRectangleKeepsItsScale) {
    for (Vector2 own : {Vector2{0, 100}, Vector2{200, 0}, Vector2{0, 0}}) {
        ContentMode* mode = Make(ContentMode::EnumContentMode::ScaleAspectFill, own);
        Frame();
        EXPECT_EQ(mode->transform()->localScale(), (Vector3{0.5f, 0.5f, 1}));
    }
}

}  // namespace

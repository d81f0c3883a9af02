// Rectangles of anchored elements, worked out by hand, on portrait and landscape screens.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;
using enginetest::UiTest;

namespace {

// Checks how anchors, pivot, size delta and anchored position combine into a rectangle, and how it
// behaves when parents resize, change or tilt. The table pairs placements with screens and
// compares two opposite world corners with pixels worked out by hand. The single tests read
// positions straight after setting them, with no frame in between, so derived values must be up to
// date on every read.
struct Placement {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
};

// Centre badge; stretched panel set through its offsets; bottom-right button; horizontal band.
const Placement kCentre{"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}};
// With the anchors apart, the size delta is added to the parent's size: 1080 - 40 = 1040 wide,
// centred at 540 - 10 = 530, which gives x from 10 to 1050.
const Placement kStretch{"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -60}, {-10, -10}};
// Anchor and pivot share the bottom-right corner, so the offset places that corner directly: 1080
// - 50 = 1030 across and 60 up.
const Placement kBottomRight{"bottomRight", {1, 0}, {1, 0}, {1, 0}, {300, 150}, {-50, 60}};
// The pivot is on the top edge, so that edge sits 40 above the middle, at 1000 on a screen 1920
// high, and the band reaches 80 down to 920.
const Placement kBand{"band", {0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {-100, 80}, {0, 40}};

// A placement on one screen. Expected pixels include the canvas scale: at 0.5625 the 200 units of
// the centre badge cover 112.5 pixels around x 1170.
struct Case {
    int w, h;
    Vector2 ref;
    Placement p;
    Vector2 bl, tr;  // expected screen pixels, from the bottom-left
};

const Case kCases[] = {
    {1080, 1920, {1080, 1920}, kCentre, {440, 910}, {640, 1010}},
    {1080, 1920, {1080, 1920}, kStretch, {10, 20}, {1050, 1880}},
    {1080, 1920, {1080, 1920}, kBottomRight, {730, 60}, {1030, 210}},
    {1080, 1920, {1080, 1920}, kBand, {50, 920}, {1030, 1000}},
    {1080, 2340, {1080, 1920}, kCentre, {440, 1120}, {640, 1220}},
    {1080, 2340, {1080, 1920}, kStretch, {10, 20}, {1050, 2300}},
    {1080, 2340, {1080, 1920}, kBand, {50, 1130}, {1030, 1210}},
    // Landscape with the portrait reference: height matched, 0.5625 pixels per canvas unit.
    {2340, 1080, {1080, 1920}, kCentre, {1113.75f, 511.875f}, {1226.25f, 568.125f}},
    {2340, 1080, {1080, 1920}, kBottomRight, {2143.125f, 33.75f}, {2311.875f, 118.125f}},
    // Landscape with the reference turned to 1920 x 1080: one pixel per unit.
    {1920, 1080, {1920, 1080}, kCentre, {860, 490}, {1060, 590}},
    {1920, 1080, {1920, 1080}, kStretch, {10, 20}, {1890, 1040}},
};

class RectTransformPlacement : public UiTest, public ::testing::WithParamInterface<Case> {};

TEST_P(RectTransformPlacement, WorldCornersMatchTheHandWorkedRectangle) {
    const Case& c = GetParam();
    // Comes before the canvas is made, because no frame runs here to bring it in line with a later
    // change.
    Screen::SetSize(c.w, c.h);
    Canvas* canvas = enginetest::NewCanvas("Canvas", enginetest::GameMatch(c.w, c.h, c.ref), c.ref);
    RectTransform* rt = enginetest::NewRect(c.p.name, canvas->transform());
    rt->SetAnchors(c.p.anchorMin, c.p.anchorMax);
    rt->set_pivot(c.p.pivot);
    rt->set_sizeDelta(c.p.sizeDelta);
    rt->set_anchoredPosition(c.p.anchored);
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, c.bl.x, 1e-2) << c.p.name;
    EXPECT_NEAR(corners[0].y, c.bl.y, 1e-2) << c.p.name;
    // Corners run from the bottom left through the top left, so index 2 is the top right, and the
    // two checked fix the whole upright rectangle.
    EXPECT_NEAR(corners[2].x, c.tr.x, 1e-2) << c.p.name;
    EXPECT_NEAR(corners[2].y, c.tr.y, 1e-2) << c.p.name;
}

INSTANTIATE_TEST_SUITE_P(Screens, RectTransformPlacement, ::testing::ValuesIn(kCases));

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, OffsetsAndSizeDeltaDescribeTheSameRectangle) {
    Canvas* canvas = enginetest::NewCanvas("Canvas");
    RectTransform* rt = enginetest::NewRect("panel", canvas->transform());
    rt->SetAnchors({0, 0}, {1, 1});
    // An off-centre pivot shows that the offsets describe the edges wherever the pivot lies.
    rt->set_pivot({0.25f, 0.75f});
    rt->set_offsetMin({10, 20});
    rt->set_offsetMax({-30, -40});
    EXPECT_EQ(rt->offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rt->offsetMax(), (Vector2{-30, -40}));
    // The size delta is the upper offset minus the lower: -30 - 10 = -40 and -40 - 20 = -60. The
    // canvas of 1080 x 1920 less these gives 1040 x 1860.
    EXPECT_EQ(rt->sizeDelta(), (Vector2{-40, -60}));
    EXPECT_FLOAT_EQ(rt->rect().width, 1040);
    EXPECT_FLOAT_EQ(rt->rect().height, 1860);
}

TEST_F(RectTransformTest, ChildAnchoredToACornerFollowsItsParentsResize) {
    Canvas* canvas = enginetest::NewCanvas("Canvas");
    RectTransform* parent = enginetest::NewRect("parent", canvas->transform());
    parent->set_sizeDelta({400, 300});
    RectTransform* child = enginetest::NewRect("child", parent);
    child->SetAnchors({1, 1}, {1, 1});
    child->set_pivot({1, 1});
    child->set_sizeDelta({50, 50});
    child->set_anchoredPosition({-10, -10});
    // The parent's top-right corner is (200, 150) from its centre, and the child's pivot sits 10
    // inside it. The child's own size plays no part, as its pivot is that same corner.
    EXPECT_EQ(child->localPosition(), (Vector3{190, 140, 0}));
    parent->set_sizeDelta({600, 300});
    // Half the new width is 300, so x becomes 290, while the anchored position stays as it was
    // set.
    EXPECT_EQ(child->localPosition(), (Vector3{290, 140, 0}));
    EXPECT_EQ(child->anchoredPosition(), (Vector2{-10, -10}));
}

TEST_F(RectTransformTest, ReparentingWithoutKeepingWorldPlacementKeepsTheAnchoredPosition) {
    Canvas* canvas = enginetest::NewCanvas("Canvas");
    RectTransform* a = enginetest::NewRect("a", canvas->transform());
    a->set_sizeDelta({200, 200});
    RectTransform* b = enginetest::NewRect("b", canvas->transform());
    b->set_sizeDelta({800, 400});
    RectTransform* item = enginetest::NewRect("item", a);
    item->SetAnchors({0, 0}, {0, 0});
    item->set_anchoredPosition({30, 40});
    item->SetParent(b, false);
    EXPECT_EQ(item->anchoredPosition(), (Vector2{30, 40}));
    // The lower-left corner of b is (-400, -200) from its centre, and adding the kept (30, 40)
    // gives this point.
    EXPECT_EQ(item->localPosition(), (Vector3{-370, -160, 0}));
}

TEST_F(RectTransformTest, ReparentingKeepingWorldPlacementKeepsTheScreenPoint) {
    Canvas* canvas = enginetest::NewCanvas("Canvas");
    RectTransform* a = enginetest::NewRect("a", canvas->transform());
    a->set_anchoredPosition({-200, 300});
    RectTransform* b = enginetest::NewRect("b", canvas->transform());
    b->set_anchoredPosition({100, -100});
    b->set_localScale({2, 2, 1});
    RectTransform* item = enginetest::NewRect("item", a);
    item->set_anchoredPosition({10, 10});
    // Read before the move, as the reference for the screen point that must not change.
    const Vector3 before = item->position();
    item->SetParent(b, true);
    EXPECT_NEAR(item->position().x, before.x, 1e-3);
    EXPECT_NEAR(item->position().y, before.y, 1e-3);
    // The item stood at -200 + 10 = -190 and b is at 100. The gap of -290 is halved by b's scale
    // of 2, giving -145.
    EXPECT_NEAR(item->anchoredPosition().x, (-190 - 100) / 2.f, 1e-3);
}

TEST_F(RectTransformTest, ScreenPointsRoundTripThroughATiltedRectangle) {
    Canvas* canvas = enginetest::NewCanvas("Canvas");
    RectTransform* card = enginetest::NewRect("card", canvas->transform());
    card->set_sizeDelta({200, 300});
    card->set_localEulerAngles({0, 60, 0});
    // Turned 60 degrees about y, the card shows half its width: 100 px wide around the centre.
    EXPECT_TRUE(card->ContainsScreenPoint({540 + 45, 960}));
    // Half the width is 100, and the cosine of 60 degrees halves it to 50, so 45 is inside and 55
    // is not.
    EXPECT_FALSE(card->ContainsScreenPoint({540 + 55, 960}));
    Vector2 local;
    ASSERT_TRUE(card->ScreenPointToLocalPoint({540 + 25, 960 + 100}, local));
    // Going back to the card's own plane undoes the narrowing: 25 pixels become 50 units. Height
    // is untouched by a turn about y, so 100 stays 100.
    EXPECT_NEAR(local.x, 50, 1e-2);
    EXPECT_NEAR(local.y, 100, 1e-2);
}

}  // namespace

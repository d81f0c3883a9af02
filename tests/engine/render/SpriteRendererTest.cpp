// World-space sprites in offscreen pixels: placement, pivot, flips, colour, and their order among
// other sprites and canvases.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};
// Opaque black, the same colour At draws behind the scene, so a pixel equal to it shows that no
// sprite changed it.
constexpr Color32 kClear{0, 0, 0, 255};

// 4 x 4 pixels in quarters, red and green on top, blue and white below: 4 x 4 units at one pixel per
// unit. Quarters of 2 x 2 pixels keep the middle of each free of blending with its neighbours.
std::shared_ptr<Sprite> Quadrants(Vector2 pivot = {0.5f, 0.5f}) {
    auto t = std::make_shared<Texture2D>(4, 4, "quadrants");
    // Row 0 of the texture is the top row on screen: the red and green rows, y 0 and 1, show above
    // the blue and white ones.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) t->SetPixel(x, y, y < 2 ? (x < 2 ? kRed : kGreen) : (x < 2 ? kBlue : kWhite));
    return Sprite::Create(t, {}, pivot, 1);
}

std::shared_ptr<Sprite> Plain(Color32 c) {
    auto t = std::make_shared<Texture2D>(1, 1, "plain");
    t->SetPixel(0, 0, c);
    return Sprite::Create(t, {}, {0.5f, 0.5f}, 0.1f);  // 10 x 10 units: the whole screen
}

class SpriteRendererTest : public enginetest::UiTest {
protected:
    // Also called by tests that loop over cases, after PlayerLoop::ResetForTests, so it must set
    // up everything a case needs, including a new value for `camera`.
    void SetUp() override {
        UiTest::SetUp();
        // Must match the 100 x 100 size of `out`, since the expected pixels are worked out for
        // both.
        Screen::SetSize(100, 100);
        auto* go = GameObject::Create("Main Camera");
        go->set_tag("MainCamera");
        camera = go->AddComponent<Camera>();
        camera->pixelsPerUnit = 10;  // the screen is 10 x 10 world units around the camera
    }
    static SpriteRenderer* NewSprite(std::shared_ptr<Sprite> s, Vector3 at = {0, 0, 0}) {
        auto* go = GameObject::Create("sprite");
        go->transform()->set_position(at);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->set_sprite(std::move(s));
        return sr;
    }
    // Pixel from the top-left after drawing the frame.
    Color32 At(int x, int y) {
        // Draws a whole frame on each call without ticking the loop, so a property set between two
        // calls shows at the second one.
        UISystem::S().Render(out, Color::black());
        return out.GetPixel(x, y);
    }
    Camera* camera = nullptr;
    SoftwareRenderer out{100, 100};
};

TEST_F(SpriteRendererTest, TheSpriteSitsUprightAroundItsObjectAtItsPixelsPerUnit) {
    NewSprite(Quadrants());
    // 4 x 4 units at 10 pixels each, centred: pixels 30 to 70.
    struct Case { int x, y; Color32 want; };
    // A quadrant is 2 units, or 20 pixels, wide, so the middles lie at 40 and 60. The four black
    // points lie 2 pixels outside each edge.
    const Case cases[] = {{40, 40, kRed}, {60, 40, kGreen}, {40, 60, kBlue}, {60, 60, kWhite},
                          {28, 50, kClear}, {72, 50, kClear}, {50, 28, kClear}, {50, 72, kClear}};
    for (const Case& c : cases) EXPECT_EQ(At(c.x, c.y), c.want) << c.x << "," << c.y;
}

// A world point lands at x = 50 + 10 * (x - camera x), y = 50 - 10 * (y - camera y). Red's middle
// is one unit left of and above the sprite's centre: an object at (2, -1) has its centre at pixel
// (70, 60), so red is at (60, 50). With the pivot at bottom-left the sprite covers 50 to 90 across
// and 10 to 50 down, so red is at (60, 20).
TEST_F(SpriteRendererTest, PositionPivotAndCameraPlaceIt) {
    struct Case { const char* why; Vector3 at; Vector2 pivot; Vector3 camera; int x, y; };
    // Where the red top-left quadrant's middle lands.
    const Case cases[] = {
        {"centred", {0, 0, 0}, {0.5f, 0.5f}, {0, 0, -10}, 40, 40},
        {"moved right and down", {2, -1, 0}, {0.5f, 0.5f}, {0, 0, -10}, 60, 50},
        {"pivot bottom-left", {0, 0, 0}, {0, 0}, {0, 0, -10}, 60, 20},
        {"pivot top-right", {0, 0, 0}, {1, 1}, {0, 0, -10}, 20, 60},
        {"camera moved left", {0, 0, 0}, {0.5f, 0.5f}, {-2, 0, -10}, 60, 40},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty scene, so no sprite of an earlier case can cover this
        // one. SetUp must follow, because the camera has to be made again.
        PlayerLoop::ResetForTests();
        SetUp();
        camera->transform()->set_position(c.camera);
        NewSprite(Quadrants(c.pivot), c.at);
        EXPECT_EQ(At(c.x, c.y), kRed) << c.why;
        // White's middle is 2 units right of and below red's. Checking both fixes the scale and
        // the orientation as well as the place.
        EXPECT_EQ(At(c.x + 20, c.y + 20), kWhite) << c.why;
    }
}

TEST_F(SpriteRendererTest, FlipsMirrorThePicture) {
    struct Case { bool x, y; Color32 topLeft, bottomRight; };
    // Flipping x swaps red with green and blue with white; flipping y swaps red with blue and
    // green with white. Two opposite corners therefore tell all four cases apart.
    const Case cases[] = {{false, false, kRed, kWhite}, {true, false, kGreen, kBlue},
                          {false, true, kBlue, kGreen}, {true, true, kWhite, kRed}};
    SpriteRenderer* sr = NewSprite(Quadrants());
    // Both flags are set in every case, since the one sprite is reused and would otherwise keep
    // the flips of the case before.
    for (const Case& c : cases) {
        sr->set_flipX(c.x);
        sr->set_flipY(c.y);
        EXPECT_EQ(At(40, 40), c.topLeft) << c.x << c.y;
        EXPECT_EQ(At(60, 60), c.bottomRight) << c.x << c.y;
    }
}

TEST_F(SpriteRendererTest, FlipsTurnAboutTheObjectNotTheSpriteCentre) {
    SpriteRenderer* sr = NewSprite(Quadrants({0, 0}));  // extends up and right of the object
    sr->set_flipX(true);
    // Pixels 50 to 90 across, 10 to 50 down before the flip; 10 to 50 across after it.
    EXPECT_EQ(At(20, 20), kGreen) << "now left of the object";
    EXPECT_EQ(At(40, 40), kBlue);
    // Red was here before the flip. A flip about the sprite's own centre would leave the sprite in
    // place and show green here.
    EXPECT_EQ(At(60, 20), kClear);
}

TEST_F(SpriteRendererTest, TheColourMultipliesThePixels) {
    struct Case { Color color; Color32 topLeft; };
    // No red in the tint turns the red quadrant opaque black, while zero alpha lets the black
    // background through; both read as kClear. Half alpha over black gives 255 * 0.5 = 127.5,
    // which may round either way, hence the tolerance of 1 on red.
    const Case cases[] = {{{1, 1, 1, 1}, kRed}, {{0, 1, 1, 1}, kClear}, {{1, 1, 1, 0}, kClear},
                          {{1, 1, 1, 0.5f}, {128, 0, 0, 255}}};
    SpriteRenderer* sr = NewSprite(Quadrants());
    for (const Case& c : cases) {
        sr->set_color(c.color);
        const Color32 got = At(40, 40);
        EXPECT_NEAR(got.r, c.topLeft.r, 1) << c.color.r << "," << c.color.a;
        EXPECT_EQ(got.g, c.topLeft.g);
        EXPECT_EQ(got.b, c.topLeft.b);
    }
}

TEST_F(SpriteRendererTest, SortingLayerThenOrderThenEnablingDecideWhichShows) {
    SortingLayer::Define({"Default", "Effect"});
    struct S { const char* layer; int order; Color32 c; };
    struct Case { const char* why; std::vector<S> sprites; Color32 shown; };
    // In the last two cases the sprite expected on top is created first, so creation order cannot
    // explain the result: order 3 beats 1, and layer Effect at order 0 beats Default at order 9.
    const Case cases[] = {
        {"the later one", {{"Default", 0, kRed}, {"Default", 0, kGreen}}, kGreen},
        {"higher order", {{"Default", 3, kRed}, {"Default", 1, kGreen}}, kRed},
        {"later layer over higher order", {{"Effect", 0, kBlue}, {"Default", 9, kGreen}}, kBlue},
    };
    for (const Case& c : cases) {
        PlayerLoop::ResetForTests();
        SetUp();
        // Defined again after the reset and SetUp, so the layer names hold for this case whatever
        // those two clear.
        SortingLayer::Define({"Default", "Effect"});
        for (const S& s : c.sprites) {
            // Each sprite fills the screen, so the centre pixel shows just the topmost one.
            SpriteRenderer* sr = NewSprite(Plain(s.c));
            sr->set_sortingLayerName(s.layer);
            sr->sortingOrder = s.order;
        }
        EXPECT_EQ(At(50, 50), c.shown) << c.why;
    }
}

TEST_F(SpriteRendererTest, SpritesSortAmongCameraCanvasesButUnderOverlays) {
    Canvas* canvas = enginetest::NewCanvas("Canvas");
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->sortingOrder = 5;
    RectTransform* box = enginetest::NewRect("box", canvas->transform());
    // Large enough to cover the centre pixel, so what shows there depends on sorting alone.
    box->set_sizeDelta({2000, 2000});
    box->gameObject()->AddComponent<Image>()->set_color({0, 0, 1, 1});
    SpriteRenderer* sr = NewSprite(Plain(kRed));
    sr->sortingOrder = 4;
    EXPECT_EQ(At(50, 50), kBlue) << "the canvas sorts above";
    sr->sortingOrder = 6;
    EXPECT_EQ(At(50, 50), kRed) << "the sprite sorts above";
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    // Far below the sprite's order of 6: were overlays sorted together with sprites, red would
    // show.
    canvas->sortingOrder = -100;
    EXPECT_EQ(At(50, 50), kBlue) << "an overlay is always on top";
}

TEST_F(SpriteRendererTest, NothingIsDrawnWithoutASpriteACameraOrWhenSwitchedOff) {
    // A plain function pointer takes only lambdas that capture nothing, so the sprite and the
    // camera are passed in.
    struct Case { const char* why; void (*change)(SpriteRenderer*, Camera*); };
    const Case cases[] = {
        {"no sprite", [](SpriteRenderer* sr, Camera*) { sr->set_sprite(nullptr); }},
        {"component disabled", [](SpriteRenderer* sr, Camera*) { sr->set_enabled(false); }},
        {"object inactive", [](SpriteRenderer* sr, Camera*) { sr->gameObject()->SetActive(false); }},
        {"parent inactive", [](SpriteRenderer* sr, Camera*) {
             auto* parent = GameObject::Create("parent");
             // The sprite object's own active flag is left alone; it must vanish because of its
             // parent.
             sr->transform()->SetParent(parent->transform(), true);
             parent->SetActive(false);
         }},
        {"no camera", [](SpriteRenderer*, Camera* cam) { cam->set_enabled(false); }},
        {"destroyed", [](SpriteRenderer* sr, Camera*) {
             Destroy(sr->gameObject());
             // Runs one frame after Destroy, so that a removal put off to the frame's end has
             // happened before the next drawing.
             PlayerLoop::Tick(1.0 / 60);
         }},
    };
    for (const Case& c : cases) {
        PlayerLoop::ResetForTests();
        SetUp();
        SpriteRenderer* sr = NewSprite(Plain(kRed));
        // Shows that the sprite was visible to begin with, so the black pixel below is due to the
        // change and not to a scene that never drew.
        ASSERT_EQ(At(50, 50), kRed) << c.why;
        c.change(sr, camera);
        EXPECT_EQ(At(50, 50), kClear) << c.why;
    }
}

}  // namespace

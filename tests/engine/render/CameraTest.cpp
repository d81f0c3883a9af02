// The camera's viewport: where its view lands on the screen, the way back from screen points, and
// the cut at the viewport's edge.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

class CameraTest : public enginetest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Screen::SetSize(200, 100);
        camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->pixelsPerUnit = 10;
    }
    Camera* camera = nullptr;
};

TEST_F(CameraTest, TheViewportPlacesAndScalesTheView) {
    struct Case { Rect viewport; Rect pixels; Vector3 world; Vector2 screen; };
    const Case cases[] = {
        {{0, 0, 1, 1}, {0, 0, 200, 100}, {0, 0, 0}, {100, 50}},
        {{0, 0, 1, 1}, {0, 0, 200, 100}, {3, -2, 0}, {130, 30}},
        {{0.1f, 0.2f, 1, 1}, {20, 20, 200, 100}, {0, 0, 0}, {120, 70}},      // a shaken view
        {{-0.05f, 0.05f, 1, 1}, {-10, 5, 200, 100}, {3, -2, 0}, {120, 35}},
        {{0.5f, 0, 0.5f, 0.5f}, {100, 0, 100, 50}, {0, 0, 0}, {150, 25}},    // a quarter: half the scale
        {{0.5f, 0, 0.5f, 0.5f}, {100, 0, 100, 50}, {4, 2, 0}, {170, 35}},
    };
    for (const Case& c : cases) {
        camera->rect = c.viewport;
        EXPECT_EQ(camera->pixelRect(), c.pixels) << c.viewport.x << "," << c.viewport.y;
        const Vector3 s = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3) << c.viewport.x << "," << c.viewport.y;
        EXPECT_NEAR(s.y, c.screen.y, 1e-3) << c.viewport.x << "," << c.viewport.y;
        const Vector3 back = camera->ScreenToWorldPoint({s.x, s.y, 0});
        EXPECT_NEAR(back.x, c.world.x, 1e-4);
        EXPECT_NEAR(back.y, c.world.y, 1e-4);
    }
}

TEST_F(CameraTest, TheViewFollowsTheCameraInsideItsViewport) {
    camera->rect = {0.25f, 0, 0.5f, 1};
    camera->transform()->set_position({5, 1, -10});
    const Vector3 s = camera->WorldToScreenPoint({5, 1, 0});
    EXPECT_NEAR(s.x, 100, 1e-3) << "the camera's position is the viewport's centre";
    EXPECT_NEAR(s.y, 50, 1e-3);
}

TEST_F(CameraTest, DrawingIsCutAtTheViewportEdge) {
    auto t = std::make_shared<Texture2D>(1, 1, "red");
    t->SetPixel(0, 0, {255, 0, 0, 255});
    auto* sr = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    sr->set_sprite(Sprite::Create(t, {}, {0.5f, 0.5f}, 0.01f));  // 100 x 100 units: far past the screen
    SoftwareRenderer out{200, 100};
    struct Case { Rect viewport; int x, y; bool red; };
    const Case cases[] = {
        {{0, 0, 1, 1}, 2, 2, true},
        {{0.5f, 0, 0.5f, 1}, 90, 50, false},  // left of the viewport
        {{0.5f, 0, 0.5f, 1}, 110, 50, true},
        {{0, 0.5f, 1, 0.5f}, 50, 60, false},  // the viewport is the upper half; pixels count from the top
        {{0, 0.5f, 1, 0.5f}, 50, 40, true},
        {{0.1f, 0.1f, 1, 1}, 5, 50, false},   // a shaken view leaves a strip at the left
        {{0.1f, 0.1f, 1, 1}, 50, 95, false},  // and at the bottom
        {{0.1f, 0.1f, 1, 1}, 199, 0, true},
    };
    for (const Case& c : cases) {
        camera->rect = c.viewport;
        UISystem::S().Render(out, Color::black());
        EXPECT_EQ(out.GetPixel(c.x, c.y).r == 255, c.red) << c.viewport.x << "," << c.viewport.y << " at " << c.x << "," << c.y;
    }
}

}  // namespace

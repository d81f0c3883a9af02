// Canvas scalers that follow the orientation (OrientatableCanvas) or fit once (ScaleCanvas).
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "foundation/adapt/AdaptFixture.h"
#include "foundation/adapt/OrientatableCanvas.h"
#include "foundation/adapt/ScaleCanvas.h"

using engine::Screen;
using engine::Vector2;

namespace {

// Checks the reference resolution and the match value that the two canvas adapters give a
// CanvasScaler, and the canvas size that results. OrientatableCanvas listens to the manager's
// canvas event, so its tests resize the screen after building the canvas and run a frame.
// ScaleCanvas does its work while it is being added, so its screen, scaler, render mode and camera
// have to be set beforehand.
class CanvasScalingTest : public adapttest::AdaptTest {
protected:
    template <class Adapter>
    static engine::Canvas* NewCanvas(Vector2 reference) {
        auto* go = engine::GameObject::Create("Canvas");
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::CanvasScaler>()->referenceResolution = reference;
        auto* canvas = go->AddComponent<engine::Canvas>();
        // Added last: the object is active, so the adapter wakes inside this call and must find
        // the scaler and the canvas already there.
        go->AddComponent<Adapter>();
        return canvas;
    }
    static engine::CanvasScaler* Scaler(engine::Canvas* c) { return c->GetComponent<engine::CanvasScaler>(); }
};

struct ScreenCase {
    int w, h;
    Vector2 reference;  // expected
    // 1 when the screen is wider in proportion than the turned reference, else 0. For 1536 x 2048
    // the ratio is 0.75 against 1080/1920 = 0.5625, which gives 1.
    float match;
    // The matched side keeps its reference length and the other follows. For 1536 x 2048 with the
    // height matched the scale is 2048/1920, about 1.067, so the width is 1536/1.067 = 1440.
    Vector2 canvasSize;  // in canvas units
};

class OrientatableCanvasScreens : public CanvasScalingTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(OrientatableCanvasScreens, ReferenceTurnsWithTheOrientationAndTheLongerSideIsMatched) {
    engine::Canvas* canvas = NewCanvas<OrientatableCanvas>({1080, 1920});
    Screen::SetSize(GetParam().w, GetParam().h);
    Frame();
    EXPECT_EQ(Scaler(canvas)->referenceResolution, GetParam().reference);
    EXPECT_EQ(Scaler(canvas)->matchWidthOrHeight, GetParam().match);
    const engine::Rect r = canvas->rectTransform()->rect();
    EXPECT_NEAR(r.width, GetParam().canvasSize.x, 0.5f);
    EXPECT_NEAR(r.height, GetParam().canvasSize.y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Screens, OrientatableCanvasScreens,
                         ::testing::Values(ScreenCase{1080, 2340, {1080, 1920}, 0, {1080, 2340}},     // tall phone
                                           ScreenCase{1536, 2048, {1080, 1920}, 1, {1440, 1920}},     // tablet
                                           ScreenCase{2340, 1080, {1920, 1080}, 1, {2340, 1080}},     // landscape phone
                                           ScreenCase{2048, 1536, {1920, 1080}, 0, {1920, 1440}}));  // landscape tablet

TEST_F(CanvasScalingTest, OrientatableCanvasStopsListeningWhenDestroyed) {
    engine::Canvas* canvas = NewCanvas<OrientatableCanvas>({1080, 1920});
    AdaptMgr* mgr = AdaptMgr::S();
    EXPECT_EQ(mgr->onCanvasOrientationChanged.size(), 1u);
    engine::DestroyImmediate(canvas->gameObject());
    EXPECT_EQ(mgr->onCanvasOrientationChanged.size(), 0u);
}

TEST_F(CanvasScalingTest, ScaleCanvasFitsOnceAndRemembersACameraCanvas) {
    Screen::SetSize(2340, 1080);
    auto* camGo = engine::GameObject::Create("Main Camera");
    auto* cam = camGo->AddComponent<engine::Camera>();
    auto* go = engine::GameObject::Create("Canvas");
    go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::CanvasScaler>()->referenceResolution = {1920, 1080};
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    go->AddComponent<ScaleCanvas>();
    EXPECT_EQ(Scaler(canvas)->matchWidthOrHeight, 1);
    EXPECT_EQ(ScaleCanvas::currentCanvas(), canvas);
    // Against the 1920 x 1080 reference this screen is narrower, so a new fit would give 0; the
    // value staying at 1 shows that none took place.
    Screen::SetSize(1080, 1920);
    Frame();
    EXPECT_EQ(Scaler(canvas)->matchWidthOrHeight, 1);  // it does not follow
}

}  // namespace

// Scale factors of the canvas scaler, and the canvas it sizes.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;
using enginetest::UiTest;

namespace {

// Checks how a canvas turns a screen size, a reference size and a match value into a scale factor,
// and how its rectangle follows from that factor. The cases are set against screen pixels divided
// by the factor, so 2340 pixels at 0.5625 give 4160 canvas units. The later tests change the
// screen under a living canvas, and hang one from a camera.
struct ScaleCase {
    int w, h;
    Vector2 ref;
    float match;
    float factor;
};

// At match 0.5 the blend is a geometric mean: 2160 / 1080 = 2 and 1920 / 1920 = 1 give the square
// root of 2, where a plain average would give 1.5.
const ScaleCase kScaleCases[] = {
    {1080, 1920, {1080, 1920}, 0, 1},
    {1080, 2340, {1080, 1920}, enginetest::GameMatch(1080, 2340, {1080, 1920}), 1},      // tall phone: width matched
    {2340, 1080, {1080, 1920}, enginetest::GameMatch(2340, 1080, {1080, 1920}), 0.5625f},  // height matched
    {2340, 1080, {1920, 1080}, enginetest::GameMatch(2340, 1080, {1920, 1080}), 1},
    {1536, 2048, {1080, 1920}, enginetest::GameMatch(1536, 2048, {1080, 1920}), 1.0666667f},  // tablet: height
    {540, 960, {1080, 1920}, 0.5f, 0.5f},
    {2160, 1920, {1080, 1920}, 0.5f, 1.4142135f},  // log-space blend of 2 and 1
};

class CanvasScalerFactor : public UiTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScalerFactor, MatchesWidthHeightOrTheirBlend) {
    const ScaleCase& c = GetParam();
    Screen::SetSize(c.w, c.h);
    Canvas* canvas = enginetest::NewCanvas("Canvas", c.match, c.ref);
    EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4);
    EXPECT_NEAR(canvas->rectTransform()->rect().width, c.w / c.factor, 1e-2);
    EXPECT_NEAR(canvas->rectTransform()->rect().height, c.h / c.factor, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScalerFactor, ::testing::ValuesIn(kScaleCases));

class CanvasTest : public UiTest {};

TEST_F(CanvasTest, LandscapePhoneWithPortraitReferenceHasAboutOnePointSevenEightUnitsPerPixel) {
    Screen::SetSize(2340, 1080);
    Canvas* canvas = enginetest::NewCanvas("Canvas", enginetest::GameMatch(2340, 1080, {1080, 1920}));
    EXPECT_NEAR(canvas->rectTransform()->rect().width / Screen::width(), 1.7778f, 1e-3);
}

TEST_F(CanvasTest, CanvasFollowsTheScreenAtTheEndOfTheFrame) {
    Canvas* canvas = enginetest::NewCanvas("Canvas");
    Screen::SetSize(1080, 2340);
    // The screen changed after the canvas was made, so a frame has to run before the rectangle is
    // read.
    PlayerLoop::Tick(1.0 / 60);
    EXPECT_FLOAT_EQ(canvas->rectTransform()->rect().height, 2340);
}

TEST_F(CanvasTest, CameraCanvasPutsAHundredCanvasUnitsInAWorldUnit) {
    auto* camGo = GameObject::Create("Main Camera");
    auto* cam = camGo->AddComponent<Camera>();
    Canvas* canvas = enginetest::NewCanvas("Canvas");
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    // Applies the new render mode and camera at once, since no frame runs in this test.
    canvas->UpdatePlacement();
    RectTransform* card = enginetest::NewRect("card", canvas->transform());
    card->set_anchoredPosition({100, 0});
    EXPECT_NEAR(card->position().x, 1.0f, 1e-5);
    // A world position of (100, 0, 0) is 10000 canvas units right of the centre: far off screen.
    card->set_position({100, 0, 0});
    // One world unit is 100 canvas units, so x 100 lands 10000 units from the centre at 540.
    EXPECT_NEAR(card->WorldToScreenPoint(card->position()).x, 540 + 10000, 1e-2);
    EXPECT_NEAR(card->WorldToScreenPoint({0, 0, 0}).x, 540, 1e-3);
}

}  // namespace

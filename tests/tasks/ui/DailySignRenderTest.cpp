// Dialog 22 drawn offscreen in portrait and landscape, before, during and after the collection
// (PNGs kept in the test output), and the page's flip drawn mirrored.
#include <memory>
#include <string>

#include "DailySignFixture.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"

namespace {

using signtest::DailySignDialogTest;

struct Screen {
    const char* name;
    int w, h;
};

class DailySignRender : public DailySignDialogTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        DailySignDialogTest::SetUp();
        engine::Screen::SetSize(GetParam().w, GetParam().h);
        out = std::make_unique<engine::SoftwareRenderer>(GetParam().w, GetParam().h);
        Frame();
    }
    void Draw(const std::string& stage) {
        engine::UISystem::S().Render(*out, engine::Color::black());
        EXPECT_TRUE(out->SavePNG(enginetest::TestOutputPath("dailysign_" + stage + "_" + GetParam().name + ".png")));
    }
    // The screen rectangle of an element, in pixels with y down.
    void PixelRect(engine::RectTransform* rt, int& x0, int& y0, int& x1, int& y1) const {
        engine::Vector3 c[4];
        rt->GetWorldCorners(c);
        const float minX = std::min(c[0].x, c[2].x), maxX = std::max(c[0].x, c[2].x);
        const float minY = std::min(c[0].y, c[2].y), maxY = std::max(c[0].y, c[2].y);
        x0 = static_cast<int>(minX);
        x1 = static_cast<int>(maxX);
        y0 = GetParam().h - static_cast<int>(maxY);
        y1 = GetParam().h - static_cast<int>(minY);
    }
    static bool Reddish(engine::Color32 p) { return p.r > 150 && p.g < 120 && p.b < 120; }
    std::unique_ptr<engine::SoftwareRenderer> out;
};

TEST_P(DailySignRender, TheDialogBeforeDuringAndAfterTheCollection) {
    Sign().set_firstVideo(true);
    Sign().SetTodayIsSigned(2);  // collected yesterday on day 2
    AtLocal(2024, 5, 11, 10);
    DailySignDialog* d = Open(3);
    ASSERT_NE(d, nullptr);
    Frame();
    Draw("open");
    Run(1.8);
    Draw("flip");
    Run(5);
    Draw("collected");
    EXPECT_TRUE(d->doneButtonNew->gameObject()->activeInHierarchy());
}

TEST_P(DailySignRender, TheFlippedPageIsDrawnMirrored) {
    Sign().set_firstVideo(false);
    DailySignDialog* d = Open(1);
    engine::Transform* page = d->currentDayTitlePanel->transform();
    auto* rt = static_cast<engine::RectTransform*>(page);
    int x0, y0, x1, y1;
    PixelRect(rt, x0, y0, x1, y1);
    ASSERT_GT(y1 - y0, 20);
    const int x = (x0 + x1) / 2 + (x1 - x0) / 4;  // beside the coin, through the red binding
    auto redRows = [&](int from, int to) {
        int n = 0;
        for (int y = from; y < to; ++y) n += Reddish(out->GetPixel(x, y));
        return n;
    };
    engine::UISystem::S().Render(*out, engine::Color::black());
    const int h = y1 - y0;
    const int topRed = redRows(y0, y0 + h / 3), bottomRed = redRows(y1 - h / 3, y1);
    EXPECT_GT(topRed, 5);
    EXPECT_EQ(bottomRed, 0);
    page->set_localScale({1.2f, -1, 1});
    engine::UISystem::S().Render(*out, engine::Color::black());
    EXPECT_TRUE(out->SavePNG(enginetest::TestOutputPath(std::string("dailysign_mirrored_") + GetParam().name + ".png")));
    EXPECT_EQ(redRows(y0, y0 + h / 3), 0);
    EXPECT_GT(redRows(y1 - h / 3, y1), 5);
}

INSTANTIATE_TEST_SUITE_P(Orientations, DailySignRender,
                         ::testing::Values(Screen{"portrait", 1080, 1920}, Screen{"landscape", 1920, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Dialog 22 drawn offscreen in portrait and landscape, before, during and after the collection
// (PNGs kept in the test output): what of today's cell, the days before it and the buttons the
// screen shows at either end; and the page's flip drawn mirrored.
#include <memory>
#include <string>
#include <vector>

#include "DailySignFixture.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestSupport.h"
#include "support/ShownOnScreen.h"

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
    // The pixels of each graphic the screen shows (see ShownOnScreen.h).
    std::vector<int> Shown(const std::vector<engine::Graphic*>& graphics) { return test_support::ShownPixels(*out, graphics); }
    int Shown(engine::Graphic* g) { return test_support::ShownPixels(*out, g); }
    // A part of a day's cell: "DayTitlePanel/DayImage3", "BottomPanel/duiGou".
    engine::Graphic* DayPart(DailySignDialog* d, int day, const std::string& part) const {
        engine::Transform* t = d->transToolsImagePanel->Find("ToolPanel" + std::to_string(day) + "/" + part);
        return t ? t->GetComponent<engine::Graphic>() : nullptr;
    }
    static engine::Graphic* Face(const engine::Ref<engine::Button>& b) { return b ? b->GetComponent<engine::Graphic>() : nullptr; }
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
    const std::string check = "BottomPanel/duiGou", page = "DayTitlePanel/DayImage3";
    // Before: today's page shows its coins, days 1 and 2 their check marks; no check on today's
    // cell and no button to take the reward with yet.
    ASSERT_TRUE(DayPart(d, 3, page) && DayPart(d, 3, check));
    EXPECT_GT(Shown(DayPart(d, 3, page)), 0) << "today's page";
    EXPECT_EQ(Shown(DayPart(d, 3, check)), 0) << "today is not checked yet";
    const std::vector<int> earlier = Shown({DayPart(d, 1, check), DayPart(d, 2, check)});
    EXPECT_GT(earlier[0], 0) << "day 1 checked";
    EXPECT_GT(earlier[1], 0) << "day 2 checked";
    ASSERT_TRUE(d->m_textCurrentRewardCount);
    EXPECT_EQ(d->m_textCurrentRewardCount->text(), "48");
    EXPECT_GT(Shown(d->m_textCurrentRewardCount.get()), 0) << "today's coins";
    EXPECT_EQ(Shown({Face(d->doneButtonNew), Face(d->videoButtonNew)}), (std::vector<int>{0, 0})) << "no Done or video yet";

    Run(1.8);
    Draw("flip");
    Run(5);
    Draw("collected");
    // After: the page has flipped away, today's cell wears a check mark as whole as day 2's (both
    // under the cover now), its count says what was paid, and Done and the video multiple show.
    EXPECT_EQ(Shown(DayPart(d, 3, page)), 0) << "today's page flipped away";
    const std::vector<int> checks = Shown({DayPart(d, 2, check), DayPart(d, 3, check)});
    EXPECT_GT(checks[0], 0) << "day 2 checked";
    EXPECT_GT(checks[1], checks[0] * 9 / 10) << "today's check mark filled";
    EXPECT_EQ(d->m_textCurrentRewardCount->text(), "+48");
    EXPECT_GT(Shown(d->m_textCurrentRewardCount.get()), 0) << "today's coins";
    const std::vector<int> buttons = Shown({Face(d->doneButtonNew), Face(d->videoButtonNew)});
    EXPECT_GT(buttons[0], 0) << "Done shows";
    EXPECT_GT(buttons[1], 0) << "the video multiple shows";
    ASSERT_TRUE(d->m_textVideoButtonNew);
    EXPECT_EQ(d->m_textVideoButtonNew->text(), "x5");
    EXPECT_GT(Shown(d->m_textVideoButtonNew.get()), 0) << "the multiple's label";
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

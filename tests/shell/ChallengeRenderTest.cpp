// The calendar, the win dialog mid-stamp and the medal room drawn offscreen in portrait and in
// landscape; the PNGs are kept in the test output for a reviewer.
#include <memory>
#include <string>

#include "DialogFixture.h"
#include "engine/core/Clock.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "tasks/TaskDailyChallenge.h"
#include "tasks/ui/ChallengeDialogs.h"
#include "tasks/ui/DailyChallengeDialog.h"
#include "tasks/ui/InGameDailyChallengeDialog.h"

namespace {

struct Screen {
    const char* name;
    int w, h;
};

class ChallengeRender : public dialogtest::DialogTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        engine::Clock::SetTimeZoneForTests("UTC");
        engine::Clock::SetNowForTests(DateTime(2024, 3, 7, 12, 0, 0, DateTime::Kind::Utc).wallMillis());
        engine::Screen::SetSize(GetParam().w, GetParam().h);
        out = std::make_unique<engine::SoftwareRenderer>(GetParam().w, GetParam().h);
        RegisterChallengeDialogs();
    }
    void TearDown() override {
        DialogTest::TearDown();
        engine::Clock::SetNowForTests(std::nullopt);
        engine::Clock::SetTimeZoneForTests("");
    }
    // Draws the screen; the share of pixels that are not the black background.
    float Draw(const std::string& file) {
        engine::UISystem::S().Render(*out, engine::Color::black());
        EXPECT_TRUE(out->SavePNG(enginetest::TestOutputPath("challenge_" + file + "_" + GetParam().name + ".png")));
        int lit = 0, n = 0;
        for (int y = 0; y < GetParam().h; y += 8)
            for (int x = 0; x < GetParam().w; x += 8, ++n) {
                const engine::Color32 p = out->GetPixel(x, y);
                lit += p.r + p.g + p.b > 60;
            }
        return static_cast<float>(lit) / static_cast<float>(n);
    }
    std::unique_ptr<engine::SoftwareRenderer> out;
};

TEST_P(ChallengeRender, CalendarWinDialogAndMedalRoom) {
    std::vector<int> march(31, 0);
    march[0] = march[1] = 4;
    march[3] = 2;
    PlayerPrefsMgr::SetString("Task_6_MonthlyRecord_2024_3", TaskDailyChallenge::EncodeMonth(march, 31), true);
    PlayerPrefsMgr::SetInt("Task_6_FirstDay", 1709251200, true);  // 1 March 2024
    TaskDailyChallenge& task = *TaskDailyChallenge::S();
    task.RefreshRecord();

    DailyChallengeDialog::Show(-1, nullptr);
    for (int f = 0; f < 3; ++f) Frame();
    EXPECT_GT(Draw("calendar"), 0.3f);
    UIMgr::S().CloseUIDialog(UIDialogName::DailyChallenge);
    Frame();

    task.set_playingChallenge(task.currentMonthlyRecord()->selectedDailyRecord()->challenges);
    task.OnGameWin();
    InGameDailyChallengeDialog::Show(nullptr);
    for (int f = 0; f < 60 * 2; ++f) Frame();  // slid in, the crown on its way
    EXPECT_GT(Draw("win"), 0.3f);
    UIMgr::S().CloseUIDialog(UIDialogName::InGameDailyChallengeDialog);
    Frame();

    UIMgr::S().OpenUIDialog(UIDialogName::MedalRoomDailog);
    for (int f = 0; f < 3; ++f) Frame();
    EXPECT_GT(Draw("medal_room"), 0.3f);
}

INSTANTIATE_TEST_SUITE_P(Screens, ChallengeRender,
                         ::testing::Values(Screen{"portrait", 1080, 1920}, Screen{"landscape", 1920, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

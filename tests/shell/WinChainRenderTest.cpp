// The win chain's dialogs drawn offscreen in portrait and landscape at their resting points (the
// headline after its opening, the result with a multiplier offer, the difficulty progress and the
// cross-promoted games, the chest after its count); the PNGs are kept for a reviewer.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "WinChainFixture.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"
#include "foundation/data/Difficulty.h"
#include "foundation/data/Record.h"
#include "rewards/starchest/TaskStarChest.h"
#include "shell/BestScoreDialog.h"
#include "shell/LevelUpDialog.h"
#include "shell/ResultDialog.h"
#include "shell/ResultRewardDialog.h"
#include "shell/WinRewardDialog.h"

namespace {

// One screen shape to draw in; the name ends up both in the test's name and in its PNG file names,
// so the shapes don't overwrite each other's pictures.
struct Screen {
    const char* name;
    int w, h;
};

class WinChainRender : public wintest::WinChainTest, public ::testing::WithParamInterface<Screen> {
protected:
    // The base set-up comes first because it resets the platform and the simulator, which would
    // otherwise undo what is set here. The renderer gets the same size as the screen, since Draw
    // walks its pixels by the parameter's width and height.
    void SetUp() override {
        WinChainTest::SetUp();
        engine::Screen::SetSize(GetParam().w, GetParam().h);
        out = std::make_unique<engine::SoftwareRenderer>(GetParam().w, GetParam().h);
        test_support::WriteRemoteSettings(R"({"st_in_result_open": 99})");
        Sim().ads.videos = 5;
        Frame();
    }
    // The games file lies on disk and would outlive the test, so it is removed here. The
    // error_code overload keeps a file that was never written, as in the progress test, from
    // throwing.
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove(android::Simulator::MoreGamesPath(), ec);
        WinChainTest::TearDown();
    }
    // Draws the screen over a table-green backdrop; the share of pixels the dialog changed.
    float Draw(const std::string& file) {
        engine::UISystem::S().Render(*out, {0.05f, 0.30f, 0.18f, 1});
        EXPECT_TRUE(out->SavePNG(enginetest::TestOutputPath("winchain_" + file + "_" + GetParam().name + ".png")));
        // Samples every eighth pixel each way: 540 x 960 gives 68 x 120 = 8160 samples.
        int other = 0, n = 0;
        for (int y = 0; y < GetParam().h; y += 8)
            for (int x = 0; x < GetParam().w; x += 8, ++n) {
                const engine::Color32 p = out->GetPixel(x, y);
                // The backdrop's 0.30 green and 0.05 red come out as about 77 and 13 of 255. A
                // sample counts as changed when either is more than 12 off; blue is not compared.
                other += std::abs(p.g - 77) > 12 || std::abs(p.r - 13) > 12;
            }
        return static_cast<float>(other) / static_cast<float>(n);
    }
    // Packages and tags count from 0 but names from 1, so the first entry is game0, "Game 1", tag
    // 0. The stream closes on return, so the file is complete before a dialog can read it.
    static void MoreGames(int n) {
        std::filesystem::create_directories(std::filesystem::path(android::Simulator::MoreGamesPath()).parent_path());
        std::ofstream f(android::Simulator::MoreGamesPath());
        f << "[";
        for (int i = 0; i < n; ++i)
            f << (i ? "," : "") << R"({"package":"com.example.game)" << i << R"(","name":"Game )" << i + 1 << R"(","tag":)" << i << "}";
        f << "]";
    }
    std::unique_ptr<engine::SoftwareRenderer> out;
};

TEST_P(WinChainRender, TheProgressDialogs) {
    Record& record = DataMgr::S().record();
    record.AddNewRecord(true, 0, 900, 130, 260);
    P().set_totalWinCount(6);
    // A daily count of 1 would give the first-win headline, which outranks the record just added.
    P().set_dailyWinCount(2);
    BestScoreDialog::Show();
    Run(1.6);
    EXPECT_GT(Draw("best_score"), 0.05f);
    // This message makes the headline close; the second that follows outlasts its closing, so the
    // next picture holds no trace of it.
    Tessel::EventSystem::S().Send(UICommonMessage::TopBarHide, Tessel::Args{});
    Run(1.0);

    LevelUpDialog::Show(4, 5);
    Run(0.5);
    EXPECT_GT(Draw("level_up"), 0.9f);
    UIMgr::S().CloseUIDialog(UIDialogName::LevelUpDialog);
    Frame();

    TaskStarChest* task = TaskStarChest::S();
    // The bar runs from 2/5 to 3/5, short of full, so no chest opens over the picture.
    task->set_targetStars(5);
    task->set_displayedStars(2);
    task->set_realStars(3);
    task->bChallenge = true;
    WinRewardDialog::Show();
    Run(1.3);  // filled, before it closes
    EXPECT_GT(Draw("star_bar"), 0.05f);
}

TEST_P(WinChainRender, TheResultAndItsChest) {
    MoreGames(5);
    Record& record = DataMgr::S().record();
    record.AddNewRecord(true, 0, 700, 150, 300);
    record.AddNewRecord(true, 0, 1120, 118, 245);
    auto& all = DataMgr::S().difficulty().explicitDifficulties();
    if (!all.empty()) {
        // The gain is part of the progress: 0.6 with 0.2 gained means the bar starts at 0.4.
        all[0].set_progress(0.6f);
        all[0].increasedProgress = 0.2f;
    }
    AfterWin(6);
    // Has to follow AfterWin, which sets the daily count to the total of 6 as well.
    P().set_dailyWinCount(3);
    ResultDialog::Show([](bool) {});
    Run(0.6);
    // Taken in mid-animation, so the changed share is not checked; Draw still fails the test if
    // the picture can't be saved.
    Draw("result_appearing");
    Run(2.0);
    ResultDialog* result = Opened<ResultDialog>(UIDialogName::ResultDialog);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->moreGameCells().size(), 5u);
    EXPECT_GT(Draw("result"), 0.9f);

    Tap(result->m_buttonDone);
    Frame();
    ASSERT_TRUE(IsOpen(UIDialogName::ResultRewardDialog));
    Run(1.2);
    Draw("chest_counting");
    Run(2.0);
    EXPECT_GT(Draw("chest"), 0.9f);
}

INSTANTIATE_TEST_SUITE_P(Screens, WinChainRender,
                         ::testing::Values(Screen{"portrait", 540, 960}, Screen{"landscape", 960, 540}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

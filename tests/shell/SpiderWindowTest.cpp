// The built spider executable in a real window, on an X server of the test's own: it starts on a
// temporary data folder, a click on the stock deals a row (two screenshots differ over the columns),
// and a close request ends it cleanly with its store written. The screenshots are kept in the test
// output. Skipped, saying why, where Xvfb, xdotool or ImageMagick's import cannot run.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UiTestSupport.h"
#include "support/OwnXServer.h"

namespace {

using test_support::OwnXServer;
using test_support::RunProgram;
namespace fs = std::filesystem;

constexpr const char* kTitle = "Spider Solitaire";
constexpr int kWidth = 540, kHeight = 960;

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

class SpiderWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (RunProgram({"xdotool", "--version"}) != 0) GTEST_SKIP() << "xdotool is not installed; it drives the mouse";
        if (RunProgram({"import", "-version"}) != 0) GTEST_SKIP() << "ImageMagick's import is not installed; it takes the screenshots";
        if (auto why = server.Start()) GTEST_SKIP() << *why;
        data = fs::temp_directory_path() / ("spider_window_test_" + std::to_string(getpid()));
        fs::remove_all(data);
        fs::create_directories(data);
    }
    void TearDown() override {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        std::error_code ec;
        fs::remove_all(data, ec);
    }

    void Launch() {
        const std::string exe = SPIDER_EXECUTABLE, size = std::to_string(kWidth) + "x" + std::to_string(kHeight);
        std::vector<std::string> args = {exe, "--size", size};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        setenv("SPIDER_DATA_DIR", data.c_str(), 1);
        ASSERT_EQ(posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), environ), 0) << exe;
    }
    std::string WindowId() { return test_support::FindWindow(kTitle, [] { Sleep(0.1); }); }
    std::shared_ptr<engine::Texture2D> Screenshot(const std::string& id, const std::string& name) {
        const std::string path = enginetest::TestOutputPath("spider_window_" + name + ".png");
        if (RunProgram({"import", "-window", id, path}) != 0) return nullptr;
        return engine::Texture2D::Load(path);
    }
    // Pixels that differ between the two pictures inside the band of the columns.
    static int ColumnsChanged(const engine::Texture2D& a, const engine::Texture2D& b) {
        int changed = 0;
        for (int y = kHeight / 6; y < kHeight * 3 / 4; y += 2)
            for (int x = 0; x < kWidth; x += 2)
                if (!(a.GetPixel(x, y) == b.GetPixel(x, y))) ++changed;
        return changed;
    }

    OwnXServer server;
    fs::path data;
    pid_t pid = 0;
};

TEST_F(SpiderWindowTest, StartsDealsARowOnAStockClickAndClosesCleanly) {
    Launch();
    const std::string id = WindowId();
    ASSERT_FALSE(id.empty()) << "the game opened no window";
    // The first run's logo wait, the scenes and the opening deal.
    Sleep(6);
    auto before = Screenshot(id, "dealt");
    ASSERT_TRUE(before) << "no screenshot";
    ASSERT_EQ(before->width(), kWidth);

    // The stock sits at the right end of the row above the columns: (1020, 320) of 1080 x 1920 units.
    ASSERT_EQ(RunProgram({"xdotool", "mousemove", "--window", id, "505", "160", "click", "1"}), 0);
    Sleep(2.5);
    auto after = Screenshot(id, "after_stock");
    ASSERT_TRUE(after);
    EXPECT_GT(ColumnsChanged(*before, *after), 500) << "a row of ten cards landed on the columns";

    // A close request (what the window's close button sends) ends the game between frames.
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    int status = 0;
    for (int i = 0; i < 100 && waitpid(pid, &status, WNOHANG) == 0; ++i) Sleep(0.1);
    ASSERT_TRUE(WIFEXITED(status)) << "the game did not end by itself";
    pid = 0;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    bool stored = false;
    for (auto& entry : fs::directory_iterator(data)) stored = stored || fs::file_size(entry.path()) > 0;
    EXPECT_TRUE(stored) << "the store was written on the way out";
}

// The store of the test's data folder, opened in this process for a moment: a profile prepared
// before the game starts, or read after it ended.
template <class F>
void WithGameStore(const fs::path& data, F f) {
    const char* old = std::getenv("SPIDER_DATA_DIR");
    const std::string kept = old ? old : "";
    engine::PlayerPrefs::CloseForTests();
    setenv("SPIDER_DATA_DIR", data.c_str(), 1);
    f();
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::CloseForTests();
    if (old) setenv("SPIDER_DATA_DIR", kept.c_str(), 1);
    else unsetenv("SPIDER_DATA_DIR");
}

// A player after the third win whose suit guide offers two suits at launch: "Try now" switches to
// two suits and deals; the store then says so.
TEST_F(SpiderWindowTest, TheSuitGuideOffersTwoSuitsAfterTheThirdWinAndTryNowDealsThem) {
    WithGameStore(data, [] {
        engine::PlayerPrefs::SetInt("Player_totalWinCount", 3);
        engine::PlayerPrefs::SetInt("Task_18_Step", 0);
        // Settled for this version: no update bonus ahead of the guide.
        engine::PlayerPrefs::SetString("Task_2_LastVersion", engine::Application::version());
    });
    Launch();
    const std::string id = WindowId();
    ASSERT_FALSE(id.empty()) << "the game opened no window";
    Sleep(7);
    auto offer = Screenshot(id, "suit_guide_offer");
    ASSERT_TRUE(offer);
    // Try now: (210, -410) from the centre of 1080 x 1920 units, at half size.
    ASSERT_EQ(RunProgram({"xdotool", "mousemove", "--window", id, "375", "685", "click", "1"}), 0);
    Sleep(4);
    auto dealt = Screenshot(id, "suit_guide_two_suits");
    ASSERT_TRUE(dealt);
    EXPECT_GT(ColumnsChanged(*offer, *dealt), 500) << "the dialog went and a new deal came";
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    int status = 0;
    for (int i = 0; i < 100 && waitpid(pid, &status, WNOHANG) == 0; ++i) Sleep(0.1);
    pid = 0;
    int step = 0, suit = 0;
    WithGameStore(data, [&] {
        step = engine::PlayerPrefs::GetInt("Task_18_Step", -9);
        suit = engine::PlayerPrefs::GetInt("Setting_suit", -9);
    });
    EXPECT_EQ(step, 3);
    EXPECT_EQ(suit, 1);
}

}  // namespace

// The daily goals in the built game's real window, on an X server of the test's own. A prepared
// profile is one win short of the day's first goal and one move short of winning its saved deal: a tap
// wins it, the win chain's goals dialog claims with its chest (Done tapped), and the balance grows by
// the win and the chest. A second run opens the developer page, whose goal button shows one goal of
// three and opens the dialog with the stamped row. Screenshots are kept in the test output.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "cardgame/spider/SpiderTestUtil.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UiTestSupport.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/services/GameDefines.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "shell/GameMgr.h"
#include "support/OwnXServer.h"
#include "tasks/TaskDailyGoals.h"
#include "tasks/TasksMgr.h"

extern char** environ;

namespace {

using test_support::OwnXServer;
using test_support::RunProgram;
namespace fs = std::filesystem;

constexpr const char* kTitle = "Spider Solitaire";
constexpr int kWidth = 540, kHeight = 960;
constexpr int kStartCoins = 1000;

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

class DailyGoalsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (RunProgram({"xdotool", "--version"}) != 0) GTEST_SKIP() << "xdotool is not installed; it drives the mouse";
        if (RunProgram({"import", "-version"}) != 0) GTEST_SKIP() << "ImageMagick's import is not installed; it takes the screenshots";
        if (auto why = server.Start()) GTEST_SKIP() << *why;
        data = fs::temp_directory_path() / ("spider_goals_window_" + std::to_string(getpid()));
        fs::remove_all(data);
        fs::create_directories(data);
        const char* own = std::getenv("SPIDER_DATA_DIR");
        ownData = own ? own : "";
    }
    void TearDown() override {
        Stop();
        UseStore(ownData);
        std::error_code ec;
        if (!std::getenv("SPIDER_KEEP_TEST_DATA")) fs::remove_all(data, ec);
    }
    // Points this process's store at a data folder.
    static void UseStore(const std::string& folder) {
        // First: the resets below may open the store again.
        setenv("SPIDER_DATA_DIR", folder.c_str(), 1);
        engine::PlayerPrefs::CloseForTests();
        PlayerPrefsMgr::ResetForTests();
        DataMgr::S().Reset();
    }
    // The profile: coins, the day's goals with "win games" one win short, and a saved deal that the
    // ace of spades' move onto the two wins.
    void Prepare() {
        UseStore(data.string());
        DataMgr::S().player().set_coins(kStartCoins);
        PlayerPrefsMgr::SetString("Task_5_Progress", "1-2-0,2-0-0,3-0-0", true);
        PlayerPrefsMgr::SetInt("Task_5_Day", TaskDailyGoals::TodayStamp(), true);
        SpiderTest::Position position;
        position.Column(0, "KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S").Column(1, "AS").CollectRest();
        engine::PlayerPrefs::SetString(GameMgr::Key("Save"), position.SavedGame());
        PlayerPrefsMgr::Save(true);
        engine::PlayerPrefs::Save();
        UseStore(ownData);
    }
    // What the game stored, read after it ended.
    int StoredCoins() {
        UseStore(data.string());
        const int coins = DataMgr::S().player().coins();
        const std::string progress = PlayerPrefsMgr::GetString("Task_5_Progress", "");
        storedProgress = progress;
        UseStore(ownData);
        return coins;
    }

    void Launch(std::vector<std::string> extra = {}) {
        const std::string exe = SPIDER_EXECUTABLE, size = std::to_string(kWidth) + "x" + std::to_string(kHeight);
        std::vector<std::string> args = {exe, "--size", size};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        setenv("SPIDER_DATA_DIR", data.c_str(), 1);
        const int rc = posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), environ);
        setenv("SPIDER_DATA_DIR", ownData.c_str(), 1);
        ASSERT_EQ(rc, 0) << exe;
    }
    // A close request; the game ends between frames with its store written.
    void Stop() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        int status = 0;
        for (int i = 0; i < 100 && waitpid(pid, &status, WNOHANG) == 0; ++i) Sleep(0.1);
        if (!WIFEXITED(status)) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        pid = 0;
    }
    std::string WindowId() { return test_support::FindWindow(kTitle, [] { Sleep(0.1); }); }
    std::shared_ptr<engine::Texture2D> Screenshot(const std::string& id, const std::string& name) {
        const std::string path = enginetest::TestOutputPath("goals_window_" + name + ".png");
        if (RunProgram({"import", "-window", id, path}) != 0) return nullptr;
        return engine::Texture2D::Load(path);
    }
    // Screenshots every half second until `seen` holds; the last one, or null after `seconds`.
    template <class F>
    std::shared_ptr<engine::Texture2D> WaitFor(const std::string& id, const std::string& name, F seen, double seconds) {
        for (double t = 0; t < seconds; t += 0.5) {
            auto shot = Screenshot(id, name);
            if (shot && seen(*shot)) return shot;
            Sleep(0.5);
        }
        return nullptr;
    }
    static bool Near(engine::Color32 p, int r, int g, int b) {
        return std::abs(p.r - r) < 14 && std::abs(p.g - g) < 14 && std::abs(p.b - b) < 14;
    }
    // A tap at reference units (1080 x 1920, origin at the centre, y up).
    static int Tap(const std::string& id, float x, float y) {
        const int px = static_cast<int>(kWidth / 2 + x * kWidth / 1080.f);
        const int py = static_cast<int>(kHeight / 2 - y * kHeight / 1920.f);
        // Pressed for a few frames, as a finger would.
        return RunProgram({"xdotool", "mousemove", "--window", id, std::to_string(px), std::to_string(py), "mousedown", "1",
                           "sleep", "0.1", "mouseup", "1"});
    }

    OwnXServer server;
    fs::path data;
    std::string ownData, storedProgress;
    pid_t pid = 0;
};

TEST_F(DailyGoalsWindowTest, AWinClaimsTheGoalWithItsChestAndTheGoalButtonShowsTheStampedRow) {
    Prepare();
    Launch();
    const std::string id = WindowId();
    ASSERT_FALSE(id.empty()) << "the game opened no window";
    // The first run's logo wait, the scenes, the saved deal resumed and the offer to finish it (its
    // dark panel at the bottom).
    ASSERT_TRUE(WaitFor(id, "resumed", [](const engine::Texture2D& s) { return Near(s.GetPixel(30, 740), 20, 31, 51); }, 30))
        << "no offer to finish the game";
    // "Finish the game automatically?": OK.
    ASSERT_EQ(Tap(id, -170, -700), 0);

    // The win chain's goals dialog claims "win games": the stamp, the tokens, the bar, then the chest
    // popup, whose grey Done shows a second after it opens.
    auto doneShown = [](const engine::Texture2D& shot) { return Near(shot.GetPixel(kWidth / 2, kHeight / 2 + 185), 141, 141, 148); };
    const bool popup = WaitFor(id, "claiming", doneShown, 30) != nullptr;
    ASSERT_TRUE(popup) << "no chest popup with its Done button";
    ASSERT_TRUE(Screenshot(id, "chest"));
    // On a loaded machine a frame can swallow a short press: tap again while Done still shows.
    std::shared_ptr<engine::Texture2D> after;
    for (int attempt = 0; attempt < 3; ++attempt) {
        ASSERT_EQ(Tap(id, 0, -370), 0);
        Sleep(1);
        ASSERT_TRUE(Screenshot(id, "chest_done"));
        after = WaitFor(id, "after_claim", [&](const engine::Texture2D& s) { return !doneShown(s); }, 4);
        if (after) break;
    }
    ASSERT_TRUE(after) << "the chest popup closed on Done";
    Stop();
    EXPECT_EQ(StoredCoins(), kStartCoins + GameDefines::kDefaultWinCoins + GameDefines::kDefaultDailyGoalBaseReward)
        << "the win and chest 1";
    EXPECT_EQ(storedProgress, "1-3-1,2-0-0,3-1-0");

    // The goal button shows one of three and opens the dialog with the stamped row.
    Launch({"--dialogs"});
    const std::string page = WindowId();
    ASSERT_FALSE(page.empty());
    // The goal button's cream list below the harness's buttons.
    ASSERT_TRUE(WaitFor(page, "goal_button", [](const engine::Texture2D& s) { return Near(s.GetPixel(kWidth / 2 - 10, 800), 251, 241, 224); }, 20))
        << "no goal button";
    ASSERT_EQ(Tap(page, 0, -700), 0);
    Sleep(1.5);
    auto dialog = Screenshot(page, "stamped_row");
    ASSERT_TRUE(dialog);
    // The stamp's red ring on the first row, where the Go button stands on the others.
    const int sx = kWidth / 2 + 335 * kWidth / 1080, sy = kHeight / 2 - (-200 + 240) * kHeight / 1920;
    int red = 0;
    for (int y = sy - 35; y <= sy + 35; ++y)
        for (int x = sx - 35; x <= sx + 35; ++x) {
            const engine::Color32 p = dialog->GetPixel(x, y);
            red += p.r > 180 && p.g < 110 && p.b < 110;
        }
    EXPECT_GT(red, 60) << "the first row carries the stamp";
}

}  // namespace

// The built game in a real window under a window manager, on a store with five wins and the clock
// set: the launch popup opens the sign-in, the collection plays, Done pays 40; minimised, the game
// schedules exactly the reminders its tables give, which the desktop's notification list (a file
// in the data folder) shows. Screenshots are kept in the test output. Skipped, saying why, where
// Xvfb, openbox, xdotool or ImageMagick's import cannot run.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/loc/Localization.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UiTestSupport.h"
#include "foundation/services/Loc.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "platform/push/ZuPush.h"
#include "support/OwnXServer.h"

namespace {

using test_support::OwnXServer;
using test_support::RunProgram;
namespace fs = std::filesystem;

constexpr const char* kTitle = "Spider Solitaire";
constexpr int kWidth = 540, kHeight = 960;
constexpr int64_t kStart = 1715335200;  // Friday 10 May 2024, 10:00 UTC
constexpr int64_t kDay = 86400;
// The sign-in's Done after its collection: (-220, -600) from the centre in 1080 x 1920 units.
constexpr int kDoneX = 160, kDoneY = 780;

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The store of another data folder, opened from this process while the game is not running.
template <class F>
void WithStoreAt(const fs::path& folder, F&& f) {
    const char* old = std::getenv("SPIDER_DATA_DIR");
    const std::string saved = old ? old : "";
    engine::PlayerPrefs::CloseForTests();
    PlayerPrefsMgr::ResetForTests();
    setenv("SPIDER_DATA_DIR", folder.c_str(), 1);
    f();
    engine::PlayerPrefs::CloseForTests();
    PlayerPrefsMgr::ResetForTests();
    if (old) setenv("SPIDER_DATA_DIR", saved.c_str(), 1);
    else unsetenv("SPIDER_DATA_DIR");
}

class DailySignWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (RunProgram({"xdotool", "--version"}) != 0) GTEST_SKIP() << "xdotool is not installed; it drives the window";
        if (RunProgram({"import", "-version"}) != 0) GTEST_SKIP() << "ImageMagick's import is not installed";
        if (RunProgram({"openbox", "--version"}) != 0) GTEST_SKIP() << "openbox is not installed; minimising needs a window manager";
        if (auto why = server.Start()) GTEST_SKIP() << *why;
        std::vector<char*> argv = {const_cast<char*>("openbox"), nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int rc = posix_spawnp(&wm, "openbox", &quiet, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (rc != 0) GTEST_SKIP() << "openbox did not start";
        Sleep(0.5);
        data = fs::temp_directory_path() / ("spider_sign_window_" + std::to_string(getpid()));
        fs::remove_all(data);
        fs::create_directories(data);
    }
    void TearDown() override {
        for (pid_t* p : {&pid, &wm})
            if (*p > 0) {
                kill(*p, SIGKILL);
                waitpid(*p, nullptr, 0);
                *p = 0;
            }
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    void Launch() {
        const std::string exe = SPIDER_EXECUTABLE, size = std::to_string(kWidth) + "x" + std::to_string(kHeight);
        std::vector<std::string> args = {exe, "--size", size, "--now", std::to_string(kStart)};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const char* oldData = std::getenv("SPIDER_DATA_DIR");
        const std::string savedData = oldData ? oldData : "";
        setenv("SPIDER_DATA_DIR", data.c_str(), 1);
        setenv("TZ", "UTC", 1);
        ASSERT_EQ(posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), environ), 0) << exe;
        if (oldData) setenv("SPIDER_DATA_DIR", savedData.c_str(), 1);
        else unsetenv("SPIDER_DATA_DIR");
        launched = std::chrono::steady_clock::now();
    }
    // Seconds of the game's clock now, as far as this process can tell (it runs from kStart).
    int64_t GameNowUpperBound() const {
        return kStart + 1 + std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - launched).count();
    }
    std::shared_ptr<engine::Texture2D> Screenshot(const std::string& id, const std::string& name) {
        const std::string path = enginetest::TestOutputPath("sign_window_" + name + ".png");
        if (RunProgram({"import", "-window", id, path}) != 0) return nullptr;
        return engine::Texture2D::Load(path);
    }
    static bool Green(engine::Color32 p) { return p.g > 120 && p.r < 90 && p.b < 120; }

    OwnXServer server;
    fs::path data;
    pid_t pid = 0, wm = 0;
    std::chrono::steady_clock::time_point launched;
};

TEST_F(DailySignWindowTest, TheLaunchPopupPaysTheFirstDayAndLeavingSchedulesTheReminders) {
    WithStoreAt(data, [] {
        PlayerPrefsMgr::SetInt("Player_totalWinCount", 5, true);
        PlayerPrefsMgr::SetInt("Player_coins", 100, true);
        PlayerPrefsMgr::Save(true);
    });
    Launch();
    const std::string id = test_support::FindWindow(kTitle, [] { Sleep(0.1); });
    ASSERT_FALSE(id.empty()) << "the game opened no window";

    // Start-up, the launch flow, then the collection; Done shows when it has played.
    bool done = false;
    for (int i = 0; i < 60 && !done; ++i) {
        Sleep(1);
        auto shot = Screenshot(id, "waiting");
        done = shot && shot->width() == kWidth && Green(shot->GetPixel(kDoneX, kDoneY));
    }
    Screenshot(id, "collected");
    ASSERT_TRUE(done) << "the sign-in's Done never showed";
    ASSERT_EQ(RunProgram({"xdotool", "mousemove", "--window", id, std::to_string(kDoneX), std::to_string(kDoneY), "click", "1"}), 0);
    Sleep(2);
    Screenshot(id, "after_done");
    const int64_t doneBy = GameNowUpperBound();

    const fs::path listFile = data / "native" / "notifications.json";
    ASSERT_EQ(RunProgram({"xdotool", "windowminimize", id}), 0);
    nlohmann::json list;
    for (int i = 0; i < 100; ++i) {
        Sleep(0.2);
        if (!fs::exists(listFile)) continue;
        list = nlohmann::json::parse(ReadFile(listFile), nullptr, false);
        if (list.is_array() && list.size() >= 36) break;
    }
    const int64_t leftBy = GameNowUpperBound();
    ASSERT_TRUE(list.is_array()) << listFile;

    ASSERT_TRUE(engine::Localization::LoadTable(ReadFile(fs::path(SPIDER_SOURCE_DIR) / "assets/bundles/localization/Translations.txt")));
    auto text = [](const std::string& term) { return ZuPush::FormatPushStr(Loc::Get(term)); };
    // id -> (text, earliest due, latest due)
    struct Expected { std::string body; int64_t from, to; };
    std::map<int, Expected> expected;
    expected[11300] = {ZuPush::ReplaceAll(text("DailySignPush1"), "#SignedDay#", "1"), kStart + kDay, doneBy + kDay};
    expected[11200] = {text("IdlePush1"), kStart + 180, leftBy + 180};
    for (int k = 0; k < 30; ++k) {
        const int64_t due = kStart + (19 - 10) * 3600 + 50 * 60 + k * kDay;  // from 19:50 today
        expected[11600 + k] = {text("DailyNightPush" + std::to_string(k + 1)), due, due};
    }
    for (int k = 0; k < 4; ++k) {
        const int64_t due = kStart + kDay + (12 - 10) * 3600 + 35 * 60 + 7 * k * kDay;  // Saturdays 12:35
        expected[11700 + k] = {text("SatNoonPush" + std::to_string(k + 1)), due, due};
    }
    EXPECT_EQ(list.size(), expected.size()) << list.dump(1);
    for (const auto& n : list) {
        const int nid = n.value("nid", 0);
        SCOPED_TRACE(nid);
        auto it = expected.find(nid);
        ASSERT_NE(it, expected.end()) << "not a reminder of the tables";
        EXPECT_EQ(n.value("body", ""), it->second.body);
        EXPECT_EQ(n.value("title", "x"), "");
        const int64_t due = n.value("due", int64_t{0});
        // The delay is whole seconds toward zero from a clock with milliseconds: up to a second early.
        EXPECT_GE(due, it->second.from - 1);
        EXPECT_LE(due, it->second.to);
    }

    // Ended as the window's close button does; the store holds the pay-out and the day.
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    int status = 0;
    for (int i = 0; i < 100 && waitpid(pid, &status, WNOHANG) == 0; ++i) Sleep(0.1);
    ASSERT_TRUE(WIFEXITED(status)) << "the game did not end by itself";
    pid = 0;
    int coins = 0, day = 0;
    WithStoreAt(data, [&] {
        coins = PlayerPrefsMgr::GetInt("Player_coins", -1);
        day = PlayerPrefsMgr::GetInt("Task_4_DailyAwardDay", -1);
    });
    EXPECT_EQ(coins, 140);
    EXPECT_EQ(day, 1);
}

}  // namespace

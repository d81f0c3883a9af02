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
#include "support/GameWindow.h"
#include "support/Translations.h"

namespace {

using test_support::RunProgram;
using test_support::Sleep;
namespace fs = std::filesystem;

constexpr int64_t kStart = 1715335200;  // Friday 10 May 2024, 10:00 UTC
constexpr int64_t kDay = 86400;
// The sign-in's Done after its collection: (-220, -600) from the centre in 1080 x 1920 units, the
// centre of the room above the banner's strip (kDoneY without one).
constexpr int kDoneX = 160, kDoneY = 780;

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

class DailySignWindowTest : public test_support::GameWindowTest {
protected:
    DailySignWindowTest() : GameWindowTest("spider_sign_window_", "sign_window_") {}
    void SetUp() override {
        if (RunProgram({"openbox", "--version"}) != 0) GTEST_SKIP() << "openbox is not installed; minimising needs a window manager";
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        std::vector<char*> argv = {const_cast<char*>("openbox"), nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int rc = posix_spawnp(&wm, "openbox", &quiet, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (rc != 0) GTEST_SKIP() << "openbox did not start";
        Sleep(0.5);
    }
    void TearDown() override {
        Kill(pid);
        Kill(wm);
        GameWindowTest::TearDown();
    }
    void Launch() {
        setenv("TZ", "UTC", 1);
        GameWindowTest::Launch({"--now", std::to_string(kStart)});
        launched = std::chrono::steady_clock::now();
    }
    // Seconds of the game's clock now, as far as this process can tell (it runs from kStart).
    int64_t GameNowUpperBound() const {
        return kStart + 1 + std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - launched).count();
    }
    static bool Green(engine::Color32 p) { return p.g > 120 && p.r < 90 && p.b < 120; }

    pid_t wm = 0;
    std::chrono::steady_clock::time_point launched;
};

TEST_F(DailySignWindowTest, TheLaunchPopupPaysTheFirstDayAndLeavingSchedulesTheReminders) {
    WithStoreAt(data, [] {
        PlayerPrefsMgr::SetInt("Player_totalWinCount", 5, true);
        PlayerPrefsMgr::SetInt("Player_coins", 100, true);
        PlayerPrefsMgr::Save(true);
    });
    Launch();
    const std::string id = FindGameWindow();
    ASSERT_FALSE(id.empty()) << "the game opened no window";

    // Start-up, the launch flow, then the collection; Done shows when it has played.
    bool done = false;
    int doneY = kDoneY;
    for (int i = 0; i < 60 && !done; ++i) {
        Sleep(1);
        auto shot = Screenshot("waiting");
        if (!shot || shot->width() != kWidth) continue;
        doneY = kDoneY - BannerStrip(*shot) / 2;
        done = Green(shot->GetPixel(kDoneX, doneY));
    }
    Screenshot("collected");
    ASSERT_TRUE(done) << "the sign-in's Done never showed";
    ASSERT_EQ(Click(kDoneX, doneY), 0);
    EXPECT_TRUE(WaitFor("after_done", [doneY](const engine::Texture2D& s) { return !Green(s.GetPixel(kDoneX, doneY)); }, kDeadline))
        << "Done did not close the sign-in";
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

    ASSERT_TRUE(engine::Localization::LoadTable(test_support::ReadTranslations()));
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
    ASSERT_TRUE(Close()) << "the game did not end by itself";
    int coins = 0, day = 0;
    WithStoreAt(data, [&] {
        coins = PlayerPrefsMgr::GetInt("Player_coins", -1);
        day = PlayerPrefsMgr::GetInt("Task_4_DailyAwardDay", -1);
    });
    EXPECT_EQ(coins, 140);
    EXPECT_EQ(day, 1);
}

}  // namespace

// The play controls in the built game's real window, on an X server of the test's own, tried as a
// player with one win, the wand met and 100 coins: hint, a row and its undo, the wand (through the
// stand-in video), the menu's New Game, then the settings' hand and card size. A screenshot of each
// step is kept in the test output. Skipped, saying why, where Xvfb, xdotool or ImageMagick's import
// cannot run.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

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
// The tool bar's buttons, in window pixels (half the 1080 x 1920 reference).
constexpr int kBarY = 922, kMenuX = 54, kSettingsX = 162, kWandX = 270, kHintX = 378, kUndoX = 486;

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

class PlayControlsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (RunProgram({"xdotool", "--version"}) != 0) GTEST_SKIP() << "xdotool is not installed; it drives the mouse";
        if (RunProgram({"import", "-version"}) != 0) GTEST_SKIP() << "ImageMagick's import is not installed; it takes the screenshots";
        if (auto why = server.Start()) GTEST_SKIP() << *why;
        ownData = std::getenv("SPIDER_DATA_DIR") ? std::getenv("SPIDER_DATA_DIR") : "";
        data = fs::temp_directory_path() / ("spider_controls_window_" + std::to_string(getpid()));
        fs::remove_all(data);
        fs::create_directories(data);
    }
    void TearDown() override {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        UseStore(ownData);
        std::error_code ec;
        if (!data.empty()) fs::remove_all(data, ec);
    }

    // Points this process's store at a data folder.
    static void UseStore(const std::string& folder) {
        engine::PlayerPrefs::CloseForTests();
        if (!folder.empty()) setenv("SPIDER_DATA_DIR", folder.c_str(), 1);
    }
    void PrepareProfile() {
        UseStore(data.string());
        engine::PlayerPrefs::SetInt("Player_totalWinCount", 1);
        engine::PlayerPrefs::SetInt("Player_totalPlayCount", 3);
        engine::PlayerPrefs::SetInt("Player_failedTimes", 1);
        engine::PlayerPrefs::SetInt("Player_coins", 100);
        engine::PlayerPrefs::Save();
        UseStore(ownData);
    }
    void Launch() {
        const std::string exe = SPIDER_EXECUTABLE, size = std::to_string(kWidth) + "x" + std::to_string(kHeight);
        std::vector<std::string> args = {exe, "--size", size};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        setenv("SPIDER_DATA_DIR", data.c_str(), 1);
        const int rc = posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), environ);
        UseStore(ownData);
        ASSERT_EQ(rc, 0) << exe;
    }
    void Click(int x, int y) {
        ASSERT_EQ(RunProgram({"xdotool", "mousemove", "--window", id, std::to_string(x), std::to_string(y), "click", "1"}), 0);
    }
    std::shared_ptr<engine::Texture2D> Shot(const std::string& name) {
        const std::string path = enginetest::TestOutputPath("controls_window_" + name + ".png");
        if (RunProgram({"import", "-window", id, path}) != 0) return nullptr;
        return engine::Texture2D::Load(path);
    }
    // Pixels that differ between two pictures inside a band of window rows.
    static int Changed(const engine::Texture2D& a, const engine::Texture2D& b, int y0, int y1) {
        int changed = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = 0; x < kWidth; x += 2)
                if (!(a.GetPixel(x, y) == b.GetPixel(x, y))) ++changed;
        return changed;
    }
    static int Columns(const engine::Texture2D& a, const engine::Texture2D& b) { return Changed(a, b, 200, 720); }

    OwnXServer server;
    fs::path data;
    std::string ownData, id;
    pid_t pid = 0;
};

TEST_F(PlayControlsWindowTest, HintUndoWandMenuAndSettingsWorkInTheWindow) {
    PrepareProfile();
    Launch();
    id = test_support::FindWindow(kTitle, [] { Sleep(0.1); });
    ASSERT_FALSE(id.empty()) << "the game opened no window";
    Sleep(7);  // the scenes, the opening deal, the bars
    auto dealt = Shot("1_dealt");
    ASSERT_TRUE(dealt);

    // Hint: the hint-step panel over the bar, a card showing the way.
    Click(kHintX, kBarY);
    Sleep(0.4);
    auto hint = Shot("2_hint");
    ASSERT_TRUE(hint);
    EXPECT_GT(Changed(*dealt, *hint, 830, 890), 200) << "the hint-step panel shows";

    // A row from the stock (a tap also ends the hint), then undo takes it back.
    Click(505, 160);
    Sleep(2.5);
    auto row = Shot("3_row");
    ASSERT_TRUE(row);
    const int rowChange = Columns(*dealt, *row);
    EXPECT_GT(rowChange, 500);
    Click(kUndoX, kBarY);
    Sleep(2);
    auto undone = Shot("4_undo");
    ASSERT_TRUE(undone);
    EXPECT_LT(Columns(*dealt, *undone), rowChange / 4) << "the row went back to the stock";

    // The wand: straight to the stand-in video, whose close pays; the dialog then offers only Use.
    Click(kWandX, kBarY);
    Sleep(1.5);
    auto video = Shot("5_wand_video");
    Sleep(5);
    Click(270, 690);  // the stand-in's close button
    Sleep(1);
    auto dialog = Shot("6_wand_dialog");
    ASSERT_TRUE(video && dialog);
    EXPECT_GT(Changed(*undone, *dialog, 300, 700), 2000) << "the wand dialog is up";
    Click(270, 630);  // Use
    Sleep(0.4);
    Shot("7_wand_flying");
    Sleep(3);
    auto wand = Shot("8_wand_done");
    ASSERT_TRUE(wand);
    EXPECT_GT(Columns(*undone, *wand), 500) << "the wand moved cards";

    // Menu, then New Game: a fresh deal.
    Click(kMenuX, kBarY);
    Sleep(1);
    auto menu = Shot("9_menu");
    ASSERT_TRUE(menu);
    EXPECT_GT(Changed(*wand, *menu, 600, 940), 2000) << "the menu rose from the bottom";
    Click(150, 800);  // New Game
    Sleep(5);
    auto fresh = Shot("10_new_game");
    ASSERT_TRUE(fresh);
    EXPECT_GT(Columns(*wand, *fresh), 500) << "a new deal";

    // Settings: right hand off puts the stock on the left; normal cards.
    Click(kSettingsX, kBarY);
    Sleep(3);  // the first opening's scroll hint
    auto settings = Shot("11_settings");
    ASSERT_TRUE(settings);
    Click(435, 551);  // right-handed switch
    Sleep(0.5);
    Click(160, 308);  // normal card size
    Sleep(0.5);
    Shot("12_settings_changed");
    Click(485, 110);  // close
    Sleep(1.5);
    auto laidOut = Shot("13_hand_and_size");
    ASSERT_TRUE(laidOut);
    EXPECT_GT(Changed(*fresh, *laidOut, 125, 195), 1000) << "stock and collection changed sides";

    ASSERT_EQ(kill(pid, SIGTERM), 0);
    int status = 0;
    for (int i = 0; i < 100 && waitpid(pid, &status, WNOHANG) == 0; ++i) Sleep(0.1);
    ASSERT_TRUE(WIFEXITED(status)) << "the game did not end by itself";
    pid = 0;

    // What the player's store says afterwards: the video paid for the wand, the options stayed.
    UseStore(data.string());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Player_coins", -1), 100);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Setting_handMode", -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Setting_fontSize", -1), 0);
    UseStore(ownData);
}

}  // namespace

// The challenge calendar in a real window, on an X server of the test's own: the built game's dialog
// harness opens it, a click on its Medals button opens the medal room. The screenshots are kept in
// the test output. Skipped, saying why, where Xvfb, xdotool or ImageMagick's import cannot run.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/ui/UiTestSupport.h"
#include "support/OwnXServer.h"

namespace {

using test_support::OwnXServer;
using test_support::RunProgram;
namespace fs = std::filesystem;

constexpr const char* kTitle = "Spider Solitaire";
constexpr int kWidth = 540, kHeight = 960;

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

class ChallengeWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (RunProgram({"xdotool", "--version"}) != 0) GTEST_SKIP() << "xdotool is not installed; it drives the mouse";
        if (RunProgram({"import", "-version"}) != 0) GTEST_SKIP() << "ImageMagick's import is not installed; it takes the screenshots";
        if (auto why = server.Start()) GTEST_SKIP() << *why;
        data = fs::temp_directory_path() / ("challenge_window_test_" + std::to_string(getpid()));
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
        std::vector<std::string> args = {exe, "--size", size, "--dialogs", "--open", "Challenge"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        setenv("SPIDER_DATA_DIR", data.c_str(), 1);
        ASSERT_EQ(posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), environ), 0) << exe;
    }
    std::string WindowId() { return test_support::FindWindow(kTitle, [] { Sleep(0.1); }); }
    std::shared_ptr<engine::Texture2D> Screenshot(const std::string& id, const std::string& name) {
        const std::string path = enginetest::TestOutputPath("challenge_window_" + name + ".png");
        if (RunProgram({"import", "-window", id, path}) != 0) return nullptr;
        return engine::Texture2D::Load(path);
    }
    static int Changed(const engine::Texture2D& a, const engine::Texture2D& b) {
        int changed = 0;
        for (int y = 0; y < kHeight; y += 2)
            for (int x = 0; x < kWidth; x += 2)
                if (!(a.GetPixel(x, y) == b.GetPixel(x, y))) ++changed;
        return changed;
    }

    OwnXServer server;
    fs::path data;
    pid_t pid = 0;
};

TEST_F(ChallengeWindowTest, TheCalendarOpensTheMedalRoom) {
    Launch();
    const std::string id = WindowId();
    ASSERT_FALSE(id.empty()) << "the game opened no window";
    Sleep(3);
    auto calendar = Screenshot(id, "calendar");
    ASSERT_TRUE(calendar) << "no screenshot";
    ASSERT_EQ(calendar->width(), kWidth);

    // The Medals button sits at (-400, 670) from the panel's centre, in 1080 x 1920 units.
    ASSERT_EQ(RunProgram({"xdotool", "mousemove", "--window", id, "70", "145", "click", "1"}), 0);
    Sleep(1.5);
    auto room = Screenshot(id, "medal_room");
    ASSERT_TRUE(room);
    EXPECT_GT(Changed(*calendar, *room), 5000) << "the medal room covers the calendar";
}

}  // namespace

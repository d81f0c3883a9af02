#pragma once
// A fixture for the built game (SPIDER_EXECUTABLE) in a real 540 x 960 window, on an X server of the
// test's own: a fresh data folder, the game launched on it, its window found, screenshots kept in the
// test output, taps and clicks through xdotool. Skipped, saying why, where Xvfb, xdotool or
// ImageMagick's import cannot run.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UiTestSupport.h"
#include "foundation/data/DataMgr.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "support/OwnXServer.h"

namespace test_support {

inline void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

class GameWindowTest : public ::testing::Test {
public:
    static constexpr const char* kTitle = "Spider Solitaire";
    static constexpr int kWidth = 540, kHeight = 960;

protected:

    // `dataPrefix` names the temporary data folder, `shotPrefix` the screenshots.
    GameWindowTest(std::string dataPrefix, std::string shotPrefix)
        : m_dataPrefix(std::move(dataPrefix)), m_shotPrefix(std::move(shotPrefix)) {}

    void SetUp() override {
        if (RunProgram({"xdotool", "--version"}) != 0) GTEST_SKIP() << "xdotool is not installed; it drives the mouse";
        if (RunProgram({"import", "-version"}) != 0) GTEST_SKIP() << "ImageMagick's import is not installed; it takes the screenshots";
        if (auto why = server.Start(screen)) GTEST_SKIP() << *why;
        const char* own = std::getenv("SPIDER_DATA_DIR");
        ownData = own ? std::optional<std::string>(own) : std::nullopt;
        data = std::filesystem::temp_directory_path() / (m_dataPrefix + std::to_string(getpid()));
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
    }
    void TearDown() override {
        Kill(pid);
        std::error_code ec;
        if (!data.empty() && !std::getenv("SPIDER_KEEP_TEST_DATA")) std::filesystem::remove_all(data, ec);
    }
    static void Kill(pid_t& p) {
        if (p <= 0) return;
        kill(p, SIGKILL);
        waitpid(p, nullptr, 0);
        p = 0;
    }

    // Points this process's store at a data folder; none unsets SPIDER_DATA_DIR.
    static void UseStore(const std::optional<std::string>& folder) {
        // First: the resets below may open the store again.
        if (folder) setenv("SPIDER_DATA_DIR", folder->c_str(), 1);
        else unsetenv("SPIDER_DATA_DIR");
        engine::PlayerPrefs::CloseForTests();
        ::PlayerPrefsMgr::ResetForTests();
        ::DataMgr::S().Reset();
    }

    // Writes a profile into the game's data folder: `fill` runs with the store pointed there.
    void Prepare(const std::function<void()>& fill) {
        UseStore(data.string());
        fill();
        ::PlayerPrefsMgr::Save(true);
        engine::PlayerPrefs::Save();
        UseStore(ownData);
    }
    // Reads what the game stored, after it ended.
    void Read(const std::function<void()>& read) {
        UseStore(data.string());
        read();
        UseStore(ownData);
    }

    // A player past the first games' guides, so no guide covers the menu or the table; written into
    // the store this process has open.
    static void WritePastGuidesProfile() {
        engine::PlayerPrefs::SetInt("Player_totalWinCount", 1);
        engine::PlayerPrefs::SetInt("Player_totalPlayCount", 3);
        engine::PlayerPrefs::SetInt("Player_failedTimes", 1);
        engine::PlayerPrefs::SetInt("Player_coins", 100);
        engine::PlayerPrefs::Save();
    }

    // Starts the game on the test's data folder, with `extra` after its window size and `env` in its
    // environment; `beforeExec`, where given, runs in the game's process before it execs (only
    // async-signal-safe calls: a limit, a signal disposition). This process's own environment is as it
    // was afterwards.
    void Launch(const std::vector<std::string>& extra = {}, const std::vector<std::pair<std::string, std::string>>& env = {},
                void (*beforeExec)() = nullptr) {
        const std::string exe = SPIDER_EXECUTABLE, size = std::to_string(windowWidth) + "x" + std::to_string(windowHeight);
        std::vector<std::string> args = {exe, "--size", size};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::optional<std::string>> before;
        for (const auto& [name, value] : env) {
            const char* was = std::getenv(name.c_str());
            before.push_back(was ? std::optional<std::string>(was) : std::nullopt);
            setenv(name.c_str(), value.c_str(), 1);
        }
        setenv("SPIDER_DATA_DIR", data.c_str(), 1);
        int rc = 0;
        if (beforeExec) {
            pid = fork();
            if (pid == 0) {
                beforeExec();
                execve(exe.c_str(), argv.data(), environ);
                _exit(127);
            }
            rc = pid < 0 ? errno : 0;
        } else {
            rc = posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), environ);
        }
        for (size_t i = env.size(); i-- > 0;) {
            if (before[i]) setenv(env[i].first.c_str(), before[i]->c_str(), 1);
            else unsetenv(env[i].first.c_str());
        }
        if (ownData) setenv("SPIDER_DATA_DIR", ownData->c_str(), 1);
        else unsetenv("SPIDER_DATA_DIR");
        ASSERT_EQ(rc, 0) << exe;
    }
    // The game's window, kept for the screenshots and taps below; empty when none opened.
    const std::string& FindGameWindow() {
        id = FindWindow(kTitle, [] { Sleep(0.1); });
        return id;
    }
    // A close request, as the window's close button sends: the game's exit status when it ended by
    // itself within ten seconds; otherwise nothing, and it is killed.
    std::optional<int> Close() {
        if (pid <= 0 || kill(pid, SIGTERM) != 0) return std::nullopt;
        int status = 0;
        for (int i = 0; i < 100 && waitpid(pid, &status, WNOHANG) == 0; ++i) Sleep(0.1);
        if (!WIFEXITED(status)) {
            Kill(pid);
            return std::nullopt;
        }
        pid = 0;
        return WEXITSTATUS(status);
    }

    // The window as it stands, kept in the test output under `name`; null when it could not be taken.
    std::shared_ptr<engine::Texture2D> Screenshot(const std::string& name) {
        const std::string path = enginetest::TestOutputPath(m_shotPrefix + name + ".png");
        if (RunTool({"import", "-window", id, path}) != 0) return nullptr;
        return engine::Texture2D::Load(path);
    }
    // How long a window test waits for the picture it expects before it fails: a loaded machine
    // can take many times what an idle one does.
    static constexpr double kDeadline = 60;

    // Screenshots every `every` seconds until `seen` holds; that one, or null after `seconds` (the
    // last one kept under `name`): counted in pauses, or, where `waitByClock` is set, by the clock
    // with at least one screenshot.
    template <class F>
    std::shared_ptr<engine::Texture2D> WaitFor(const std::string& name, F seen, double seconds, double every = 0.5) {
        return Poll(name, [&](const std::shared_ptr<engine::Texture2D>& shot) { return seen(*shot); }, seconds, every);
    }
    // As WaitFor, and the screenshot that holds `seen` also matches the one before it between window
    // rows y0 and y1 but for `still` pixels: what moves there has come to rest.
    template <class F>
    std::shared_ptr<engine::Texture2D> WaitForSettled(const std::string& name, F seen, double seconds = kDeadline, int y0 = 0,
                                                      int y1 = kHeight, int still = 100, double every = 0.3) {
        std::shared_ptr<engine::Texture2D> last;
        return Poll(name, [&](const std::shared_ptr<engine::Texture2D>& shot) {
            const bool settled = last && Changed(*last, *shot, y0, y1) <= still && seen(*shot);
            last = shot;
            return settled;
        }, seconds, every);
    }
    // A click at window pixels; xdotool's exit status.
    int Click(int x, int y) {
        return RunTool({"xdotool", "mousemove", "--window", id, std::to_string(x), std::to_string(y), "click", "1"});
    }
    // A press at window pixels held for a few frames, as a finger would; xdotool's exit status.
    int TapPixel(int x, int y) {
        return RunTool({"xdotool", "mousemove", "--window", id, std::to_string(x), std::to_string(y), "mousedown", "1",
                        "sleep", "0.1", "mouseup", "1"});
    }
    // Taps at window pixels until `seen` shows, waiting `seconds` after each: a loaded machine's frame
    // can swallow a press, and a screen still coming up can ignore one. The screenshot that shows it.
    template <class F>
    std::shared_ptr<engine::Texture2D> TapUntil(int x, int y, const std::string& name, F seen, int attempts = 4, double seconds = 5) {
        for (int i = 0; i < attempts; ++i) {
            if (TapPixel(x, y) != 0) return nullptr;
            if (auto shot = WaitFor(name, seen, seconds)) return shot;
        }
        return nullptr;
    }
    // A tap at reference units (1080 x 1920, origin at the centre, y up), pressed for a few frames as a
    // finger would; xdotool's exit status.
    int Tap(float x, float y) {
        const int px = static_cast<int>(kWidth / 2 + x * kWidth / 1080.f);
        const int py = static_cast<int>(kHeight / 2 - y * kHeight / 1920.f);
        return TapPixel(px, py);
    }
    // Pixels (every second one each way) that differ between two pictures inside a band of window rows.
    static int Changed(const engine::Texture2D& a, const engine::Texture2D& b, int y0 = 0, int y1 = kHeight) {
        int changed = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = 0; x < kWidth; x += 2)
                if (!(a.GetPixel(x, y) == b.GetPixel(x, y))) ++changed;
        return changed;
    }
    // Light card-face pixels (every second one each way) in the band of the columns.
    static int CardFaces(const engine::Texture2D& shot) {
        int faces = 0;
        for (int y = kHeight / 6; y < kHeight * 3 / 4; y += 2)
            for (int x = 0; x < kWidth; x += 2) {
                const auto c = shot.GetPixel(x, y);
                if (c.r > 200 && c.g > 200 && c.b > 200) ++faces;
            }
        return faces;
    }
    // The table's opening deal on the columns and its tool bar up, at rest (the start-up logo shows
    // white cards on a darker green, with no bar).
    std::shared_ptr<engine::Texture2D> WaitForTable(const std::string& name, double seconds = kDeadline) {
        return WaitForSettled(name, [](const engine::Texture2D& s) { return CardFaces(s) > 2000 && BarShown(s); }, seconds);
    }
    // The height in window pixels of the simulated banner's strip along the bottom (its grey at the
    // left edge), 0 when none shows: the tool bar stands on it.
    static int BannerStrip(const engine::Texture2D& s) {
        int rows = 0;
        for (int y = s.height() - 1; y >= 0; --y, ++rows) {
            const auto p = s.GetPixel(4, y);
            if (std::abs(p.r - 77) > 6 || std::abs(p.g - 77) > 6 || std::abs(p.b - 87) > 6) break;
        }
        return rows;
    }
    // The strip's height now, from a screenshot kept under `name`.
    int BannerStripNow(const std::string& name) {
        auto shot = Screenshot(name);
        return shot ? BannerStrip(*shot) : 0;
    }
    // The table's felt, lighter in the middle, and the tool bar's light icons along the bottom, four of
    // its five places at least (the wand's shows only where the wand is offered; the start-up logo has
    // no bar).
    static bool BarShown(const engine::Texture2D& s) {
        const auto c = s.GetPixel(30, 500);
        if (std::abs(c.r - 33) >= 20 || std::abs(c.g - 113) >= 20 || std::abs(c.b - 70) >= 20) return false;
        const int bottom = kHeight - BannerStrip(s);
        int shown = 0;
        for (int button = 0; button < 5; ++button) {
            const int x0 = kWidth * button / 5 + 20, x1 = kWidth * (button + 1) / 5 - 20;
            int light = 0;
            for (int y = bottom - 65; y < bottom - 5; y += 2)
                for (int x = x0; x < x1; x += 2) {
                    const auto p = s.GetPixel(x, y);
                    light += p.r > 200 && p.g > 200 && p.b > 200;
                }
            shown += light >= 20;
        }
        return shown >= 4;
    }
    // A screenshot's or xdotool's run, given `toolSeconds` where set: a window going away under one
    // must not hold the test.
    int RunTool(std::vector<std::string> args) const {
        if (toolSeconds > 0) args.insert(args.begin(), {"timeout", std::to_string(toolSeconds)});
        return RunProgram(args);
    }

    OwnXServer server;
    std::filesystem::path data;
    std::optional<std::string> ownData;  // this process's own SPIDER_DATA_DIR
    std::string id;
    pid_t pid = 0;
    bool waitByClock = false;  // WaitFor's deadline by the clock, not by its pauses
    int toolSeconds = 0;       // a time limit on each screenshot and xdotool run; none where 0
    // The game's window and the X screen, where a test wants others than 540 x 960 (set before SetUp).
    int windowWidth = kWidth, windowHeight = kHeight;
    std::string screen = "1024x1280x24";

private:
    template <class F>
    std::shared_ptr<engine::Texture2D> Poll(const std::string& name, F seen, double seconds, double every) {
        if (waitByClock) {
            const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
            do {
                auto shot = Screenshot(name);
                if (shot && seen(shot)) return shot;
                Sleep(every);
            } while (std::chrono::steady_clock::now() < end);
            return nullptr;
        }
        for (double t = 0; t < seconds; t += every) {
            auto shot = Screenshot(name);
            if (shot && seen(shot)) return shot;
            Sleep(every);
        }
        return nullptr;
    }

    std::string m_dataPrefix, m_shotPrefix;
};

}  // namespace test_support

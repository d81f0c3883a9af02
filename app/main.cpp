// The spider executable: opens the window and runs the frame loop on the wall clock.
//   spider                          the window (resizable; its aspect is the orientation)
//   spider --offscreen out.png      runs the first frames offscreen on the virtual clock (through the
//                                   start-up scenes to the opening deal) and writes the last as a PNG
//   --size WxH                      window or picture size in pixels (default 540x960 / 1080x1920)
//   --frames N                      stop after N frames (window: with --screenshot, saves that frame)
//   --dialogs                       opens the dialog harness instead: a button per shell dialog
//   --open NAME                     with --dialogs, opens that dialog on the first frame ("Statistics",
//                                   "Rules", "Scoring", "Rate", "Languages", "Name", "Challenge")
//   --now SECONDS                   the clock starts at this moment (seconds since 1970) and runs on from
//                                   there, to try what depends on the date (the sign-in, the reminders)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "shell/DialogHarness.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/WindowLoop.h"
#include "engine/ui/UISystem.h"
#include "shell/Scenes.h"

namespace {

constexpr engine::Color kClearColor{0.05f, 0.25f, 0.16f, 1};

struct Options {
    std::string offscreen, screenshot, open;
    int width = 0, height = 0;
    int frames = -1;
    bool dialogs = false;
    long long now = -1;
};

// The calendar clock set to `seconds` and moved on by each frame's real time.
void StartClockAt(long long seconds) {
    engine::Clock::SetNowForTests(seconds * 1000);
    static double pendingMillis = 0;
    engine::PlayerLoop::onUpdate().Add([] {
        pendingMillis += engine::Time::unscaledDeltaTime() * 1000.0;
        const auto whole = static_cast<int64_t>(pendingMillis);
        pendingMillis -= static_cast<double>(whole);
        if (whole > 0) engine::Clock::AdvanceForTests(whole);
    });
}

void StartScene(const Options& o) {
    if (o.dialogs) {
        DialogHarness::openOnStart = o.open;
        DialogHarness::Register();
        engine::SceneManager::LoadScene(DialogHarness::kSceneName);
        return;
    }
    Scenes::Register();
    engine::SceneManager::LoadScene(Scenes::kFirstScene);
}

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--offscreen" && more) o.offscreen = argv[++i];
        else if (a == "--screenshot" && more) o.screenshot = argv[++i];
        else if (a == "--frames" && more) o.frames = std::atoi(argv[++i]);
        else if (a == "--dialogs") o.dialogs = true;
        else if (a == "--open" && more) o.open = argv[++i];
        else if (a == "--size" && more) std::sscanf(argv[++i], "%dx%d", &o.width, &o.height);
        else if (a == "--now" && more) o.now = std::atoll(argv[++i]);
    }
    return o;
}

int RunOffscreen(const Options& o) {
    const int w = o.width > 0 ? o.width : 1080, h = o.height > 0 ? o.height : 1920;
    engine::Screen::SetSize(w, h);
    StartScene(o);
    engine::SoftwareRenderer out(w, h);
    // Eight seconds on the virtual clock: the first run's logo wait, the scenes and the opening deal.
    const int frames = o.frames > 0 ? o.frames : 480;
    for (int i = 0; i < frames; ++i) engine::PlayerLoop::Tick(1.0 / 60);
    engine::UISystem::S().Render(out, kClearColor);
    if (!out.SavePNG(o.offscreen)) return 1;
    std::printf("spider: wrote %s (%dx%d)\n", o.offscreen.c_str(), w, h);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = Parse(argc, argv);
    if (o.now >= 0) StartClockAt(o.now);
    if (!o.offscreen.empty()) return RunOffscreen(o);

    engine::SdlWindow window;
    if (!window.Open("Spider Solitaire", o.width > 0 ? o.width : 540, o.height > 0 ? o.height : 960)) {
        std::fprintf(stderr, "spider: no display available; try --offscreen out.png\n");
        return 2;
    }
    StartScene(o);

    engine::WindowLoop::Run(window, kClearColor, o.frames);
    if (engine::Application::isPlaying() && !o.screenshot.empty()) {
        engine::UISystem::S().Render(window, kClearColor);
        window.ReadPixels()->SavePNG(o.screenshot);
    }
    return 0;
}

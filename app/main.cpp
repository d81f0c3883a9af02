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
//   --version, --help
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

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

constexpr const char* kHelp =
    "Usage: spider [options]\n"
    "Spider Solitaire: ten columns, one to four suits, daily challenges and goals.\n"
    "\n"
    "  --offscreen FILE   draw the game after its opening deal into a PNG file, without a window\n"
    "  --size WxH         window or picture size in pixels (default 540x960, offscreen 1080x1920)\n"
    "  --frames N         stop after N frames\n"
    "  --screenshot FILE  with --frames, save the window's last frame as a PNG file\n"
    "  --dialogs          open the dialog harness instead of the game\n"
    "  --open NAME        with --dialogs, open that dialog at once (Statistics, Rules, Scoring, Rate,\n"
    "                     Languages, Name, Challenge)\n"
    "  --now SECONDS      start the game's clock at this moment (seconds since 1970)\n"
    "  --version          print the version and exit\n"
    "  --help             print this help and exit\n"
    "\n"
    "Saves live in $SPIDER_DATA_DIR when set, else $XDG_DATA_HOME/spider, else ~/.local/share/spider.\n"
    "The game's data is found from the program's own folder; $SPIDER_ASSETS_DIR names another.\n";

// Exits on --help, --version, an unknown option or a missing value: what the rest of main needs is set.
Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help") {
            std::fputs(kHelp, stdout);
            std::exit(0);
        }
        if (a == "--version") {
            std::printf("spider %s\n", engine::Application::version().c_str());
            std::exit(0);
        }
        if (a == "--dialogs") {
            o.dialogs = true;
            continue;
        }
        const bool known = a == "--offscreen" || a == "--screenshot" || a == "--frames" || a == "--open" ||
                           a == "--size" || a == "--now";
        if (!known) {
            std::fprintf(stderr, "spider: unknown option '%s' (spider --help lists the options)\n", a.c_str());
            std::exit(2);
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "spider: %s needs a value (spider --help lists the options)\n", a.c_str());
            std::exit(2);
        }
        const char* v = argv[++i];
        if (a == "--offscreen") o.offscreen = v;
        else if (a == "--screenshot") o.screenshot = v;
        else if (a == "--frames") o.frames = std::atoi(v);
        else if (a == "--open") o.open = v;
        else if (a == "--size") std::sscanf(v, "%dx%d", &o.width, &o.height);
        else if (a == "--now") o.now = std::atoll(v);
    }
    return o;
}

// Without its data the game would open a blank window: the folder must be there, listable, and hold
// something.
std::optional<std::string> DataFolderProblem() {
    namespace fs = std::filesystem;
    const fs::path dir = engine::Application::streamingAssetsPath();
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return "spider: the game's data folder " + dir.string() + " is missing";
    fs::directory_iterator it(dir, ec);
    if (ec || it == fs::directory_iterator()) return "spider: the game's data folder " + dir.string() + " cannot be read";
    return std::nullopt;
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
#if defined(__GLIBC__)
    // A decoded picture is megabytes, given back once the renderer holds its copy. Past its first
    // frees glibc would raise this threshold and keep such buffers in the heap, where a freed one
    // stays resident; fixed, each is its own mapping and goes back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    const Options o = Parse(argc, argv);
    if (const auto problem = DataFolderProblem()) {
        std::fprintf(stderr, "%s\n", problem->c_str());
        return 1;
    }
    if (o.now >= 0) StartClockAt(o.now);
    if (!o.offscreen.empty()) return RunOffscreen(o);

    // SDL would otherwise settle on a driver without a window and run on unseen.
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland)) {
        std::fprintf(stderr, "spider: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                             "start it in a desktop session, or draw a picture with --offscreen out.png\n");
        return 2;
    }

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

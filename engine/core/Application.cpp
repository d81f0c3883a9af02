/*
 * Keeps the application's quit, pause and focus state and passes changes on to components, opens
 * addresses in the desktop's handler, and works out the data folders. Quit only raises a flag;
 * RunQuit does the work later. Each component callback goes through SafeCall under the component's
 * type name, and components on inactive objects are skipped.
 */
#include "engine/core/Application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
std::string EnsureDir(const fs::path& p) {
    // The error is dropped: the path is returned even if the folder could not be made, so a
    // failure only shows when something is written there.
    std::error_code ec;
    fs::create_directories(p, ec);
    return p.string();
}
}  // namespace

Application::LogCallback& Application::logMessageReceived() {
    // Built on first use, so it can be subscribed to from other static initializers.
    static LogCallback cb;
    return cb;
}

Application::PauseCallback& Application::pauseChanged() {
    static PauseCallback cb;
    return cb;
}

void Application::Quit() { s_quitRequested = true; }

bool Application::OpenURL(const std::string& url) {
    if (url.empty()) return false;
    if (openURLRecorderForTests) {
        openURLRecorderForTests(url);
        return true;
    }
    // The address is one argv entry of the handler: no shell, no word splitting. A handler may stay
    // for as long as the program it opened, so it is reaped off the main thread.
    std::string program = "xdg-open", arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        Debug::LogWarning("OpenURL: no desktop handler (xdg-open) could be started");
        return false;
    }
    std::thread([pid] {
        int status = 0;
        // Without this wait a finished handler would stay behind as a zombie process.
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

void Application::RunQuit() {
    if (s_quitDone) return;
    World::S().ForEachComponent([](Component* c) {
        if (c->gameObject() && c->gameObject()->activeInHierarchy())
            SafeCall(c->TypeName() + ".OnApplicationQuit", [&] { c->OnApplicationQuit(); });
    });
    // The engine saves its preferences on quit.
    SafeCall("Application.Quit", [] { PlayerPrefs::Save(); });
    // Set last, so isPlaying() still answers true inside the quit callbacks. Preferences are saved
    // after those callbacks, so values set there are included.
    s_quitDone = true;
}

void Application::SetPaused(bool paused) {
    // Set before anyone is told, so isPaused() already gives the new state inside the callbacks.
    s_paused = paused;
    SafeCall("Application.pauseChanged", [paused] { pauseChanged().Invoke(paused); });
    World::S().ForEachComponent([paused](Component* c) {
        if (c->gameObject() && c->gameObject()->activeInHierarchy())
            SafeCall(c->TypeName() + ".OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    });
}

void Application::SetFocus(bool focused) {
    s_focused = focused;
    World::S().ForEachComponent([focused](Component* c) {
        if (c->gameObject() && c->gameObject()->activeInHierarchy())
            SafeCall(c->TypeName() + ".OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
    });
}

std::string Application::persistentDataPath() {
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (const char* d = std::getenv("SPIDER_DATA_DIR"); d && *d) return EnsureDir(d);
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return EnsureDir(fs::path(x) / "spider");
    if (const char* h = std::getenv("HOME"); h && *h) return EnsureDir(fs::path(h) / ".local/share/spider");
    return EnsureDir(fs::current_path() / "spider-data");
}

std::string Application::streamingAssetsPath() {
    if (const char* d = std::getenv("SPIDER_ASSETS_DIR"); d && *d) return d;
    std::error_code ec;
    return StreamingAssetsFor(fs::read_symlink("/proc/self/exe", ec));
}

std::string Application::StreamingAssetsFor(const fs::path& exe) {
    // Relative to the executable only, so a build tree or an installed prefix can be moved whole.
    const fs::path dir = exe.parent_path();
    // A folder beside the executable wins, even in bin. Otherwise /usr/bin/game gives
    // /usr/share/spider-solitaire, and build/app/game gives build/StreamingAssets.
    if (std::error_code ec; fs::is_directory(dir / "StreamingAssets", ec)) return (dir / "StreamingAssets").string();
    if (dir.filename() == "bin") return (dir.parent_path() / "share" / kDataFolderName).string();
    return (dir.parent_path() / "StreamingAssets").string();
}

void Application::ResetForTests() {
    s_quitRequested = s_quitDone = s_paused = false;
    s_focused = true;
}

}  // namespace engine

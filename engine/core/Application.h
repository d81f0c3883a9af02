#pragma once
// The application: quit, pause and focus, data folders, the log callback.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"

namespace engine {

class Application {
public:
    // Asks the loop to stop after this frame; OnApplicationQuit goes to every component first.
    static void Quit();
    static bool isQuitRequested() { return s_quitRequested; }
    static bool isPlaying() { return !s_quitDone; }

    // Going to the background and back: OnApplicationPause / OnApplicationFocus to every component.
    static void SetPaused(bool paused);
    static bool isPaused() { return s_paused; }
    static void SetFocus(bool focused);
    static bool isFocused() { return s_focused; }

    // Where saves live: $SPIDER_DATA_DIR when set (tests, CI), else the XDG data folder.
    static std::string persistentDataPath();
    // Read-only game data: $SPIDER_ASSETS_DIR when set, else found from the running executable.
    static std::string streamingAssetsPath();
    // The data folder of an executable at `exe`: a "StreamingAssets" folder beside it (a folder
    // carried whole), <prefix>/share/spider-solitaire for one in <prefix>/bin (installed;
    // not share/spider, the save folder of a game installed into ~/.local), else the build
    // tree's "StreamingAssets" one folder up (app/, tests/, bench/).
    static std::string StreamingAssetsFor(const std::filesystem::path& exe);
    static constexpr const char* kDataFolderName = "spider-solitaire";
    static std::string platform() { return "Linux"; }
    static std::string version() { return "1.0.0"; }
    // Hands an address (a web page, a "mailto:" link) to the desktop's own handler as one argument,
    // without a shell, so nothing in the address is ever read as a command. False when no handler
    // could be started. While a recorder is set (tests), the address goes to it instead.
    static bool OpenURL(const std::string& url);
    static inline std::function<void(const std::string&)> openURLRecorderForTests;

    static inline int targetFrameRate = 60;
    static inline bool multiTouchEnabled = true;
    static inline int sleepTimeout = -2;  // -1 never sleep, -2 system setting

    using LogCallback = Delegate<void(const std::string& condition, const std::string& stackTrace, LogType type)>;
    static LogCallback& logMessageReceived();
    // Raised by SetPaused before any component hears of it, as the native activity learns of a trip
    // to the background first.
    using PauseCallback = Delegate<void(bool paused)>;
    static PauseCallback& pauseChanged();

private:
    friend class PlayerLoop;
    static void RunQuit();
    static void ResetForTests();
    static inline bool s_quitRequested = false, s_quitDone = false, s_paused = false, s_focused = true;
};

}  // namespace engine

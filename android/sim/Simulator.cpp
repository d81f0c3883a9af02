/*
 * Holds the one simulated device and keeps its state between calls. The first call of S() builds
 * it, sets the starting values and hooks it to the engine's pause and frame events. Requests
 * mostly change plain fields; a changed notification list also raises a flag, which
 * WriteNotifications lowers as it puts the list on disk. Opening a native screen leaves a mark
 * that the next pause uses up to tell whether the player left on their own. SetDefaults serves
 * both the start and the test reset.
 */
#include "android/sim/Simulator.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"

namespace android {

namespace {
// "en_GB.UTF-8" gives "GB"; a locale without a territory (C, POSIX) gives "US".
std::string CountryFromLocale() {
    // The first variable that is set and not empty decides, even when it names no territory:
    // LC_ALL=C with LANG=en_GB gives "US".
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string loc(v);
        auto us = loc.find('_');
        // Two characters must follow the underscore: "en_GB" has it at 2 with size 5, so 2 + 3
        // just fits, while "en_G" stops here.
        if (us == std::string::npos || us + 3 > loc.size()) break;
        std::string cc = loc.substr(us + 1, 2);
        if (std::isupper(static_cast<unsigned char>(cc[0])) && std::isupper(static_cast<unsigned char>(cc[1])))
            return cc;
        break;
    }
    return "US";
}

std::string RandomHex(int digits) {
    std::random_device rd;
    std::ostringstream s;
    for (int i = 0; i < digits; ++i) s << "0123456789abcdef"[rd() % 16];
    return s.str();
}
// Integer division drops the fraction towards zero, so a negative time with a remainder needs one
// less: -1500 gives -1 - 1 = -2, while -2000 stays at -2.
int64_t FloorSeconds(int64_t millis) { return millis / 1000 - ((millis % 1000 != 0) && (millis < 0)); }
}  // namespace

Simulator& Simulator::S() {
    static Simulator sim;
    return sim;
}

Simulator::Simulator() {
    SetDefaults();
    // Added here and not in SetDefaults, which runs again at a test reset and would hook both
    // events a second time.
    engine::Application::pauseChanged().Add([this](bool paused) { OnPauseChanged(paused); });
    engine::PlayerLoop::onUpdate().Add([this] { Tick(engine::Time::unscaledDeltaTime()); });
}

void Simulator::ScheduleNotification(int nid, const std::string& title, const std::string& body, int seconds) {
    std::erase_if(notifications, [nid](const Notification& n) { return n.nid == nid; });
    // Widened before multiplying: 30 days are 2,592,000 seconds, and their 2,592,000,000
    // milliseconds would overflow a 32-bit int.
    notifications.push_back({nid, title, body, seconds, engine::Clock::NowMillis() + int64_t{seconds} * 1000});
    m_notificationsDirty = true;
}

void Simulator::CancelNotification(int nid) {
    if (std::erase_if(notifications, [nid](const Notification& n) { return n.nid == nid; }) > 0) m_notificationsDirty = true;
}

std::string Simulator::NotificationsPath() {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / "native" / "notifications.json").string();
}

void Simulator::WriteNotifications() {
    m_notificationsDirty = false;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Notification& n : notifications)
        list.push_back({{"nid", n.nid}, {"title", n.title}, {"body", n.body}, {"seconds", n.seconds},
                        {"due", FloorSeconds(n.dueMillis)}});
    namespace fs = std::filesystem;
    const fs::path file = NotificationsPath(), temp = file.string() + ".tmp";
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << list.dump(1) << "\n";
        if (!out) return;
    }
    fs::rename(temp, file, ec);  // whole or not at all, for a reader in another process
}

void Simulator::OpenNativeScreen(const std::string& what) { m_nativeScreen = what; }

// After the game opens an ad, the next pause answers false and clears the mark; a plain minimise
// after that answers true. Resuming changes nothing, so the answer can still be read once the game
// is back.
void Simulator::OnPauseChanged(bool paused) {
    if (!paused) return;
    m_lastPauseByUser = m_nativeScreen.empty();
    m_nativeScreen.clear();
}

void Simulator::SetDefaults() {
    appVersion = engine::Application::version();
    appId = "com.velmar.spidersolitaire";
    displayName = "Spider Solitaire";
    countryCode = CountryFromLocale();
    safeAreaBottomPx = 0;
    bannerHeightPx = 0;
    banner = {};
    notifications.clear();
    m_notificationsDirty = false;
    toasts.clear();
    m_switches.clear();
    // Empty pieces are skipped but spaces are kept: "Fps,,TestCoins" sets two switches.
    if (const char* env = std::getenv("SPIDER_TEST_SWITCHES")) {
        std::istringstream in(env);
        std::string key;
        while (std::getline(in, key, ','))
            if (!key.empty()) m_switches.insert(key);
    }
    // Automatic rotation on, the fixed rotation portrait.
    osSettings = {{"accelerometer_rotation", 1}, {"user_rotation", 0}};
    accountId.clear();
    sdkStarted = false;
    m_nativeScreen.clear();
    m_lastPauseByUser = true;
    gameStates.clear();
    trackingEvents.clear();
    // The store is there on the desktop; SPIDER_STORE=0 takes it away, as on a phone without one.
    iapSupported = true;
    if (const char* store = std::getenv("SPIDER_STORE")) iapSupported = std::string(store) != "0";
    noAds = false;
    subscriptions = "[]";
    // Only the memory is cleared here; the next store call reads the ledger file again.
    m_storeLoaded = false;
    m_ledger = {};
    m_noAdProducts.clear();
    m_storeProduct.clear();
    remoteSettings.Forget();
    m_deviceId.clear();
    cloud = {};
    deviceIsTablet = false;
    ads = {};
    // The consent question is off on the desktop; SPIDER_NEED_CONSENT=1 asks it, as a phone under
    // a consent law would.
    if (const char* consent = std::getenv("SPIDER_NEED_CONSENT")) ads.needConsent = std::string(consent) == "1";
    m_adScreen = AdScreen::None;
    m_adScreenSeconds = 0;
    m_adToken.clear();
    m_shareText.clear();
    m_quitIn = -1;
}

void Simulator::ResetForTests() {
    SetDefaults();
    WipeCloudForTests();  // no test finds another's cloud saves
    std::error_code ec;
    std::filesystem::remove_all(StorePath(), ec);  // nor its store account
}

// Looks in memory, then in the file, then makes a new id. The reference is to the member itself,
// so a later set_deviceId shows through it; an id set that way is not written to the file.
const std::string& Simulator::deviceId() {
    if (!m_deviceId.empty()) return m_deviceId;
    namespace fs = std::filesystem;
    const fs::path file = fs::path(engine::Application::persistentDataPath()) / "native" / "device_id";
    std::ifstream in(file);
    std::string id;
    // A file whose first line is empty counts as missing, and a new id replaces it.
    if (in && std::getline(in, id) && !id.empty()) return m_deviceId = id;
    id = RandomHex(16);
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file);
    out << id << "\n";  // an unwritable folder only costs the id its permanence
    return m_deviceId = id;
}

void Simulator::SetTestSwitch(const std::string& key, bool on) {
    if (on)
        m_switches.insert(key);
    else
        m_switches.erase(key);
}

bool Simulator::IsTestOn(const std::string& key) const { return kDeveloperBuild && m_switches.count(key) != 0; }

int Simulator::GetOSSetting(const std::string& key) const {
    auto it = osSettings.find(key);
    return it == osSettings.end() ? 0 : it->second;
}

}  // namespace android

/*
 * Answers typed lookups from a JSON file through a copy cached in memory. Each typed getter goes
 * through Find, which first lets Refresh compare the file's time and size with the remembered ones
 * and parse again on a change. The pointer from Find leads into that cache and may dangle after
 * the next Refresh, so the getters copy the value out at once.
 */
#include "android/sim/RemoteSettings.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace android {

namespace fs = std::filesystem;

fs::path RemoteSettings::Path() {
    return fs::path(engine::Application::persistentDataPath()) / "native" / "remote_settings.json";
}

void RemoteSettings::Forget() {
    m_values = nlohmann::json::object();
    m_read = false;
    m_stamp = {};
    m_size = 0;
}

void RemoteSettings::Refresh() {
    const fs::path path = Path();
    std::error_code ec;
    const auto stamp = fs::last_write_time(path, ec);
    if (ec) {
        // No file: no remote values, and the next file that appears is read.
        if (m_read) Forget();
        return;
    }
    const auto size = fs::file_size(path, ec);
    if (ec) return;
    if (m_read && stamp == m_stamp && size == m_size) return;
    // Recorded before parsing, so a malformed file is warned about once and not on every lookup
    // until it changes.
    m_read = true;
    m_stamp = stamp;
    m_size = size;
    // Emptied first, so a file that fails to parse does not leave the previous values in force.
    m_values = nlohmann::json::object();

    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // With false as the last argument a syntax error gives a discarded value instead of an
    // exception.
    nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        engine::Debug::LogWarning("remote settings: " + path.string() + " is not a JSON object; every setting answers its default");
        return;
    }
    m_values = std::move(parsed);
}

const nlohmann::json* RemoteSettings::Find(const std::string& key) {
    Refresh();
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &*it;
}

std::optional<bool> RemoteSettings::Bool(const std::string& key) {
    const nlohmann::json* v = Find(key);
    if (!v || !v->is_boolean()) return std::nullopt;
    return v->get<bool>();
}

std::optional<float> RemoteSettings::Float(const std::string& key) {
    const nlohmann::json* v = Find(key);
    if (!v || !v->is_number()) return std::nullopt;
    // A value no float can hold is not a setting the native layer could read.
    const double d = v->get<double>();
    // 1e39 is refused, as a float ends near 3.4e38. The negated comparison also turns away NaN.
    if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) return std::nullopt;
    return static_cast<float>(d);
}

std::optional<std::string> RemoteSettings::String(const std::string& key) {
    const nlohmann::json* v = Find(key);
    if (!v || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

}  // namespace android

#pragma once
// The remote game-function settings the native layer serves, kept on the desktop as a JSON object
// of key -> value in a file of the persistent data folder. The file is data read when a setting is
// asked for (again only after its modification time or size changed); nothing watches it and no
// other process can talk to the game through it. A missing or malformed file, a missing key or a
// value of another kind gives none, and the caller answers with the game's default.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace android {

class RemoteSettings {
public:
    // "<persistent data folder>/native/remote_settings.json".
    static std::filesystem::path Path();

    std::optional<bool> Bool(const std::string& key);
    // Any JSON number.
    std::optional<float> Float(const std::string& key);
    std::optional<std::string> String(const std::string& key);

    // Forgets what was read, so the next ask reads the file again.
    void Forget();

private:
    const nlohmann::json* Find(const std::string& key);
    void Refresh();

    nlohmann::json m_values = nlohmann::json::object();
    bool m_read = false;
    std::filesystem::file_time_type m_stamp{};
    std::uintmax_t m_size = 0;
};

}  // namespace android

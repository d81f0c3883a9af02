#pragma once
// The desktop's remote-settings file, written by tests. Each write is stamped later than the one
// before, so the next read sees it even when both land within one tick of the file system's clock.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "android/sim/RemoteSettings.h"

namespace test_support {

inline void WriteRemoteSettings(const std::string& text) {
    namespace fs = std::filesystem;
    static int writes = 0;
    const fs::path path = android::RemoteSettings::Path();
    fs::create_directories(path.parent_path());
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }
    fs::last_write_time(path, fs::file_time_type::clock::now() + std::chrono::seconds(++writes));
}

inline void RemoveRemoteSettings() {
    std::error_code ec;
    std::filesystem::remove(android::RemoteSettings::Path(), ec);
}

}  // namespace test_support

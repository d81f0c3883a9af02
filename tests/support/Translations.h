#pragma once
// The game's own translation table, read from the source tree.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace test_support {

inline std::string ReadTranslations() {
    const auto path = std::filesystem::path(SPIDER_SOURCE_DIR) / "assets/bundles/localization/Translations.txt";
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace test_support

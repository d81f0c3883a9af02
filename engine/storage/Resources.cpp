/*
 * Finds an asset by listing its folder instead of opening a known name, since callers leave the
 * extension out. ReadAsset rejects unusable paths, collects the files whose stem and extension
 * fit, and reads the first one in sorted order. Each failure gives nullopt, which Load turns into
 * a null pointer.
 */
#include "engine/storage/Resources.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Application.h"

namespace engine {

namespace fs = std::filesystem;

std::string Resources::folder() { return (fs::path(Application::streamingAssetsPath()) / "Resources").string(); }

std::optional<std::vector<std::uint8_t>> Resources::ReadAsset(const std::string& path, Accepts accepts,
                                                              std::string& name) {
    const fs::path rel(path);
    if (path.empty() || rel.is_absolute()) return std::nullopt;
    // Compares whole path parts, so "a/../b" is refused while a name such as "a..b" passes.
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    const fs::path dir = fs::path(folder()) / rel.parent_path();
    const std::string leaf = rel.filename().string();
    std::error_code ec;
    std::vector<fs::path> candidates;
    // The error_code overloads make a missing folder end the loop with no candidates instead of
    // throwing.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const fs::path file = it->path().filename();
        std::string ext = file.extension().string();
        if (!ext.empty()) ext.erase(0, 1);
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        // "names" has no extension: its stem is itself.
        if (file.stem().string() == leaf && accepts(ext)) candidates.push_back(it->path());
    }
    if (candidates.empty()) return std::nullopt;
    // Directory order is unspecified, so sorting makes the choice repeatable: names.json wins over
    // names.txt.
    std::sort(candidates.begin(), candidates.end());
    std::ifstream in(candidates.front(), std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    name = leaf;
    return bytes;
}

}  // namespace engine

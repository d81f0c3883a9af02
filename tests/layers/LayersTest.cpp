// The libraries link top-down: no file includes a header of a library above its own, a table never
// includes the other table, and only the platform includes the native layer. The rules are
// src/Layers.txt.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Layer {
    std::string name;
    int rank = 0;
    std::string folder;
    std::string onlyBy;  // empty: any library above may include it
};

const fs::path kRoot = SPIDER_SOURCE_DIR;

std::vector<Layer> ReadLayers() {
    std::vector<Layer> layers;
    std::ifstream in(kRoot / "src/Layers.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        Layer layer;
        std::string keyword;
        if (!(words >> layer.name >> layer.rank >> layer.folder)) continue;
        if (words >> keyword && keyword == "only-by") words >> layer.onlyBy;
        layers.push_back(layer);
    }
    return layers;
}

// The library of a file: the longest folder that starts its path.
const Layer* LayerOf(const std::vector<Layer>& layers, const std::string& path) {
    const Layer* best = nullptr;
    for (const Layer& layer : layers)
        if (path.rfind(layer.folder, 0) == 0 && (!best || layer.folder.size() > best->folder.size())) best = &layer;
    return best;
}

// What an include names, as a path from the root; nullopt when it is none of ours. The includer's own
// folder first, as the compiler looks for a quoted name, then the include folders every library exports.
std::optional<std::string> Resolve(const fs::path& includer, const std::string& header) {
    for (const fs::path& candidate : {includer.parent_path() / header, kRoot / "src" / header, kRoot / header}) {
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec))
            return fs::relative(fs::weakly_canonical(candidate), kRoot).generic_string();
    }
    return std::nullopt;
}

// Whether `file` may not include `header` (both paths from the root).
bool Refused(const std::vector<Layer>& layers, const std::string& file, const std::string& header) {
    const Layer* own = LayerOf(layers, file);
    const Layer* theirs = LayerOf(layers, header);
    if (!own || !theirs || theirs == own) return false;
    const bool up = theirs->rank > own->rank;
    const bool sideways = theirs->rank == own->rank;
    const bool closed = !theirs->onlyBy.empty() && theirs->onlyBy != own->name;
    return up || sideways || closed;
}

// "file -> header" for every include that breaks a rule.
std::vector<std::string> FindUpwardIncludes() {
    const std::vector<Layer> layers = ReadLayers();
    // Quoted or angled: src/ and the root are include folders, so <shell/GameMgr.h> would build too.
    const std::regex include(R"(^\s*#\s*include\s*[<"]([^">]+)[">])");
    std::vector<std::string> sites;
    for (const char* top : {"engine", "android", "src", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / top)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp") continue;
            const std::string file = fs::relative(entry.path(), kRoot).generic_string();
            if (!LayerOf(layers, file)) continue;
            std::ifstream in(entry.path());
            std::string line;
            std::smatch m;
            while (std::getline(in, line)) {
                if (!std::regex_search(line, m, include)) continue;
                const std::optional<std::string> target = Resolve(entry.path(), m[1].str());
                if (!target) continue;
                if (Refused(layers, file, *target)) sites.push_back(file + " -> " + *target);
            }
        }
    }
    std::sort(sites.begin(), sites.end());
    return sites;
}

}  // namespace

TEST(Layers, TheRulesNameEveryLibraryOnce) {
    const std::vector<Layer> layers = ReadLayers();
    ASSERT_GE(layers.size(), 10u);
    std::set<std::string> names, folders;
    for (const Layer& layer : layers) {
        EXPECT_TRUE(names.insert(layer.name).second) << layer.name;
        EXPECT_TRUE(folders.insert(layer.folder).second) << layer.folder;
        EXPECT_TRUE(fs::is_directory(kRoot / layer.folder)) << layer.folder;
    }
}

TEST(Layers, NoFileIncludesALibraryAboveItsOwn) {
    for (const std::string& site : FindUpwardIncludes()) ADD_FAILURE() << "includes upward: " << site;
}

// The check itself: it must see an include that runs up, sideways between the tables, or into the native
// layer from anywhere but the platform, and take a downward one as it is.
TEST(Layers, TheRulesJudgeEachKindOfInclude) {
    const std::vector<Layer> layers = ReadLayers();
    struct Case {
        const char* file;
        const char* header;
        bool refused;
    };
    const Case cases[] = {
        {"src/foundation/data/DataMgr.cpp", "src/shell/GameMgr.h", true},
        {"src/cardgame/Card.cpp", "src/cardgame/spider/Round.h", true},
        {"src/cardgame/solitaire/SolitairePiles.cpp", "src/cardgame/spider/Table.h", true},
        {"src/foundation/data/Player.cpp", "android/ClassRegistry.h", true},
        {"src/shell/GameMgr.cpp", "android/ClassRegistry.h", true},
        {"src/platform/PnJni.cpp", "android/ClassRegistry.h", false},
        {"src/shell/GameMgr.cpp", "src/cardgame/spider/Round.h", false},
        {"src/tasks/TaskRate.cpp", "src/tasks/framework/TasksMgr.h", false},
        {"src/tasks/framework/TasksMgr.cpp", "src/tasks/TaskRate.h", true},
        {"app/main.cpp", "src/shell/Scenes.h", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Refused(layers, c.file, c.header), c.refused) << c.file << " -> " << c.header;
}

/*
 * Packs the authored tables into a bundle under the run's data folder and points SPIDER_ASSETS_DIR
 * at it, stopping the run when there are none to pack.
 */
#include "GameTables.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "FuzzSupport.h"
#include "engine/core/Application.h"
#include "tools/packer/PackBundle.h"

namespace fuzz {

void PackGameTables()
{
    namespace fs = std::filesystem;
    const fs::path source = fs::path(SPIDER_SOURCE_DIR) / "assets/bundles/datas/game";
    const fs::path assets = fs::path(engine::Application::persistentDataPath()) / "assets";
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(source, ec))
        if (entry.is_regular_file() && entry.path().filename().string().front() != '.')
            files.push_back(entry.path());
    // A missing source folder also ends here: with ec the iterator starts at its end, so files
    // stays empty.
    if (files.empty())
        Fail("no authored tables in " + source.string());
    fs::create_directories(assets / "datas", ec);
    packer::PackBundle(assets / "datas" / "game", "datas/game", files);
    setenv("SPIDER_ASSETS_DIR", assets.c_str(), 1);
}

} // namespace fuzz

// The player's A/B group ("ab_version") as a start reads it, with the remote tables it is drawn from
// and renamed by ("08_ABVersionOriginal", "08_ABVersionChange"), and what statistics make of it. Any
// text reads without a fault; a stored group stays unless the renaming table (of more than 20
// characters) names it, and then becomes the new name; an empty one is drawn from the table's groups,
// the built-in ones when the table gives none; the group read is the one stored, is never empty, and
// a second start keeps it unless it is renamed again; statistics split it at "." and join its first
// three parts back.
//
// Input, one field a line: the stored group, the remote table of groups, the remote renaming table
// (each absent when empty), a seed for the draw.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/core/Random.h"
#include "foundation/data/ABVersionTables.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/GameInfo.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "foundation/storage/Utils.h"
#include "platform/config/Q5Config.h"
#include "platform/statistics/KrSta.h"

namespace {

std::string Read()
{
    DataMgr::S().Reset();
    return DataMgr::S().gameInfo().abVersion();
}

void RequireStatistics(const std::string& group)
{
    KrSta::ResetForTests();
    KrSta::SetABVersionByCloud(group);
    const auto parts = Utils::Split(group, '.');
    std::string joined;
    for (size_t i = 0; i < parts.size() && i < 3; ++i)
        joined += (i ? "." : "") + std::string(parts[i]);
    fuzz::Require(KrSta::GetAppVersionOfABVersion() == joined, "statistics give the version " + KrSta::GetAppVersionOfABVersion());
    for (int i = -1; i <= static_cast<int>(parts.size()); ++i)
        fuzz::Require(KrSta::IsABVersionOn(i) == (i >= 0 && static_cast<size_t>(i) < parts.size() && parts[static_cast<size_t>(i)] == "1"),
                      "statistics read switch " + std::to_string(i) + " otherwise");
    fuzz::Require(DataMgr::S().q5Config().ABVersionIsOn() == (parts.size() >= 4 && joined == "1.1.0" && parts[3] == "1"),
                  "the A/B switch reads otherwise for " + group);
    KrSta::ResetForTests();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> f = fuzz::Fields(data, size, 4);
    fuzz::FreshStore(2024, 5, 10);
    const fuzz::DeviceRun device;
    engine::Random::InitState(static_cast<uint32_t>(fuzz::IntField(f[3])));
    nlohmann::json remote = nlohmann::json::object();
    if (!f[1].empty())
        remote[Q5Config::kABVersionOriginalKey] = f[1];
    if (!f[2].empty())
        remote[Q5Config::kABVersionChangeKey] = f[2];
    // Texts that are no UTF-8 cannot stand in the settings file.
    const std::string file = remote.dump(-1, ' ', false, nlohmann::json::error_handler_t::ignore);
    fuzz::SetRemoteSettings(file);
    const nlohmann::json served = nlohmann::json::parse(file);
    auto text = [&](const char* key, const char* fallback) {
        return served.contains(key) ? served[key].get<std::string>() : std::string(fallback);
    };
    const auto groups = ABVersionTables::ParseABVersionOriginal(text(Q5Config::kABVersionOriginalKey, Q5Config::kABVersionOriginalDefault));
    const auto renames = ABVersionTables::ParseABVersionChange(text(Q5Config::kABVersionChangeKey, Q5Config::kABVersionChangeDefault));
    if (!f[0].empty())
        PlayerPrefsMgr::SetString(GameInfo::kABVersionKey, f[0], true);

    const std::string group = Read();
    fuzz::Require(!group.empty(), "the start reads no group");
    fuzz::Require(PlayerPrefsMgr::GetString(GameInfo::kABVersionKey) == group, "the group read is not the one stored");
    if (!f[0].empty()) {
        const auto renamed = renames ? renames->find(f[0]) : ABVersionTables::ABChangeTable::const_iterator{};
        const std::string expected = renames && renamed != renames->end() ? renamed->second : f[0];
        fuzz::Require(group == expected, "the stored group " + f[0] + " reads as " + group);
    } else {
        const auto& table = groups.empty() ? ABVersionTables::ParseABVersionOriginal(ABVersionTables::kABVersionOriginalDefault) : groups;
        fuzz::Require(table.find(group) != table.end(), "the drawn group " + group + " is none of the table's");
    }
    const std::string again = Read();
    const bool renamedAgain = renames && renames->find(group) != renames->end();
    fuzz::Require(again == group || renamedAgain, "a second start reads " + again + " for " + group);
    fuzz::Require(!again.empty(), "a second start reads no group");
    RequireStatistics(again);
    fuzz::RemoveRemoteSettings();
    DataMgr::S().Reset();
    return 0;
}

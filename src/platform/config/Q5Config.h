#pragma once
// The typed remote settings, as a record with no keys of its own. So far the A/B tables. Remote values
// come with the native bridge; until then every read answers its built-in default.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "foundation/data/DataMgr.h"

class Q5Config : public DataMgr::GameData {
public:
    // Group name -> weight, in the text's order.
    using ABTable = nlohmann::ordered_map<std::string, int>;
    // Old group -> new group.
    using ABChangeTable = nlohmann::ordered_map<std::string, std::string>;

    static constexpr const char* kABVersionOriginalKey = "08_ABVersionOriginal";
    static constexpr const char* kABVersionOriginalDefault = "[1.1.0.0:1,1.1.0.1:1]";
    static constexpr const char* kABVersionChangeKey = "08_ABVersionChange";
    static constexpr const char* kABVersionChangeDefault = "[]";

    ABTable GetABVersionOriginal() const;
    // None when the remote text is 20 characters or shorter.
    std::optional<ABChangeTable> GetABVersionChange() const;

    // "[name:weight,...]": brackets cut, parts of a name, one colon and an int weight kept.
    static ABTable ParseABVersionOriginal(std::string_view text);
    // "[old:new,...]": none for 20 characters or fewer; parts of two names around one colon kept.
    static std::optional<ABChangeTable> ParseABVersionChange(std::string_view text);

private:
    static std::string GetRemoteText(const char* key, const char* defaultValue);
};

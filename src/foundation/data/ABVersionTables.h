#pragma once
// The A/B tables of the remote settings as plain data, with their parse: the record that owns the
// settings (Q5Config) reads the texts, and GameInfo draws its group from the result.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

class ABVersionTables {
public:
    // Group name -> weight, in the text's order.
    using ABTable = nlohmann::ordered_map<std::string, int>;
    // Old group -> new group.
    using ABChangeTable = nlohmann::ordered_map<std::string, std::string>;

    static constexpr const char* kABVersionOriginalDefault = "[1.1.0.0:1,1.1.0.1:1]";
    static constexpr const char* kABVersionChangeDefault = "[]";

    // "[name:weight,...]": brackets cut, parts of a name, one colon and an int weight kept.
    static ABTable ParseABVersionOriginal(std::string_view text);
    // "[old:new,...]": none for 20 characters or fewer; parts of two non-empty names around one colon kept.
    static std::optional<ABChangeTable> ParseABVersionChange(std::string_view text);
};

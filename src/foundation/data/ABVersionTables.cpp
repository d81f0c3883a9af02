#include "foundation/data/ABVersionTables.h"

#include <cstdint>
#include <vector>

#include "foundation/storage/IntParse.h"
#include "foundation/storage/Utils.h"

namespace {

// The text between its first and last character; empty when there is none.
std::string_view Inner(std::string_view text) { return text.size() < 2 ? std::string_view() : text.substr(1, text.size() - 2); }

}  // namespace

ABVersionTables::ABTable ABVersionTables::ParseABVersionOriginal(std::string_view text) {
    ABTable table;
    const std::string_view inner = Inner(text);
    if (inner.empty()) return table;
    for (std::string_view part : Utils::Split(inner, ',')) {
        const std::vector<std::string_view> pair = Utils::Split(part, ':');
        int32_t weight = 0;
        if (pair.size() != 2 || pair[0].empty() || !IntParse::TryParse(pair[1], weight)) continue;
        table[std::string(pair[0])] = weight;
    }
    return table;
}

std::optional<ABVersionTables::ABChangeTable> ABVersionTables::ParseABVersionChange(std::string_view text) {
    if (text.size() <= 20) return std::nullopt;
    ABChangeTable table;
    for (std::string_view part : Utils::Split(Inner(text), ',')) {
        const std::vector<std::string_view> pair = Utils::Split(part, ':');
        // A renaming to no group would make every other start a first run that draws a new one.
        if (pair.size() != 2 || pair[0].empty() || pair[1].empty()) continue;
        table[std::string(pair[0])] = std::string(pair[1]);
    }
    return table;
}

#include "platform/config/Q5Config.h"

#include <cstdint>
#include <vector>

#include "foundation/storage/Utils.h"
#include "foundation/storage/IntParse.h"

namespace {


// The text between its first and last character; empty when there is none.
std::string_view Inner(std::string_view text) { return text.size() < 2 ? std::string_view() : text.substr(1, text.size() - 2); }

}  // namespace

std::string Q5Config::GetRemoteText(const char* key, const char* defaultValue) {
    (void)key;
    return defaultValue;
}

Q5Config::ABTable Q5Config::GetABVersionOriginal() const {
    return ParseABVersionOriginal(GetRemoteText(kABVersionOriginalKey, kABVersionOriginalDefault));
}

std::optional<Q5Config::ABChangeTable> Q5Config::GetABVersionChange() const {
    return ParseABVersionChange(GetRemoteText(kABVersionChangeKey, kABVersionChangeDefault));
}

Q5Config::ABTable Q5Config::ParseABVersionOriginal(std::string_view text) {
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

std::optional<Q5Config::ABChangeTable> Q5Config::ParseABVersionChange(std::string_view text) {
    if (text.size() <= 20) return std::nullopt;
    ABChangeTable table;
    for (std::string_view part : Utils::Split(Inner(text), ',')) {
        const std::vector<std::string_view> pair = Utils::Split(part, ':');
        if (pair.size() != 2) continue;
        table[std::string(pair[0])] = std::string(pair[1]);
    }
    return table;
}

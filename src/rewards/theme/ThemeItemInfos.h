#pragma once
// The theme catalogues GameDefines holds for the theme store: item ids in display order and, for
// the kinds that are sold, their prices.
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct ThemeItemBackgroundInfo {
    std::vector<std::string> orders;
};

struct ThemeItemEffectInfo {
    std::vector<std::string> orders;
};

struct ThemeItemCardBackInfo {
    std::vector<std::string> orders;
};

struct ThemeItemWinAnimationInfo {
    std::vector<std::string> orders;
    std::vector<int> prices;
};

struct ThemeItemCardFaceInfo {
    // Filled in by the theme store.
    struct Price {};
    std::vector<std::string> orders;
    std::vector<Price> prices;
};

namespace UITheme {
struct ThemeInfo {
    std::string id;
    std::string name;
    std::vector<engine::Color> colors;
};
}  // namespace UITheme

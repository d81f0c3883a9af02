#pragma once
// The theme catalogues GameDefines holds for the theme store: item ids in display order and, for
// the kinds that are sold, their prices; and the interface colours of each table background.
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
    // The price of the animation at list position i is entry min(i, last).
    std::vector<int> prices;
};

struct ThemeItemCardFaceInfo {
    // The price of the next card by how many of the face are unlocked already (52 entries).
    struct Price {
        std::vector<int> prices;
    };
    std::vector<std::string> orders;
    // Row min(k - 1, last) for the face at list position k >= 1; position 0 is the free default face.
    std::vector<Price> prices;
};

namespace UITheme {

// Interface colour slots.
enum class ThemeType : int {
    Main = 0,
    PlayBtn = 1,
    MinorBtn = 2,
    AlertBtn = 3,
    DialogSmall = 4,
    ExpProgressBar = 5,
    NormalProgressBar = 6,
    WinCongratulationsBg = 7,
    TaskProgressBar = 8,
    BagLock = 9,
    TrophySelect = 10,
};

struct ThemeColorGroup {
    ThemeType type = ThemeType::Main;
    engine::Color color{1, 1, 1, 1};
};

struct ThemeInfo {
    std::string id;
    std::string name;
    std::vector<ThemeColorGroup> colors;

    // The colour of the first group of that type; white when there is none.
    engine::Color GetColorByType(ThemeType type) const {
        for (const ThemeColorGroup& group : colors)
            if (group.type == type) return group.color;
        return engine::Color{1, 1, 1, 1};
    }
};

}  // namespace UITheme

#pragma once
// The theme catalogue as authored for this game, matching the card model's "CardGameDefines": the
// ids of each kind in display order, the prices, and the interface colours of each table background.
// GameDefines starts with it; the theme store falls back on it when no scene has made GameDefines.
#include <vector>

#include "foundation/services/ThemeItemInfos.h"

struct ThemeCatalogue {
    ThemeItemBackgroundInfo themeBackgroundInfo;
    ThemeItemEffectInfo themeEffectInfo;
    ThemeItemWinAnimationInfo themeWinAnimationInfo;
    ThemeItemCardFaceInfo themeCardFaceInfo;
    ThemeItemCardBackInfo themeCardBackInfo;
    // Indexed by the card-model index of the selected background.
    std::vector<UITheme::ThemeInfo> themeUiInfo;

    static const ThemeCatalogue& Builtin();
};

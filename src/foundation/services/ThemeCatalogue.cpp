/*
 * Builds the built-in theme data once and hands out one shared, read-only copy of it. Builtin runs
 * Make on its first call; Make fills the id lists, the price tables and one colour list for each
 * table background, with Hex for the colours and CardFacePriceRow for the card prices. The lists
 * are tied together by position: the themeUiInfo entries are pushed in the order of the background
 * ids, and the prices follow the item order. Reordering one list therefore means reordering its
 * partner too.
 */
#include "foundation/services/ThemeCatalogue.h"

namespace {

using UITheme::ThemeType;

// Red comes from bits 16 to 23, green from 8 to 15 and blue from 0 to 7, each scaled to 0..1;
// alpha is passed apart, so anything above bit 23 is ignored. Hex(0xF2B233) gives 242/255, 178/255
// and 51/255 with alpha 1.
constexpr engine::Color Hex(unsigned rgb, float a = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, a};
}

// The price of each next card of a face: cheap at first, dearer as the face fills, 52 entries.
ThemeItemCardFaceInfo::Price CardFacePriceRow(int base, int step) {
    // n / 13 is integer division, so the price goes up by step after every 13 cards: base 20 and
    // step 10 give 13 entries each of 20, 30, 40 and 50.
    ThemeItemCardFaceInfo::Price row;
    for (int n = 0; n < 52; ++n) row.prices.push_back(base + step * (n / 13));
    return row;
}

// Each colour list below names every ThemeType once; GetColorByType would return white for a slot
// left out.
ThemeCatalogue Make() {
    ThemeCatalogue c;
    c.themeBackgroundInfo.orders = {"table_green", "table_blue", "table_wood", "table_purple"};
    c.themeEffectInfo.orders = {"effect_none", "effect_sparkle", "effect_snow"};
    c.themeCardBackInfo.orders = {"back_blue", "back_red", "back_green", "back_purple"};
    // Entry 0 of the prices keeps index and position equal: win_sway at position 1 costs 300,
    // win_bounce at position 2 costs 500.
    c.themeWinAnimationInfo.orders = {"win_default", "win_sway", "win_bounce"};
    // Position 0 is owned from the start; the last entry holds for any animation added later.
    c.themeWinAnimationInfo.prices = {300, 300, 500};
    // Three faces need only two price rows, as position 0 has none: bold takes row 0 (20 up to 50)
    // and royal row 1 (30 up to 75).
    c.themeCardFaceInfo.orders = {"classic", "bold", "royal"};
    // Face 1, then face 2 and any face after it.
    c.themeCardFaceInfo.prices = {CardFacePriceRow(20, 10), CardFacePriceRow(30, 15)};

    // Felt green table: warm gold buttons on deep green.
    c.themeUiInfo.push_back({"table_green", "Green", {
        {ThemeType::Main, Hex(0x1E6B3A)},
        {ThemeType::PlayBtn, Hex(0xF2B233)},
        {ThemeType::MinorBtn, Hex(0x2F8F55)},
        {ThemeType::AlertBtn, Hex(0xD9534F)},
        {ThemeType::DialogSmall, Hex(0xF4F1E8)},
        {ThemeType::ExpProgressBar, Hex(0x7BC96F)},
        {ThemeType::NormalProgressBar, Hex(0xF2B233)},
        {ThemeType::WinCongratulationsBg, Hex(0x0F3D22, 0.85f)},
        {ThemeType::TaskProgressBar, Hex(0x4CAF50)},
        {ThemeType::BagLock, Hex(0x000000, 0.55f)},
        {ThemeType::TrophySelect, Hex(0xFFD54F)},
    }});
    // Blue table: light orange buttons on navy.
    c.themeUiInfo.push_back({"table_blue", "Blue", {
        {ThemeType::Main, Hex(0x1B3F73)},
        {ThemeType::PlayBtn, Hex(0xF5A742)},
        {ThemeType::MinorBtn, Hex(0x2E5FA8)},
        {ThemeType::AlertBtn, Hex(0xD9534F)},
        {ThemeType::DialogSmall, Hex(0xEEF2F8)},
        {ThemeType::ExpProgressBar, Hex(0x64B5F6)},
        {ThemeType::NormalProgressBar, Hex(0xF5A742)},
        {ThemeType::WinCongratulationsBg, Hex(0x0D2347, 0.85f)},
        {ThemeType::TaskProgressBar, Hex(0x42A5F5)},
        {ThemeType::BagLock, Hex(0x000000, 0.55f)},
        {ThemeType::TrophySelect, Hex(0xFFD54F)},
    }});
    // Wooden table: cream and copper on walnut.
    c.themeUiInfo.push_back({"table_wood", "Wood", {
        {ThemeType::Main, Hex(0x5D3A1E)},
        {ThemeType::PlayBtn, Hex(0xE8A33D)},
        {ThemeType::MinorBtn, Hex(0x8A5A2E)},
        {ThemeType::AlertBtn, Hex(0xC0392B)},
        {ThemeType::DialogSmall, Hex(0xF6EEDF)},
        {ThemeType::ExpProgressBar, Hex(0xD9A45B)},
        {ThemeType::NormalProgressBar, Hex(0xE8A33D)},
        {ThemeType::WinCongratulationsBg, Hex(0x3A230F, 0.85f)},
        {ThemeType::TaskProgressBar, Hex(0xC98A3D)},
        {ThemeType::BagLock, Hex(0x000000, 0.55f)},
        {ThemeType::TrophySelect, Hex(0xFFD54F)},
    }});
    // Purple table: pink and gold on plum.
    c.themeUiInfo.push_back({"table_purple", "Purple", {
        {ThemeType::Main, Hex(0x4A2C6F)},
        {ThemeType::PlayBtn, Hex(0xF2B233)},
        {ThemeType::MinorBtn, Hex(0x7E57C2)},
        {ThemeType::AlertBtn, Hex(0xD9534F)},
        {ThemeType::DialogSmall, Hex(0xF3EEF8)},
        {ThemeType::ExpProgressBar, Hex(0xBA68C8)},
        {ThemeType::NormalProgressBar, Hex(0xF2B233)},
        {ThemeType::WinCongratulationsBg, Hex(0x25143A, 0.85f)},
        {ThemeType::TaskProgressBar, Hex(0xAB47BC)},
        {ThemeType::BagLock, Hex(0x000000, 0.55f)},
        {ThemeType::TrophySelect, Hex(0xFFD54F)},
    }});
    return c;
}

}  // namespace

const ThemeCatalogue& ThemeCatalogue::Builtin() {
    // A local static is built on the first call, by one thread only even when several arrive
    // together, and lives until the program exits, so callers may keep the reference.
    static const ThemeCatalogue catalogue = Make();
    return catalogue;
}

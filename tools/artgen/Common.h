#pragma once
// What the families of pictures share: the folder they are written to, the card size, the face
// themes, the finishes of metal and the gradient most fills use.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Raster.h"

namespace artgen {

inline constexpr float kPi = 3.14159265358979f;
extern const std::string kFonts;
extern const char* const kValues[13];
extern const char* const kSuitNames[4];

// Card pictures are drawn at twice their 1080-wide on-screen size, so they stay sharp.
inline constexpr int kCardW = 200, kCardH = 280;

struct FaceTheme {
    std::string id;
    RGBA paper, edge, red, black;
    std::string numberFont;
    std::string largeNumberFont;  // condensed, so "10" stands as tall as the other values
    unsigned robeRed, robeBlack;
};

extern const FaceTheme kFaceThemes[3];

// A light and a dark tone of one finish: trophies, chests.
struct Metal {
    unsigned light, dark;
};

// A folder the pictures go to, with the nine-slice borders of those that stretch.
struct Output {
    std::filesystem::path root;
    std::map<std::string, std::map<std::string, std::vector<int>>> borders;  // folder -> name -> l, b, r, t
    int files = 0;

    void Save(const Raster& r, const std::string& folder, const std::string& name);
    void Border(const std::string& folder, const std::string& name, int l, int b, int r, int t) { borders[folder][name] = {l, b, r, t}; }
    // One sprites.json per folder that has borders.
    void WriteBorders();
};

// Vertical gradient between two colours over [y0, y1].
Shader Vertical(RGBA top, RGBA bottom, float y0, float y1);

RGBA SuitColour(const FaceTheme& t, int suit);

}  // namespace artgen

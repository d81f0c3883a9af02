/*
 * Holds the tables and helpers the picture families share, and writes their results to disk. A
 * family draws a Raster and hands it to Save, which makes the folder and adds the .png ending;
 * borders noted along the way are written out by WriteBorders.
 */
#include "Common.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "Shapes.h"

namespace artgen {

const std::string kFonts = "/usr/share/fonts/truetype/dejavu/";
const char* const kValues[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
const char* const kSuitNames[4] = {"spade", "heart", "club", "diamond"};

const FaceTheme kFaceThemes[3] = {
    {"classic", Hex(0xFFFDF6), Hex(0xD9D2C3), Hex(0xC62828), Hex(0x1D1D22), "DejaVuSerif-Bold.ttf", "DejaVuSerifCondensed-Bold.ttf", 0xB71C1C, 0x263238},
    {"bold", Hex(0xFFFFFF), Hex(0xCFD8E3), Hex(0xE53935), Hex(0x1A2238), "DejaVuSans-Bold.ttf", "DejaVuSansCondensed-Bold.ttf", 0xD32F2F, 0x1A237E},
    {"royal", Hex(0xFBF4E2), Hex(0xCDBB8E), Hex(0xA3213A), Hex(0x1B2A3A), "DejaVuSerif-BoldItalic.ttf", "DejaVuSerifCondensed-BoldItalic.ttf", 0x7B1F3A, 0x1F3B5C},
};

void Output::Save(const Raster& r, const std::string& folder, const std::string& name) {
    std::filesystem::create_directories(root / folder);
    const std::filesystem::path p = root / folder / (name + ".png");
    if (!r.Save(p.string())) std::fprintf(stderr, "artgen: cannot write %s\n", p.string().c_str());
    ++files;
}

// Opening a stream does not create folders, so a picture must have been saved to each folder with
// borders before this runs.
void Output::WriteBorders() {
    for (auto& [folder, list] : borders) {
        std::ofstream out(root / folder / "sprites.json");
        out << "{\n";
        // Counts the entries written, so that the last gets no comma, which JSON forbids.
        size_t i = 0;
        for (auto& [name, b] : list)
            out << "  \"" << name << "\": {\"border\": [" << b[0] << ", " << b[1] << ", " << b[2] << ", " << b[3] << "]}"
                << (++i < list.size() ? ",\n" : "\n");
        out << "}\n";
    }
}

// Clamped, so points outside y0 to y1 take the end colours. The two must differ, as their
// difference is the divisor.
Shader Vertical(RGBA top, RGBA bottom, float y0, float y1) {
    return [=](P p) { return Mix(top, bottom, std::clamp((p.y - y0) / (y1 - y0), 0.f, 1.f)); };
}

RGBA SuitColour(const FaceTheme& t, int suit) { return IsRed(suit) ? t.red : t.black; }

}  // namespace artgen

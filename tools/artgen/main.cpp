// The art generator: draws every picture of the game into a folder (the build's
// StreamingAssets/art): the card-face sets of two face themes, card backs, table backgrounds for
// portrait and landscape with their empty-pile areas, buttons, panels, icons and theme
// thumbnails; and, into one folder per bundle, the loading logo ("loadinglogo") and the level
// trophies ("leveltrophy"). One flat style: soft gradients, rounded shapes, light drop shadows.
// Each family of pictures has a file of its own; this one only calls them in turn.
//   artgen <output folder> <bundle folder>
//   artgen --icon <folder>      the application's icon for the desktop (PNG sizes and SVG) instead
#include <cstdio>
#include <filesystem>
#include <string>

#include "AppIcon.h"
#include "BacksAndTables.h"
#include "CardFaces.h"
#include "Challenge.h"
#include "Common.h"
#include "DailyGoals.h"
#include "DailySign.h"
#include "Guides.h"
#include "HeadsUp.h"
#include "Interface.h"
#include "Logo.h"
#include "Rewards.h"
#include "Trophies.h"
#include "WinChain.h"

namespace fs = std::filesystem;
using namespace artgen;

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--icon") return AppIcons(argv[2]) ? 0 : 1;
    if (argc < 3) {
        std::fprintf(stderr, "usage: artgen <output folder> <bundle folder> | artgen --icon <folder>\n");
        return 2;
    }
    Output out;
    out.root = fs::path(argv[1]) / "art";
    // Pictures the game takes from bundles: one folder per bundle, packed as it stands, so a
    // picture no longer drawn must not linger there.
    Output bundles;
    bundles.root = argv[2];
    for (const char* bundle : {"leveltrophy", "loadinglogo"}) fs::remove_all(bundles.root / bundle);
    CardFaces(out);
    CardBacks(out);
    Tables(out);
    ThemeThumbnails(out);
    Interface(out);
    HeadsUp(out);
    WinChain(out);
    Challenge(out);
    DailySign(out);
    GuidesAndEntries(out);
    Logo(bundles);
    Trophies(bundles);
    DailyGoals(out);
    Rewards(out);
    out.WriteBorders();
    std::printf("artgen: %d pictures in %s, %d in %s\n", out.files, out.root.string().c_str(), bundles.files,
                bundles.root.string().c_str());
    return 0;
}

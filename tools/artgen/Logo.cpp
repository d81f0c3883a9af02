// The loading logo: a web behind a fan of three cards, with the title beneath.
#include "Logo.h"

#include "BacksAndTables.h"
#include "CardFaces.h"
#include "Shapes.h"

namespace artgen {

void Logo(Output& out) {
    Raster r(640, 480);
    const P c{320, 190};
    r.Shadow([&](P p) { return Circle(p, c, 150); }, Hex(0x000000, 0.35f), 14, 0, 8);
    r.Fill([&](P p) { return Circle(p, c, 150); }, Vertical(Hex(0x36A46C), Hex(0x14573A), 40, 340));
    Web(r, c, 136, WithAlpha(Hex(0xFFFFFF), 0.22f), 3);
    // A fan of three cards.
    const FaceTheme& t = kFaceThemes[0];
    Raster cards(640, 480);
    ComposeCard(cards, 170, 60, 150, t, 12, Spade);
    ComposeCard(cards, 245, 50, 150, t, 0, Heart);
    ComposeCard(cards, 320, 60, 150, t, 11, Diamond);
    r.Draw(cards, 0, 0, 640, 480);
    r.Text("SPIDER", kFonts + "DejaVuSans-Bold.ttf", 120, 360, 400, 70, Hex(0xFFFFFF));
    r.Text("SOLITAIRE", kFonts + "DejaVuSans-Bold.ttf", 190, 432, 260, 34, Hex(0xF2B632));
    out.Save(r, "loadinglogo", "titleicon");
}

}  // namespace artgen

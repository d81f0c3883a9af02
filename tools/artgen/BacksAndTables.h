#pragma once
// Card backs (cardbacks/) and tables (tables/<theme>/).
#include "Common.h"

namespace artgen {

// A spider's web in a circle: the emblem of the backs and the logo.
void Web(Raster& r, P c, float radius, RGBA line, float width);

void CardBacks(Output& out);
void Tables(Output& out);
// The theme bag's pictures of the table effects and the win animations.
void ThemeThumbnails(Output& out);

}  // namespace artgen

#pragma once
// Card faces: cardfaces/<theme>/ for every face theme.
#include "Common.h"

namespace artgen {

// A whole card drawn from its pieces, as the card view lays them out (thumbnails, logo, reviews).
void ComposeCard(Raster& dst, float x, float y, float w, const FaceTheme& t, int value, int suit);

void CardFaces(Output& out);

}  // namespace artgen

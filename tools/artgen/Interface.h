#pragma once
// Buttons, panels and icons of the interface (ui/).
#include "Common.h"

namespace artgen {

// White glyph icons for the tool bar, with a soft shadow.
Raster GlyphIcon(const Sdf& shape);

void Interface(Output& out);

}  // namespace artgen

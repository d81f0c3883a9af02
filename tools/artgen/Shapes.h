#pragma once
// Card suits and the other figures of the art, as distance functions in pixel space.
#include "Raster.h"

namespace artgen {

enum Suit { Spade = 0, Heart = 1, Club = 2, Diamond = 3 };
inline bool IsRed(int suit) { return suit == Heart || suit == Diamond; }

// A suit sign of height `size` centred at c.
float SuitShape(int suit, P p, P c, float size);
float Triangle(P p, P a, P b, P c);
// A gear of outer radius r with n teeth and a hole.
float Gear(P p, P c, float r, int teeth);
// A ring segment (arc) from angle a0 to a1 (radians, 0 = right, clockwise on screen).
float Arc(P p, P c, float r, float a0, float a1, float thickness);

}  // namespace artgen

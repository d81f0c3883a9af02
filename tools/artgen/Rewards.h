#pragma once
#include "Common.h"

namespace artgen {

// The lucky wheel and its lamps, the "x2" mark, the claim light; the flip cards' back, face and
// reward piles; the floating ad buttons' faces.
void Rewards(Output& out);

}  // namespace artgen

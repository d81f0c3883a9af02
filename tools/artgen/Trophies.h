#pragma once
// The level trophies, into the folder of their bundle (leveltrophy/).
#include "Common.h"

namespace artgen {

void Trophies(Output& out);

}  // namespace artgen

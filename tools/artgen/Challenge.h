#pragma once
// The daily challenge's pictures (challenge/).
#include "Common.h"

namespace artgen {

void Challenge(Output& out);

}  // namespace artgen

#pragma once
// The top bar and its buttons (ui/).
#include "Common.h"

namespace artgen {

void HeadsUp(Output& out);

}  // namespace artgen

#pragma once
// The pictures of the win chain (ui/).
#include "Common.h"

namespace artgen {

void WinChain(Output& out);

}  // namespace artgen

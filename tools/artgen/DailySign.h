#pragma once
// The sign-in dialog's pictures (dailysign/).
#include "Common.h"

namespace artgen {

void DailySign(Output& out);

}  // namespace artgen

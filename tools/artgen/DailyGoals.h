#pragma once
// The daily goals' pictures (ui/goals/).
#include "Common.h"

namespace artgen {

void DailyGoals(Output& out);

}  // namespace artgen

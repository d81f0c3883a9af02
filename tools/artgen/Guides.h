#pragma once
// The suit guide's pages and the menu's entry buttons (ui/).
#include "Common.h"

namespace artgen {

void GuidesAndEntries(Output& out);

}  // namespace artgen

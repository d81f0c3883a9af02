#pragma once
// The loading logo, into the folder of its bundle (loadinglogo/).
#include "Common.h"

namespace artgen {

void Logo(Output& out);

}  // namespace artgen

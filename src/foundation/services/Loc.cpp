#include "foundation/services/Loc.h"

std::string Loc::Get(const std::string& key) { return key; }

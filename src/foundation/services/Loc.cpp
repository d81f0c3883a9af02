/*
 * Forwards the term to LocalizationMgr without naming a language.
 */
#include "foundation/services/Loc.h"

#include "foundation/services/LocalizationMgr.h"

std::string Loc::Get(const std::string& key) { return LocalizationMgr::S().GetText(key); }

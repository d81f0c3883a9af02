#pragma once
// Text lookup by localisation term: LocalizationMgr::S().GetText, so a term without translation
// comes back as it stands.
#include <string>

class Loc {
public:
    static std::string Get(const std::string& key);
};

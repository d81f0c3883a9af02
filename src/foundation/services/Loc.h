#pragma once
// Text lookup by localisation term. Until the translations are in, every term comes back as it
// stands, which is the lookup's own fallback for a term without translation.
#include <string>

class Loc {
public:
    static std::string Get(const std::string& key);
};

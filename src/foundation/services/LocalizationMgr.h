#pragma once
// Text lookup by localisation term through the engine's localisation package, with the term itself
// as the fallback. The package starts empty, so the game's translations (a table in the bundle
// "localization") are put into it when a lookup finds it holding no language.
#include <string>

#include "foundation/core/TSingleton.h"

class LocalizationMgr : public Tessel::TSingleton<LocalizationMgr> {
public:
    static constexpr const char* kBundleName = "localization";
    static constexpr const char* kTableName = "Translations";

    // The translation in the current language, or `key` when there is none or it is empty.
    std::string GetText(const std::string& key);

    // Loads the game's table into the package unless it already holds a language. Without the
    // bundle nothing is loaded and nothing is logged (the terms then stand for themselves). True
    // when the package holds a language afterwards.
    bool LoadTranslations();

private:
    friend class Tessel::TSingleton<LocalizationMgr>;
    LocalizationMgr() = default;
};

#pragma once
// Text lookup by localisation term through the engine's localisation package, with the term itself
// as the fallback. The package starts empty, so the game's translations (a table in the bundle
// "localization") are put into it when a lookup finds it holding no language.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/core/TSingleton.h"

namespace engine {
class Font;
}

class LocalizationMgr : public Tessel::TSingleton<LocalizationMgr> {
public:
    static constexpr const char* kBundleName = "localization";
    static constexpr const char* kTableName = "Translations";

    // The translation in the current language (or in `language` when given); a term that language
    // lacks reads as its English text, and only then as `key` itself.
    std::string GetText(const std::string& key, const std::string& language = {});

    // The font asset a font term names ("Helvetica", "SourceHanSansCN-Regular", ...), mapped to an
    // installed font; null for a name without a font, so the text keeps its own.
    std::shared_ptr<engine::Font> GetFont(const std::string& fontName);

    // The default font term of a language, by its English name (the package's language name); none
    // for a language the game does not offer. The language choice above fills it at start-up;
    // unset, labels keep their own font.
    static inline std::function<std::optional<std::string>(const std::string& languageEnName)>
        languageDefaultFontName;

    // Loads the game's table into the package unless it already holds a language. Without the
    // bundle nothing is loaded and nothing is logged (the terms then stand for themselves). True
    // when the package holds a language afterwards.
    bool LoadTranslations();

private:
    friend class Tessel::TSingleton<LocalizationMgr>;
    LocalizationMgr() = default;
};

#pragma once
// Translations: terms by key in each language, the current language (kept in the preferences,
// so it survives a restart) and the device's own language. Switching tells every listener.
#include <string>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

class Localization {
public:
    struct Language {
        std::string name;  // English name: "English", "French"
        std::string code;  // "en", "fr"
    };

    static void AddLanguage(const std::string& name, const std::string& code);
    static const std::vector<Language>& languages();
    static bool HasLanguage(const std::string& nameOrCode);
    static void SetTerm(const std::string& key, const std::string& language, const std::string& text);
    // A table of tab-separated columns: the header "Key", then one language per column written
    // "English" or "English [en]"; each further line a key and its texts. False when malformed.
    static bool LoadTable(const std::string& tsv);

    // The chosen language, else the device language when offered, else the first one.
    static std::string CurrentLanguage();
    static std::string CurrentLanguageCode();
    // By English name or code; false (and nothing changes) for a language not offered.
    static bool SetCurrentLanguage(const std::string& nameOrCode);
    // From the system locale ($LANGUAGE, $LC_ALL, $LC_MESSAGES, $LANG): the offered language of
    // that code, else "English".
    static std::string DeviceLanguage();
    static void SetDeviceLocaleForTests(const std::string& locale);

    // Empty when the term has no text in that language (the current one unless given).
    static std::string GetTranslation(const std::string& key, const std::string& language = {});
    static bool TryGetTranslation(const std::string& key, std::string& out, const std::string& language = {});

    static Delegate<void()>& onLocalize();
    static void ResetForTests();
};

}  // namespace engine

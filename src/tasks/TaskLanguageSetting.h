#pragma once
// The languages the game offers: each one's native name and fonts, grouped as the current
// language, the device's language and all others, and the switch between them. Translations, the
// list of languages and the current and device languages belong to the localisation package.
//
// The task framework is not in the tree yet: until it is, the task is reached through S() and its
// app-launch popup is offered by whoever asks hasAppLaunchNotificationUI().
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class TaskLanguageSetting {
public:
    static constexpr int kTaskID = 11;  // TaskID.LanguageSetting
    static constexpr const char* kName = "LanguageSetting";
    static constexpr int kMinLevel = 1;
    static constexpr int kAppLaunchPriority = 1101;  // TaskAppLaunchPriority.LanguageSetting

    enum class LanguagesGroup : int { Current = 0, System = 1, Other = 2 };

    struct LanguageInfo {
        std::string languageEnName;    // also the localisation package's language name
        std::string languageRealName;  // in its own script
        std::string languageDefaultFontName;
        std::string languageBoldFontName;
        bool operator==(const LanguageInfo&) const = default;
    };
    using Groups = std::map<LanguagesGroup, std::vector<LanguageInfo>>;

    static TaskLanguageSetting& S();

    // Built once, kept until SetLanguage.
    const Groups& GetLanguagesInfo();
    std::optional<LanguageInfo> GetCurrentLanguageInfo();
    // Empty when the device's language is not offered.
    std::optional<std::string> GetSystemLanguageDefaultFontName();
    // In the device's language when it is offered, else in the current language.
    std::string GetTranslationOfSystemLanguage(const std::string& term);
    std::optional<LanguageInfo> GetLanguageInfoOfLanguageEnName(const std::string& enName, bool bLogError);
    // Switches the package at once (it remembers the choice), drops the groups, raises the flag.
    void SetLanguage(const LanguageInfo& languageInfo);

    // Task hooks.
    void OnStart() { GetLanguagesInfo(); }
    bool hasAppLaunchNotificationUI() const { return m_bShowApplaunch; }
    // Opens the languages dialog; `callback` runs when it closes without a switch.
    void ShowAppLaunchNotificationUI(std::function<void()> callback);

    // Set by the game shell, which owns the languages dialog: opens it with the callback to run
    // when it closes without a switch.
    static inline std::function<void(std::function<void()> cancelCallback)> openLanguagesDialog;

    // A fresh task, as the framework builds one at every start.
    void ResetForTests();

private:
    TaskLanguageSetting() = default;
    void BuildTables();

    std::map<std::string, std::string> m_kLangNamesDic;
    std::map<std::string, std::string> m_kLangDefaultFontsDic;
    std::map<std::string, std::string> m_kLangBoldFontsDic;
    std::optional<Groups> m_LanguagesInfo;
    bool m_bShowApplaunch = false;
    std::function<void()> m_flowCallback;
};

#pragma once
// The language choice: the languages the game offers, each one's native name and fonts, grouped as
// the current language, the device's language and all others, and the switch between them.
// Translations, the list of languages and the current and device languages belong to the
// localisation package. It stores nothing in the preferences.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tasks/framework/BasicTaskCreator.h"

class TaskLanguageSetting : public BasicTaskCreator<TaskLanguageSetting> {
public:
    TaskLanguageSetting() {
        taskId = TaskID::LanguageSetting;
        taskName = "LanguageSetting";
        taskAppLaunchPriority = TaskAppLaunchPriority::LanguageSetting;
    }

    enum class LanguagesGroup : int { Current = 0, System = 1, Other = 2 };

    struct LanguageInfo {
        std::string languageEnName;    // also the localisation package's language name
        std::string languageRealName;  // in its own script
        std::string languageDefaultFontName;
        std::string languageBoldFontName;
        bool operator==(const LanguageInfo&) const = default;
    };
    using Groups = std::map<LanguagesGroup, std::vector<LanguageInfo>>;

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

    void OnStart() override { GetLanguagesInfo(); }
    // Raised by a switch; the switch restarts the framework, whose fresh task has it false.
    bool hasAppLaunchNotificationUI() const override { return m_bShowApplaunch; }
    // Opens the languages dialog; `callback` runs when it closes without a switch.
    void ShowAppLaunchNotificationUI(TaskProcessFinishedCallback callback) override;

    // Set by the game shell, which owns the languages dialog: opens it with the callback to run
    // when it closes without a switch.
    static inline std::function<void(std::function<void()> cancelCallback)> openLanguagesDialog;

private:
    void BuildTables();

    std::map<std::string, std::string> m_kLangNamesDic;
    std::map<std::string, std::string> m_kLangDefaultFontsDic;
    std::map<std::string, std::string> m_kLangBoldFontsDic;
    std::optional<Groups> m_LanguagesInfo;
    bool m_bShowApplaunch = false;
};

/*
 * Joins fixed tables of native names and fonts with the languages the localisation package
 * reports, and caches the result in groups. The getters for the current and the device's language
 * go through GetLanguagesInfo, which builds the groups on first use and resolves each language
 * with GetLanguageInfoOfLanguageEnName. SetLanguage drops the cache, because the grouping depends
 * on the language in use. The app-launch step leaves the dialog itself to the openLanguagesDialog
 * hook.
 */
#include "tasks/TaskLanguageSetting.h"

#include "engine/loc/Localization.h"
#include "foundation/core/Log.h"
#include "foundation/services/LocalizationMgr.h"

void TaskLanguageSetting::BuildTables() {
    // The three tables are filled together, so the name table alone tells whether that has
    // happened.
    if (!m_kLangNamesDic.empty()) return;
    // The keys are compared with the package's language names as they stand, so a different
    // spelling makes a language drop out of the offer.
    m_kLangNamesDic = {
        {"English", "English"},
        {"Spanish", "Espa\u00f1ol"},
        {"French", "Fran\u00e7ais"},
        {"Portuguese", "Portugu\u00eas"},
        {"German", "Deutsch"},
        // The first letter is a Latin capital P; the rest is Cyrillic.
        {"Russian", "P\u0443\u0441\u0441\u043a\u0438\u0439"},
        {"Swedish", "Svenska"},
        {"Italian", "Italiana"},
        {"Norwegian", "Norsk"},
        {"Finnish", "Suom"},
        {"Dutch", "Nederlands"},
        {"Vietnamese", "Ti\u1ebfng vi\u1ec7t"},
        {"Korean", "\ud55c\uad6d\uc5b4"},
        {"Japanese", "\u65e5\u672c\u8a9e"},
        {"Chinese", "\u7b80\u4f53\u4e2d\u6587"},
        {"Chinese (Traditional)", "\u7e41\u9ad4\u4e2d\u6587"},
        {"Turkish", "T\u00fcrk\u00e7e"},
    };
    // Indonesian, Malay and Thai have fonts but no native name, so they are never offered.
    for (const char* latin : {"English", "Spanish", "French", "Portuguese", "German", "Russian", "Swedish", "Italian",
                              "Norwegian", "Finnish", "Dutch", "Vietnamese", "Indonesian", "Malay", "Turkish"}) {
        m_kLangDefaultFontsDic[latin] = "Helvetica";
        m_kLangBoldFontsDic[latin] = "Helvetica-Bold";
    }
    m_kLangDefaultFontsDic["Korean"] = "SourceHanSansKR-Regular";
    m_kLangBoldFontsDic["Korean"] = "SourceHanSansKR-Bold";
    // These three share one font family, while Korean has its own.
    for (const char* cjk : {"Japanese", "Chinese", "Chinese (Traditional)"}) {
        m_kLangDefaultFontsDic[cjk] = "SourceHanSansCN-Regular";
        m_kLangBoldFontsDic[cjk] = "SourceHanSansCN-Bold";
    }
    m_kLangDefaultFontsDic["Thai"] = "NotoSerifThai-Medium";
    m_kLangBoldFontsDic["Thai"] = "NotoSerifThai-Bold";
}

std::optional<TaskLanguageSetting::LanguageInfo> TaskLanguageSetting::GetLanguageInfoOfLanguageEnName(
    const std::string& enName, bool bLogError) {
    BuildTables();
    auto name = m_kLangNamesDic.find(enName);
    auto font = m_kLangDefaultFontsDic.find(enName);
    auto bold = m_kLangBoldFontsDic.find(enName);
    // A language needs an entry in all three tables. Thai, for example, has both fonts but no name
    // and gives nullopt.
    if (name != m_kLangNamesDic.end() && font != m_kLangDefaultFontsDic.end() && bold != m_kLangBoldFontsDic.end())
        return LanguageInfo{enName, name->second, font->second, bold->second};
    const std::string line = "Can't Find the name or font config of language: " + enName;
    // A miss for a listed or current language is an error in the tables; a device set to a
    // language the game lacks is ordinary, so that caller asks for the milder log.
    if (bLogError) Tessel::Log::e(line, Tessel::Args{});
    else Tessel::Log::i(line, Tessel::Args{});
    return std::nullopt;
}

const TaskLanguageSetting::Groups& TaskLanguageSetting::GetLanguagesInfo() {
    // The reference points into the cache, so it must not be kept across SetLanguage, which
    // destroys the groups.
    if (m_LanguagesInfo) return *m_LanguagesInfo;
    LocalizationMgr::S().LoadTranslations();
    Groups groups;
    const std::string current = engine::Localization::CurrentLanguage();
    if (auto info = GetLanguageInfoOfLanguageEnName(current, true)) groups[LanguagesGroup::Current] = {*info};
    const std::string device = engine::Localization::DeviceLanguage();
    // With the device on the current language there is no System group, just as when its language
    // is not offered. Readers of that group therefore have to handle its absence.
    if (device != current)
        if (auto info = GetLanguageInfoOfLanguageEnName(device, false)) groups[LanguagesGroup::System] = {*info};
    // Indexing creates the group even if no language ends up in it, unlike the other two.
    auto& other = groups[LanguagesGroup::Other];
    for (const auto& language : engine::Localization::languages()) {
        // The device's language is skipped even if its lookup failed above, which avoids a second
        // lookup that would log an error.
        if (language.name == current || language.name == device) continue;
        if (auto info = GetLanguageInfoOfLanguageEnName(language.name, true)) other.push_back(*info);
    }
    // Stored only when complete, so the cache never holds half-built groups.
    m_LanguagesInfo = std::move(groups);
    return *m_LanguagesInfo;
}

std::optional<TaskLanguageSetting::LanguageInfo> TaskLanguageSetting::GetCurrentLanguageInfo() {
    const Groups& groups = GetLanguagesInfo();
    auto it = groups.find(LanguagesGroup::Current);
    if (it == groups.end() || it->second.empty()) return std::nullopt;
    return it->second.front();
}

std::optional<std::string> TaskLanguageSetting::GetSystemLanguageDefaultFontName() {
    const Groups& groups = GetLanguagesInfo();
    auto it = groups.find(LanguagesGroup::System);
    if (it == groups.end() || it->second.empty()) return std::nullopt;
    return it->second.front().languageDefaultFontName;
}

std::string TaskLanguageSetting::GetTranslationOfSystemLanguage(const std::string& term) {
    const Groups& groups = GetLanguagesInfo();
    auto it = groups.find(LanguagesGroup::System);
    // This also covers a device on the current language, where the plain lookup already gives the
    // right language.
    if (it == groups.end() || it->second.empty()) return LocalizationMgr::S().GetText(term);
    return LocalizationMgr::S().GetText(term, it->second.front().languageEnName);
}

void TaskLanguageSetting::SetLanguage(const LanguageInfo& languageInfo) {
    // Must come before the reset: languageInfo may refer to an entry of the cached groups, which
    // the reset destroys.
    engine::Localization::SetCurrentLanguage(languageInfo.languageEnName);
    m_LanguagesInfo.reset();
    m_bShowApplaunch = true;
}

void TaskLanguageSetting::ShowAppLaunchNotificationUI(TaskProcessFinishedCallback callback) {
    showAppLaunchNotificationUICallback = std::move(callback);
    // Lowered before the dialog opens, so closing it without a switch does not leave the task
    // asking for the flow again.
    m_bShowApplaunch = false;
    auto goOn = [this] {
        // The slot is emptied before the call, so a second close finds nothing to run and the
        // callback is free to start a new flow.
        TaskProcessFinishedCallback cb = std::move(showAppLaunchNotificationUICallback);
        showAppLaunchNotificationUICallback = nullptr;
        if (cb) cb();
    };
    // No dialog to offer: the flow goes on rather than wait for ever.
    if (!openLanguagesDialog) return goOn();
    openLanguagesDialog(goOn);
}

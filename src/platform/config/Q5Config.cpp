/*
 * Answers named tuning questions by reading remote settings through ZuAppConfig, with the fallback
 * value written beside the key. List-shaped texts, and the A/B version that comes from KrSta, go
 * on to static Parse functions, which work only on their arguments and so can be tried without a
 * device. No answer is kept, so two reads of one setting can differ when the remote value changes
 * in between; a caller that needs one consistent value has to hold on to it.
 */
#include "platform/config/Q5Config.h"

#include <cstdint>
#include <vector>

#include "foundation/storage/IntParse.h"
#include "foundation/storage/Utils.h"
#include "platform/PnJni.h"
#include "platform/config/ZuAppConfig.h"
#include "platform/statistics/KrSta.h"

namespace {

// The text between its first and last character; empty when there is none.
std::string_view Inner(std::string_view text) { return text.size() < 2 ? std::string_view() : text.substr(1, text.size() - 2); }

// The setting is read as a float and cut toward zero, so a remote 2.9 counts as 2. Negative values
// pass through, which lets a default such as -1 keep its meaning.
int Count(const char* key, float defaultValue) { return ZuAppConfig::GetGameFunctionSettingCount(key, defaultValue); }
bool Flag(const char* key, bool defaultValue) { return ZuAppConfig::GetGameFunctionSettingBool(key, defaultValue); }
// The const char* default selects the ZuAppConfig overload that returns a plain string, so callers
// need no test for a missing value.
std::string Text(const char* key, const char* defaultValue) {
    return ZuAppConfig::GetGameFunctionSettingString(key, defaultValue);
}

}  // namespace

int Q5Config::GetMoreGameEntranceLevelLimit() const { return Count("MoreGameEntranceLevelLimit", 1); }

bool Q5Config::GetRemoveAdsButtonIsActive() const {
    if (!PnJni::IsIAPSupported()) return false;
    return Flag("RemoveAdsButtonIsActive", true);
}

bool Q5Config::GetShareIsOpen() const { return Flag("ShareIsOpen", true); }
int Q5Config::GetResultBoxAppearInterval() const { return Count("resultBoxAppearInterval", 3); }
int Q5Config::GetUpdateBonusThisVersion() const { return Count("46_UpdateBonusThisVersion", 150); }

Q5Config::ABTable Q5Config::GetABVersionOriginal() const {
    return ParseABVersionOriginal(Text(kABVersionOriginalKey, kABVersionOriginalDefault));
}

std::optional<Q5Config::ABChangeTable> Q5Config::GetABVersionChange() const {
    return ParseABVersionChange(Text(kABVersionChangeKey, kABVersionChangeDefault));
}

bool Q5Config::ABVersionIsOn() const { return ParseABVersionIsOn(KrSta::GetABVersion()); }

// Read as a float rather than through Count, so fractions of a second survive, and without the
// 60-second ceiling of GetGameFunctionSettingDelay: a remote 90 stays 90.
float Q5Config::GetPauseFullScreenTime() const {
    return ZuAppConfig::GetGameFunctionSettingFloat("dt_resumenative", 60);
}

int Q5Config::GetOneDayMaxLuckySpinCount() const { return Count("st_onedaymaxluckyspin", 3); }
int Q5Config::GetHomeSpinButtonAppearInterval() const { return Count("homeSpinButtonAppearInterval", 1); }
int Q5Config::GetGameSpinButtonAppearInterval() const { return Count("gameSpinButtonAppearInterval", 1); }

bool Q5Config::GetAutoShowRate() const {
    const std::string country = PnJni::GetCountryCode();
    return ParseAutoShowRate(Text("69_RateHiddenCountries", "[]"), country);
}

int Q5Config::GetRateInStoreProb() const {
    const std::string country = PnJni::GetCountryCode();
    // The test is for presence, not for a nonzero number: an entry such as "US:0" gives 0 for US
    // and does not fall through to the general setting.
    if (auto percent = ParseRateInStoreCountry(Text("69_RateInStoreCountry", "[]"), country)) return *percent;
    return Count("69_RateInStoreProb", 100);
}

int Q5Config::GetRate5StarInStoreProb() const { return Count("69_RateIn5StarStoreProb", 100); }
int Q5Config::GetSpinButtonRecurrenceInterval() const { return Count("SpinButtonRecurrenceInterval", 300); }
int Q5Config::GetMoreGameStartCacheLevelLimit() const { return Count("MoreGameStartCacheLevelLimit", 5); }
int Q5Config::GetBannerStartCacheLevelLimit() const { return Count("BannerStartCacheLevelLimit", 5); }
int Q5Config::GetShowMoreGameDayLimit() const { return Count("ShowMoreGameDayLimit", -1); }
int Q5Config::GetOneDayMaxFlipCardCount() const { return Count("OneDayMaxFlipCardCount", 3); }
bool Q5Config::GetShareHasReward() const { return Flag("ShareHasReawrd", true); }
bool Q5Config::GetNotificationSettingIsOpen() const { return Flag("NotificationSettingIsOpen", false); }
int Q5Config::GetGameAddictionLevel() const { return Count("GameAddictionLevel", 2); }

bool Q5Config::ParseAutoShowRate(std::string_view hiddenCountries, std::string_view countryCode) {
    const std::string_view inner = Inner(hiddenCountries);
    // "[]", the default, leaves nothing between the brackets, so no country is hidden. Returning
    // here also keeps front() below away from an empty list.
    if (inner.empty()) return true;
    const std::vector<std::string_view> codes = Utils::Split(inner, ',');
    // "ALL" counts only in first place: "[ALL,US]" hides the prompt everywhere, while in
    // "[US,ALL]" it is compared like any other code.
    if (codes.front() == "ALL") return false;
    for (std::string_view code : codes)
        if (code == countryCode) return false;
    return true;
}

std::optional<int> Q5Config::ParseRateInStoreCountry(std::string_view text, std::string_view countryCode) {
    const std::string_view inner = Inner(text);
    if (inner.empty()) return std::nullopt;
    for (std::string_view entry : Utils::Split(inner, ',')) {
        const std::vector<std::string_view> pair = Utils::Split(entry, ':');
        int32_t percent = 0;
        // An entry for the right country whose percent does not parse is skipped, not taken as 0.
        // With "[US:x,US:40]" and US the loop passes the first entry and returns 40. The size test
        // must come first, since an entry without a colon has no second part.
        if (pair.size() < 2 || pair[0] != countryCode || !IntParse::TryParse(pair[1], percent)) continue;
        return percent;
    }
    return std::nullopt;
}

bool Q5Config::ParseABVersionIsOn(std::string_view abVersion) {
    const std::vector<std::string_view> parts = Utils::Split(abVersion, '.');
    if (parts.size() < 4) return false;
    return parts[0] == "1" && parts[1] == "1" && parts[2] == "0" && parts[3] == "1";
}

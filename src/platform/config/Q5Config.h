#pragma once
// The named remote settings, as a record with no keys of its own. Every operation reads its
// setting(s) anew through ZuAppConfig, with the built-in default at the call.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "foundation/data/ABVersionTables.h"
#include "foundation/data/DataMgr.h"

class Q5Config : public DataMgr::GameData {
public:
    // The A/B tables live below, where GameInfo reads them; spelled here as before.
    using ABTable = ABVersionTables::ABTable;
    using ABChangeTable = ABVersionTables::ABChangeTable;

    static constexpr const char* kABVersionOriginalKey = "08_ABVersionOriginal";
    static constexpr const char* kABVersionOriginalDefault = ABVersionTables::kABVersionOriginalDefault;
    static constexpr const char* kABVersionChangeKey = "08_ABVersionChange";
    static constexpr const char* kABVersionChangeDefault = ABVersionTables::kABVersionChangeDefault;

    // Wins of the day before the more-games button shows its icon; negative hides it.
    int GetMoreGameEntranceLevelLimit() const;
    // False without asking when the device has no store purchases.
    bool GetRemoveAdsButtonIsActive() const;
    bool GetShareIsOpen() const;
    int GetResultBoxAppearInterval() const;
    int GetUpdateBonusThisVersion() const;
    ABTable GetABVersionOriginal() const;
    // None when the remote text is 20 characters or shorter.
    std::optional<ABChangeTable> GetABVersionChange() const;
    // The statistics A/B version is 1.1.0.x with its fourth part exactly "1".
    bool ABVersionIsOn() const;
    // Seconds between two pause-screen interstitials.
    float GetPauseFullScreenTime() const;
    int GetOneDayMaxLuckySpinCount() const;
    int GetHomeSpinButtonAppearInterval() const;
    int GetGameSpinButtonAppearInterval() const;
    // Whether the rating prompt may show by itself in the device's country.
    bool GetAutoShowRate() const;
    // Percent chance that a rating below five stars leads to the store: the country's own entry,
    // else the general setting.
    int GetRateInStoreProb() const;
    int GetRate5StarInStoreProb() const;
    int GetSpinButtonRecurrenceInterval() const;
    int GetMoreGameStartCacheLevelLimit() const;
    int GetBannerStartCacheLevelLimit() const;
    int GetShowMoreGameDayLimit() const;
    int GetOneDayMaxFlipCardCount() const;
    bool GetShareHasReward() const;
    bool GetNotificationSettingIsOpen() const;
    // The win number at which the engaged-player attribution event goes out.
    int GetGameAddictionLevel() const;

    static ABTable ParseABVersionOriginal(std::string_view text) { return ABVersionTables::ParseABVersionOriginal(text); }
    static std::optional<ABChangeTable> ParseABVersionChange(std::string_view text) {
        return ABVersionTables::ParseABVersionChange(text);
    }
    // "[A,B,...]" against a country code: false when the list starts with "ALL" or holds the code.
    static bool ParseAutoShowRate(std::string_view hiddenCountries, std::string_view countryCode);
    // "[CC:percent,...]": the percent of the first entry for the code, none without one.
    static std::optional<int> ParseRateInStoreCountry(std::string_view text, std::string_view countryCode);
    static bool ParseABVersionIsOn(std::string_view abVersion);
};

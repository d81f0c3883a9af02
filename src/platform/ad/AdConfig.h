#pragma once
// The ad policy of every ad id: local tables of bundle "datas/ad", each answer overridable by a
// remote setting whose key is built from the id's short type and name. Remote values are read at
// every question; the tables once per process. Malformed rows and texts are dropped.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/storage/JsonHelper.h"
#include "platform/ad/ADMgr.h"

class ADMgr::AdConfig {
public:
    static constexpr const char* kBundle = "datas/ad";

    struct AdToken {
        int adId = 0;
        std::string adShortType;
        std::string adName;
    };
    struct AdSwitch {
        int adId = 0;
        bool isOn = false;
        bool supportNoAd = false;  // the no-ads purchase switches this id off
    };
    struct AdOpenLevel {
        int adId = 0;
        int openLevel = 0;  // wins + 1 from which the id may show
    };
    struct AdDelay {
        int adId = 0;
        float delay = 0;  // seconds before an interstitial
    };
    struct AdRequireNums {
        int adId = 0;
        int requireNums = 0;  // cached interstitials needed
    };
    struct AdCoolDownPolicy {
        enum class Type { None = 0, Times = 1, Deals = 2 };  // Times in seconds, Deals in games
        std::string cdName;
        Type cdType = Type::None;
        float cdValue = 0;
    };
    struct AdFillPolicyCell {
        std::vector<ADMgr::AdType> sortedAdTypes;
        std::vector<ADMgr::AdGrade> sortedAdGrades;
        std::map<ADMgr::AdType, int> adRequireNums;
    };
    struct AdFillPolicy {
        std::string policyName;
        std::vector<AdFillPolicyCell> sortedAdPolicieCells;
        std::vector<int> policyIntervals;
    };
    struct AdPlatformFilter {
        int adId = 0;
        int64_t platform = -1;  // a mask of ad networks, -1 for any
    };
    struct AdTypeInfo {
        std::string adType;
        std::string adShortType;
        std::string ad2CType;
        std::string adEnumName;
    };

    // Where the tables' texts come from: the asset of that name, or none when it is missing.
    using TableSource = std::function<std::optional<std::string>(const std::string& assetName)>;

    // Reads the bundle through ResMgr.
    AdConfig();
    explicit AdConfig(TableSource source);

    int GetOneDayMaxVideoCount();
    bool GetAdSwitchConfig(int nAdId);
    int GetAdOpenLevelConfig(int nAdId);
    float GetAdDelay(int nAdId);
    int GetAdRequireNums(int nAdId);
    // Never null.
    std::shared_ptr<const AdCoolDownPolicy> GetAdCoolDownPolicy(int nAdId);
    std::shared_ptr<const AdFillPolicy> GetAdFillPolicy(int nAdId);
    int64_t GetAdPlatformFilter(int nAdId);
    static std::string GetFillPolicyQ5Key(const std::string& adShortType, const std::string& adName,
                                          const std::string& countryCode);
    // Null for an empty or malformed text.
    std::shared_ptr<AdFillPolicy> ParseStrToAdFillPolicy(const std::string& policyStr) const;
    // A cool-down text "type:value"; anything else is type None.
    static AdCoolDownPolicy ParseCoolDown(const std::string& name, const std::string& text);

    // Loads the twelve tables unless "AdTokens" is loaded already.
    void ReadDefaultAdConfig();
    void LoadAdType();
    void LoadAdTokens();
    void LoadAdSwitch();
    void LoadAdOpenLevel();
    void LoadAdDelay();
    void LoadAdRequireNums();
    void LoadAdCoolDownPolicy();
    void LoadAdCoolDown();
    void LoadAdFillPolicy();
    void LoadAdBaseFill();
    void LoadAdTokenFill();
    void LoadAdPlatformFilter();

    const std::map<int, AdToken>& adTokens() const { return m_adTokensDic; }
    const AdToken* FindToken(int nAdId);

private:
    // The table's rows; none when the asset is missing or empty; no rows when it is no JSON array.
    std::optional<JsonHelper::Json> LoadTable(const std::string& assetName) const;
    template <class Row>
    static const Row* Find(const std::map<int, Row>& table, int nAdId);
    std::optional<ADMgr::AdType> TypeOfCode(const std::string& code) const;
    std::string Country() const;
    // The remote text, or empty.
    static std::string RemoteText(const std::string& key);

    TableSource m_source;
    bool m_adTokensLoaded = false;
    std::map<int, AdToken> m_adTokensDic;
    std::map<int, AdSwitch> m_adSwitchDic;
    std::map<int, AdOpenLevel> m_adLevelDic;
    std::map<int, AdDelay> m_adDelayDic;
    std::map<int, AdRequireNums> m_adRequireNumsDic;
    std::map<std::string, std::shared_ptr<const AdCoolDownPolicy>> m_adCoolDownPolicyDic;
    std::map<int, std::string> m_adCoolDownDic;
    std::map<std::string, std::shared_ptr<const AdFillPolicy>> m_adFillPolicyDic;
    std::map<std::string, std::string> m_adBasicPolicyStringDic;
    std::map<std::string, std::string> m_adTokenPolicyStringDic;
    std::map<std::string, AdTypeInfo> m_adTypeInfoShortTypeDic;
    std::map<std::string, AdTypeInfo> m_adTypeInfo2CTypeDic;
    std::map<int, AdPlatformFilter> m_adPlatformFilterDic;
};

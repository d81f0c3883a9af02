#pragma once
// Front of the native statistics service: start, levels, payments, ad tokens and outcomes, free
// events, user data. It keeps the application id, the A/B version and a 7-day record of real-money
// payments ("KrSta_Pay7D" in the engine's store, outside the cloud backup).
#include <string>
#include <vector>

class KrSta {
public:
    enum class AdType { Banner = 0, Hbanner = 1, Interstitial = 2, Rewardedvideo = 3, Native = 4, Spread = 5, Bbanner = 6, Splash = 7 };
    enum class IapType { Dollars = 0, Coins = 1 };
    enum class NoticeType { DailyChallenge = 1, Wakeup = 2, DailyReward = 3, DailyTask = 4, NextDayNoon = 5, NormalNight = 6, SaturdayNoon = 7 };

    // One day's real-money total; `time` is the epoch second of 00:00 local time on the UTC date
    // the record was opened.
    struct PayRecord {
        double time = 0;
        float value = 0;
    };

    static constexpr const char* kPay7DayKey = "KrSta_Pay7D";
    static constexpr size_t kMaxPayDays = 7;

    static inline std::string sAppId;
    static inline std::string sAppVersion;
    static inline std::string sABVersion;
    static inline std::vector<std::string> sABVersionParts;
    // Oldest first, at most seven.
    static inline std::vector<PayRecord> sPay7Day;

    // Both forms store what they are given, load the pay record and open today's entry, then start
    // the native service.
    static void Start(const std::string& appId);
    static void Start(const std::string& appId, const std::string& deviceId, const std::string& abtest,
                      const std::string& version, const std::string& extra);
    static bool IsStarted() { return !sAppId.empty(); }

    static void SetABVersionByCloud(const std::string& abversion);
    // Part `index` of the A/B version exists and is exactly "1".
    static bool IsABVersionOn(int index);
    // The first three parts joined by "." (fewer when the version has fewer).
    static std::string GetAppVersionOfABVersion();
    static const std::string& GetABVersion() { return sABVersion; }

    // A real-money payment is added to the pay record before it is reported.
    static void OnPay(float value, int payId, int levelId, IapType type, const std::string& extra);
    static std::string GetToken(int adId, int levelId);
    static void OnAdPresent(const std::string& token, AdType adType, bool shown);
    static void OnPlayLevel(int levelId, const std::string& extra);
    static void OnLevelEnd(int levelId, bool passed, int moves, const std::string& extra);
    static void OnEvent(int eventId, int levelId, const std::string& extra);
    // User data, a JSON object text, passed on unchanged.
    static void OnUserData(const std::string& json);
    // False in China ("CN" in any letter case).
    static bool ShouldTrackIap();
    // Push bookkeeping reports here; nothing is sent.
    static void ClientPushAwoke(int type, double time, double awakeTime) {}

    static void ResetForTests();

private:
    static void SetABVersion(const std::string& abversion);
    static void LoadPay7Day();
    // 00:00 local time on the current UTC date, in epoch seconds: the time of today's record.
    static double TodayStart();
    // Adds `value` to today's record, opening one (and dropping the oldest past seven) when there is
    // none; saves when anything changed.
    static void RecordPay(float value);
    static void SavePay7Day();
};

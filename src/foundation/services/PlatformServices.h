#pragma once
// What the foundation asks of the native fronts and of the platform's records, declared here so the
// foundation never names them. The platform installs its bridge at start-up; until then, and in
// tests that install nothing, the defaults answer as a failed native call is taken: false, empty
// text, nothing done. An installed implementation may throw where the native call fails; the
// foundation's callers catch where the fronts' callers always did.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Delegate.h"
#include "foundation/data/ABVersionTables.h"

class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    // The installed services, else the defaults.
    static PlatformServices& Get();
    // Null puts the defaults back. The caller keeps the object alive while it is installed.
    static void Install(PlatformServices* services);
    static PlatformServices* installed();

    // Haptics (PnJni).
    virtual bool IsHapticFeedBackSupported() { return false; }
    virtual void HapticFeedBackOccurre(int type) {}

    // Device and developer switches (PnJni).
    virtual std::string GetDeviceId() { return {}; }
    virtual bool IsTestOn(const std::string& key) { return false; }
    virtual void Toast(const std::string& text) {}

    // The native game service's account id (KrGamePlugin): empty while unknown. The notice comes
    // when the native side learns it; a listener is known by its id, and a removal takes out the
    // last matching add.
    using AccountIdListener = std::function<void(const std::string&)>;
    virtual std::string GetAccountId() { return {}; }
    virtual void AddAccountIdListener(const engine::ListenerId& id, AccountIdListener listener) {}
    virtual void RemoveAccountIdListener(const engine::ListenerId& id) {}

    // Event analytics (SdkEp) and its record's super property "stage" (EpData).
    virtual void Login(const std::string& accountId) {}
    virtual std::string GetDistinctId() { return {}; }
    virtual void SetAnalyticsStage(int totalWinCount) {}

    // Ads (KrAd) and the ad record's day counter (AdInfo).
    virtual bool DeviceIsTablet() { return false; }
    virtual void OnAppUpdate() {}
    virtual int GetTodayWatchVideoCount() { return 0; }
    virtual void SetTodayWatchVideoCount(int count) {}

    // An OS setting (VessaSystem); none when there is no answer.
    virtual std::optional<int> GetOSSetting(const std::string& key) { return std::nullopt; }

    // Statistics (KrSta): user data as a JSON object text.
    virtual void OnUserData(const std::string& json) {}

    // The remote A/B tables (Q5Config); without remote settings, the built-in ones.
    virtual ABVersionTables::ABTable GetABVersionOriginal() {
        return ABVersionTables::ParseABVersionOriginal(ABVersionTables::kABVersionOriginalDefault);
    }
    virtual std::optional<ABVersionTables::ABChangeTable> GetABVersionChange() {
        return ABVersionTables::ParseABVersionChange(ABVersionTables::kABVersionChangeDefault);
    }
};

#pragma once
// The foundation's PlatformServices answered by the native fronts and the platform's records.
// Installed once at start-up (Wiring); native failures reach the caller as the fronts raise them.
#include "foundation/services/PlatformServices.h"

class PlatformServicesBridge : public PlatformServices {
public:
    bool IsHapticFeedBackSupported() override;
    void HapticFeedBackOccurre(int type) override;

    std::string GetDeviceId() override;
    bool IsTestOn(const std::string& key) override;
    void Toast(const std::string& text) override;

    std::string GetAccountId() override;
    void AddAccountIdListener(const engine::ListenerId& id, AccountIdListener listener) override;
    void RemoveAccountIdListener(const engine::ListenerId& id) override;

    void Login(const std::string& accountId) override;
    std::string GetDistinctId() override;
    void SetAnalyticsStage(int totalWinCount) override;

    bool DeviceIsTablet() override;
    void OnAppUpdate() override;
    int GetTodayWatchVideoCount() override;
    void SetTodayWatchVideoCount(int count) override;

    std::optional<int> GetOSSetting(const std::string& key) override;

    void OnUserData(const std::string& json) override;

    ABVersionTables::ABTable GetABVersionOriginal() override;
    std::optional<ABVersionTables::ABChangeTable> GetABVersionChange() override;
};

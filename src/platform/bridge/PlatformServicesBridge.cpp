/*
 * Answers the foundation's service interface by passing each call on, either to a front such as
 * PnJni, KrGamePlugin, KrAd or SdkEp, or to a record reached through DataMgr. It keeps no state of
 * its own, so the answers are as fresh as the front or record behind them.
 */
#include "platform/bridge/PlatformServicesBridge.h"

#include "foundation/data/DataMgr.h"
#include "platform/PnJni.h"
#include "platform/ad/AdInfo.h"
#include "platform/ad/KrAd.h"
#include "platform/analytics/EpData.h"
#include "platform/analytics/SdkEp.h"
#include "platform/bridge/KrGamePlugin.h"
#include "platform/bridge/VessaSystem.h"
#include "platform/config/Q5Config.h"
#include "platform/statistics/KrSta.h"

bool PlatformServicesBridge::IsHapticFeedBackSupported() { return PnJni::IsHapticFeedBackSupported(); }
void PlatformServicesBridge::HapticFeedBackOccurre(int type) { PnJni::HapticFeedBackOccurre(type); }

std::string PlatformServicesBridge::GetDeviceId() { return PnJni::GetDeviceId(); }
bool PlatformServicesBridge::IsTestOn(const std::string& key) { return PnJni::IsTestOn(key); }
void PlatformServicesBridge::Toast(const std::string& text) { PnJni::Toast(text); }

std::string PlatformServicesBridge::GetAccountId() { return KrGamePlugin::GetAccountId(); }
// The caller picks the id and must give the same one to RemoveAccountIdListener. Adding twice
// under one id makes the listener run twice, and one removal takes out only the later add.
void PlatformServicesBridge::AddAccountIdListener(const engine::ListenerId& id, AccountIdListener listener) {
    KrGamePlugin::eventAccountId.Add(id, std::move(listener));
}
void PlatformServicesBridge::RemoveAccountIdListener(const engine::ListenerId& id) {
    KrGamePlugin::eventAccountId.Remove(id);
}

void PlatformServicesBridge::Login(const std::string& accountId) { SdkEp::Login(accountId); }
std::string PlatformServicesBridge::GetDistinctId() { return SdkEp::GetDistinctId(); }
// Here the stage is the total win count, written into the common fields of the analytics record.
void PlatformServicesBridge::SetAnalyticsStage(int totalWinCount) {
    DataMgr::S().epData().Commons().stage.set_Value(totalWinCount);
}

bool PlatformServicesBridge::DeviceIsTablet() { return KrAd::DeviceIsTablet(); }
void PlatformServicesBridge::OnAppUpdate() { KrAd::OnAppUpdate(); }
int PlatformServicesBridge::GetTodayWatchVideoCount() { return DataMgr::S().adInfo().todayWatchVideoCount(); }
void PlatformServicesBridge::SetTodayWatchVideoCount(int count) { DataMgr::S().adInfo().set_todayWatchVideoCount(count); }

// VessaSystem returns a plain int, so the optional made here always holds a value; a setting of 0
// arrives as 0, not as none.
std::optional<int> PlatformServicesBridge::GetOSSetting(const std::string& key) { return VessaSystem::GetOSSetting(key); }

void PlatformServicesBridge::OnUserData(const std::string& json) { KrSta::OnUserData(json); }

ABVersionTables::ABTable PlatformServicesBridge::GetABVersionOriginal() {
    return DataMgr::S().q5Config().GetABVersionOriginal();
}
std::optional<ABVersionTables::ABChangeTable> PlatformServicesBridge::GetABVersionChange() {
    return DataMgr::S().q5Config().GetABVersionChange();
}

/*
 * Passes each analytics call straight to the Android class, so callers depend on SdkEp and not on
 * Java. JSON texts go through unread, so callers such as EpData must hand over finished objects.
 */
#include "platform/analytics/SdkEp.h"

#include "platform/analytics/SdkEp_Android.h"

std::string SdkEp::GetDistinctId() { return SdkEp_Android::GetDistinctId(); }
void SdkEp::Login(const std::string& accountId) { SdkEp_Android::Login(accountId); }
void SdkEp::Track(const std::string& eventName, const std::string& jsonParameters) {
    SdkEp_Android::Track(eventName, jsonParameters);
}
void SdkEp::SetSuperProperties(const std::string& jsonParameters) { SdkEp_Android::SetSuperProperties(jsonParameters); }
void SdkEp::UserSet(const std::string& jsonParameters) { SdkEp_Android::UserSet(jsonParameters); }
void SdkEp::UserSetOnce(const std::string& jsonParameters) { SdkEp_Android::UserSetOnce(jsonParameters); }

#include "platform/analytics/SdkEp.h"

void SdkEp::Login(const std::string& accountId) { (void)accountId; }

std::string SdkEp::GetDistinctId() { return {}; }

void SdkEp::SetSuperProperties(const std::string& json) { (void)json; }

#include "platform/analytics/EpData.h"

#include "platform/analytics/SdkEp.h"

void EpData::Common::SendSuperProperty(const std::string& key, const nlohmann::ordered_json& value) {
    nlohmann::ordered_json property = nlohmann::ordered_json::object();
    property[key] = value;
    SdkEp::SetSuperProperties(property.dump());
}

void EpData::OnNewDay() { kTargetUpdateIndex = 0; }

void EpData::OnUpdateTime() {
    ++timer;
    if (timer < kTargetUpdateTime[static_cast<size_t>(kTargetUpdateIndex)]) return;
    timer = 0;
    UploadUsers();
    if (kTargetUpdateIndex < static_cast<int>(kTargetUpdateTime.size()) - 1) ++kTargetUpdateIndex;
}

void EpData::UploadUsers() { ++uploadCount; }

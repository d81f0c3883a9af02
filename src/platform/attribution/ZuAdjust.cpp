/*
 * Turns ad presents and video rewards into attribution events. After Launch the ad bridge calls
 * the two handlers, which choose a setting key by ad type; TrackSetting reads the token under that
 * key and sends it through SDKAdjust.
 */
#include "platform/attribution/ZuAdjust.h"

#include "platform/attribution/SDKAdjust.h"
#include "platform/config/ZuAppConfig.h"

void ZuAdjust::Launch() {
    // Keeps a second call from adding the handlers again.
    if (sLaunched) return;
    sLaunched = true;
    KrAd::eventPresent.Add(&ZuAdjust::OnAdPresent);
    KrAd::eventReward.Add(&ZuAdjust::OnAdReward);
}

void ZuAdjust::OnAdPresent(KrAd::AdType adType, const std::optional<std::string>&, const std::optional<std::string>&) {
    switch (adType) {
        case KrAd::AdType::Banner: TrackSetting("adjust_banner_present"); break;
        case KrAd::AdType::Bbanner: TrackSetting("adjust_bb_present"); break;
        case KrAd::AdType::Interstitial: TrackSetting("adjust_full_present"); break;
        case KrAd::AdType::RewardedVideo: TrackSetting("adjust_video_present"); break;
        case KrAd::AdType::Native: TrackSetting("adjust_native_present"); break;
        default: break;
    }
}

void ZuAdjust::OnAdReward(KrAd::AdType adType, const std::optional<std::string>&, const std::optional<std::string>&) {
    if (adType == KrAd::AdType::RewardedVideo) TrackSetting("adjust_video_reward");
}

void ZuAdjust::TrackSetting(const char* key) {
    const std::string token = ZuAppConfig::GetGameFunctionSettingString(key, "");
    // An empty token sends nothing, so the settings decide which kinds are tracked.
    if (!token.empty()) SDKAdjust::AdjustTrackEvent(token);
}

void ZuAdjust::ResetForTests() {
    // Takes out just these two handlers and leaves other listeners of the ad bridge in place.
    if (sLaunched) {
        KrAd::eventPresent.Remove(&ZuAdjust::OnAdPresent);
        KrAd::eventReward.Remove(&ZuAdjust::OnAdReward);
    }
    sLaunched = false;
}

/*
 * Passes ad requests to KrAd_Android and turns the SDK's messages back into events. The show calls
 * also mark the coming pause as the game's own. An incoming message is parsed for its token and
 * platform and then raised on the event that matches its handler. The consent question makes a
 * round trip: ShowConsent subscribes to the dismiss message and opens the native screen, and the
 * handler unsubscribes, stores that an answer came and tells the listeners.
 */
#include "platform/ad/KrAd.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/storage/JsonHelper.h"
#include "platform/PnJni.h"
#include "platform/ad/KrAd_Android.h"
#include "platform/bridge/HbVessaMessenger.h"

namespace {
// A failed save is logged and not passed on, so the consent handler still reaches its listeners.
void SaveStore() {
    try {
        engine::PlayerPrefs::Save();
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
}

// Parsing waits until someone listens.
void Raise(const KrAd::AdCallback& event, KrAd::AdType adType, const std::string& message) {
    if (!event.HasListeners()) return;
    std::optional<std::string> token, platform;
    // The result is ignored on purpose of the event: a message without a readable token or
    // platform still raises it, with both values empty.
    KrAd::ParseAdMessage(message, token, platform);
    event.Invoke(adType, token, platform);
}
}  // namespace

void KrAd::EnablePlacement(const std::string& placement, bool enable) { KrAd_Android::EnablePlacement(placement, enable); }
void KrAd::EnablePlacementSubs(const std::string& placement) { KrAd_Android::EnablePlacementSubs(placement); }
bool KrAd::HasAdWithGrades(uint32_t grades, const std::string& placement) {
    // Widening from unsigned keeps the top bit positive: 0x80000000 arrives as 2147483648, not as
    // a negative number.
    return KrAd_Android::HasAdWithGrades(static_cast<int64_t>(grades), placement);
}
int KrAd::AdCacheCount(AdType adType) { return KrAd_Android::AdCacheCount(static_cast<int64_t>(adType)); }
int KrAd::AdCacheCountWithGrades(AdType adType, uint32_t grades) {
    return KrAd_Android::AdCacheCountWithGrades(static_cast<int64_t>(adType), static_cast<int64_t>(grades));
}
bool KrAd::HasAdWithPlatforms(const std::string& placement, int64_t platforms) {
    return KrAd_Android::HasAdWithPlatforms(placement, platforms);
}

void KrAd::ShowAdWithPlatforms(const std::string& token, const std::string& placement, int64_t platforms) {
    // Set before the native call, so the flag is already up whenever the pause arrives. The other
    // two show calls keep the same order.
    PnJni::sIsPausedByApp = true;
    KrAd_Android::ShowAdWithPlatforms(token, placement, platforms);
}
void KrAd::ShowVideoOnly(const std::string& token) {
    PnJni::sIsPausedByApp = true;
    KrAd_Android::ShowVideoOnly(token);
}
void KrAd::ShowADMobInterstitialOnly(const std::string& token, const std::string& placement) {
    PnJni::sIsPausedByApp = true;
    KrAd_Android::ShowADMobInterstitialOnly(token, placement);
}

void KrAd::HideBbanner(const std::string& placement, bool clean) { KrAd_Android::HideBbanner(placement, clean); }
void KrAd::ResumeBbanner(const std::string& placement, const std::string& token) {
    KrAd_Android::ResumeBbanner(placement, token);
}
void KrAd::ShowNativeAd(const std::string& theme, const std::string& token) { KrAd_Android::ShowNativeAd(theme, token); }
void KrAd::HideNativeAd(bool cleanup) { KrAd_Android::HideNativeAd(cleanup); }
bool KrAd::IsAdPresent() { return KrAd_Android::IsAdPresent(); }

// The font size is chosen from this while the records are made; a failing native side must not
// stop that.
bool KrAd::DeviceIsTablet() {
    try {
        return KrAd_Android::DeviceIsTablet();
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
        return false;
    }
}

// -1 stands for nothing stored. Only 1 counts, so any other stored value leaves the decision to
// the native side.
bool KrAd::HasConsent() { return engine::PlayerPrefs::GetInt(kConsentKey, -1) == 1; }

// The native side is asked only when no 1 is stored.
bool KrAd::NeedConsent() { return HasConsent() ? false : KrAd_Android::NeedConsent(); }

void KrAd::ShowConsent() {
    // Removing first keeps a single registration when the question is shown twice without an
    // answer between. Subscribing before the native call means that even an immediate answer is
    // heard.
    HbVessaMessenger::eventConsentDismiss.Remove(&KrAd::OnConsentDismissMessage);
    HbVessaMessenger::eventConsentDismiss.Add(&KrAd::OnConsentDismissMessage);
    KrAd_Android::ShowConsent();
}

// The answer is stored before anyone hears it, so a failing listener cannot bring the question back.
void KrAd::OnConsentDismissMessage(const std::string& message) {
    HbVessaMessenger::eventConsentDismiss.Remove(&KrAd::OnConsentDismissMessage);
    const bool consent = message == "1";
    // The stored 1 means answered, not agreed: message "0" gives consent false but stores 1 as
    // well. The answer itself goes only to the listeners.
    engine::PlayerPrefs::SetInt(kConsentKey, 1);
    SaveStore();
    if (eventConsentDimiss.HasListeners()) eventConsentDimiss.Invoke(consent);
}

void KrAd::OnAppUpdate() {
    // Any stored value other than -1 is left as it is.
    if (engine::PlayerPrefs::GetInt(kConsentKey, -1) != -1) return;
    engine::PlayerPrefs::SetInt(kConsentKey, 1);
    SaveStore();
}

// The kind of ad is given by the caller of these handlers; it is not read from the JSON.
void KrAd::OnAdLoadMessage(AdType adType, const std::string& message) { Raise(eventLoad, adType, message); }
void KrAd::OnAdPresentMessage(AdType adType, const std::string& message) { Raise(eventPresent, adType, message); }
void KrAd::OnAdClickMessage(AdType adType, const std::string& message) { Raise(eventClick, adType, message); }
void KrAd::OnAdDismissMessage(AdType adType, const std::string& message) { Raise(eventDismiss, adType, message); }
void KrAd::OnAdRewardMessage(AdType adType, const std::string& message) { Raise(eventReward, adType, message); }

void KrAd::OnAdFinishedMessage(AdType adType) {
    // Calling an empty std::function would throw, hence the second test.
    if (adType == AdType::Splash && eventSplashAd) eventSplashAd();
}

bool KrAd::ParseAdMessage(const std::string& message, std::optional<std::string>& token,
                          std::optional<std::string>& platform) {
    // Cleared first, so values left from an earlier message cannot survive a failed parse.
    token.reset();
    platform.reset();
    // Texts this short, even "{}", cannot hold a field, so the parser is not called.
    if (message.size() < 3) return false;
    const JsonHelper::Json j = JsonHelper::ToObject(message);
    if (!j.is_object()) return false;
    // Each field counts only when it is a string: {"token":"a","platform":5} gives token "a", no
    // platform, and true.
    if (auto it = j.find("token"); it != j.end() && it->is_string()) token = it->get<std::string>();
    if (auto it = j.find("platform"); it != j.end() && it->is_string()) platform = it->get<std::string>();
    return token.has_value() || platform.has_value();
}

void KrAd::ResetForTests() {
    // The loop takes pointers so that the events themselves are cleared, not copies of them.
    for (AdCallback* e : {&eventLoad, &eventPresent, &eventClick, &eventDismiss, &eventReward}) e->Clear();
    eventConsentDimiss.Clear();
    eventSplashAd = nullptr;
}

/*
 * Sits between the game and the native calls and adds the few decisions made on this side: a
 * banner is held back when ads are removed, the start interstitial is skipped for owners of the
 * no-ads purchase, empty toasts are dropped, and native and screen sizes are divided into canvas
 * units. The other methods mostly pass their arguments straight on. ShowAD also keeps the last
 * request in the static banner.
 */
#include "platform/PnJni.h"

#include <limits>

#include "engine/render/Screen.h"
#include "foundation/adapt/AdaptNative.h"
#include "foundation/storage/Utils.h"
#include "platform/PnJni_Android.h"
#include "platform/bridge/Platform.h"
#include "platform/iap/KrIAP.h"
#include "platform/iap/KrIAP_Android.h"

namespace {
// Without a usable canvas the scale is infinite, so canvas sizes come out 0, never NaN or infinite.
float CanvasScale() {
    // Written as s > 0 so that NaN fails the test too. A height of 120 at scale 2 becomes 60; at
    // scale 0 it becomes 120 / infinity = 0.
    const float s = Utils::GetCanvasScaleY();
    return s > 0 ? s : std::numeric_limits<float>::infinity();
}
}  // namespace

void PnJni::ShowAD(bool show, bool top, const std::string& token, int tracker) {
    const bool visible = show && !Platform::IsNoADs();
    // Stored before the native call, so the request is on record even if that call raises. It
    // holds the computed visibility: show = true with ads removed is recorded as false.
    banner = PnBannerData{tracker, top, visible, token};
    PnJni_Android::ShowAD(visible, top, tracker, token);
    // Reached only after the native call has returned, so the adaptation reacts to the new request
    // and not to the previous one.
    AdaptNative::bannerChanged();
}

float PnJni::GetAdHeight() { return PnJni_Android::GetAdHeight() / CanvasScale(); }

void PnJni::GotoRateApp() { PnJni_Android::GotoRateApp(); }
void PnJni::DoNotificationAuthorization() { PnJni_Android::DoNotificationAuthorization(); }

void PnJni::SetNotification(const std::string& body, const std::string& title, int seconds, int nid) {
    PnJni_Android::SetNotification(body, title, seconds, nid);
}

void PnJni::CancelNotification(int nid) { PnJni_Android::CancelNotification(nid); }

void PnJni::CacheStartInterstitial() {
    if (!KrIAP::IsIAPNoAD()) PnJni_Android::CacheStartInterstitial();
}

void PnJni::OnBackPressed() { PnJni_Android::OnBackPressed(); }

bool PnJni::IsIAPSupported() { return KrIAP_Android::IsIAPSupported(); }
void PnJni::Startpurchase(const std::string& pid) { KrIAP::StartPurchase(pid); }
void PnJni::Restore() { KrIAP::Restore(); }
void PnJni::ValidateIAPIds(const std::vector<std::string>& ids) { KrIAP::ValidateIAPIds(ids); }
bool PnJni::IsIAPNoAD() { return KrIAP::IsIAPNoAD(); }

void PnJni::Toast(const std::string& text) {
    if (text.empty()) return;
    PnJni_Android::Toast(text);
}

std::string PnJni::GetAppVersion() { return PnJni_Android::GetAppVersion(); }
std::string PnJni::GetAppId() { return PnJni_Android::GetAppId(); }
std::string PnJni::GetDeviceId() { return PnJni_Android::GetDeviceId(); }
std::string PnJni::GetCountryCode() { return PnJni_Android::GetCountryCode(); }
std::string PnJni::GetBundleDisplayName() { return PnJni_Android::GetBundleDisplayName(); }

// The engine's safe area counts up from the bottom; the canvas rectangle counts down from the top.
engine::Rect PnJni::GetSafetyArea(bool scaled) {
    const engine::Rect area = engine::Screen::safeArea();
    const float screenHeight = static_cast<float>(engine::Screen::height());
    const float inset = static_cast<float>(PnJni_Android::GetSafeAreaBottom());
    const float s = CanvasScale();
    // With screen height 2000, area y 100 and height 1800, inset 40 and scale 2, the top is (2000
    // - 1800 - 100) / 2 = 50 and the height (1800 - 40) / 2 = 880. The inset shortens the height
    // only, so the top edge does not move.
    return engine::Rect(0, (screenHeight - area.height - area.y) / s, area.width / s, (area.height - inset) / s);
}

int PnJni::GetSafeAreaBottom() { return PnJni_Android::GetSafeAreaBottom(); }
void PnJni::ShowPrivacyPolicy() { PnJni_Android::ShowPrivacyPolicy(); }
void PnJni::DoInitSdk() { PnJni_Android::DoInitSdk(); }
bool PnJni::IsTestOn(const std::string& key) { return PnJni_Android::IsTestOn(key); }

void PnJni::ResetForTests() {
    sIsPausedByApp = false;
    banner = {};
}

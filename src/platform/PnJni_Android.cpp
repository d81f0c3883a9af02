/*
 * Passes nearly every method on as one static Java call on kClass, through a handle made for that
 * call. The template argument names the type to read back, and calls without one discard any
 * result. Method names are plain strings, so a mismatch with the Java side shows up only at run
 * time. OnBackPressed differs: it fetches the current activity and calls that object.
 */
#include "platform/PnJni_Android.h"

#include "android/JavaClass.h"
#include "android/Player.h"

using android::JavaClass;

void PnJni_Android::ShowAD(bool visible, bool top, int tracker, const std::string& token) {
    // Here tracker comes before token, the reverse of PnJni::ShowAD's parameters; the order must
    // match the Java method.
    JavaClass(kClass).CallStatic("showAD", visible, top, tracker, token);
}
float PnJni_Android::GetAdHeight() { return JavaClass(kClass).CallStatic<float>("getAdHeight"); }
void PnJni_Android::GotoRateApp() { JavaClass(kClass).CallStatic("gotoRateApp"); }
void PnJni_Android::DoNotificationAuthorization() { JavaClass(kClass).CallStatic("doNotificationAuthorization"); }
void PnJni_Android::SetNotification(const std::string& body, const std::string& title, int seconds, int nid) {
    // The Java name differs from the C++ one, both here and in CancelNotification.
    JavaClass(kClass).CallStatic("setNotificationNew", body, title, seconds, nid);
}
void PnJni_Android::CancelNotification(int nid) { JavaClass(kClass).CallStatic("cancelNotificationNew", nid); }
void PnJni_Android::CacheStartInterstitial() { JavaClass(kClass).CallStatic("cacheStartInterstitial"); }
void PnJni_Android::Toast(const std::string& message) { JavaClass(kClass).CallStatic("toast", message); }
std::string PnJni_Android::GetAppVersion() { return JavaClass(kClass).CallStatic<std::string>("getAppVersion"); }
std::string PnJni_Android::GetAppId() { return JavaClass(kClass).CallStatic<std::string>("getAppID"); }
std::string PnJni_Android::GetDeviceId() { return JavaClass(kClass).CallStatic<std::string>("getDeviceId"); }
std::string PnJni_Android::GetCountryCode() { return JavaClass(kClass).CallStatic<std::string>("getCountryCode"); }
std::string PnJni_Android::GetBundleDisplayName() {
    return JavaClass(kClass).CallStatic<std::string>("getBundleDisplayName");
}
// int32_t matches Java's 32-bit int.
int PnJni_Android::GetSafeAreaBottom() { return JavaClass(kClass).CallStatic<int32_t>("getSafeAreaBottom"); }
void PnJni_Android::ShowPrivacyPolicy() { JavaClass(kClass).CallStatic("showPrivacyPolicy"); }
void PnJni_Android::DoInitSdk() { JavaClass(kClass).CallStatic("doInitSdk"); }
bool PnJni_Android::IsTestOn(const std::string& key) { return JavaClass(kClass).CallStatic<bool>("isTestOn", key); }

void PnJni_Android::OnBackPressed() {
    // Read from the static field on each call, so no reference to an activity that has since been
    // replaced is kept.
    android::JavaObject activity = JavaClass(android::kPlayerClass).GetStatic<android::JavaObject>("currentActivity");
    activity.Call("onBackPressed");
}

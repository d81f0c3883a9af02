/*
 * Carries ad requests, ad queries and consent calls from C++ to static Java methods through
 * JavaClass. Each method names a Java class from the header, passes its arguments on in the order
 * it takes them and hands back whatever Java returns. Nothing is kept here between calls.
 */
#include "platform/ad/KrAd_Android.h"

#include "android/JavaClass.h"

using android::JavaClass;

void KrAd_Android::EnablePlacement(const std::string& placement, bool enable) {
    JavaClass(kClass).CallStatic("enableEcpmPlacement", placement, enable);
}
void KrAd_Android::EnablePlacementSubs(const std::string& placement) {
    JavaClass(kClass).CallStatic("enablePlacementSubs", placement);
}
// Grades come first here, while HasAdWithPlatforms takes the placement first.
bool KrAd_Android::HasAdWithGrades(int64_t grades, const std::string& placement) {
    return JavaClass(kClass).CallStatic<bool>("hasAdWithGrades", grades, placement);
}
// The template argument names the result type asked of Java, here 32 bits, while the ad type goes
// out as 64.
int KrAd_Android::AdCacheCount(int64_t adType) { return JavaClass(kClass).CallStatic<int32_t>("cacheCount", adType); }
int KrAd_Android::AdCacheCountWithGrades(int64_t adType, int64_t grades) {
    return JavaClass(kClass).CallStatic<int32_t>("cacheCountWithGrades", adType, grades);
}
bool KrAd_Android::HasAdWithPlatforms(const std::string& placement, int64_t platforms) {
    return JavaClass(kClass).CallStatic<bool>("hasAdWithPlatforms", placement, platforms);
}
void KrAd_Android::ShowAdWithPlatforms(const std::string& token, const std::string& placement, int64_t platforms) {
    JavaClass(kClass).CallStatic("showAdWithPlatforms", token, placement, platforms);
}
void KrAd_Android::ShowVideoOnly(const std::string& token) { JavaClass(kClass).CallStatic("showVideoOnly", token); }
// Token first, then placement; ResumeBbanner takes them the other way round, and as both are
// strings a swap still compiles.
void KrAd_Android::ShowADMobInterstitialOnly(const std::string& token, const std::string& placement) {
    JavaClass(kClass).CallStatic("showADMobInterstitialOnly", token, placement);
}
void KrAd_Android::HideBbanner(const std::string& placement, bool clean) {
    JavaClass(kClass).CallStatic("hideBbanner", placement, clean);
}
void KrAd_Android::ResumeBbanner(const std::string& placement, const std::string& token) {
    JavaClass(kClass).CallStatic("resumeBbanner", placement, token);
}
void KrAd_Android::ShowNativeAd(const std::string& theme, const std::string& token) {
    JavaClass(kClass).CallStatic("showNativeAd", theme, token);
}
void KrAd_Android::HideNativeAd(bool cleanup) { JavaClass(kClass).CallStatic("hideNativeAd", cleanup); }
bool KrAd_Android::IsAdPresent() { return JavaClass(kClass).CallStatic<bool>("isAdPresent"); }
bool KrAd_Android::NeedConsent() { return JavaClass(kClass).CallStatic<bool>("needConsent"); }
void KrAd_Android::ShowConsent() { JavaClass(kClass).CallStatic("showConsent"); }
// This query goes to kTabletClass; the other methods call kClass.
bool KrAd_Android::DeviceIsTablet() { return JavaClass(kTabletClass).CallStatic<bool>("deviceIsTablet"); }

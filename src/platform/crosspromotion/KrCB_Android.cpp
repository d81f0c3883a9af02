/*
 * Turns each call into a static Java call. The interstitial goes through kJniClass, the banner and
 * the more-games list through kShowClass. A JavaClass is made anew for each call, so nothing is
 * held between calls and their order is left to the callers.
 */
#include "platform/crosspromotion/KrCB_Android.h"

#include "android/JavaClass.h"

using android::JavaClass;

bool KrCB_Android::HasInterstitial() { return JavaClass(kJniClass).CallStatic<bool>("hasVelmarInterstitialOnly"); }
void KrCB_Android::ShowInterstitial(const std::string& token) {
    JavaClass(kJniClass).CallStatic("showVelmarInterstitialOnly", token);
}
void KrCB_Android::CacheBanner() { JavaClass(kShowClass).CallStatic("cacheBanner"); }
bool KrCB_Android::HasMoreGames(bool cached) { return JavaClass(kShowClass).CallStatic<bool>("hasMore", cached); }
void KrCB_Android::CacheMoreGames() { JavaClass(kShowClass).CallStatic("cacheMore"); }
void KrCB_Android::OnItemDidClick(const std::string& itemJson) {
    JavaClass(kShowClass).CallStatic("onMoreItemDidClick", itemJson);
}
std::string KrCB_Android::GetMoreGames() { return JavaClass(kShowClass).CallStatic<std::string>("getMoreGames"); }

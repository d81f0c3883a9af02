/*
 * Makes the attribution calls of SDKAdjust as static calls on one Java class, without keeping
 * state.
 */
#include "platform/attribution/SDKAdjust_Android.h"

#include "android/JavaClass.h"

using android::JavaClass;

std::string SDKAdjust_Android::AdjustGetAdid() { return JavaClass(kClass).CallStatic<std::string>("adjustGetAdid"); }

void SDKAdjust_Android::AdjustTrackEvent(const std::string& token) { JavaClass(kClass).CallStatic("adjustTrackEvent", token); }

// Five strings in a row: a swapped pair still compiles, so keep the order the same as in
// SDKAdjust.
void SDKAdjust_Android::AdjustTrackUrl(const std::string& url, const std::string& tracker,
                                       const std::string& campaign_macro, const std::string& adgroup,
                                       const std::string& creative) {
    JavaClass(kClass).CallStatic("adjustTrackUrl", url, tracker, campaign_macro, adgroup, creative);
}

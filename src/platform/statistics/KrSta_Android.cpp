/*
 * Carries each statistics operation to a static method of the Java class named by kClass. Nothing
 * is kept between calls, and arguments pass through unchanged. JNI finds a method by name and
 * signature, so the quoted names and the argument types and order have to agree with the Java
 * side.
 */
#include "platform/statistics/KrSta_Android.h"

#include "android/JavaClass.h"

using android::JavaClass;

void KrSta_Android::Start(const std::string& appId) { JavaClass(kClass).CallStatic("start", appId); }

// The longer start has its own Java name, "startV2", rather than an overload of "start".
void KrSta_Android::StartV2(const std::string& appId, const std::string& deviceId, const std::string& abtest,
                            const std::string& version, const std::string& extra) {
    JavaClass(kClass).CallStatic("startV2", appId, deviceId, abtest, version, extra);
}

void KrSta_Android::OnPay(float value, int payId, int levelId, int type, const std::string& extra) {
    JavaClass(kClass).CallStatic("onPay", value, payId, levelId, type, extra);
}

std::string KrSta_Android::GetToken(int adId, int levelId) {
    // The one call with a result; the template argument names the type to read back.
    return JavaClass(kClass).CallStatic<std::string>("getToken", adId, levelId);
}

void KrSta_Android::OnAdPresentByToken(const std::string& token, int adType, bool shown) {
    JavaClass(kClass).CallStatic("onAdPresentByToken", token, adType, shown);
}

void KrSta_Android::OnPlayLevel(int levelId, const std::string& extra) {
    JavaClass(kClass).CallStatic("onPlayLevel", levelId, extra);
}

void KrSta_Android::OnLevelEnd(int levelId, bool passed, int moves, const std::string& extra) {
    JavaClass(kClass).CallStatic("onLevelEnd", levelId, passed, moves, extra);
}

void KrSta_Android::OnEvent(int eventId, int levelId, const std::string& extra) {
    JavaClass(kClass).CallStatic("onEvent", eventId, levelId, extra);
}

void KrSta_Android::OnUserData(const std::string& json) { JavaClass(kClass).CallStatic("onUserData", json); }

/*
 * Makes one static Java call on kClass for each method, handing arguments and results through
 * unchanged. The Java names are plain strings, so a renamed method is noticed when the call runs,
 * not when this is built.
 */
#include "platform/facebook/KrFacebook_Android.h"

#include "android/JavaClass.h"

void KrFacebook_Android::LogEvent(const std::string& eventId, const std::string& paramsJson) {
    android::JavaClass(kClass).CallStatic("logEvent", eventId, paramsJson);
}

bool KrFacebook_Android::ISFacebookSupported() { return android::JavaClass(kClass).CallStatic<bool>("ISFacebookSupported"); }
bool KrFacebook_Android::IsLogin() { return android::JavaClass(kClass).CallStatic<bool>("isLogin"); }
std::string KrFacebook_Android::GetToken() { return android::JavaClass(kClass).CallStatic<std::string>("getToken"); }
void KrFacebook_Android::Login(const std::string& permissions) {
    android::JavaClass(kClass).CallStatic("login", permissions);
}

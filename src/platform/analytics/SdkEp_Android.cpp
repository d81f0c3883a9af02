/*
 * Turns the analytics calls into static calls on one Java class, with strings as the only argument
 * type. No state is kept and no text is checked here.
 */
#include "platform/analytics/SdkEp_Android.h"

#include "android/JavaClass.h"

using android::JavaClass;

// The template argument asks Java for a string result; the calls without one give nothing back.
std::string SdkEp_Android::GetDistinctId() { return JavaClass(kClass).CallStatic<std::string>("getDistinctId"); }
void SdkEp_Android::Login(const std::string& accountId) { JavaClass(kClass).CallStatic("login", accountId); }
void SdkEp_Android::Track(const std::string& eventName, const std::string& jsonParameters) {
    JavaClass(kClass).CallStatic("track", eventName, jsonParameters);
}
void SdkEp_Android::SetSuperProperties(const std::string& jsonParameters) {
    JavaClass(kClass).CallStatic("setSuperProperties", jsonParameters);
}
void SdkEp_Android::UserSet(const std::string& jsonParameters) { JavaClass(kClass).CallStatic("userSet", jsonParameters); }
void SdkEp_Android::UserSetOnce(const std::string& jsonParameters) {
    JavaClass(kClass).CallStatic("userSetOnce", jsonParameters);
}

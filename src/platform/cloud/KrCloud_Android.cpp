/*
 * Forwards each call to the static method of the Java class named by kClass, passing arguments in
 * the Java order. Methods are found by name at run time, so a misspelt name still compiles. Only
 * isAuthorized returns a value; the other calls return nothing here.
 */
#include "platform/cloud/KrCloud_Android.h"

#include "android/JavaClass.h"

using android::JavaClass;

void KrCloud_Android::Start(const std::string& appId) { JavaClass(kClass).CallStatic("start", appId); }
bool KrCloud_Android::IsAuthorized() { return JavaClass(kClass).CallStatic<bool>("isAuthorized"); }
void KrCloud_Android::AuthFacebook(const std::string& userId, const std::string& token) {
    JavaClass(kClass).CallStatic("authFacebook", userId, token);
}
void KrCloud_Android::PullData() { JavaClass(kClass).CallStatic("pullData"); }
void KrCloud_Android::PushData(const std::string& data, bool isManual) {
    JavaClass(kClass).CallStatic("pushData", data, isManual);
}
void KrCloud_Android::PullDeviceData(const std::string& deviceId) { JavaClass(kClass).CallStatic("pullDeviceData", deviceId); }
void KrCloud_Android::PushDeviceData(const std::string& deviceId, const std::string& data) {
    JavaClass(kClass).CallStatic("pushDeviceData", deviceId, data);
}

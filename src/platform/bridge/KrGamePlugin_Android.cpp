/*
 * Each call runs a static method of the Java class in kClass, found by its text name, so the names
 * must match the Java side.
 */
#include "platform/bridge/KrGamePlugin_Android.h"

#include "android/JavaClass.h"

std::string KrGamePlugin_Android::GetAccountId() {
    return android::JavaClass(kClass).CallStatic<std::string>("getAccountId");
}

// The Java method is named onGameEvent, unlike the C++ one.
void KrGamePlugin_Android::SendGameState(const std::string& state) {
    android::JavaClass(kClass).CallStatic("onGameEvent", state);
}

bool KrGamePlugin_Android::IsAppPausedByUser() {
    return android::JavaClass(kClass).CallStatic<bool>("isAppPausedByUser");
}

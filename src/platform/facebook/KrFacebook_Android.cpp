#include "platform/facebook/KrFacebook_Android.h"

#include "android/JavaClass.h"

void KrFacebook_Android::LogEvent(const std::string& eventId, const std::string& paramsJson) {
    android::JavaClass(kClass).CallStatic("logEvent", eventId, paramsJson);
}

bool KrFacebook_Android::ISFacebookSupported() { return android::JavaClass(kClass).CallStatic<bool>("ISFacebookSupported"); }

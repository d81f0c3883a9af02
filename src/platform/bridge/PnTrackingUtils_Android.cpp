/*
 * Runs the static methods setEvent and exitApp of the Java class in kClass, handing both texts
 * over unchanged.
 */
#include "platform/bridge/PnTrackingUtils_Android.h"

#include "android/JavaClass.h"

void PnTrackingUtils_Android::SetEvent(const std::string& eventName, const std::string& otherParams) {
    android::JavaClass(kClass).CallStatic("setEvent", eventName, otherParams);
}

void PnTrackingUtils_Android::ExitApp() { android::JavaClass(kClass).CallStatic("exitApp"); }

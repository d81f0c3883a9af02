/*
 * Hands an analytics event to a static Java method, its parameters still JSON text.
 */
#include "platform/firebase/KrFirebase_Android.h"

#include "android/JavaClass.h"

void KrFirebase_Android::AnalyticsLogEvent(const std::string& eventId, const std::string& paramsJson) {
    android::JavaClass(kClass).CallStatic("analyticsLogEvent", eventId, paramsJson);
}

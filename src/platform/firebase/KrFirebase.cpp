/*
 * Passes each analytics event on to the Android class, name and parameters unchanged.
 */
#include "platform/firebase/KrFirebase.h"

#include "platform/firebase/KrFirebase_Android.h"

void KrFirebase::AnalyticsLogEvent(const std::string& eventId, const std::string& paramsJson) {
    KrFirebase_Android::AnalyticsLogEvent(eventId, paramsJson);
}

/*
 * Passes tracking events and the exit request to the Android class, with the parameters as one
 * unparsed text.
 */
#include "platform/bridge/PnTrackingUtils.h"

#include "platform/bridge/PnTrackingUtils_Android.h"

void PnTrackingUtils::SetEvent(const std::string& eventName, const std::string& otherParams) {
    PnTrackingUtils_Android::SetEvent(eventName, otherParams);
}

void PnTrackingUtils::ExitApp() { PnTrackingUtils_Android::ExitApp(); }

#pragma once
// Tracking events, and asking the native side to end the application (the pause panel's quit).
#include <string>

class PnTrackingUtils {
public:
    static void SetEvent(const std::string& eventName, const std::string& otherParams);
    static void ExitApp();
};

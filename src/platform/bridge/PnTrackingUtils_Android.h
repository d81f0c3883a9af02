/*
 * Static C++ entry points to the Java tracking class named in kClass.
 */
#pragma once
#include <string>

class PnTrackingUtils_Android {
public:
    static constexpr const char* kClass = "com.velmar.sdk.TrackingUtils";
    static void SetEvent(const std::string& eventName, const std::string& otherParams);
    static void ExitApp();
};

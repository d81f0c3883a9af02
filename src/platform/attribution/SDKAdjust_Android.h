/*
 * Static C++ entry to the Java attribution class, used by SDKAdjust.
 */
#pragma once
// The native attribution class.
#include <string>

class SDKAdjust_Android {
public:
    // Looked up by name at run time, so it must match the Java class.
    static constexpr const char* kClass = "com.vessa.velmar.VessaAdjust";
    static std::string AdjustGetAdid();
    static void AdjustTrackEvent(const std::string& token);
    static void AdjustTrackUrl(const std::string& url, const std::string& tracker, const std::string& campaign_macro,
                               const std::string& adgroup, const std::string& creative);
};

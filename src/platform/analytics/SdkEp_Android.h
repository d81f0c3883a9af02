/*
 * Static C++ entry to the Java analytics class, used by SdkEp.
 */
#pragma once
// The native event-analytics class.
#include <string>

class SdkEp_Android {
public:
    // Looked up by name at run time, so it must match the Java class.
    static constexpr const char* kClass = "com.velmar.sdk.Ep";
    static std::string GetDistinctId();
    static void Login(const std::string& accountId);
    static void Track(const std::string& eventName, const std::string& jsonParameters);
    static void SetSuperProperties(const std::string& jsonParameters);
    static void UserSet(const std::string& jsonParameters);
    static void UserSetOnce(const std::string& jsonParameters);
};

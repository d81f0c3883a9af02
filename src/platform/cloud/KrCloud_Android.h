/*
 * Declares the static calls into the Java cloud class.
 */
#pragma once
// The native cloud save class.
#include <string>

class KrCloud_Android {
public:
    // Looked up as text at run time, so it must match the Java class's full name, package
    // included.
    static constexpr const char* kClass = "com.sorvik.velmargameshow.VelmarCloud";
    static void Start(const std::string& appId);
    static bool IsAuthorized();
    static void AuthFacebook(const std::string& userId, const std::string& token);
    static void PullData();
    static void PushData(const std::string& data, bool isManual);
    static void PullDeviceData(const std::string& deviceId);
    static void PushDeviceData(const std::string& deviceId, const std::string& data);
};

#pragma once
// The cloud save service. Started once per process with the statistics; saving and restoring come
// with the backup feature.
#include <string>

class KrCloud {
public:
    static void Start(const std::string& appId) { sAppId = appId; }
    static bool IsStarted() { return !sAppId.empty(); }
    static void ResetForTests() { sAppId.clear(); }

private:
    static inline std::string sAppId;
};

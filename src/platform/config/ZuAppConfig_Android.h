#pragma once
// The native remote-settings class: one call per read, the default passed along.
#include <optional>
#include <string>

class ZuAppConfig_Android {
public:
    static constexpr const char* kClass = "com.sorvik.velmargameshow.AppConfig";
    static bool GetGameFunctionSettingBool(const std::string& key, bool defaultValue);
    static float GetGameFunctionSettingFloat(const std::string& key, float defaultValue);
    // A missing default passes as null.
    static std::string GetGameFunctionSettingString(const std::string& key, const std::optional<std::string>& defaultValue);
};

#pragma once
// Remote game-function settings by key. Nothing is cached: every read asks the native layer, which
// answers its remote value or the default passed here, so a changed value applies at the next read.
// A native failure reaches the caller.
#include <cstdint>
#include <optional>
#include <string>

class ZuAppConfig {
public:
    static bool GetGameFunctionSettingBool(const std::string& function, bool defaultValue);
    static float GetGameFunctionSettingFloat(const std::string& function, float defaultValue);
    // With a default, the native answer as it stands. Without one the native layer is asked with
    // the empty text, and an empty answer means no value (none).
    static std::optional<std::string> GetGameFunctionSettingString(const std::string& function,
                                                                   const std::optional<std::string>& defaultValue);
    // A text default; a null one reads as "no value" and gives the empty text.
    static std::string GetGameFunctionSettingString(const std::string& function, const char* defaultValue) {
        return GetGameFunctionSettingString(function, defaultValue ? std::optional<std::string>(defaultValue) : std::nullopt)
            .value_or("");
    }

    // A float setting used as a wait before something shows, in seconds: within 0 to kMaxDelay, so
    // a remote value far beyond (3e38) cannot hide a button for good; NaN gives the default.
    static constexpr float kMaxDelay = 60;
    static float GetGameFunctionSettingDelay(const std::string& function, float defaultValue);

    // A float setting used as a count: truncated toward zero (3.9 gives 3, -1.5 gives -1); values
    // beyond the 32-bit range stop at its ends and NaN gives 0.
    static int32_t GetGameFunctionSettingCount(const std::string& function, float defaultValue);
    static int32_t TruncateToInt(float value);
};

/*
 * Turns the native layer's raw answers into values that callers can use directly. Bool and float
 * reads pass straight through; the delay and count reads both start from the float read and then
 * bring NaN and extreme values into range.
 */
#include "platform/config/ZuAppConfig.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/config/ZuAppConfig_Android.h"

bool ZuAppConfig::GetGameFunctionSettingBool(const std::string& function, bool defaultValue) {
    return ZuAppConfig_Android::GetGameFunctionSettingBool(function, defaultValue);
}

float ZuAppConfig::GetGameFunctionSettingFloat(const std::string& function, float defaultValue) {
    return ZuAppConfig_Android::GetGameFunctionSettingFloat(function, defaultValue);
}

std::optional<std::string> ZuAppConfig::GetGameFunctionSettingString(const std::string& function,
                                                                     const std::optional<std::string>& defaultValue) {
    if (defaultValue) return ZuAppConfig_Android::GetGameFunctionSettingString(function, defaultValue);
    std::string answer = ZuAppConfig_Android::GetGameFunctionSettingString(function, std::string());
    if (answer.empty()) return std::nullopt;
    return answer;
}

float ZuAppConfig::GetGameFunctionSettingDelay(const std::string& function, float defaultValue) {
    const float seconds = GetGameFunctionSettingFloat(function, defaultValue);
    // NaN has to be caught before the clamp, which would hand it back unchanged. The default
    // returned here is not clamped itself.
    if (std::isnan(seconds)) return defaultValue;
    return std::clamp(seconds, 0.f, kMaxDelay);
}

int32_t ZuAppConfig::GetGameFunctionSettingCount(const std::string& function, float defaultValue) {
    return TruncateToInt(GetGameFunctionSettingFloat(function, defaultValue));
}

int32_t ZuAppConfig::TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    // Converting an out-of-range float to int is undefined in C++, so the limits are tested first,
    // in double, which holds both int32 ends exactly. 3e9 therefore gives 2147483647.
    const double t = std::trunc(static_cast<double>(value));
    if (t <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (t >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(t);
}

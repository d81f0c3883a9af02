/*
 * Forwards each read to a static Java method of the class named in kClass. The method names are
 * plain strings, so a renamed Java method shows up only when the call runs; the template argument
 * sets the type read back.
 */
#include "platform/config/ZuAppConfig_Android.h"

#include "android/JavaClass.h"

using android::JavaClass;

bool ZuAppConfig_Android::GetGameFunctionSettingBool(const std::string& key, bool defaultValue) {
    return JavaClass(kClass).CallStatic<bool>("getGameFunctionSettingBool", key, defaultValue);
}

float ZuAppConfig_Android::GetGameFunctionSettingFloat(const std::string& key, float defaultValue) {
    return JavaClass(kClass).CallStatic<float>("getGameFunctionSettingFloat", key, defaultValue);
}

std::string ZuAppConfig_Android::GetGameFunctionSettingString(const std::string& key,
                                                              const std::optional<std::string>& defaultValue) {
    return JavaClass(kClass).CallStatic<std::string>("getGameFunctionSettingString", key, defaultValue);
}

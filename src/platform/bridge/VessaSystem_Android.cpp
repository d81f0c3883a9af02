/*
 * Reads an integer OS setting through a static Java method.
 */
#include "platform/bridge/VessaSystem_Android.h"

#include "android/JavaClass.h"

int VessaSystem_Android::GetOSSetting(const std::string& key) {
    return android::JavaClass(kClass).CallStatic<int32_t>("getOSSetting", key);
}

/*
 * Passes a settings query straight to the Android class.
 */
#include "platform/bridge/VessaSystem.h"

#include "platform/bridge/VessaSystem_Android.h"

int VessaSystem::GetOSSetting(const std::string& key) { return VessaSystem_Android::GetOSSetting(key); }

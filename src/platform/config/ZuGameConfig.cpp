/*
 * Keeps track of the live configuration component and reads the crash settings, which need no
 * instance.
 */
#include "platform/config/ZuGameConfig.h"

#include "platform/config/ZuAppConfig.h"

void ZuGameConfig::Awake() { current.reset(this); }

void ZuGameConfig::OnDestroy() {
    // When a newer instance has already taken over in Awake, destroying the older one must not
    // clear the reference.
    if (current.get() == this) current.reset();
}

bool ZuGameConfig::IsCrashReportOn() { return ZuAppConfig::GetGameFunctionSettingBool("CrashReportOn", true); }
int ZuGameConfig::GetCrashReportLines() { return ZuAppConfig::GetGameFunctionSettingCount("CrashLines", 4); }
int ZuGameConfig::GetCrashReportId() { return ZuAppConfig::GetGameFunctionSettingCount("CrashReportId", 1000); }
std::string ZuGameConfig::GetCrashIgnores() { return ZuAppConfig::GetGameFunctionSettingString("CrashIgnores", ""); }

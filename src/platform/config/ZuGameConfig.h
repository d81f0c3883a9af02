#pragma once
// The configuration component on the persistent object "Global". Its crash settings are readable
// here, though the crash reporter reads its own keys with its own defaults.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ZuGameConfig : public engine::Component {
public:
    // The instance that exists, or null.
    static ZuGameConfig* Current() { return current.get(); }

    static bool IsCrashReportOn();
    static int GetCrashReportLines();
    static int GetCrashReportId();
    static std::string GetCrashIgnores();

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<ZuGameConfig> current;
};

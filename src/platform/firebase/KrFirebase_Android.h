/*
 * Declares the Android end of event logging and names its Java class.
 */
#pragma once
#include <string>

class KrFirebase_Android {
public:
    static constexpr const char* kClass = "com.cocos2d.velmar.template.VessaFirebase";
    static void AnalyticsLogEvent(const std::string& eventId, const std::string& paramsJson);
};

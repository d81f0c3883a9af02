#pragma once
// Front of the native Firebase analytics: named events. Also the match kinds of a dynamic link,
// which the receiver passes on.
#include <string>

class KrFirebase {
public:
    enum class MatchType { None = 0, Weak = 1, Default = 2, Unique = 3 };

    static void AnalyticsLogEvent(const std::string& eventId, const std::string& paramsJson);
};

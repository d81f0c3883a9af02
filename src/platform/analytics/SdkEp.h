#pragma once
// Front of the native event-analytics service. The native bridge makes these calls once it is built;
// until then they reach nothing.
#include <string>

class SdkEp {
public:
    // Logs the service in with the player's account id.
    static void Login(const std::string& accountId);
    // The service's distinct id; empty until the service answers.
    static std::string GetDistinctId();
    // Super properties, a JSON object text, attached to every later event.
    static void SetSuperProperties(const std::string& json);
};

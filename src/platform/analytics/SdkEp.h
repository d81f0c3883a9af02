#pragma once
// Front of the native event-analytics service: login, distinct id, events, super and user properties.
#include <string>

class SdkEp {
public:
    // The service's distinct id of this player.
    static std::string GetDistinctId();
    // Logs the service in with the player's account id.
    static void Login(const std::string& accountId);
    // An event with its properties as a JSON object text.
    static void Track(const std::string& eventName, const std::string& jsonParameters);
    // Super properties, a JSON object text, attached to every later event.
    static void SetSuperProperties(const std::string& jsonParameters);
    // User properties the service overwrites, and those it keeps from their first set.
    static void UserSet(const std::string& jsonParameters);
    static void UserSetOnce(const std::string& jsonParameters);
};

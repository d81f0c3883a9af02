#pragma once
// Front of the native social SDK. So far its app events; the login and token come with the cloud save.
#include <string>

class KrFacebook {
public:
    static void LogEvent(const std::string& eventId, const std::string& paramsJson);
    // Whether the social login is available on the device.
    static bool ISFacebookSupported();
};

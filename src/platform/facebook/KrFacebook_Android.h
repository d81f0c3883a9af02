/*
 * Declares the static calls by which KrFacebook reaches its Java class, with no state and no
 * checks of their own.
 */
#pragma once
// The native social SDK class.
#include <string>

class KrFacebook_Android {
public:
    static constexpr const char* kClass = "com.cocos2d.velmar.template.VessaFB";
    static void LogEvent(const std::string& eventId, const std::string& paramsJson);
    static bool ISFacebookSupported();
    static bool IsLogin();
    static std::string GetToken();
    static void Login(const std::string& permissions);
};

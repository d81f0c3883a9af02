#pragma once
// Front of the native social SDK: its app events, and the login whose token the cloud save
// authorises with.
#include <optional>
#include <string>

#include "platform/bridge/NativeEvent.h"

class KrFacebook {
public:
    // The login's token, from the native layer's JSON {"userID", "tokenString"}.
    struct Token {
        std::optional<std::string> userId, token;
        Token() = default;
        // Both stay none unless the text is a JSON object longer than 2 characters holding both texts.
        explicit Token(const std::string& json);
        bool isValid() const { return userId && !userId->empty() && token && !token->empty(); }
    };
    using LoginCallback = NativeEvent<const Token&>;
    static inline LoginCallback eventLogin;

    static void LogEvent(const std::string& eventId, const std::string& paramsJson);
    // Whether the social login is available on the device.
    static bool ISFacebookSupported();
    static bool IsLogin();
    static std::string GetToken();
    // Asks for the public profile.
    static void Login();
    // One answer per login: the handler leaves the receiver when it comes. The login leaves the game.
    static void Login(const std::string& permissions);
    static void OnLogin(const std::string& message);

    static void ResetForTests();
};

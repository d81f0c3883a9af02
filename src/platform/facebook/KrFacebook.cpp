/*
 * Passes events and logins to KrFacebook_Android and brings the login's answer back. Login
 * registers OnLogin with the messenger; the message that comes is parsed into a Token and told to
 * eventLogin's listeners. An answer without both texts is told as well, so listeners must check
 * isValid.
 */
#include "platform/facebook/KrFacebook.h"

#include "foundation/storage/JsonHelper.h"
#include "platform/PnJni.h"
#include "platform/bridge/HbVessaMessenger.h"
#include "platform/facebook/KrFacebook_Android.h"

KrFacebook::Token::Token(const std::string& json) {
    if (json.size() <= 2) return;
    // Parses without exceptions: malformed text gives a discarded value, and the token stays
    // empty.
    const JsonHelper::Json o = JsonHelper::Json::parse(json, nullptr, false);
    if (o.is_discarded() || !o.is_object()) return;
    auto user = o.find("userID"), token = o.find("tokenString");
    if (user == o.end() || token == o.end() || !user->is_string() || !token->is_string()) return;
    userId = user->get<std::string>();
    this->token = token->get<std::string>();
}

void KrFacebook::LogEvent(const std::string& eventId, const std::string& paramsJson) {
    KrFacebook_Android::LogEvent(eventId, paramsJson);
}

bool KrFacebook::ISFacebookSupported() { return KrFacebook_Android::ISFacebookSupported(); }
bool KrFacebook::IsLogin() { return KrFacebook_Android::IsLogin(); }
std::string KrFacebook::GetToken() { return KrFacebook_Android::GetToken(); }

void KrFacebook::Login() { Login(R"(["public_profile"])"); }

void KrFacebook::Login(const std::string& permissions) {
    // Removing before adding keeps a single handler when a login is asked for again before the
    // first one answered.
    HbVessaMessenger::eventPlatformLogin.Remove(&KrFacebook::OnLogin);
    HbVessaMessenger::eventPlatformLogin.Add(&KrFacebook::OnLogin);
    PnJni::set_IsPausedByApp(true);
    KrFacebook_Android::Login(permissions);
}

void KrFacebook::OnLogin(const std::string& message) {
    // Removed before the listeners run, so one of them may start a new login without losing its
    // handler.
    HbVessaMessenger::eventPlatformLogin.Remove(&KrFacebook::OnLogin);
    if (!eventLogin.HasListeners()) return;
    eventLogin.Invoke(Token(message));
}

void KrFacebook::ResetForTests() {
    HbVessaMessenger::eventPlatformLogin.Remove(&KrFacebook::OnLogin);
    eventLogin.Clear();
}

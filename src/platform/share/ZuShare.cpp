/*
 * Builds the feedback mail link and starts the OS share, passing the outcome on. Feedback2Mail
 * takes the cached device id, lets Feedback2MailLink fill in the localised texts and device
 * details, and opens the link. Share2Messenger listens on KrVessaShare's event for one result;
 * OnOSShareDidFinished drops that listener and then raises eventMessengerShare.
 */
#include "platform/share/ZuShare.h"

#include "engine/core/Application.h"
#include "engine/core/SystemInfo.h"
#include "foundation/core/Format.h"
#include "foundation/services/Loc.h"
#include "platform/PnJni.h"
#include "platform/cloud/TaskBackup.h"
#include "platform/share/KrVessaShare.h"

std::string ZuShare::EscapeForMail(const std::string& text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    // Read as unsigned bytes, so c >> 4 stays within 0 to 15 and each byte of a multi-byte
    // character is escaped by itself: "é" (C3 A9) becomes "%C3%A9".
    for (unsigned char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '*';
        if (plain) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    // A "+" left from a space; a literal plus is "%2B" by now.
    std::string result;
    for (char c : out) result += c == '+' ? std::string("%20") : std::string(1, c);
    return result;
}

std::string ZuShare::Feedback2MailLink(const std::string& deviceId) {
    const std::string subject = Tessel::Format(Loc::Get("Email Title"), PnJni::GetBundleDisplayName(), PnJni::GetAppVersion());
    const std::string details = Tessel::Format("\n\n{0}\n {1} {2} \n{3}", deviceId, engine::SystemInfo::deviceModel(),
                                               engine::SystemInfo::operatingSystem(), std::string(kPackageId));
    const std::string body = Loc::Get("Email Body") + details;
    // Only the two texts are escaped. The "?", "&" and "=" that divide the link must stay literal,
    // while an "&" inside the body becomes "%26".
    return "mailto:" + feedbackAddress + "?subject=" + EscapeForMail(subject) + "&body=" + EscapeForMail(body);
}

void ZuShare::Feedback2Mail() {
    engine::Application::OpenURL(Feedback2MailLink(TaskBackup::cachedDeviceId()));
}

void ZuShare::Share2Messenger(engine::Rect sourceRect) {
    const std::string text = Loc::Get("ShareMessageContent");
    KrVessaShare::eventShareResult.Remove(&ZuShare::OnOSShareDidFinished);
    KrVessaShare::eventShareResult.Add(&ZuShare::OnOSShareDidFinished);
    KrVessaShare::ShareViaOS(text, shareLink, "", sourceRect);
}

void ZuShare::OnOSShareDidFinished(bool succeed) {
    KrVessaShare::eventShareResult.Remove(&ZuShare::OnOSShareDidFinished);
    if (eventMessengerShare.HasListeners()) eventMessengerShare.Invoke(succeed);
}

#pragma once
// Sharing through the OS share sheet, and the feedback mail.
#include <string>

#include "engine/core/Rect.h"
#include "platform/bridge/NativeEvent.h"
#include "spider/ServerSettings.h"

class ZuShare {
public:
    using OnMessengerShare = NativeEvent<bool>;
    // The result of the last share: true when it was completed.
    static inline OnMessengerShare eventMessengerShare;
    // The download page a share carries.
    static inline std::string shareLink = ServerSettings::kShareLink;

    // Shares the localised "ShareMessageContent" with the share link.
    static void Share2Messenger(engine::Rect sourceRect);
    static void OnOSShareDidFinished(bool succeed);

    // The support mailbox the feedback mail goes to.
    static inline std::string feedbackAddress = ServerSettings::kFeedbackAddress;
    // The application package id the mail names.
    static constexpr const char* kPackageId = "com.tamblu.parlorcards.xv";

    // Opens a feedback mail: the localised "Email Title" (display name, version) as subject, the
    // localised "Email Body" with the device details as body, through the engine's open-address call.
    static void Feedback2Mail();
    // The "mailto:" link it opens, for a device id.
    static std::string Feedback2MailLink(const std::string& deviceId);
    // Form-style URL escaping (UTF-8, a space as "+"), then every "+" as "%20".
    static std::string EscapeForMail(const std::string& text);
};

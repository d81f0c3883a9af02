#pragma once
// Sharing and the feedback mail. So far the mail; the share sheet comes with the sharing work.
#include <string>

#include "spider/ServerSettings.h"

class ZuShare {
public:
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

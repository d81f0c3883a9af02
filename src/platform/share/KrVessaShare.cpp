/*
 * Starts the native share and turns its text message into a bool for the listeners of
 * eventShareResult.
 */
#include "platform/share/KrVessaShare.h"

#include "platform/bridge/HbVessaMessenger.h"
#include "platform/share/KrVessaShare_Android.h"

void KrVessaShare::ShareViaOS(const std::string& text, const std::string& url, const std::string& imageFilePath,
                              engine::Rect /*sourceRect*/) {
    // Held once, and kept from the first share on.
    HbVessaMessenger::eventVessaShareResult.Remove(&KrVessaShare::OnVessaShareResult);
    HbVessaMessenger::eventVessaShareResult.Add(&KrVessaShare::OnVessaShareResult);
    KrVessaShare_Android::ShareViaOS(text, url, imageFilePath);
}

void KrVessaShare::OnVessaShareResult(const std::string& message) {
    // The match is exact: "True", "1" or an empty message is reported as false.
    if (eventShareResult.HasListeners()) eventShareResult.Invoke(message == "true");
}

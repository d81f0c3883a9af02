#pragma once
// The narrow UI facade the ad and purchase managers use, so they need not know the UI manager.
#include <functional>
#include <string>

class CommonUIMgrDelegate {
public:
    virtual ~CommonUIMgrDelegate() = default;
    virtual void ShowAlert(const std::string& titleText, const std::string& contentText,
                           const std::string& doneButtonText, std::function<void()> doneCallback, bool hideClose) = 0;
    virtual void ShowADBreak(bool bShow, float lockDuration, std::function<void()> manualCancelCallback) = 0;
};

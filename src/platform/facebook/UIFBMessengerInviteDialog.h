#pragma once
// The sharing entry. The share itself comes with the sharing work; until then a tap shares nothing.
namespace engine {
class RectTransform;
}

class UIFBMessengerInviteDialog {
public:
    // `bResult`: asked from the result dialog (shares at once) rather than from the share button.
    static void Show(engine::RectTransform* shareButton, bool bResult) {
        (void)shareButton;
        (void)bResult;
    }
};

#pragma once
// The social cloud save, from the settings' data-migration button: log in, then upload the local
// state or download and restore the social save. A download starts as soon as the player is logged
// in; a button pressed before it answered waits for it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class FBRecoverSelectDialog : public engine::Component {
public:
    static void Show();
    // Shows the text as a warning alert.
    static void DisplayErrorMessage(const std::string& text);

    // Template parts.
    engine::Ref<engine::Button> m_buttonFBLogin, m_buttonUpload, m_buttonDownload, m_buttonClose;

    bool m_dataIsReady = false;
    bool m_dataIsValid = false;
    bool m_isDownloading = false;
    bool m_isForceDownload = false;
    int m_forceClickIndex = 0;  // 0 upload, 1 download

    void Start() override;
    void OnDestroy() override;
    void OnClickLogin();
    void OnClickUpload() { Press(0); }
    void OnClickDownload() { Press(1); }
    void OnClickClose();

    static engine::GameObject* BuildTemplate();

private:
    void ShowLoggedIn(bool loggedIn);
    void Download();
    void OnDownloaded(bool succeeded);
    void Press(int index);
    void GoToUpload();
    void GoToDownload();
};

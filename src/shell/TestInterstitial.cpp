/*
 * Shows the token when the component starts and, on close, sends that same token through the
 * messenger, if there is one, before destroying its game object.
 */
#include "shell/TestInterstitial.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "platform/bridge/HbVessaMessenger.h"
#include "platform/bridge/Platform.h"

void TestInterstitial::Start() {
    if (engine::Text* text = m_tokenText.get()) text->set_text("Token: " + token);
}

void TestInterstitial::OnClose() {
    if (HbVessaMessenger* receiver = Platform::vessaMessenger.get()) receiver->CallMethod("onInterstitialDismissed", token);
    engine::Destroy(gameObject());
}

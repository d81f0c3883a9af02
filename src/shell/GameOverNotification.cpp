/*
 * Runs the notice shown when no moves are left and turns it into a single answer for the code that
 * opened it. Show stores the caller's callback on the opened notice, the buttons lead to Close
 * with their own type, and Close latches m_closed before it reports. Start hides Replay and leaves
 * it to a coroutine to bring it up.
 */
#include "shell/GameOverNotification.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/services/Loc.h"
#include "foundation/ui/UIMgr.h"
#include "platform/config/ZuAppConfig.h"
#include "shell/HudBuilder.h"

namespace {
GameOverNotification* Opened()
{
    // The result is null both when no notice is open and when the opened object carries no such
    // component, so callers check just once.
    engine::GameObject* go = UIMgr::S().GetOpenedUINotificationByName(UINotificationName::GameOverNotification);
    return go ? go->GetComponent<GameOverNotification>() : nullptr;
}
}  // namespace

engine::GameObject* GameOverNotification::BuildTemplate()
{
    engine::RectTransform* panel = nullptr;
    engine::GameObject* root = BuildPanel("GameOverNotification", Loc::Get("No more moves"), &panel);
    auto* notice = root->AddComponent<GameOverNotification>();
    notice->m_mainContainer = panel;
    notice->m_buttonReplay = HudBuilder::LabelButton(panel->gameObject(), "ButtonReplay", Loc::Get("Replay"), {300, 100}, {-330, 80});
    notice->m_buttonMagic = HudBuilder::LabelButton(panel->gameObject(), "ButtonMagic", Loc::Get("Magic"), {300, 100}, {0, 80});
    notice->m_buttonClose = HudBuilder::LabelButton(panel->gameObject(), "ButtonClose", Loc::Get("Close"), {300, 100}, {330, 80});
    return root;
}

void GameOverNotification::Show(Callback callback)
{
    UIMgr::S().OpenUINotification(UINotificationName::GameOverNotification, [callback](engine::GameObject* go) {
        if (auto* notice = go->GetComponent<GameOverNotification>()) notice->m_closeCallback = callback;
    });
}

void GameOverNotification::Hide(bool animated)
{
    GameOverNotification* notice = Opened();
    if (!notice) return;
    // This path goes past Close, so a page being destroyed can drop the notice without receiving a
    // choice.
    if (!animated) UIMgr::S().CloseUINotification(UINotificationName::GameOverNotification);
    else notice->Close(SpiderType::Close, true);
}

void GameOverNotification::Start()
{
    if (auto* b = m_buttonReplay.get()) {
        b->onClick.Add(this, &GameOverNotification::OnReplay);
        b->gameObject()->SetActive(false);
    }
    if (auto* b = m_buttonMagic.get()) {
        b->onClick.Add(this, &GameOverNotification::OnMagic);
        // The flag is read once here; changing it later does not affect a notice already started.
        b->gameObject()->SetActive(s_magicOffered);
    }
    if (auto* b = m_buttonClose.get()) b->onClick.Add(this, &GameOverNotification::OnClose);
    SlideIn();
    StartCoroutine(ShowReplayLater(ZuAppConfig::GetGameFunctionSettingDelay("DelayShowBtn", kDefaultDelayShowBtn)));
}

engine::Routine GameOverNotification::ShowReplayLater(float seconds)
{
    co_await engine::WaitForSecondsRealtime{seconds};
    if (auto* b = m_buttonReplay.get()) b->gameObject()->SetActive(true);
}

void GameOverNotification::OnReplay() { Close(SpiderType::Replay, true); }
void GameOverNotification::OnMagic() { Close(SpiderType::Magic, false); }
void GameOverNotification::OnClose() { Close(SpiderType::Close, true); }

void GameOverNotification::Close(SpiderType type, bool animated)
{
    // During the slide-out the notice is still there, so a second tap ends here and the callback
    // gets one answer.
    if (m_closed) return;
    m_closed = true;
    Callback callback = std::move(m_closeCallback);
    // Magic closes the notice before its callback runs; Replay and Close run the callback first,
    // while the notice is still sliding out.
    if (!animated) UIMgr::S().CloseUINotification(UINotificationName::GameOverNotification);
    if (callback) callback(type);
    if (auto* b = m_buttonReplay.get()) b->set_interactable(false);
    if (auto* b = m_buttonClose.get()) b->set_interactable(false);
    if (animated) SlideOut([] { UIMgr::S().CloseUINotification(UINotificationName::GameOverNotification); });
}

/*
 * Opens, answers and closes a yes-or-no notice through UIMgr. Show opens it and stores the
 * caller's callback on the component; the two buttons, and Hide when animated, all end in Close,
 * which gives the answer first and then slides the panel out before UIMgr drops it. Hide looks the
 * notice up by name on each call, so it does nothing when none is open.
 */
#include "shell/AutoCompleteNotification.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/services/Loc.h"
#include "foundation/ui/UIMgr.h"
#include "shell/HudBuilder.h"

namespace {
AutoCompleteNotification* Opened()
{
    engine::GameObject* go = UIMgr::S().GetOpenedUINotificationByName(UINotificationName::AutoCompleteNotification);
    return go ? go->GetComponent<AutoCompleteNotification>() : nullptr;
}
}  // namespace

engine::GameObject* AutoCompleteNotification::BuildTemplate()
{
    engine::RectTransform* panel = nullptr;
    engine::GameObject* root = BuildPanel("AutoCompleteNotification", Loc::Get("Finish the game automatically?"), &panel);
    auto* notice = root->AddComponent<AutoCompleteNotification>();
    notice->m_mainContainer = panel;
    notice->m_buttonOK = HudBuilder::LabelButton(panel->gameObject(), "ButtonOK", Loc::Get("OK"), {300, 100}, {-170, 80});
    notice->m_buttonClose = HudBuilder::LabelButton(panel->gameObject(), "ButtonClose", Loc::Get("Close"), {300, 100}, {170, 80});
    return root;
}

void AutoCompleteNotification::Show(Callback callback)
{
    UIMgr::S().OpenUINotification(UINotificationName::AutoCompleteNotification, [callback](engine::GameObject* go) {
        // The callback is copied into the opened instance, so Close finds it there, and the notice
        // can outlive the caller's own copy.
        if (auto* notice = go->GetComponent<AutoCompleteNotification>()) notice->m_closeCallback = callback;
    });
}

void AutoCompleteNotification::Hide(bool animated)
{
    AutoCompleteNotification* notice = Opened();
    if (!notice) return;
    if (!animated) UIMgr::S().CloseUINotification(UINotificationName::AutoCompleteNotification);
    else notice->Close(false);
}

void AutoCompleteNotification::Start()
{
    if (auto* b = m_buttonOK.get()) b->onClick.Add([this] { Close(true); });
    if (auto* b = m_buttonClose.get()) b->onClick.Add([this] { Close(false); });
    SlideIn();
}

void AutoCompleteNotification::Close(bool answer)
{
    if (m_closed) return;
    // Set before the callback runs: a second tap, or a Hide(true) made from inside the callback,
    // returns above, so the answer is given at most once.
    m_closed = true;
    Callback callback = std::move(m_closeCallback);
    if (callback) callback(answer);
    if (auto* b = m_buttonOK.get()) b->set_interactable(false);
    if (auto* b = m_buttonClose.get()) b->set_interactable(false);
    // The object has to stay open until the slide ends, so UIMgr closes it only in the completion
    // step.
    SlideOut([] { UIMgr::S().CloseUINotification(UINotificationName::AutoCompleteNotification); });
}

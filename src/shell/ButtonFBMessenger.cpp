/*
 * Shows or hides the share entry by the rule in IsOffered and opens the invite dialog on a tap.
 * Every live button is listed in s_live from Awake to OnDestroy, hidden or not, so RefreshAllIcons
 * can bring a hidden one back.
 */
#include "shell/ButtonFBMessenger.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/GameInfo.h"
#include "foundation/data/Player.h"
#include "platform/config/Q5Config.h"
#include "platform/facebook/UIFBMessengerInviteDialog.h"
#include "shell/EntryButtonTemplate.h"

void ButtonFBMessenger::Awake() {
    s_instance = this;
    s_live.push_back(this);
    m_button = GetComponent<engine::Button>();
    if (engine::Button* b = m_button.get()) b->onClick.Add(this, &ButtonFBMessenger::OnClick);
}

void ButtonFBMessenger::Start() { RefreshIcon(); }

void ButtonFBMessenger::OnDestroy() {
    if (engine::Button* b = m_button.get()) b->onClick.Clear();
    // Cleared only by the button it points to: if A is made, then B, destroying A must leave S()
    // at B.
    if (s_instance.get() == this) s_instance = nullptr;
    // The list holds raw pointers, so a button left in it would dangle at the next
    // RefreshAllIcons.
    std::erase(s_live, this);
}

bool ButtonFBMessenger::IsOffered() {
    DataMgr& data = DataMgr::S();
    // More than 5 means the entry first appears with the sixth win.
    return data.q5Config().GetShareIsOpen() && !data.gameInfo().isSharedToday() && data.player().totalWinCount() > 5;
}

void ButtonFBMessenger::RefreshIcon() { gameObject()->SetActive(IsOffered()); }

void ButtonFBMessenger::RefreshAllIcons() {
    // Walks a copy, since switching objects on or off may run code that adds to or erases from
    // s_live, which would invalidate the loop's iterators.
    const std::vector<ButtonFBMessenger*> live = s_live;
    for (ButtonFBMessenger* button : live) button->RefreshIcon();
}

void ButtonFBMessenger::OnClick() {
    UIFBMessengerInviteDialog::Show(dynamic_cast<engine::RectTransform*>(transform()), false);
}

ButtonFBMessenger* ButtonFBMessenger::Build(engine::Transform* parent, engine::Vector2 pos) {
    engine::Button* button = EntryButtonTemplate::Root(parent, "ButtonFBMessenger", pos, "entry_share");
    return button->gameObject()->AddComponent<ButtonFBMessenger>();
}

/*
 * Keeps a theme entry up to date and opens the bag on a tap. Buttons are tracked in one shared
 * list that Publish edits and S() reads from the end, so several can be alive at once. Between
 * Start and OnDestroy, three bus messages lead through OnRefresh to the same tag refresh.
 */
#include "shell/ButtonTheme.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/core/DatasChangedMessage.h"
#include "foundation/core/EventSystem.h"
#include "foundation/core/UICommonMessage.h"
#include "foundation/data/DataMgr.h"
#include "rewards/theme/Theme.h"
#include "shell/EntryButtonTemplate.h"

namespace {
// Drops dead references and the button itself, then appends it if it is to stay. A button is thus
// never listed twice and moves to the end: with A, B in the list, publishing A gives B, A.
void Publish(std::vector<engine::Ref<ButtonTheme>>& list, ButtonTheme* button, bool keep) {
    std::erase_if(list, [button](const engine::Ref<ButtonTheme>& b) { return !b || b.get() == button; });
    if (keep) list.emplace_back(button);
}
}  // namespace

ButtonTheme* ButtonTheme::S() {
    // A null button with keep off only prunes, so the last entry left is a live one.
    Publish(s_instances, nullptr, false);
    return s_instances.empty() ? nullptr : s_instances.back().get();
}

void ButtonTheme::Awake() {
    Publish(s_instances, this, true);
    m_buttonTheme = GetComponent<engine::Button>();
    m_imageNewtag = transform()->Find("ImageNewTag");
    if (engine::Button* b = m_buttonTheme.get()) b->onClick.Add(this, &ButtonTheme::OnClick);
}

void ButtonTheme::Start() {
    // Repeats the call from Awake to put this button at the end again, behind any that woke in
    // between.
    Publish(s_instances, this, true);
    RefreshNewTag();
    auto& bus = Tessel::EventSystem::S();
    bus.Register(UICommonMessage::RefreshCoins, this, &ButtonTheme::OnRefresh);
    bus.Register(UICommonMessage::FlyThemeItem, this, &ButtonTheme::OnRefresh);
    bus.Register(DatasChangedMessage::RefreshTheme, this, &ButtonTheme::OnRefresh);
    m_registered = true;
}

void ButtonTheme::OnDestroy() {
    // If Start has not run there is nothing to unregister; the tap was hooked in Awake and is
    // removed either way.
    if (m_registered) {
        auto& bus = Tessel::EventSystem::S();
        bus.UnRegister(UICommonMessage::RefreshCoins, this, &ButtonTheme::OnRefresh);
        bus.UnRegister(UICommonMessage::FlyThemeItem, this, &ButtonTheme::OnRefresh);
        bus.UnRegister(DatasChangedMessage::RefreshTheme, this, &ButtonTheme::OnRefresh);
    }
    if (engine::Button* b = m_buttonTheme.get()) b->onClick.Remove(this, &ButtonTheme::OnClick);
    Publish(s_instances, this, false);
}

engine::Vector3 ButtonTheme::worldPos() const { return transform()->position(); }

void ButtonTheme::RefreshNewTag() {
    if (engine::Transform* tag = m_imageNewtag.get()) tag->gameObject()->SetActive(DataMgr::S().theme().GetThemeHasNewV());
}

void ButtonTheme::OnRefresh(int, const Tessel::Args&) { RefreshNewTag(); }

void ButtonTheme::OnClick() { BagDialog::Show(m_bagType); }

ButtonTheme* ButtonTheme::Build(engine::Transform* parent, engine::Vector2 pos, BagDialog::eBagType type) {
    engine::Button* button = EntryButtonTemplate::Root(parent, "ButtonTheme", pos, "entry_theme");
    // The tag is added before the component, because Awake looks it up by name and does so only
    // once.
    EntryButtonTemplate::NewTag(button->transform());
    auto* theme = button->gameObject()->AddComponent<ButtonTheme>();
    theme->m_bagType = type;
    return theme;
}

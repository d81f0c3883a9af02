/*
 * Keeps a graphic in step with the selected background's colours. Awake subscribes to the theme
 * message and OnDestroy unsubscribes, while Start and each message lead to Refresh, which looks
 * the colour up anew and applies it.
 */
#include "rewards/theme/ThemeColor.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/DatasChangedMessage.h"
#include "foundation/core/EventSystem.h"
#include "foundation/data/DataMgr.h"
#include "rewards/theme/Theme.h"

void ThemeColor::Awake() {
    Tessel::EventSystem::S().Register(DatasChangedMessage::RefreshTheme, this, &ThemeColor::OnRefreshTheme);
    m_registered = true;
}

void ThemeColor::Start() { Refresh(); }

void ThemeColor::OnDestroy() {
    if (m_registered) Tessel::EventSystem::S().UnRegister(DatasChangedMessage::RefreshTheme, this, &ThemeColor::OnRefreshTheme);
    m_registered = false;
}

void ThemeColor::OnRefreshTheme(int, const Tessel::Args&) { Refresh(); }

void ThemeColor::Refresh() {
    const UITheme::ThemeInfo* info = DataMgr::S().theme().GetUIThemeInfo();
    // Without theme colours the error is logged and the graphic keeps the colour it has.
    if (!info) {
        engine::Debug::LogError(kNoThemeInfo);
        return;
    }
    const engine::Color color = info->GetColorByType(m_type);
    auto apply = [&](engine::Graphic* g) {
        if (!g) return;
        if (m_ignoreAlpha) g->set_color(color);
        else g->set_color({color.r, color.g, color.b, g->color().a});
    };
    // An object may carry just one of the two; the missing one arrives as null and is skipped.
    apply(GetComponent<engine::Image>());
    apply(GetComponent<engine::Text>());
}

// Only stores the settings. The colour itself changes at Start or at the next Refresh, so changing
// a component that has already started needs a Refresh call to show.
ThemeColor* ThemeColor::Place(engine::GameObject* go, UITheme::ThemeType type, bool ignoreAlpha) {
    if (!go) return nullptr;
    ThemeColor* tc = go->GetComponent<ThemeColor>();
    if (!tc) tc = go->AddComponent<ThemeColor>();
    tc->m_type = type;
    tc->m_ignoreAlpha = ignoreAlpha;
    return tc;
}

/*
 * Keeps one process-wide set of template rows and copies it into each GameDefines as it is
 * constructed. The Register functions append to that set and also to the live instance, so a name
 * can be registered before or after the scene's object exists. Lookups scan only the instance's
 * own tables. The sound tables start empty and are filled from outside, while the theme data is
 * taken from ThemeCatalogue.
 */
#include "foundation/services/GameDefines.h"

#include "engine/core/GameObject.h"
#include "foundation/services/ThemeCatalogue.h"
#include "foundation/ui/CommonAlertDialog.h"
#include "foundation/ui/ControlBlock.h"
#include "foundation/ui/LoadingIndicator.h"

engine::Ref<GameDefines> GameDefines::m_instance;

namespace {

struct EditorData {
    std::vector<UIGlobalControlNameGroup> globalControls;
    std::vector<UIDialogNameGroup> dialogs;
    std::vector<UINotificationNameGroup> notifications;
    std::vector<UIPageNameGroup> pages;
    std::vector<UIEffectNameGroup> effects;
    std::vector<UIComponentNameGroup> components;
};

// The foundation's own templates; the other subsystems register theirs at start-up.
EditorData& Editor() {
    // Built on first use, so a registration made during static initialisation finds these rows in
    // place whatever order the files are initialised in.
    static EditorData data{
        {{UIGlobalControlName::ControlBlock, &ControlBlock::BuildTemplate}},
        {{UIDialogName::CommonAlert, &CommonAlertDialog::BuildTemplate},
         {UIDialogName::LoadingIndicator, &LoadingIndicator::BuildTemplate}},
        {}, {},
        {},
        {}};
    return data;
}

// Scans from the front, so with two rows for CommonAlert the earlier one wins. The result points
// into the vector: a later registration into the same table can reallocate it and leave the
// pointer dangling, so use it at once rather than keep it.
template <class Group, class Key>
const Group* FirstOf(const std::vector<Group>& table, Key key) {
    for (const Group& g : table)
        if (g.name == key) return &g;
    return nullptr;
}

// The same scan for the sound groups, whose key field is called type instead of name.
template <class Group, class Key>
const Group* FirstOfType(const std::vector<Group>& table, Key key) {
    for (const Group& g : table)
        if (g.type == key) return &g;
    return nullptr;
}

}  // namespace

// These are copies of the shared rows as they stand now. Later additions to the shared set do not
// show up here by themselves, which is why the Register functions write to both places.
GameDefines::GameDefines()
    : m_allUIGlobalControls(Editor().globalControls),
      m_allUIDialogs(Editor().dialogs),
      m_allUINotifications(Editor().notifications),
      m_allUIPages(Editor().pages),
      m_allUIEffects(Editor().effects),
      m_allUIComponents(Editor().components) {
    const ThemeCatalogue& themes = ThemeCatalogue::Builtin();
    themeBackgroundInfo = themes.themeBackgroundInfo;
    themeEffectInfo = themes.themeEffectInfo;
    themeWinAnimationInfo = themes.themeWinAnimationInfo;
    themeCardFaceInfo = themes.themeCardFaceInfo;
    themeCardBackInfo = themes.themeCardBackInfo;
    themeUiInfo = themes.themeUiInfo;
}

GameDefines* GameDefines::S() { return m_instance.get(); }

// Makes this object the one S() returns, replacing an earlier one. The rows were copied in the
// constructor, so a name registered between construction and this call reaches the shared set but
// not this instance.
void GameDefines::Awake() { m_instance.reset(this); }

const BasicSoundGroup* GameDefines::GetBasicSounds(BasicSound type) const { return FirstOfType(m_basicSounds, type); }
const GameSoundGroup* GameDefines::GetGameSounds(GameSound type) const { return FirstOfType(m_gameSounds, type); }
const EffectSoundGroup* GameDefines::GetEffectSounds(EffectSound type) const { return FirstOfType(m_effectSounds, type); }

const UIGlobalControlNameGroup* GameDefines::GetUIGlobalControl(UIGlobalControlName name) const {
    return FirstOf(m_allUIGlobalControls, name);
}
const UIDialogNameGroup* GameDefines::GetUIDialog(UIDialogName name) const { return FirstOf(m_allUIDialogs, name); }
const UINotificationNameGroup* GameDefines::GetUINotification(UINotificationName name) const {
    return FirstOf(m_allUINotifications, name);
}
const UIPageNameGroup* GameDefines::GetUIPage(UIPageName name) const { return FirstOf(m_allUIPages, name); }
const UIEffectNameGroup* GameDefines::GetUIEffect(UIEffectName name) const { return FirstOf(m_allUIEffects, name); }
const UIComponentNameGroup* GameDefines::GetUIComponent(UIComponentName name) const {
    return FirstOf(m_allUIComponents, name);
}

void GameDefines::RegisterGlobalControl(UIGlobalControlName name, UITemplate prefab) {
    // The template is copied here and moved only in the next statement; swapping the two would
    // store a moved-from template in the shared set. The other Register functions follow the same
    // order.
    Editor().globalControls.push_back({name, prefab});
    if (GameDefines* live = S()) live->m_allUIGlobalControls.push_back({name, std::move(prefab)});
}
void GameDefines::RegisterDialog(UIDialogName name, UITemplate prefab) {
    Editor().dialogs.push_back({name, prefab});
    if (GameDefines* live = S()) live->m_allUIDialogs.push_back({name, std::move(prefab)});
}
void GameDefines::RegisterNotification(UINotificationName name, UITemplate prefab) {
    Editor().notifications.push_back({name, prefab});
    if (GameDefines* live = S()) live->m_allUINotifications.push_back({name, std::move(prefab)});
}
void GameDefines::RegisterPage(UIPageName name, UITemplate prefab) {
    Editor().pages.push_back({name, prefab});
    if (GameDefines* live = S()) live->m_allUIPages.push_back({name, std::move(prefab)});
}
void GameDefines::RegisterEffect(UIEffectName name, UITemplate prefab) {
    Editor().effects.push_back({name, prefab});
    if (GameDefines* live = S()) live->m_allUIEffects.push_back({name, std::move(prefab)});
}
void GameDefines::RegisterComponent(UIComponentName name, UITemplate prefab) {
    Editor().components.push_back({name, prefab});
    if (GameDefines* live = S()) live->m_allUIComponents.push_back({name, std::move(prefab)});
}

// Adding the component runs the constructor, so templates registered before this call are already
// in its tables.
engine::GameObject* GameDefines::BuildTemplate() {
    engine::GameObject* go = engine::GameObject::Create("GameDefines");
    go->AddComponent<GameDefines>();
    return go;
}

#pragma once
// The scene's tuning constants and the tables that map sound and UI names to what they play or
// build. One live instance, on the persistent object "GameDefines" that the loading scene makes;
// S() is null before it exists. Its tables do not change while the game runs.
//
// Templates are builders registered by name; every GameDefines starts with the registered ones:
//   GameDefines::RegisterDialog(UIDialogName::SettingDialog, &SettingDialog::BuildTemplate);
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/services/BasicSound.h"
#include "foundation/services/EffectSound.h"
#include "foundation/services/GameSound.h"
#include "foundation/services/IAPCatalogue.h"
#include "foundation/services/ThemeItemInfos.h"
#include "foundation/ui/UIComponentName.h"
#include "foundation/ui/UIDialogName.h"
#include "foundation/ui/UIEffectName.h"
#include "foundation/ui/UIGlobalControlName.h"
#include "foundation/ui/UINotificationName.h"
#include "foundation/ui/UIPageName.h"
#include "foundation/ui/UITemplate.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

struct BasicSoundGroup {
    BasicSound type;
    std::shared_ptr<engine::AudioClip> audioClip;
};
struct GameSoundGroup {
    GameSound type;
    std::shared_ptr<engine::AudioClip> audioClip;
};
struct EffectSoundGroup {
    EffectSound type;
    std::shared_ptr<engine::AudioClip> audioClip;
};

struct UIGlobalControlNameGroup {
    UIGlobalControlName name;
    UITemplate prefab;
};
struct UIDialogNameGroup {
    UIDialogName name;
    UITemplate prefab;
};
struct UINotificationNameGroup {
    UINotificationName name;
    UITemplate prefab;
};
struct UIPageNameGroup {
    UIPageName name;
    UITemplate prefab;
};
struct UIEffectNameGroup {
    UIEffectName name;
    UITemplate prefab;
};
struct UIComponentNameGroup {
    UIComponentName name;
    UITemplate prefab;
};

class GameDefines : public engine::Component {
public:
    GameDefines();

    // The live instance, or null.
    static GameDefines* S();

    // The built-in coins of a goal row's video and of a goal chest's level, for callers that run without
    // the scene's object.
    static constexpr int kDefaultWatchAdReward = 100;
    static constexpr int kDefaultDailyGoalBaseReward = 50;
    int kWatchAdReward = kDefaultWatchAdReward;
    int kDailyGoalBaseReward = kDefaultDailyGoalBaseReward;
    // The built-in rewards of a win, for callers that run without the scene's object.
    static constexpr int kDefaultWinExp = 10;
    static constexpr int kDefaultWinCoins = 25;
    int kWinExp = kDefaultWinExp;
    int kWinCoins = kDefaultWinCoins;
    int kMessengerShareReward = 50;
    int kMaxLevel = 2520;
    int kShareLevelInResult = 4;
    // The store catalogue: the coin packs, then the no-ads products (IAPMgr).
    std::vector<IAPDataNormal> m_iapNormalDatas = IAPCatalogue::BuiltinNormalDatas();
    std::vector<IAPNoADBundle> m_iapNoADBundleDatas = IAPCatalogue::BuiltinNoADBundleDatas();

    std::vector<BasicSoundGroup> m_basicSounds;
    std::vector<GameSoundGroup> m_gameSounds;
    std::vector<EffectSoundGroup> m_effectSounds;
    std::vector<UIGlobalControlNameGroup> m_allUIGlobalControls;
    std::vector<UIDialogNameGroup> m_allUIDialogs;
    std::vector<UINotificationNameGroup> m_allUINotifications;
    std::vector<UIPageNameGroup> m_allUIPages;
    std::vector<UIEffectNameGroup> m_allUIEffects;
    std::vector<UIComponentNameGroup> m_allUIComponents;
    ThemeItemBackgroundInfo themeBackgroundInfo;
    ThemeItemEffectInfo themeEffectInfo;
    ThemeItemWinAnimationInfo themeWinAnimationInfo;
    ThemeItemCardFaceInfo themeCardFaceInfo;
    ThemeItemCardBackInfo themeCardBackInfo;
    std::vector<UITheme::ThemeInfo> themeUiInfo;

    // The first group of the table whose key equals the argument, else null.
    const BasicSoundGroup* GetBasicSounds(BasicSound type) const;
    const GameSoundGroup* GetGameSounds(GameSound type) const;
    const EffectSoundGroup* GetEffectSounds(EffectSound type) const;
    const UIGlobalControlNameGroup* GetUIGlobalControl(UIGlobalControlName name) const;
    const UIDialogNameGroup* GetUIDialog(UIDialogName name) const;
    const UINotificationNameGroup* GetUINotification(UINotificationName name) const;
    const UIPageNameGroup* GetUIPage(UIPageName name) const;
    const UIEffectNameGroup* GetUIEffect(UIEffectName name) const;
    const UIComponentNameGroup* GetUIComponent(UIComponentName name) const;

    // The editor data: rows every GameDefines made from now on starts with (the live one gets them
    // too). A name registered twice keeps its first template, as the lookups take the first row.
    static void RegisterGlobalControl(UIGlobalControlName name, UITemplate prefab);
    static void RegisterDialog(UIDialogName name, UITemplate prefab);
    static void RegisterNotification(UINotificationName name, UITemplate prefab);
    static void RegisterPage(UIPageName name, UITemplate prefab);
    static void RegisterEffect(UIEffectName name, UITemplate prefab);
    static void RegisterComponent(UIComponentName name, UITemplate prefab);

    // The template of the persistent object "GameDefines".
    static engine::GameObject* BuildTemplate();

    void Awake() override;

private:
    static engine::Ref<GameDefines> m_instance;
};

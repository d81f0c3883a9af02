#pragma once
// The settings: suit mode (through a confirmation that can deal at once), card size, animation speed,
// orientation, hand, automatic hints, sound and haptics; the notification switches and the language
// row; links to statistics, rules, scoring rules, rating, feedback mail, cloud save and privacy.
// Every option is stored the moment it changes; the dialog keeps no copy.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "foundation/core/Args.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
class Toggle;
}  // namespace engine

class SettingDialog : public engine::Component {
public:
    enum class SettingType : int { HOME = 0, GAME = 1 };
    static constexpr float kSlideSeconds = 0.25f;
    static constexpr float kShownY = 40;
    static constexpr float kNotificationOpenHeight = 192;
    static constexpr float kNotificationClosedHeight = 64;

    static void Show(SettingType type);

    SettingType m_settingType = SettingType::HOME;
    engine::Ref<engine::RectTransform> m_rtContainer, m_rtMainContent;
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    engine::Ref<engine::Button> m_buttonClose, m_buttonCloseMask, m_buttonStat, m_buttonName;
    engine::Ref<engine::Text> m_textName;
    engine::Ref<engine::GameObject> m_goCardOption, m_goFontSize, m_goAnimationSpeed, m_goAdaptMode;
    engine::Ref<engine::Button> m_buttonHandMode, m_buttonHint, m_buttonSound, m_buttonHapticFeedback;
    engine::Ref<engine::GameObject> m_goNotification;
    // Row (its button is the switch), "off" mark, "on" mark.
    std::vector<engine::Ref<engine::RectTransform>> m_listNotificationBaseGroup, m_listNotificationRewardGroup,
        m_listNotificationCommonGroup;
    engine::Ref<engine::Button> m_buttonShowContact, m_buttonShowRate;
    engine::Ref<engine::Button> m_buttonLanguage;
    engine::Ref<engine::Text> m_textLanguageTitle, m_textLanguageName;
    engine::Ref<engine::Button> m_buttonDataMigration, m_buttonRule, m_buttonScoreRule, m_buttonPrivacyPolicy;

    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void CloseDialog();
    void RefreshGameMode();
    void RefreshNotification();
    void ResetContentSize();
    void OnClickSound();
    void OnClickHaptic();
    void OnClickHandMode();
    void OnClickHint();
    void OnClickBaseNotification();
    void OnClickRewardNotification();
    void OnClickCommonNotification();
    void OnSuitToggle(int index, bool on);

    static engine::GameObject* BuildTemplate();

protected:
    // The reduced copy (InGameSettingDialog) always slides, has no name, orientation, scroll hint or
    // redraw on messages, and plays fewer taps.
    bool m_reduced = false;
    static engine::GameObject* Build(const char* name, bool slides, bool reduced);

private:
    void OnRefreshName(int key, const Tessel::Args& param);
    void OnRefreshSettings(int key, const Tessel::Args& param);
    void RefreshName();
    void RefreshSound();
    void RefreshHaptic();
    void RefreshLanguage();
    void RefreshHandMode();
    void RefreshHint();
    engine::Routine ScrollHint();
    engine::Routine RedrawNotificationLater();
    bool slides() const { return m_reduced || m_settingType == SettingType::GAME; }
    bool m_registered = false;
    bool m_closing = false;
};

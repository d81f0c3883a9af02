#pragma once
// The tool bar under the table: menu, settings, wand, hint, undo and auto-complete. Beyond passing taps
// to the table it decides when the player is offered help: the pulsing hint icon and the automatic
// hints on idle timers, the auto-complete offer once a deal, the wand offer and the game-over notice
// when the round is stuck, and the rewarded video in front of undo. One bar per game page, so all of
// its state is per deal. It slides out downwards while dialogs are open.
#include <functional>

#include "cardgame/spider/UserStep.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/core/Args.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class GameControlBar : public engine::Component {
public:
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kHiddenY = -600;
    static constexpr float kIconHintSeconds = 8;
    static constexpr float kFirstAutoHintSeconds = 20;
    static constexpr float kAutoHintSeconds = 12;
    static constexpr float kFailedWandDelay = 0.4f;
    static constexpr int kUndoAdId = 49;
    static constexpr float kAutoWinScale = 0.8f;

    // Scene-set references.
    engine::Ref<engine::RectTransform> m_rtContainer;
    engine::Ref<engine::GameObject> m_goMagic;
    engine::Ref<engine::GameObject> m_goNewTag;
    engine::Ref<engine::GameObject> m_goHintStep;
    engine::Ref<engine::Button> m_buttonSetting, m_buttonHint, m_buttonMagic, m_buttonPlay, m_buttonUndo, m_buttonAutoWin,
        m_buttonTestWin;
    engine::Ref<engine::Animator> m_animatorHint;
    engine::Ref<engine::Text> m_textHint, m_gameID, m_testAB;
    engine::Ref<engine::GameObject> m_AD;

    // Timer ids, -1 when none: the icon pulse, the first automatic hint, the repeating automatic hint.
    int m_timerId = -1, m_timerId1 = -1, m_timerId2 = -1;
    // 0 before the offer, 1 while it is on screen, 2 once answered or withdrawn; never back to 0 in a deal.
    int m_autoWinStatus = 0;
    // Undo needs a rewarded video first.
    bool m_showAD = false;

    GameControlBar();
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnMenuClick();
    void OnHintClick();
    void OnMagicClick();
    void OnUndoClick();
    void OnAutoWinClick();
    void OnTestWinClick();
    void OnSettingClick();
    // After every change of the round.
    void OnMoveCallback();
    void OnHintStepCallback(int currentStep, int totalSteps, CardGame::Spider::UserSolutionType type);
    void OnHintStopCallback();
    void OnInvalidOperationCallback();
    void OnHintCallback(bool isAuto);
    void ResetIconHint();
    void CancelHint();
    void ShowMagicWandDialog();
    void ShowGameOverNotification();
    // Whether the failure wand offer is waiting for its delay or open.
    bool magicOfferPending() const { return m_magicOfferPending; }

    void OnShow(int key, const Tessel::Args& param);
    void OnHide(int key, const Tessel::Args& param);
    void OnRefreshSettings(int key, const Tessel::Args& param);
    void OnStartNewGame(int key, const Tessel::Args& param);

    // Tests watch the hints the bar asks for (isAuto).
    static inline std::function<void(bool isAuto)> s_hintSpyForTests;

    // The menu's restart and the game-over notice's replay: the same deal again on a fresh page.
    static void RestartDeal();

    static GameControlBar* Build(engine::GameObject* parent, float bottom);

private:
    void ShowIn();
    void OnAutoCompleteAnswer(bool accepted);
    void RefreshNewTag();
    void RefreshVideoGate();
    void RefreshAutoWinButton();
    // While a hint chain runs: its step panel, with the auto-complete button shrunk away.
    void ShowHintStepPanel(bool show);
    // The wand granted: fly it; when the table starts nothing, a coin reservation is dropped unpaid.
    static void UseMagic();
    bool m_subscribed = false;
    bool m_tableSubscribed = false;
    bool m_magicOfferPending = false;
    bool m_givingAutoHint = false;
};

#pragma once
// The one page of scene "game", one instance per deal or resumed game: brings the table on screen,
// carries the status bar, the tool bar and the top bar's slot, serves the popups that greet the
// player, pauses the round while a dialog is open, and leads a won round through the win chain to
// the next deal.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "foundation/core/Args.h"
#include "foundation/ui/UIPage.h"

namespace engine {
class GameObject;
}
namespace Kr {
class PQueue;
struct PQMessage;
}  // namespace Kr
class GameStatusBar;
class GameControlBar;
class ButtonMode;
class ButtonDaily;
namespace CardGame::Spider {
class Round;
}

class GamePage : public engine::Component, public UIPage {
public:
    // The home queue's messages: (id, priority).
    static constexpr int kAppLaunch = 3, kAppLaunchPriority = 300;
    static constexpr int kNothing = 4, kNothingPriority = 100;
    static constexpr int kBackToHome = 10, kBackToHomePriority = 200;
    static constexpr int kRemainingAppLaunch = 11, kRemainingAppLaunchPriority = 98;
    static constexpr float kBarsDelay = 0.1f;
    static constexpr float kDailyGoalsDelay = 1.5f;
    // The empty container the top bar is attached into.
    static constexpr const char* kTopBarSlotName = "TopBar";
    // The table leaves a band of 230 units at the top: the top bar, then the status bar.
    static constexpr float kTopBarHeight = 150;
    // The progress and daily-goals buttons: their corner boxes, inset from the canvas corners.
    static constexpr float kCornerButtonSize = 120;
    static constexpr float kCornerButtonMargin = 16;
    static constexpr float kCornerButtonScale = 0.6f;

    engine::Ref<GameStatusBar> m_gameStatusBar;
    engine::Ref<GameControlBar> m_gameControlBar;
    engine::Ref<engine::GameObject> m_topBarSlot;
    engine::Ref<ButtonMode> m_buttonMode;
    engine::Ref<ButtonDaily> m_buttonDaily;
    int m_gameStartedLevel = 0;
    std::unique_ptr<Kr::PQueue> m_homeQueue;

    GamePage();
    ~GamePage() override;

    void PageWillAppearAnimated(std::function<void()> finishedCallback) override;
    void PageDidAppear() override {}
    void PageWillDisappearAnimated(std::function<void()> finishedCallback) override;
    void PageDidDisappear() override {}

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartGame();
    void CacheAndShowAD();
    void OnWin();
    void ShowAddExpAndLevelUpUI();
    void BackToHome(bool bDone);
    void ShowAndHideGameToolBar(bool show);
    void DeQueue();

    void OnMoveCallback();
    void AnimationStartCallback(std::string tag);
    void AnimationFinishedCallback(std::string tag);
    void OnPQMessage(Kr::PQueue& queue, Kr::PQMessage& message);
    void OnDialogDidShow(int key, const Tessel::Args& param);
    void OnDialogDidHide(int key, const Tessel::Args& param);
    void OnFlyThemeItem(int key, const Tessel::Args& param);

    // The page template: a full-canvas root holding the top-bar slot, the status bar and the tool bar.
    static engine::GameObject* BuildTemplate();

private:
    engine::Routine ShowGameToolBar();
    void DropQueue();
    void ShowResult();
    // The progress button follows the table's collected share.
    void UpdateModeProgress();
    void TellOfSetAsideStore();
    bool m_subscribed = false;
    bool m_tableSubscribed = false;
    // The round this page plays; only its own clock is saved when the page goes.
    CardGame::Spider::Round* m_round = nullptr;
    // The table's animation callbacks are single slots; the page that set them last owns them, so an
    // old page going after the next one started leaves the new page's callbacks in place.
    static inline const GamePage* s_animationCallbackOwner = nullptr;
};

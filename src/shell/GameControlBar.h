#pragma once
// The tool bar under the table: hint, undo and a new deal. It slides out downwards while dialogs are
// open. The menu, the wand and the video gate come with their own work.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/core/Args.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

class GameControlBar : public engine::Component {
public:
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kHiddenY = -600;

    engine::Ref<engine::RectTransform> m_rtContainer;
    engine::Ref<engine::Button> m_buttonHint, m_buttonUndo, m_buttonNewGame;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnHintClick();
    void OnUndoClick();
    // As the menu's New Game: the give-up it causes counts no loss.
    void OnNewGameClick();
    // After every change of the round: the auto-complete offer (once per deal) and the game-over notice.
    void OnMoveCallback();
    void OnShow(int key, const Tessel::Args& param);
    void OnHide(int key, const Tessel::Args& param);

    static GameControlBar* Build(engine::GameObject* parent, float bottom);

    // 0 before the offer, 1 while it is on screen, 2 once answered or withdrawn; never back to 0 in a deal.
    int m_autoWinStatus = 0;

private:
    void ShowIn();
    void ShowGameOverNotification();
    void OnAutoCompleteAnswer(bool accepted);
    bool m_subscribed = false;
};

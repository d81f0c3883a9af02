#pragma once
// The table harness: what the window shows until the game's own scenes exist. A one-suit deal on
// the real Spider table, played with the mouse; a few keys stand in for the game page's buttons.
// It is a harness, not the game's shell: no top bar, no dialogs, no score display, no saved game.
#include <memory>
#include <string>

#include "cardgame/spider/Round.h"
#include "cardgame/spider/SpiderTableCanvas.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace harness {

class TableHarness : public engine::Component {
public:
    static constexpr const char* kSceneName = "table harness";
    // Registers the scene's builder with engine::SceneManager.
    static void Register();

    // Keys: N new deal, U undo, H hint, V video, P / L / A portrait, landscape, automatic, Escape quits.
    void Update() override;
    void OnDestroy() override;

    // Asks the ad layer for video 35; the result shows on the button.
    void AskForVideo();

    // The next deal of the built-in list (a random one when the list is empty), dealt with its animation.
    void NewDeal();

    engine::Ref<CardGame::Spider::SpiderTableCanvas> table;
    engine::Ref<engine::Text> caption;
    engine::Ref<engine::Text> videoLabel;

private:
    static void BuildScene();
    void SetVideoText(const std::string& text);

    // Held here, not by GameMgr: the harness never writes the player's saved game.
    std::shared_ptr<CardGame::Spider::Round> m_round;
    int m_nextDeal = 0;
};

}  // namespace harness

#pragma once
// Scene "game": binds the interface canvas and the table to the managers, resumes the saved game or
// deals a new one, pushes the game page, and from then on starts new games and applies theme and
// settings changes to the table.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/core/Args.h"

namespace engine {
class Canvas;
}
namespace CardGame::Spider {
class SpiderTableCanvas;
}

class GameScene : public engine::Component {
public:
    static constexpr const char* kSceneName = "game";
    // The interface canvas; the sound source the game plays through sits on it.
    static constexpr const char* kUICanvasName = "Canvas";

    engine::Ref<CardGame::Spider::SpiderTableCanvas> m_tableUI;
    engine::Ref<engine::Canvas> m_uiCanvas;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnStartNewGame(int key, const Tessel::Args& param);
    void OnResumeGame(int key, const Tessel::Args& param);
    void OnRefreshTheme(int key, const Tessel::Args& param);
    void OnRefreshSettings(int key, const Tessel::Args& param);
    bool OnPlayExternalTableAnimation(std::string tag, std::function<void()> finishedCallback, Tessel::Args param);
    void OnStopExternalTableAnimation(std::string tag);

    static void BuildScene();

private:
    bool m_registered = false;
};

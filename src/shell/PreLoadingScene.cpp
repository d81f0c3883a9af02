/*
 * Builds a canvas whose component applies the saved screen orientation on Start and then loads the
 * next scene from a coroutine.
 */
#include "shell/PreLoadingScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/SortingLayer.h"
#include "foundation/adapt/AdaptMgr.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Settings.h"
#include "foundation/ui/UIMgr.h"
#include "shell/LoadingScene.h"
#include "shell/SceneCanvas.h"

void PreLoadingScene::BuildScene()
{
    engine::SortingLayer::Define({UIMgr::kPopupLayer, UIMgr::kSystemLayer});
    engine::GameObject* canvas = SceneCanvas::Build("Canvas");
    SceneCanvas::AddBackground(canvas);
    canvas->AddComponent<PreLoadingScene>();
}

void PreLoadingScene::Start()
{
    const auto type = static_cast<AdaptMgr::Type>(DataMgr::S().settings().adaptMode());
    const bool standing = AdaptMgr::S()->SetOrientation(type);
    // When SetOrientation returns true the next scene follows with no delay; otherwise it waits
    // kTurnWait, 0.6 seconds, so the turn has time to take place before the scene changes.
    StartCoroutine(LoadNext(standing ? 0.0f : kTurnWait));
}

engine::Routine PreLoadingScene::LoadNext(float wait)
{
    co_await engine::WaitForSeconds{wait};
    engine::SceneManager::LoadScene(LoadingScene::kSceneName);
}

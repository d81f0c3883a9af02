#include "shell/Scenes.h"

#include "engine/core/SceneManager.h"
#include "foundation/services/GameDefines.h"
#include "shell/AutoCompleteNotification.h"
#include "shell/GameOverNotification.h"
#include "shell/GamePage.h"
#include "shell/GameScene.h"
#include "shell/LoadingScene.h"
#include "shell/LoadingTransition.h"
#include "shell/PreLoadingScene.h"

void Scenes::Register()
{
    engine::SceneManager::RegisterScene(PreLoadingScene::kSceneName, &PreLoadingScene::BuildScene);
    engine::SceneManager::RegisterScene(LoadingScene::kSceneName, &LoadingScene::BuildScene);
    engine::SceneManager::RegisterScene(GameScene::kSceneName, &GameScene::BuildScene);
    // A name registered twice keeps its first template, so calling this again changes nothing.
    GameDefines::RegisterPage(UIPageName::GamePage, &GamePage::BuildTemplate);
    GameDefines::RegisterNotification(UINotificationName::GameOverNotification, &GameOverNotification::BuildTemplate);
    GameDefines::RegisterNotification(UINotificationName::AutoCompleteNotification, &AutoCompleteNotification::BuildTemplate);
    GameDefines::RegisterGlobalControl(UIGlobalControlName::SceneTransition, &LoadingTransition::BuildTemplate);
}

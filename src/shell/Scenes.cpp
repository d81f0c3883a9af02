#include "shell/Scenes.h"

#include "engine/core/SceneManager.h"
#include "foundation/services/GameDefines.h"
#include "rewards/coin/CoinBar.h"
#include "shell/AutoCompleteNotification.h"
#include "shell/ButtonDaily.h"
#include "shell/ButtonMode.h"
#include "shell/ButtonTrophy.h"
#include "shell/CoinShopDialog.h"
#include "shell/DailyChallengeDialog.h"
#include "shell/DailyGoalDialog.h"
#include "shell/GameOverNotification.h"
#include "shell/GamePage.h"
#include "shell/GameScene.h"
#include "shell/LoadingScene.h"
#include "shell/LoadingTransition.h"
#include "shell/PreLoadingScene.h"
#include "shell/StarChestDirectionDialog.h"
#include "shell/ShellDialogs.h"
#include "shell/TopBar.h"
#include "shell/TrophyDialog.h"
#include "tasks/TaskDailyGoals.h"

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
    GameDefines::RegisterComponent(UIComponentName::TopBar, [] { return TopBar::BuildTemplate(false); });
    RegisterGuideDialogs();
    // The bars' and entry buttons' taps reach the dialogs through these fronts.
    CoinBar::onOpenCoinShop = [] { CoinShopDialog::Show(); };
    ButtonTrophy::onOpenTrophyDialog = [] { TrophyDialog::Show(); };
    ButtonMode::onOpenDailyChallenge = [] { DailyChallengeDialog::Show(); };
    ButtonMode::onOpenStarChestDirection = [] { StarChestDirectionDialog::Show(); };
    ButtonDaily::onOpenDailyGoals = [] { DailyGoalDialog::Show(); };
    ButtonDaily::finishedAndClaimedCount = [] {
        TaskDailyGoals* goals = TaskDailyGoals::S();
        return goals ? goals->finishedAndClaimedCount() : 0;
    };
}

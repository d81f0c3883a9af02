/*
 * Registers all that the scenes need before one is loaded: wiring between modules, scene builders,
 * templates by dialog, page or control name, and the builders for the home dialog's entry buttons.
 * Nothing is built here; the functions handed over run later, when their name or row is asked for.
 * The entry builders are cleared before they are added and the hooks are plain assignments, so a
 * second call does not double the buttons. The last part connects button hooks to the dialogs they
 * open, which keeps the buttons free of direct calls to them.
 */
#include "shell/Scenes.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "foundation/services/GameDefines.h"
#include "shell/AutoCompleteNotification.h"
#include "shell/ButtonChallenge.h"
#include "shell/ButtonDaily.h"
#include "shell/ButtonDailyGoal.h"
#include "shell/ButtonDailySign.h"
#include "shell/ButtonFBMessenger.h"
#include "shell/ButtonMode.h"
#include "shell/ButtonMore.h"
#include "shell/ButtonOnSale.h"
#include "shell/ButtonStarChest.h"
#include "shell/ButtonTest.h"
#include "shell/ButtonTheme.h"
#include "shell/ButtonTrophy.h"
#include "shell/GameOverNotification.h"
#include "shell/GamePage.h"
#include "shell/GameScene.h"
#include "shell/HomeDialog.h"
#include "shell/LoadingScene.h"
#include "shell/LoadingTransition.h"
#include "shell/PreLoadingScene.h"
#include "shell/ShellDialogs.h"
#include "rewards/starchest/StarChestDirectionDialog.h"
#include "shell/TopBar.h"
#include "rewards/trophy/TrophyDialog.h"
#include "shell/WinChainDialogs.h"
#include "shell/Wiring.h"
#include "tasks/TaskDailyGoals.h"
#include "tasks/ui/ChallengeDialogs.h"
#include "tasks/ui/DailyChallengeDialog.h"
#include "tasks/ui/DailyGoalDialog.h"
#include "tasks/ui/DailyGoalsUI.h"
#include "tasks/ui/DailySignDialog.h"

namespace {
// Height limits in canvas units for the entry buttons of the first and second row.
constexpr float kEntryButtonHeight = 150, kMoreEntryButtonHeight = 130;
}  // namespace

void Scenes::Register()
{
    Wiring::Install();
    engine::SceneManager::RegisterScene(PreLoadingScene::kSceneName, &PreLoadingScene::BuildScene);
    engine::SceneManager::RegisterScene(LoadingScene::kSceneName, &LoadingScene::BuildScene);
    engine::SceneManager::RegisterScene(GameScene::kSceneName, &GameScene::BuildScene);
    // A name registered twice keeps its first template, so calling this again changes nothing.
    GameDefines::RegisterPage(UIPageName::GamePage, &GamePage::BuildTemplate);
    GameDefines::RegisterNotification(UINotificationName::GameOverNotification, &GameOverNotification::BuildTemplate);
    GameDefines::RegisterNotification(UINotificationName::AutoCompleteNotification, &AutoCompleteNotification::BuildTemplate);
    GameDefines::RegisterGlobalControl(UIGlobalControlName::SceneTransition, &LoadingTransition::BuildTemplate);
    GameDefines::RegisterComponent(UIComponentName::TopBar, [] { return TopBar::BuildTemplate(false); });
    // The menu, wand, pause, settings and the dialogs the settings open.
    RegisterShellDialogs();
    // The daily features' entries on the in-game menu, each shown at the row's height.
    HomeDialog::ClearEntryButtonBuilders();
    // Shrinks a button to the row's height and never enlarges it. A 300 x 200 button in a height
    // of 150 gets scale 0.75 and a size of 225 x 150, while a 100 high one keeps scale 1.
    auto fit = [](engine::GameObject* button, float height) {
        auto* rt = button ? dynamic_cast<engine::RectTransform*>(button->transform()) : nullptr;
        // A missing button, a plain transform or a height of 0 is left alone; the last would
        // otherwise be a divisor.
        if (!rt || rt->sizeDelta().y <= 0) return;
        const float scale = std::min(1.f, height / rt->sizeDelta().y);
        rt->set_localScale({scale, scale, 1});
        // The row lays children out by their size, not their scale.
        rt->set_sizeDelta(rt->sizeDelta() * scale);
    };
    // This button comes as a bare template, so it is put in the row and switched on by hand,
    // unlike the others, whose Build takes the row. The fit helper is captured by value because
    // the builder runs after Register has returned.
    HomeDialog::AddEntryButtonBuilder([fit](engine::RectTransform* row) {
        engine::GameObject* go = ButtonChallenge::BuildTemplate();
        go->transform()->SetParent(row, false);
        go->SetActive(true);
        fit(go, kEntryButtonHeight);
    });
    HomeDialog::AddEntryButtonBuilder([fit](engine::RectTransform* row) {
        // Build may give no button, in which case the entry is simply left out.
        if (ButtonDailyGoal* b = ButtonDailyGoal::Build(row, {0, 0})) fit(b->gameObject(), kEntryButtonHeight);
    });
    HomeDialog::AddEntryButtonBuilder([fit](engine::RectTransform* row) {
        if (ButtonDailySign* b = ButtonDailySign::Build(row, {0, 0})) fit(b->gameObject(), kEntryButtonHeight);
    });
    // The second row; each button shows itself only when its feature is open to the player.
    auto more = [fit](engine::Component* button) {
        // Takes the common base type, so one helper serves every button class of this row, and
        // accepts null from a Build that made nothing.
        if (button) fit(button->gameObject(), kMoreEntryButtonHeight);
    };
    // The trailing 1 selects the second row; the builders above leave it out and go to the default
    // one.
    HomeDialog::AddEntryButtonBuilder([more](engine::RectTransform* row) { more(ButtonStarChest::Build(row, {0, 0})); }, 1);
    HomeDialog::AddEntryButtonBuilder(
        [more](engine::RectTransform* row) { more(ButtonTheme::Build(row, {0, 0}, BagDialog::eBagType::GAME)); }, 1);
    HomeDialog::AddEntryButtonBuilder([more](engine::RectTransform* row) { more(ButtonMore::Build(row, {0, 0})); }, 1);
    HomeDialog::AddEntryButtonBuilder([more](engine::RectTransform* row) { more(ButtonFBMessenger::Build(row, {0, 0})); }, 1);
    HomeDialog::AddEntryButtonBuilder([more](engine::RectTransform* row) { more(ButtonOnSale::Build(row, {0, 0})); }, 1);
    HomeDialog::AddEntryButtonBuilder([more](engine::RectTransform* row) { more(ButtonTest::Build(row, {0, 0})); }, 1);
    RegisterWinChainDialogs();
    RegisterChallengeDialogs();
    GameDefines::RegisterDialog(UIDialogName::DailySignDialog, &DailySignDialog::BuildTemplate);
    // The bars' and entry buttons' taps reach the dialogs through these fronts.
    ButtonTrophy::onOpenTrophyDialog = [] { TrophyDialog::Show(); };
    // The button only knows a hook, and the dialog to show is chosen here.
    ButtonMode::onOpenDailyChallenge = [] { DailyChallengeDialog::Show(); };
    ButtonMode::onOpenStarChestDirection = [] { StarChestDirectionDialog::Show(); };
    DailyGoalsUI::Register();
    // Opens the goals without any callback.
    ButtonDaily::onOpenDailyGoals = [] { DailyGoalDialog::Show(false, 0, nullptr); };
    // Asks for the task each time it is called rather than keeping a pointer, and reports 0 while
    // there is none.
    ButtonDaily::finishedAndClaimedCount = [] {
        TaskDailyGoals* goals = TaskDailyGoals::S();
        return goals ? goals->finishedAndClaimedCount() : 0;
    };
}

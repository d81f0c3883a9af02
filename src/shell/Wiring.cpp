#include "shell/Wiring.h"

#include <functional>
#include <optional>
#include <string>

#include "cardgame/spider/RoundHost.h"
#include "foundation/services/LocalizationMgr.h"
#include "rewards/RewardsTemplates.h"
#include "shell/ButtonChallenge.h"
#include "shell/ButtonDaily.h"
#include "shell/ButtonDailyGoal.h"
#include "shell/ButtonDailySign.h"
#include "shell/GameMgr.h"
#include "shell/LanguagesDialog.h"
#include "shell/RateDialog.h"
#include "tasks/TaskLanguageSetting.h"
#include "tasks/TaskRate.h"
#include "tasks/TaskRegistry.h"
#include "tasks/framework/TasksMgr.h"
#include "tasks/ui/DailyChallengeDialog.h"
#include "tasks/ui/EntryButtonHooks.h"

namespace {

// The round asks the game manager of the scene in play, when there is one.
class GameMgrRoundHost : public CardGame::Spider::RoundHost {
public:
    void SaveGame() override {
        if (GameMgr* mgr = GameMgr::S()) mgr->SaveGame();
    }
    CardGame::Spider::Round* playingRound() const override {
        GameMgr* mgr = GameMgr::S();
        return mgr ? mgr->playingRound() : nullptr;
    }
};

void InstallCardGame() {
    static GameMgrRoundHost host;
    CardGame::Spider::RoundHost::Set(&host);
}

// Records and the native fronts below the platform library.
void InstallPlatform() {}

void InstallRewards() { RegisterRewardsTemplates(); }

// The registry, the label font of the current language, and what the daily features reach of the
// shell: the rating dialog, the challenge's deal and the entry buttons.
void InstallTasks() {
    TasksMgr::registryFactory = &TaskRegistry::MakeRegistry;
    TaskLanguageSetting::openLanguagesDialog = [](std::function<void()> cancel) {
        LanguagesDialog::Show(std::move(cancel), nullptr);
    };
    LocalizationMgr::languageDefaultFontName = [](const std::string& languageEnName) -> std::optional<std::string> {
        TaskLanguageSetting* task = TaskLanguageSetting::S();
        auto info = task ? task->GetLanguageInfoOfLanguageEnName(languageEnName, false) : std::nullopt;
        if (!info) return std::nullopt;
        return info->languageDefaultFontName;
    };

    TaskRate::rateDialogHasAutoShow = [] { return RateDialog::HasAutoShow(); };
    TaskRate::showRateDialog = [](std::function<void()> closeCallback) { RateDialog::Show(std::move(closeCallback)); };
    DailyChallengeDialog::startChallengeGame = [] {
        if (GameMgr* mgr = GameMgr::S()) mgr->StartChallengeGame();
    };

    EntryButtonHooks::dailyButtonWorldPos = []() -> std::optional<engine::Vector3> {
        ButtonDaily* button = ButtonDaily::S();
        if (!button) return std::nullopt;
        return button->worldPos();
    };
    EntryButtonHooks::dailyButtonAnimation = [](float endScale, std::function<void()> callBack) {
        ButtonDaily* button = ButtonDaily::S();
        if (button && button->m_trCheck) button->Animation(endScale, std::move(callBack));
        else if (callBack) callBack();
    };
    EntryButtonHooks::refreshDailyGoalIcon = [] {
        if (ButtonDailyGoal* button = ButtonDailyGoal::S()) button->RefreshDailyIcon();
    };
    EntryButtonHooks::refreshDailySignIcon = [] {
        if (ButtonDailySign* button = ButtonDailySign::S()) button->RefreshDailySignIcon();
    };
    EntryButtonHooks::refreshChallengeNewTag = [] {
        if (ButtonChallenge* button = ButtonChallenge::S()) button->RefreshNewTag();
    };
}

}  // namespace

void Wiring::Install() {
    InstallCardGame();
    InstallPlatform();
    InstallRewards();
    InstallTasks();
}

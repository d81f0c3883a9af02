#include "shell/Wiring.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cardgame/spider/RoundHost.h"
#include "foundation/data/DataMgr.h"
#include "foundation/services/GameDefines.h"
#include "foundation/services/LocalizationMgr.h"
#include "foundation/services/PlatformServices.h"
#include "foundation/ui/UIMgr.h"
#include "platform/ad/ADBreak.h"
#include "platform/ad/AdInfo.h"
#include "platform/analytics/EpData.h"
#include "platform/bridge/PlatformServicesBridge.h"
#include "platform/cloud/DeviceRecoverConfirmDialog.h"
#include "platform/cloud/DeviceRecoverSelectDialog.h"
#include "platform/cloud/FBRecoverConfirmDialog.h"
#include "platform/cloud/FBRecoverSelectDialog.h"
#include "platform/config/Q5Config.h"
#include "platform/crosspromotion/MoreGameCell.h"
#include "platform/crosspromotion/MoreGamePage.h"
#include "platform/facebook/UIFBMessengerInviteDialog.h"
#include "shell/ButtonFBMessenger.h"
#include "rewards/RewardsTemplates.h"
#include "rewards/coin/CoinBar.h"
#include "rewards/theme/Theme.h"
#include "shell/ButtonChallenge.h"
#include "shell/ButtonDaily.h"
#include "shell/ButtonDailyGoal.h"
#include "shell/ButtonDailySign.h"
#include "rewards/iap/CoinShopDialog.h"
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

// The installed objects are never freed, like the singletons that call through them up to the exit.
void InstallCardGame() {
    static GameMgrRoundHost* host = new GameMgrRoundHost;
    CardGame::Spider::RoundHost::Set(host);
}

// Records and the native fronts below the platform library.
void InstallPlatform() {
    static PlatformServicesBridge* services = new PlatformServicesBridge;
    PlatformServices::Install(services);
    DataMgr::RegisterRecord(DataMgr::RecordSlot::adInfo, [] { return std::make_unique<AdInfo>(); });
    DataMgr::RegisterRecord(DataMgr::RecordSlot::q5Config, [] { return std::make_unique<Q5Config>(); });
    DataMgr::RegisterRecord(DataMgr::RecordSlot::epData, [] { return std::make_unique<EpData>(); });
    // A template row is added per call; the overlay's goes in once.
    static const bool adBreakRegistered = [] {
        GameDefines::RegisterGlobalControl(UIGlobalControlName::ADBreak, &ADBreak::BuildTemplate);
        GameDefines::RegisterGlobalControl(UIGlobalControlName::DeviceRecoverSelectDialog, &DeviceRecoverSelectDialog::BuildTemplate);
        GameDefines::RegisterGlobalControl(UIGlobalControlName::DeviceRecoverConfirmDialog, &DeviceRecoverConfirmDialog::BuildTemplate);
        GameDefines::RegisterDialog(UIDialogName::FBRecoverSelectDialog, &FBRecoverSelectDialog::BuildTemplate);
        GameDefines::RegisterDialog(UIDialogName::FBRecoverConfirmDialog, &FBRecoverConfirmDialog::BuildTemplate);
        GameDefines::RegisterDialog(UIDialogName::FBMessengerInviteDialog, &UIFBMessengerInviteDialog::BuildTemplate);
        GameDefines::RegisterDialog(UIDialogName::MoreGameDialog, &MoreGamePage::BuildTemplate);
        GameDefines::RegisterComponent(UIComponentName::MoreGameCell, &MoreGameCell::BuildTemplate);
        return true;
    }();
    (void)adBreakRegistered;
    UIMgr::s_showADBreak = &ADBreak::Show;
    UIMgr::s_hideADBreak = &ADBreak::Hide;
    UIFBMessengerInviteDialog::refreshShareButton = &ButtonFBMessenger::RefreshAllIcons;
}

void InstallRewards() {
    DataMgr::RegisterRecord(DataMgr::RecordSlot::theme, [] { return std::make_unique<Theme>(); });
    RegisterRewardsTemplates();
    CoinBar::onOpenCoinShop = [] { CoinShopDialog::Show(); };
}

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
    EntryButtonHooks::refreshDailyGoalIcon = [] { ButtonDailyGoal::RefreshAll(); };
    EntryButtonHooks::refreshDailySignIcon = [] { ButtonDailySign::RefreshAll(); };
    EntryButtonHooks::refreshChallengeNewTag = [] { ButtonChallenge::RefreshAll(); };
}

}  // namespace

void Wiring::Install() {
    InstallCardGame();
    InstallPlatform();
    InstallRewards();
    InstallTasks();
}

/*
 * Connects the lower layers to the shell by filling their static hooks and tables, so that
 * rewards, tasks and platform code can reach buttons, dialogs and the game manager through a
 * callback. Wiring::Install does this in four steps: card game, platform, rewards and tasks. Hooks
 * that need a live button, task or manager look it up through S() when they are called, not when
 * they are installed, so they can be set before it exists. When that lookup gives null, they
 * return an empty result, do nothing, or run the finish callback directly.
 */
#include "shell/Wiring.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cardgame/spider/RoundHost.h"
#include "foundation/adapt/AdaptNative.h"
#include "engine/core/GameObject.h"
#include "foundation/data/DataMgr.h"
#include "foundation/services/GameDefines.h"
#include "foundation/services/LocalizationMgr.h"
#include "foundation/services/PlatformServices.h"
#include "foundation/ui/UIMgr.h"
#include "platform/PnJni.h"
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
#include "rewards/adbuttons/ButtonSpin.h"
#include "rewards/adbuttons/ButtonWatchVideo.h"
#include "rewards/coin/CoinBar.h"
#include "rewards/starchest/StarChestClaimingDialog.h"
#include "rewards/starchest/StarFlyToChestDialog.h"
#include "rewards/starchest/TaskStarChest.h"
#include "rewards/flipcard/UIFlipCardDialog.h"
#include "rewards/luckyspin/LuckySpinDialog.h"
#include "rewards/theme/BagDialog.h"
#include "rewards/theme/InGameBagDialog.h"
#include "rewards/theme/Theme.h"
#include "shell/ButtonChallenge.h"
#include "shell/ButtonDaily.h"
#include "shell/ButtonDailyGoal.h"
#include "shell/ButtonDailySign.h"
#include "shell/ButtonRemoveAds.h"
#include "rewards/iap/CoinShopDialog.h"
#include "rewards/iap/IAPBundleBBanner.h"
#include "rewards/iap/IAPMgr.h"
#include "shell/GameMgr.h"
#include "shell/LanguagesDialog.h"
#include "shell/PausePanel.h"
#include "shell/RateDialog.h"
#include "shell/ButtonPlay.h"
#include "shell/ButtonStarChest.h"
#include "shell/ButtonTheme.h"
#include "shell/WinRewardDialog.h"
#include "tasks/TaskDailyChallenge.h"
#include "shell/TopBar.h"
#include "tasks/TaskGuide.h"
#include "tasks/TaskLanguageSetting.h"
#include "tasks/TaskDailyGoals.h"
#include "tasks/TaskGuide.h"
#include "tasks/TaskRate.h"
#include "tasks/TaskRegistry.h"
#include "tasks/framework/TasksMgr.h"
#include "tasks/ui/DailyChallengeDialog.h"
#include "tasks/ui/EntryButtonHooks.h"
#include "tasks/ui/GuideButton.h"

namespace {

// The round asks the game manager of the scene in play, when there is one.
class GameMgrRoundHost : public CardGame::Spider::RoundHost {
public:
    // The manager is looked up on each call, so the host keeps no pointer that could outlive it;
    // with no manager the save is skipped.
    void SaveGame() override {
        if (GameMgr* mgr = GameMgr::S()) mgr->SaveGame();
    }
    // Null means there is no round to work on, and that includes the case of no manager.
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
    // What is registered is a factory, not a record: the object is made when DataMgr calls the
    // lambda, a new one per call.
    DataMgr::RegisterRecord(DataMgr::RecordSlot::adInfo, [] { return std::make_unique<AdInfo>(); });
    DataMgr::RegisterRecord(DataMgr::RecordSlot::q5Config, [] { return std::make_unique<Q5Config>(); });
    DataMgr::RegisterRecord(DataMgr::RecordSlot::epData, [] { return std::make_unique<EpData>(); });
    // A template row is added per call; the overlay's goes in once.
    static const bool adBreakRegistered = [] {
        // This block is the initialiser of a function static, so it runs on the first pass and is
        // skipped if InstallPlatform is called again. The bool has no other use, hence the cast to
        // void after it.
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
    AdaptNative::getAdHeight = &PnJni::GetAdHeight;
    AdaptNative::getSafeAreaBottom = &PnJni::GetSafeAreaBottom;
    AdaptNative::isLowEndDevice = &PnJni::IsLowEndDevice;
    UIFBMessengerInviteDialog::refreshShareButton = &ButtonFBMessenger::RefreshAllIcons;
}

void InstallRewards() {
    DataMgr::RegisterRecord(DataMgr::RecordSlot::theme, [] { return std::make_unique<Theme>(); });
    RegisterRewardsTemplates();
    CoinBar::onOpenCoinShop = [] { CoinShopDialog::Show(); };
    IAPBundleBBanner::closePauseScreen = [] { PausePanel::ForceClose(); };
    // The star chest reaches the challenge being played, the win reward dialog and the buttons its
    // rewards and stars fly to.
    TaskStarChest::isPlayingChallenge = [] {
        TaskDailyChallenge* challenge = TaskDailyChallenge::S();
        // A missing task counts as no challenge being played.
        return challenge && challenge->playingChallenge() != nullptr;
    };
    TaskStarChest::showWinRewardDialog = [](std::function<void()> callback) { WinRewardDialog::Show(std::move(callback)); };
    // An empty optional says that the button is not there, which a zero vector could not, zero
    // being a valid world position; the caller has to handle that case. The lookups of the play
    // star and the chest star below follow the same rule.
    StarChestClaimingDialog::themeButtonWorldPos = []() -> std::optional<engine::Vector3> {
        ButtonTheme* button = ButtonTheme::S();
        if (!button) return std::nullopt;
        return button->worldPos();
    };
    StarFlyToChestDialog::buttons.playStarPos = []() -> std::optional<engine::Vector3> {
        ButtonPlay* button = ButtonPlay::S();
        if (!button) return std::nullopt;
        return button->GetPositionOfStar();
    };
    // Hiding and showing the play star take no callback, so with no play button both calls can
    // simply be dropped.
    StarFlyToChestDialog::buttons.hidePlayStar = [] {
        if (ButtonPlay* button = ButtonPlay::S()) button->HideStar();
    };
    StarFlyToChestDialog::buttons.showPlayStarAnimated = [] {
        if (ButtonPlay* button = ButtonPlay::S()) button->ShowStarAnimated();
    };
    StarFlyToChestDialog::buttons.chestStarPos = []() -> std::optional<engine::Vector3> {
        ButtonStarChest* button = ButtonStarChest::S();
        if (!button) return std::nullopt;
        return button->GetPositionOfStar();
    };
    // finished runs either way: the button takes it over, or it is called here when there is no
    // button, so a caller waiting on it is not left hanging. It is tested first because calling an
    // empty std::function throws.
    StarFlyToChestDialog::buttons.addChestStars = [](std::function<void()> finished, int stars) {
        if (ButtonStarChest* button = ButtonStarChest::S()) button->AddStars(std::move(finished), stars);
        else if (finished) finished();
    };
    // Asks about the lucky spin's own tag; finishGuide below ends the guide by the same tag, so
    // the two have to keep using one constant.
    LuckySpinDialog::isGuideWorking = [] {
        TaskGuide* guide = TaskGuide::S();
        return guide && guide->IsSingleTimeGuideWorking(LuckySpinDialog::kGuideTag, 0);
    };
    LuckySpinDialog::finishGuide = [] {
        if (TaskGuide* guide = TaskGuide::S()) guide->ForceFinishSingleTimeGuide(LuckySpinDialog::kGuideTag);
    };
    // This copies the hook's present value, so it has to come after the assignment above; placed
    // earlier, it would copy the hook before it was set.
    ButtonSpin::isGuideWorking = LuckySpinDialog::isGuideWorking;
    ButtonWatchVideo::processDailyGoals = [](float delay) {
        if (TaskDailyGoals* goals = TaskDailyGoals::S()) goals->ProcessDailyGoals(delay, nullptr);
    };
    UIFlipCardDialog::addRemoveAdsButton = [](engine::GameObject* go) { go->AddComponent<ButtonRemoveAds>(); };
    // The support check comes first, so where purchases are not supported the answer is false
    // without asking the native side.
    AdaptNative::isNoAdsOwned = [] { return IAPMgr::S().isIapSupported() && PnJni::IsIAPNoAD(); };
    // The listener gets a bool in place of the purchase data: true when the bought item is an
    // IAPNoADBundle, found by the dynamic_cast, and false for any other purchase. The returned id
    // is what removePurchaseListener takes, so the caller has to keep it to unsubscribe.
    AdaptNative::addPurchaseListener = [](AdaptNative::PurchaseListener listener) {
        return IAPMgr::eventPurchaseSuccessed.Add(
            [listener](const IAPData& data) { listener(dynamic_cast<const IAPNoADBundle*>(&data) != nullptr); });
    };
    AdaptNative::removePurchaseListener = [](const engine::ListenerId& id) { IAPMgr::eventPurchaseSuccessed.Remove(id); };
    // bShow is one static shared by the page's bar and the copies in dialogs, so a caller that
    // clears it has to set it again, or later coin gains on the page go without the slide.
    BagDialog::setTopBarShow = [](bool show) { TopBar::bShow = show; };
    BagDialog::markGuideTarget = [](engine::GameObject* go, const std::string& tag) {
        if (!go) return;
        auto* guide = go->AddComponent<GuideButton>();
        guide->guideTag = tag;
        guide->maskColor = GuideButton::kSeeThroughMask;
    };
    InGameBagDialog::checkThemeGuide = [] {
        if (TaskGuide* guide = TaskGuide::S()) guide->CheckAndShowThemeGuide();
    };
}

// The registry, the label font of the current language, and what the daily features reach of the
// shell: the rating dialog, the challenge's deal and the entry buttons.
void InstallTasks() {
    // TasksMgr gets the function and not a finished registry, so MakeRegistry does not run during
    // the install.
    TasksMgr::registryFactory = &TaskRegistry::MakeRegistry;
    TaskLanguageSetting::openLanguagesDialog = [](std::function<void()> cancel) {
        LanguagesDialog::Show(std::move(cancel), nullptr);
    };
    LocalizationMgr::languageDefaultFontName = [](const std::string& languageEnName) -> std::optional<std::string> {
        TaskLanguageSetting* task = TaskLanguageSetting::S();
        // Both a missing language task and a language it has no entry for end in nullopt, which
        // leaves the choice of font to the caller.
        auto info = task ? task->GetLanguageInfoOfLanguageEnName(languageEnName, false) : std::nullopt;
        if (!info) return std::nullopt;
        return info->languageDefaultFontName;
    };

    TaskRate::rateDialogHasAutoShow = [] { return RateDialog::HasAutoShow(); };
    TaskRate::showRateDialog = [](std::function<void()> closeCallback) { RateDialog::Show(std::move(closeCallback)); };
    DailyChallengeDialog::startChallengeGame = [] {
        // With no game manager the request to start the challenge is dropped.
        if (GameMgr* mgr = GameMgr::S()) mgr->StartChallengeGame();
    };

    EntryButtonHooks::dailyButtonWorldPos = []() -> std::optional<engine::Vector3> {
        ButtonDaily* button = ButtonDaily::S();
        if (!button) return std::nullopt;
        return button->worldPos();
    };
    EntryButtonHooks::dailyButtonAnimation = [](float endScale, std::function<void()> callBack) {
        ButtonDaily* button = ButtonDaily::S();
        // The button's m_trCheck is needed as well: a button without it is treated like a missing
        // one, and the callback runs at once instead of being handed to the animation.
        if (button && button->m_trCheck) button->Animation(endScale, std::move(callBack));
        else if (callBack) callBack();
    };
    EntryButtonHooks::refreshDailyGoalIcon = [] { ButtonDailyGoal::RefreshAll(); };
    EntryButtonHooks::refreshDailySignIcon = [] { ButtonDailySign::RefreshAll(); };
    EntryButtonHooks::refreshChallengeNewTag = [] { ButtonChallenge::RefreshAll(); };
}

}  // namespace

// On a second call the hooks are assigned again and the static host, services and platform
// template block are reused, while the RegisterRecord calls and RegisterRewardsTemplates run once
// more.
void Wiring::Install() {
    InstallCardGame();
    InstallPlatform();
    InstallRewards();
    InstallTasks();
}

/*
 * Decides per ad id whether an ad may show and which kind, then shows it after timed delays behind
 * the ad-break overlay. The id's switch, open level and cool-down are tested before the fill
 * policy, whose cell lists ad types and grades to try in order. A show marks the cool-down and
 * clears the no-fill counters as soon as it is scheduled, then subscribes a one-shot handler for
 * the close or result. That handler unsubscribes itself and pays the newest waiting listener. The
 * maps in m_interNoFill and m_videoNoFill carry failed attempts from one play to the next and so
 * move the policy on to later cells.
 */
#include "platform/ad/ADMgr.h"

#include "engine/core/Debug.h"
#include "foundation/core/Saturating.h"
#include "foundation/core/Timer.h"
#include "foundation/data/CommonDataMgr.h"
#include "foundation/services/Loc.h"
#include "foundation/storage/DateTime.h"
#include "foundation/storage/Utils.h"
#include "foundation/ui/CommonUIMgr.h"
#include "platform/PnJni.h"
#include "platform/ad/AdConfig.h"
#include "platform/bridge/HbVessaMessenger.h"
#include "platform/crosspromotion/KrCB.h"
#include "platform/statistics/KrSta.h"
#include "platform/statistics/ZuStaRecord.h"
#include "tasks/framework/TasksMgr.h"

namespace {
// Substitute ads are judged under these ids, not the caller's: the house ad and the interstitial
// standing in for a video pass the switch, open level and cool-down configured here.
constexpr int kCrossPromotionAdId = 45;
constexpr int kVideoStandInAdId = 32;
constexpr const char* kFullscreen = "fullscreen_0";
constexpr const char* kHalfscreen = "halfscreen_0";
constexpr const char* kRewardedVideo = "rewardedvideo_0";
constexpr int kMaxPauseDepth = 4;

int64_t NowSeconds() { return static_cast<int64_t>(Utils::ConvertToUnixTimestamp(DateTime::UtcNow())); }

// Relies on the numbering of AdType: CoolDownTime is -1 and None is 0, so both refusals fail and
// every real kind passes.
bool Positive(ADMgr::AdType t) { return static_cast<int>(t) > 0; }

// Without a timer the function is dropped and never runs. The timer's int argument is ignored.
void PostReally(std::function<void()> fn, float delay) {
    if (Tessel::Timer* timer = Tessel::Timer::S()) timer->Post2Really([fn = std::move(fn)](int) { fn(); }, delay);
}

void ShowADBreak(bool show, float lock, std::function<void()> cancel) {
    if (CommonUIMgrDelegate* ui = CommonUIMgr::S()) ui->ShowADBreak(show, lock, std::move(cancel));
}

// A listener without an owner stays alive for good. One registered with an owner dies when the
// reference reads null.
bool Alive(bool owned, const engine::Ref<engine::Object>& owner) { return !owned || owner.get() != nullptr; }
}  // namespace

// Carries the outcome of ChooseCell to RecordNoFill. Holding the shared policy keeps its cells
// valid while the caller walks them, and the defaults mean that nothing is recorded.
struct ADMgr::CellChoice {
    std::shared_ptr<const AdConfig::AdFillPolicy> policy;  // none: no usable policy
    size_t cell = 0;
    bool recordOnNoFill = false;
    int count = 0;
};

ADMgr::ADMgr() = default;
ADMgr::~ADMgr() { Unsubscribe(); }

// The two dictionaries are read with operator[] in GetVideoADType, which would insert an empty
// entry for a missing type, so the kinds looked up there must be listed here.
void ADMgr::OnSingletonInit() {
    m_adConfig = std::make_unique<AdConfig>();
    m_placementsDic = {{AdType::BBanner, "bbanner_0"},
                       {AdType::Native, "native_0"},
                       {AdType::RewardedVideo, kRewardedVideo},
                       {AdType::Interstitial, kFullscreen}};
    m_adTypeDic = {{AdType::Banner, KrAd::AdType::Banner},
                   {AdType::Interstitial, KrAd::AdType::Interstitial},
                   {AdType::RewardedVideo, KrAd::AdType::RewardedVideo},
                   {AdType::Native, KrAd::AdType::Native},
                   {AdType::BBanner, KrAd::AdType::Bbanner}};
    Subscribe();
}

ADMgr::AdConfig& ADMgr::adConfig() { return *m_adConfig; }

// The level is the number of wins plus one, so a player without wins is on level 1. The saturating
// add keeps a count at the int limit from wrapping.
int ADMgr::currentLevel() const { return Tessel::SaturatingAdd(CommonDataMgr::S().totalWinCount(), 1); }
int ADMgr::totalPlayCount() const { return CommonDataMgr::S().totalPlayCount(); }
std::string ADMgr::Token(int nADID) const { return KrSta::GetToken(nADID, currentLevel()); }

// ---- cool-down ----

bool ADMgr::CoolingDown(int nADID) {
    // Marks are kept under cdName, not the ad id, so ids whose policies share a name also share
    // one cool-down.
    auto policy = m_adConfig->GetAdCoolDownPolicy(nADID);
    using T = AdConfig::AdCoolDownPolicy::Type;
    if (policy->cdType == T::Deals) {
        auto it = m_lastAppearDeals.find(policy->cdName);
        // With cdValue 3 and the last show at play 10, play 12 is still blocked (3 > 2) and play
        // 13 is open (3 > 3 fails). A name without a mark is never blocked.
        return it != m_lastAppearDeals.end() && policy->cdValue > static_cast<float>(totalPlayCount() - it->second);
    }
    if (policy->cdType == T::Times) {
        auto it = m_lastAppearTimes.find(policy->cdName);
        return it != m_lastAppearTimes.end() && policy->cdValue > static_cast<float>(NowSeconds() - it->second);
    }
    return false;
}

// Writes the mark that CoolingDown compares against, in plays or in seconds according to the
// policy. Policies of another type leave no mark.
void ADMgr::MarkCoolDown(int nADID) {
    auto policy = m_adConfig->GetAdCoolDownPolicy(nADID);
    using T = AdConfig::AdCoolDownPolicy::Type;
    if (policy->cdType == T::Deals) m_lastAppearDeals[policy->cdName] = totalPlayCount();
    if (policy->cdType == T::Times) m_lastAppearTimes[policy->cdName] = NowSeconds();
}

int ADMgr::GetCoolDownTime(int nADID) {
    auto policy = m_adConfig->GetAdCoolDownPolicy(nADID);
    if (policy->cdType != AdConfig::AdCoolDownPolicy::Type::Times) return 0;
    auto it = m_lastAppearTimes.find(policy->cdName);
    if (it == m_lastAppearTimes.end()) return 0;
    // Marked at 1000 with cdValue 30, this gives 20 at 1010 and -10 at 1040, so callers must
    // accept negative values. The fraction of cdValue is cut off.
    return static_cast<int>(it->second + static_cast<int64_t>(policy->cdValue) - NowSeconds());
}

// Switch, open level, an ad on screen; the cool-down last.
bool ADMgr::Gate(int nADID, bool blockWhileAdPresent) {
    if (!m_adConfig->GetAdSwitchConfig(nADID)) return false;
    // A level equal to the open level passes. Callers answer CoolDownTime for a refusal at any of
    // these tests, not just for a running cool-down.
    if (currentLevel() < m_adConfig->GetAdOpenLevelConfig(nADID)) return false;
    if (blockWhileAdPresent && KrAd::IsAdPresent()) return false;
    return !CoolingDown(nADID);
}

// ---- fill ----

ADMgr::CellChoice ADMgr::ChooseCell(int nADID, NoFillMaps& maps) {
    CellChoice choice;
    choice.policy = m_adConfig->GetAdFillPolicy(nADID);
    if (!choice.policy) return choice;
    const auto& cells = choice.policy->sortedAdPolicieCells;
    // A policy without cells is turned into no policy, so the callers skip their search and answer
    // None instead of indexing an empty list.
    if (cells.empty()) {
        engine::Debug::LogError("No Ad Policy For AD: " + std::to_string(nADID));
        choice.policy = nullptr;
        return choice;
    }
    // With a single cell there is nothing to advance to, so recordOnNoFill stays false and no
    // counters are kept.
    if (cells.size() == 1) {
        choice.cell = 0;
        return choice;
    }
    const std::string& name = choice.policy->policyName;
    const int plays = totalPlayCount();
    // Zero stands for no mark. At play count 0, last equals plays, so a failure there is not
    // recorded either.
    const int last = maps.lastNoFillDeal.count(name) ? maps.lastNoFillDeal[name] : 0;
    int count = maps.noFillDeals.count(name) ? maps.noFillDeals[name] : 0;
    // The count rises once per new play after a recorded failure. Asking again within the same
    // play keeps the stored count and therefore the same cell.
    if (last != 0 && last != plays) count = Tessel::SaturatingAdd(count, 1);
    int rest = count;
    size_t index = 0;
    // Intervals say how many counts each cell lasts. With intervals 2 and 3, counts 0 and 1 give
    // index 0, counts 2 to 4 give index 1, and count 5 gives index 2.
    for (int interval : choice.policy->policyIntervals) {
        rest -= interval;
        if (rest < 0) break;
        ++index;
    }
    // Once the intervals are used up the index may pass the end, so the last cell is kept from
    // then on.
    choice.cell = std::min(index, cells.size() - 1);
    choice.recordOnNoFill = last != plays;
    choice.count = count;
    return choice;
}

// Call after a search that found nothing, with the same maps that were given to ChooseCell. The
// first failure stores count 0, and a failure at a later play stores 1, so the policy moves on by
// plays and not by questions.
void ADMgr::RecordNoFill(const CellChoice& choice, NoFillMaps& maps) {
    if (!choice.policy || !choice.recordOnNoFill) return;
    maps.lastNoFillDeal[choice.policy->policyName] = totalPlayCount();
    maps.noFillDeals[choice.policy->policyName] = choice.count;
}

// ---- decisions ----

ADMgr::AdType ADMgr::GetBannerType(int nADID) {
    // The answer here rests on permission alone: no cool-down is tested and no loaded banner is
    // looked for.
    if (PnJni::IsLowEndDevice() || PnJni::IsIAPNoAD() || !m_adConfig->GetAdSwitchConfig(nADID) ||
        currentLevel() < m_adConfig->GetAdOpenLevelConfig(nADID))
        return AdType::CoolDownTime;
    return AdType::Banner;
}

ADMgr::AdType ADMgr::GetInterstitialADType(int nADID) {
    if (!Gate(nADID, true)) return AdType::CoolDownTime;
    const CellChoice choice = ChooseCell(nADID, m_interNoFill);
    if (choice.policy) {
        const auto& cell = choice.policy->sortedAdPolicieCells[choice.cell];
        const int required = m_adConfig->GetAdRequireNums(nADID);
        const int64_t platforms = m_adConfig->GetAdPlatformFilter(nADID);
        for (size_t i = 0; i < cell.sortedAdTypes.size(); ++i) {
            // Types and grades are parallel lists, so a cell needs a grade for each type at the
            // same index. Earlier entries win.
            const AdType type = cell.sortedAdTypes[i];
            const auto grade = static_cast<uint32_t>(cell.sortedAdGrades[i]);
            if (type == AdType::Interstitial) {
                // Enough ads must be cached, one must match the grade, and one must come from the
                // allowed platforms. A platform filter of -1 means no filter.
                if (KrAd::AdCacheCount(KrAd::AdType::Interstitial) >= required && KrAd::HasAdWithGrades(grade, kFullscreen) &&
                    (platforms == -1 || KrAd::HasAdWithPlatforms(kFullscreen, platforms)))
                    return AdType::Interstitial;
            } else if (type == AdType::CrossPromotion) {
                // The house ad has to pass the gate of its own id. When it is refused, the search
                // goes on with the next entry instead of ending.
                if (Positive(GetCrossPromotionADType(kCrossPromotionAdId))) return AdType::CrossPromotion;
            }
        }
    }
    // Even a mere question records a failure here, yet repeated questions at the same play count
    // change nothing further.
    RecordNoFill(choice, m_interNoFill);
    return AdType::None;
}

ADMgr::AdType ADMgr::GetVideoADType(int nADID) {
    // Unlike Gate, this does not refuse while another ad is on screen, and it adds the daily
    // limit: with a maximum of 10, the tenth watched video closes it.
    if (!m_adConfig->GetAdSwitchConfig(nADID) || currentLevel() < m_adConfig->GetAdOpenLevelConfig(nADID) ||
        CommonDataMgr::S().todayWatchVideoCount() >= m_adConfig->GetOneDayMaxVideoCount() || CoolingDown(nADID))
        return AdType::CoolDownTime;
    const CellChoice choice = ChooseCell(nADID, m_videoNoFill);
    if (choice.policy) {
        const auto& cell = choice.policy->sortedAdPolicieCells[choice.cell];
        std::map<AdType, int> cached;
        for (size_t i = 0; i < cell.sortedAdTypes.size(); ++i) {
            const AdType type = cell.sortedAdTypes[i];
            if (type != AdType::RewardedVideo && type != AdType::Interstitial) continue;
            if (type == AdType::Interstitial && !Positive(GetInterstitialADType(kVideoStandInAdId))) continue;
            const auto grade = static_cast<uint32_t>(cell.sortedAdGrades[i]);
            if (!KrAd::HasAdWithGrades(grade, m_placementsDic[type])) continue;
            auto req = cell.adRequireNums.find(type);
            const int required = req == cell.adRequireNums.end() ? 1 : req->second;
            if (required == 1) return type;
            // Cached ads are summed per type over the grades tried so far. With 3 required, one ad
            // at the first grade and two at a later one reach 3 at the later entry.
            cached[type] += KrAd::AdCacheCountWithGrades(m_adTypeDic[type], grade);
            if (cached[type] >= required) return type;
        }
    }
    RecordNoFill(choice, m_videoNoFill);
    return AdType::None;
}

ADMgr::AdType ADMgr::GetCrossPromotionADType(int nADID) {
    if (!Gate(nADID, true)) return AdType::CoolDownTime;
    // The house ad has no fill policy, so a miss here records nothing.
    return KrCB::HasInterstitial() ? AdType::CrossPromotion : AdType::None;
}

bool ADMgr::AskForABanner(int nADID, bool) { return Positive(GetBannerType(nADID)); }

// The flag governs the statistics entry alone; the no-fill counters move either way. A refusal by
// CoolDownTime is not reported as a missing ad.
bool ADMgr::AskForAnInterstitial(int nADID, bool recordNoFill) {
    const AdType type = GetInterstitialADType(nADID);
    if (recordNoFill && type == AdType::None) KrSta::OnAdPresent(Token(nADID), KrSta::AdType::Interstitial, false);
    return Positive(type);
}

bool ADMgr::AskForAVideo(int nADID, bool recordNoFill) {
    const AdType type = GetVideoADType(nADID);
    if (recordNoFill && type == AdType::None) KrSta::OnAdPresent(Token(nADID), KrSta::AdType::Rewardedvideo, false);
    return Positive(type);
}

// ---- banner ----

void ADMgr::ShowBanner(int nADID) { ZuStaRecord::ShowAD(true, false, Token(nADID), ZuStaBannerTracker::Banner); }

void ADMgr::HideBanner() { ZuStaRecord::ShowAD(false, false, "", ZuStaBannerTracker::Banner); }

void ADMgr::PauseBanner() {
    // A pause beyond the limit is ignored without being counted, so it must not be matched with a
    // resume of its own.
    if (m_bannerPausingCount >= kMaxPauseDepth) return;
    if (m_bannerPausingCount++ != 0) return;
    // The state is copied on the outermost pause, before hiding. A copy taken by a nested pause
    // would find the banner already hidden and ResumeBanner would not bring it back.
    m_bannerData = PnJni::banner;
    if (m_bannerData.visible)
        ZuStaRecord::ShowAD(false, m_bannerData.top, m_bannerData.token, static_cast<ZuStaBannerTracker>(m_bannerData.tracker));
}

void ADMgr::ResumeBanner() {
    // A resume without a pause is ignored, which keeps the depth from going negative.
    if (m_bannerPausingCount == 0) return;
    if (--m_bannerPausingCount != 0) return;
    if (m_bannerData.visible)
        ZuStaRecord::ShowAD(true, m_bannerData.top, m_bannerData.token, static_cast<ZuStaBannerTracker>(m_bannerData.tracker));
}

// Hides both kinds whichever was up. Clearing the kind also means a later ResumeBbanner brings
// nothing back, while the pause depth is left as it is.
void ADMgr::HideBbanner() {
    KrAd::HideBbanner("bbanner_0", true);
    KrAd::HideNativeAd(true);
    m_currentBBannerType = AdType::None;
}

void ADMgr::PauseBbanner() {
    if (m_bbannerPausingCount >= kMaxPauseDepth) return;
    if (m_bbannerPausingCount++ != 0) return;
    if (m_currentBBannerType == AdType::Native) KrAd::HideNativeAd(false);
    if (m_currentBBannerType == AdType::BBanner) KrAd::HideBbanner("bbanner_0", false);
}

void ADMgr::ResumeBbanner() {
    if (m_bbannerPausingCount == 0) return;
    if (--m_bbannerPausingCount != 0) return;
    if (m_currentBBannerType == AdType::Native) KrAd::ShowNativeAd("", "");
    if (m_currentBBannerType == AdType::BBanner) KrAd::ResumeBbanner("bbanner_0", "");
}

// ---- showing ----

bool ADMgr::ShowInterstitialAD(int nADID, float loadingDuration, bool bHalfScreen) {
    // Cleared before anything can return, because ShowVideoAD reads it right after this call to
    // pick the close event to wait for.
    m_lastInterstitialWasCrossPromotion = false;
    // Taken at the time of the call, so the delayed show still carries the level the player was on
    // when the ad was requested.
    const std::string token = Token(nADID);
    const AdType type = GetInterstitialADType(nADID);
    // None means allowed but not ready, which is reported as a missed ad. CoolDownTime ends at the
    // plain false below without a report.
    if (type == AdType::None) {
        KrSta::OnAdPresent(token, KrSta::AdType::Interstitial, false);
        KrAd::EnablePlacementSubs(kFullscreen);
        return false;
    }
    if (type == AdType::CrossPromotion) {
        // This asks the house ad's gate again and marks the cool-down of kCrossPromotionAdId; no
        // mark is made here for nADID.
        if (!ShowCrossPromotion(kCrossPromotionAdId, loadingDuration)) return false;
        // The house ad closes through eventInterstitialDidClose, so a leftover wait for the other
        // event is dropped. Removing before adding keeps the new handler subscribed once.
        HbVessaMessenger::eventInterstitialDismissed.Remove(this, &ADMgr::OnInterstitialDismiss);
        HbVessaMessenger::eventInterstitialDidClose.Remove(this, &ADMgr::OnCrossPromotionAltFullDismiss);
        HbVessaMessenger::eventInterstitialDidClose.Add(this, &ADMgr::OnCrossPromotionAltFullDismiss);
        m_interNoFill.Clear();
        m_lastInterstitialWasCrossPromotion = true;
        return true;
    }
    if (type != AdType::Interstitial) return false;
    const float delay = m_adConfig->GetAdDelay(nADID);
    const int64_t platforms = m_adConfig->GetAdPlatformFilter(nADID);
    // Finding an ad sends the interstitial policies back to their first cell for the next failure.
    m_interNoFill.Clear();
    // Marked when scheduled, not when the ad appears, so a second request during the delay already
    // meets the cool-down.
    MarkCoolDown(nADID);
    const std::string placement = bHalfScreen ? kHalfscreen : kFullscreen;
    // Two posts in a row: with a delay of 0.5 and a loadingDuration of 0.6, the overlay rises at
    // 0.5 and the ad follows at about 1.1. Locals are captured by value because they are gone by
    // then, and the manager itself must outlive both posts.
    PostReally(
        [this, token, placement, platforms, loadingDuration] {
            ShowADBreak(true, loadingDuration, nullptr);
            PostReally(
                [this, token, placement, platforms] {
                    // Subscribed just before the ad is shown, so a close arriving during the wait
                    // does not use up this handler.
                    HbVessaMessenger::eventInterstitialDismissed.Remove(this, &ADMgr::OnInterstitialDismiss);
                    HbVessaMessenger::eventInterstitialDismissed.Add(this, &ADMgr::OnInterstitialDismiss);
                    if (platforms == -1)
                        KrAd::ShowADMobInterstitialOnly(token, placement);
                    else
                        KrAd::ShowAdWithPlatforms(token, kFullscreen, platforms);
                },
                loadingDuration);
        },
        delay);
    return true;
}

bool ADMgr::ShowCrossPromotion(int nADID, float loadingDuration) {
    // The gate is tested here as well, so direct callers need not ask first. The overlay then
    // rises at once, without the configured ad delay.
    if (GetCrossPromotionADType(nADID) != AdType::CrossPromotion) return false;
    ShowADBreak(true, loadingDuration, nullptr);
    MarkCoolDown(nADID);
    PostReally(
        [this] {
            HbVessaMessenger::eventInterstitialDidClose.Remove(this, &ADMgr::OnCrossPromotionDismiss);
            HbVessaMessenger::eventInterstitialDidClose.Add(this, &ADMgr::OnCrossPromotionDismiss);
            KrCB::ShowInterstitial("");
        },
        loadingDuration);
    return true;
}

void ADMgr::ShowNoVideoAlert() {
    if (CommonUIMgrDelegate* ui = CommonUIMgr::S())
        ui->ShowAlert("Warning", Loc::Get("video is not available"), "", nullptr, false);
}

// Ends each of the three waits that could pay a video. Called before a new wait is added, it
// leaves one handler pending, so one show cannot pay through two events.
void ADMgr::StopVideoListening() {
    HbVessaMessenger::eventRewardedVideoResult.Remove(this, &ADMgr::OnVideoDismiss);
    HbVessaMessenger::eventInterstitialDismissed.Remove(this, &ADMgr::OnInterstitialAltVideoDismiss);
    HbVessaMessenger::eventInterstitialDidClose.Remove(this, &ADMgr::OnInterstitialAltVideoDismiss);
}

bool ADMgr::ShowVideoAD(int nADID, bool showNoAdAlert) {
    const std::string token = Token(nADID);
    const AdType type = GetVideoADType(nADID);
    // Both refusals can alert the player, but None alone is reported to statistics and has its
    // placement subscription enabled.
    if (type == AdType::None) {
        if (showNoAdAlert) ShowNoVideoAlert();
        KrSta::OnAdPresent(token, KrSta::AdType::Rewardedvideo, false);
        KrAd::EnablePlacementSubs(kRewardedVideo);
        return false;
    }
    if (type == AdType::CoolDownTime) {
        if (showNoAdAlert) ShowNoVideoAlert();
        return false;
    }
    if (type == AdType::Interstitial) {
        // ShowInterstitialAD decides anew and may refuse or pick the house ad. Earlier waits are
        // dropped after it succeeds, so a refusal leaves them untouched.
        if (!ShowInterstitialAD(kVideoStandInAdId, 0.6f, false)) return false;
        StopVideoListening();
        // The house ad reports its close with a message of its own; waiting for the interstitial's
        // would leave this wait open and pay the next interstitial's close as a watched video.
        if (m_lastInterstitialWasCrossPromotion)
            HbVessaMessenger::eventInterstitialDidClose.Add(this, &ADMgr::OnInterstitialAltVideoDismiss);
        else
            HbVessaMessenger::eventInterstitialDismissed.Add(this, &ADMgr::OnInterstitialAltVideoDismiss);
    } else if (type == AdType::RewardedVideo) {
        // The overlay's cancel callback takes the same path as a watched video: it ends the wait
        // and pays the newest listener with true.
        ShowADBreak(true, 0.8f, [this] { OnVideoDismiss(true); });
        StopVideoListening();
        HbVessaMessenger::eventRewardedVideoResult.Add(this, &ADMgr::OnVideoDismiss);
        // Runs 0.6 seconds later, when the result handler is already subscribed, so the result
        // cannot come before the wait.
        PostReally([token] { KrAd::ShowVideoOnly(token); }, 0.6f);
    } else {
        return false;
    }
    MarkCoolDown(nADID);
    m_videoNoFill.Clear();
    return true;
}

// ---- listeners ----

void ADMgr::AddRewardVideoListener(int nADID, OnRewardVideoCallback listener) {
    // Replacing an id also moves it to the back of the list, which makes it the next to be paid.
    RemoveRewardVideoListener(nADID);
    m_allRewardVideoListeners.push_back({nADID, std::move(listener), false, {}});
}

void ADMgr::AddRewardVideoListener(int nADID, engine::Object* owner, OnRewardVideoCallback listener) {
    RemoveRewardVideoListener(nADID);
    // The owned flag is stored apart from the reference, since a destroyed owner and no owner
    // would both read as null.
    m_allRewardVideoListeners.push_back({nADID, std::move(listener), owner != nullptr, engine::Ref<engine::Object>(owner)});
}

void ADMgr::RemoveRewardVideoListener(int nADID) {
    for (auto it = m_allRewardVideoListeners.begin(); it != m_allRewardVideoListeners.end(); ++it)
        if (it->adId == nADID) {
            m_allRewardVideoListeners.erase(it);
            return;
        }
}

int ADMgr::AddAdFillChangedListener(OnAdFillChangedCallback listener) {
    return AddAdFillChangedListener(nullptr, std::move(listener));
}

int ADMgr::AddAdFillChangedListener(engine::Object* owner, OnAdFillChangedCallback listener) {
    // Counting up before use makes the first id 1, so 0 is never handed out.
    const int id = ++m_currentAdFillListenerID;
    m_allAdFillListeners[id] = AdFillListener{std::move(listener), owner != nullptr, engine::Ref<engine::Object>(owner)};
    return id;
}

void ADMgr::RemoveAdFillChangedListener(int id) {
    auto it = m_allAdFillListeners.find(id);
    // The entry is emptied, not erased; CallFillListeners passes over empty ones. An unknown id is
    // ignored.
    if (it != m_allAdFillListeners.end()) it->second = AdFillListener{};
}

void ADMgr::CallFillListeners(AdType adType) {
    // The round runs over a list of ids taken beforehand, so callbacks may add or remove listeners
    // freely. One added during the round is first called in the next.
    std::vector<int> ids;
    for (auto& [id, l] : m_allAdFillListeners) {
        if (!Alive(l.owned, l.owner)) l = AdFillListener{};  // its owner is gone: dropped unheard
        if (l.listener) ids.push_back(id);
    }
    for (int id : ids) {
        // A listener may remove another, or its owner may go, while the round runs.
        auto it = m_allAdFillListeners.find(id);
        if (it == m_allAdFillListeners.end() || !it->second.listener || !Alive(it->second.owned, it->second.owner)) continue;
        // Called through a copy, because a listener that removes itself would otherwise destroy
        // the function while it is running.
        OnAdFillChangedCallback fn = it->second.listener;
        fn(adType);
    }
}

bool ADMgr::HasLiveRewardListener() {
    // Dead owners are cleared before the test, so the last element is a live listener when this
    // returns true.
    std::erase_if(m_allRewardVideoListeners, [](const RewardVideoListenerGroup& g) { return !Alive(g.owned, g.owner); });
    return !m_allRewardVideoListeners.empty();
}

void ADMgr::PayNewestRewardListener(bool result, AdType adType) {
    if (!HasLiveRewardListener()) return;
    // Moved out and removed before the call, so the callback can register again or start another
    // video without its new entry being popped.
    OnRewardVideoCallback fn = std::move(m_allRewardVideoListeners.back().listener);
    m_allRewardVideoListeners.pop_back();
    if (fn) fn(result, adType);
}

void ADMgr::CallNewestInterstitialListener() {
    if (m_allInterstitialListeners.empty()) return;
    OnInterstitialDidCloseCallback fn = std::move(m_allInterstitialListeners.back().listener);
    m_allInterstitialListeners.pop_back();
    if (fn) fn();
}

// ---- results ----

void ADMgr::OnVideoDismiss(bool result) {
    // Unsubscribed first so that one show is answered once, even if a callback below starts the
    // next video.
    HbVessaMessenger::eventRewardedVideoResult.Remove(this, &ADMgr::OnVideoDismiss);
    if (result) TasksMgr::S().OnWatchVideo();
    if (HasLiveRewardListener()) {
        CommonDataMgr& data = CommonDataMgr::S();
        // Today's count rises when a listener is waiting and the result is true. It is raised
        // before the payment, so a listener asking for another video already meets the new count.
        if (result) data.set_todayWatchVideoCount(Tessel::SaturatingAdd(data.todayWatchVideoCount(), 1));
        PayNewestRewardListener(result, AdType::RewardedVideo);
    }
    CallFillListeners(AdType::RewardedVideo);
}

void ADMgr::OnInterstitialAltVideoDismiss(const std::string&) {
    // ShowVideoAD subscribed to one of these two events depending on which ad stood in; both are
    // removed so that neither stays behind.
    HbVessaMessenger::eventInterstitialDismissed.Remove(this, &ADMgr::OnInterstitialAltVideoDismiss);
    HbVessaMessenger::eventInterstitialDidClose.Remove(this, &ADMgr::OnInterstitialAltVideoDismiss);
    TasksMgr::S().OnWatchVideo();
    CommonDataMgr& data = CommonDataMgr::S();
    data.set_todayWatchVideoCount(Tessel::SaturatingAdd(data.todayWatchVideoCount(), 1));
    PayNewestRewardListener(true, AdType::Interstitial);
    CallFillListeners(AdType::Interstitial);
}

void ADMgr::OnInterstitialDismiss(const std::string&) {
    HbVessaMessenger::eventInterstitialDismissed.Remove(this, &ADMgr::OnInterstitialDismiss);
    CallNewestInterstitialListener();
    CallFillListeners(AdType::Interstitial);
}

// The house ad is shown through KrCB, so the overlay is lowered here. For ads reported by KrAd,
// OnAdDismiss does that.
void ADMgr::OnCrossPromotionDismiss(const std::string&) {
    HbVessaMessenger::eventInterstitialDidClose.Remove(this, &ADMgr::OnCrossPromotionDismiss);
    ShowADBreak(false, 0, nullptr);
}

void ADMgr::OnCrossPromotionAltFullDismiss(const std::string&) {
    HbVessaMessenger::eventInterstitialDidClose.Remove(this, &ADMgr::OnCrossPromotionAltFullDismiss);
    CallNewestInterstitialListener();
}

// ---- ad bridge events ----

namespace {
// A kind without a counterpart gives nullopt, and OnAdPresent then records nothing.
std::optional<KrSta::AdType> StaType(KrAd::AdType t) {
    switch (t) {
        case KrAd::AdType::Banner: return KrSta::AdType::Banner;
        case KrAd::AdType::Bbanner: return KrSta::AdType::Bbanner;
        case KrAd::AdType::Interstitial: return KrSta::AdType::Interstitial;
        case KrAd::AdType::RewardedVideo: return KrSta::AdType::Rewardedvideo;
        case KrAd::AdType::Native: return KrSta::AdType::Native;
        default: return std::nullopt;
    }
}
}  // namespace

void ADMgr::OnAdPresent(KrAd::AdType adType, const std::optional<std::string>&, const std::optional<std::string>&) {
    if (auto t = StaType(adType)) ZuStaRecord::OnEventAdPresent(*t);
}

void ADMgr::OnAdDismiss(KrAd::AdType adType, const std::optional<std::string>&, const std::optional<std::string>&) {
    // Other kinds are shown without the overlay, so their dismissal must not lower one that
    // belongs to a video or interstitial.
    if (adType == KrAd::AdType::RewardedVideo || adType == KrAd::AdType::Interstitial) ShowADBreak(false, 0, nullptr);
}

void ADMgr::OnAdLoad(KrAd::AdType adType, const std::optional<std::string>&, const std::optional<std::string>&) {
    // A load can turn an earlier None into a yes, so those waiting for a fill are told to ask
    // again.
    if (adType == KrAd::AdType::RewardedVideo) CallFillListeners(AdType::RewardedVideo);
    if (adType == KrAd::AdType::Interstitial) CallFillListeners(AdType::Interstitial);
}

void ADMgr::OnAdClick(KrAd::AdType adType, const std::optional<std::string>&, const std::optional<std::string>&) {
    if (adType == KrAd::AdType::Interstitial) ZuStaRecord::OnEventAdClick(KrSta::AdType::Interstitial);
}

void ADMgr::OnAdReward(KrAd::AdType, const std::optional<std::string>&, const std::optional<std::string>&) {
    // This is for statistics alone. Listeners are paid from OnVideoDismiss, not from this event.
    ZuStaRecord::OnEventAdRewarded(KrSta::AdType::Rewardedvideo);
}

void ADMgr::Subscribe() {
    // Makes a repeated call harmless, but it also drops pending waits for a close or video result.
    Unsubscribe();
    KrAd::eventLoad.Add(this, &ADMgr::OnAdLoad);
    KrAd::eventPresent.Add(this, &ADMgr::OnAdPresent);
    KrAd::eventClick.Add(this, &ADMgr::OnAdClick);
    KrAd::eventDismiss.Add(this, &ADMgr::OnAdDismiss);
    KrAd::eventReward.Add(this, &ADMgr::OnAdReward);
}

// Must remove whatever any method here has subscribed, since the destructor relies on it to leave
// no handler pointing at a dead object. A new subscription needs its line here too.
void ADMgr::Unsubscribe() {
    KrAd::eventLoad.Remove(this, &ADMgr::OnAdLoad);
    KrAd::eventPresent.Remove(this, &ADMgr::OnAdPresent);
    KrAd::eventClick.Remove(this, &ADMgr::OnAdClick);
    KrAd::eventDismiss.Remove(this, &ADMgr::OnAdDismiss);
    KrAd::eventReward.Remove(this, &ADMgr::OnAdReward);
    StopVideoListening();
    HbVessaMessenger::eventInterstitialDismissed.Remove(this, &ADMgr::OnInterstitialDismiss);
    HbVessaMessenger::eventInterstitialDidClose.Remove(this, &ADMgr::OnCrossPromotionDismiss);
    HbVessaMessenger::eventInterstitialDidClose.Remove(this, &ADMgr::OnCrossPromotionAltFullDismiss);
}

void ADMgr::ResetForTests() { ResetForTests(nullptr); }

void ADMgr::ResetForTests(std::unique_ptr<AdConfig> config) {
    // Handlers go first, so no event reaches the manager while its state is half cleared.
    Unsubscribe();
    m_adConfig = config ? std::move(config) : std::make_unique<AdConfig>();
    m_bannerData = {};
    m_bannerPausingCount = 0;
    m_currentBBannerType = AdType::None;
    m_bbannerPausingCount = 0;
    m_lastAppearTimes.clear();
    m_lastAppearDeals.clear();
    m_interNoFill.Clear();
    m_videoNoFill.Clear();
    m_allRewardVideoListeners.clear();
    m_allInterstitialListeners.clear();
    // Numbering starts again at 1, so an id handed out before the reset must not be used
    // afterwards: it could name a new listener.
    m_currentAdFillListenerID = 0;
    m_allAdFillListeners.clear();
    m_adIsPresenting = false;
    m_lastInterstitialWasCrossPromotion = false;
    Subscribe();
}

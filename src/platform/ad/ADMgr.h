#pragma once
// The ad manager: for an ad id it decides whether an ad may show now and of which kind, shows it
// through the ad bridges with the ad-break overlay in front, and reports the outcome to the caller,
// to statistics, to the tasks and to today's video count. It also nests banner pauses.
// Every mark and counter lives in memory for the process; nothing is stored.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/core/TSingleton.h"
#include "platform/PnBannerData.h"
#include "platform/ad/KrAd.h"

class ADMgr : public Tessel::TSingleton<ADMgr> {
public:
    // The answer of a decision: CoolDownTime = not allowed now, None = allowed but nothing ready,
    // a positive type = the kind that will show.
    enum class AdType { CoolDownTime = -1, None = 0, Banner = 1, Interstitial = 2, RewardedVideo = 3, BBanner = 4, Native = 5, CrossPromotion = 6 };
    enum class AdGrade { Default = 0, Hight = 1, Middle = 2, Low = 4 };

    // The local policy tables of bundle "datas/ad" with their remote overrides (AdConfig.h).
    class AdConfig;

    // `adType` is RewardedVideo, or Interstitial when an interstitial stood in for the video.
    using OnRewardVideoCallback = std::function<void(bool result, AdType adType)>;
    // An interstitial or video loaded or closed: the caller may ask again whether one is ready.
    using OnAdFillChangedCallback = std::function<void(AdType adType)>;
    using OnInterstitialDidCloseCallback = std::function<void()>;

    struct RewardVideoListenerGroup {
        int adId = 0;
        OnRewardVideoCallback listener;
        // Set when the listener belongs to a scene object: once that is destroyed the listener is
        // dropped unheard.
        bool owned = false;
        engine::Ref<engine::Object> owner;
    };
    struct InterstitialListenerGroup {
        OnInterstitialDidCloseCallback listener;
    };
    struct AdFillListener {
        OnAdFillChangedCallback listener;
        bool owned = false;
        engine::Ref<engine::Object> owner;
    };

    // True while the ad-break overlay is up (the overlay sets and clears it).
    bool m_adIsPresenting = false;

    ~ADMgr() override;

    AdConfig& adConfig();

    // Questions; they show nothing.
    bool AskForABanner(int nADID, bool recordNoFill);
    bool AskForAnInterstitial(int nADID, bool recordNoFill);
    bool AskForAVideo(int nADID, bool recordNoFill);
    AdType GetBannerType(int nADID);
    AdType GetInterstitialADType(int nADID);
    AdType GetVideoADType(int nADID);
    AdType GetCrossPromotionADType(int nADID);
    // Seconds left of a time cool-down (0 or less once over; 0 without one or before any show).
    int GetCoolDownTime(int nADID);
    bool GetAdIsPresenting() const { return m_adIsPresenting; }
    void SetAdIsPresenting(bool b) { m_adIsPresenting = b; }

    // Showing.
    void ShowBanner(int nADID);
    void HideBanner();
    // Nested up to four deep; the banner comes back when the last pause ends.
    void PauseBanner();
    void ResumeBanner();
    void HideBbanner();
    void PauseBbanner();
    void ResumeBbanner();
    // True when an interstitial or the house interstitial is on its way; the overlay stands
    // `loadingDuration` seconds before the ad.
    bool ShowInterstitialAD(int nADID, float loadingDuration, bool bHalfScreen);
    bool ShowCrossPromotion(int nADID, float loadingDuration);
    // True when a rewarded video, or an interstitial in its place, is on its way; with
    // `showNoAdAlert` the player is told when none is available.
    bool ShowVideoAD(int nADID, bool showNoAdAlert);

    // The newest registration gets the next video result and is then removed. An earlier
    // registration of the same id is replaced. With an owner, a destroyed owner's listener is
    // skipped and dropped.
    void AddRewardVideoListener(int nADID, OnRewardVideoCallback listener);
    void AddRewardVideoListener(int nADID, engine::Object* owner, OnRewardVideoCallback listener);
    void RemoveRewardVideoListener(int nADID);
    // Ids count from 1 and are never reused; removing empties the slot.
    int AddAdFillChangedListener(OnAdFillChangedCallback listener);
    int AddAdFillChangedListener(engine::Object* owner, OnAdFillChangedCallback listener);
    void RemoveAdFillChangedListener(int id);

    // Native result handlers (public for the overlay's cancel and for tests).
    void OnVideoDismiss(bool result);
    void OnInterstitialAltVideoDismiss(const std::string& token);
    void OnInterstitialDismiss(const std::string& token);
    void OnCrossPromotionDismiss(const std::string& token);
    void OnCrossPromotionAltFullDismiss(const std::string& token);

    // Inspection for tests and tools.
    int bannerPausingCount() const { return m_bannerPausingCount; }
    size_t rewardVideoListenerCount() const { return m_allRewardVideoListeners.size(); }
    // Forgets every mark and listener and starts on the given tables (the bundle's when none).
    void ResetForTests();
    void ResetForTests(std::unique_ptr<AdConfig> config);

private:
    friend class Tessel::TSingleton<ADMgr>;
    ADMgr();
    void OnSingletonInit() override;

    struct NoFillMaps {
        std::map<std::string, int> lastNoFillDeal;
        std::map<std::string, int> noFillDeals;
        void Clear() {
            lastNoFillDeal.clear();
            noFillDeals.clear();
        }
    };
    // A chosen cell and what to record when it brings nothing.
    // A chosen fill cell and what to record when it brings nothing (ADMgr.cpp).
    struct CellChoice;

    int currentLevel() const;
    int totalPlayCount() const;
    std::string Token(int nADID) const;
    bool CoolingDown(int nADID);
    void MarkCoolDown(int nADID);
    bool Gate(int nADID, bool blockWhileAdPresent);
    CellChoice ChooseCell(int nADID, NoFillMaps& maps);
    void RecordNoFill(const CellChoice& choice, NoFillMaps& maps);
    void CallFillListeners(AdType adType);
    // Drops the listeners whose owner is gone; true when one is left.
    bool HasLiveRewardListener();
    // The newest live reward listener is called once and removed.
    void PayNewestRewardListener(bool result, AdType adType);
    void CallNewestInterstitialListener();
    void ShowNoVideoAlert();
    void StopVideoListening();

    void Subscribe();
    void Unsubscribe();
    void OnAdPresent(KrAd::AdType adType, const std::optional<std::string>& token, const std::optional<std::string>& platform);
    void OnAdDismiss(KrAd::AdType adType, const std::optional<std::string>& token, const std::optional<std::string>& platform);
    void OnAdLoad(KrAd::AdType adType, const std::optional<std::string>& token, const std::optional<std::string>& platform);
    void OnAdClick(KrAd::AdType adType, const std::optional<std::string>& token, const std::optional<std::string>& platform);
    void OnAdReward(KrAd::AdType adType, const std::optional<std::string>& token, const std::optional<std::string>& platform);

    std::unique_ptr<AdConfig> m_adConfig;
    PnBannerData m_bannerData;
    int m_bannerPausingCount = 0;
    AdType m_currentBBannerType = AdType::None;
    int m_bbannerPausingCount = 0;
    std::map<std::string, int64_t> m_lastAppearTimes;
    std::map<std::string, int> m_lastAppearDeals;
    NoFillMaps m_interNoFill;
    NoFillMaps m_videoNoFill;
    std::vector<RewardVideoListenerGroup> m_allRewardVideoListeners;
    std::vector<InterstitialListenerGroup> m_allInterstitialListeners;
    std::map<AdType, std::string> m_placementsDic;
    std::map<AdType, KrAd::AdType> m_adTypeDic;
    int m_currentAdFillListenerID = 0;
    std::map<int, AdFillListener> m_allAdFillListeners;
    // The last ShowInterstitialAD went to the house ad.
    bool m_lastInterstitialWasCrossPromotion = false;
};

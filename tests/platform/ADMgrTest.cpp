// The ad manager on the simulated ad SDK and the shipped tables: video results, the overlay's
// cancel, the house ad standing in for a video, listeners held weakly, banner pauses, cool-downs.
#include <gtest/gtest.h>

#include <climits>

#include "AdTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "platform/bridge/HbVessaMessenger.h"

namespace platform_test {
namespace {

// The tests set up a cache with Cache, show or ask for an ad, then play the SDK's part: either
// Deliver hands over a native message at once, or Run and Frame move time on until an ad screen is
// up and CloseAd ends it. A video's reward listener is added after ShowVideoAD has returned true
// and before the result comes, so it is the one waiting. What listeners receive collects in the
// fixture's paid list, which is compared with the day's count and the watched count.
class ADMgrTest : public AdTest {};

// The older listener, for 26, would record (false, None) if called. One entry with the expected
// pair therefore proves that neither the first result nor its repeat reached it.
TEST_F(ADMgrTest, ANativeVideoResultPaysTheNewestListenerOnceAndCountsOnlyAWatchedVideo) {
    struct Case {
        const char* text;
        bool paysListener;
        bool result;
    };
    // "1" means watched. "0" and the empty text still pay, but with false, while "2" is no result
    // at all and leaves the wait open.
    for (const Case c : {Case{"1", true, true}, Case{"0", true, false}, Case{"", true, false}, Case{"2", false, false}}) {
        Cache(0, 1, false);
        paid.clear();
        // The counts carry over from one round to the next, so each round compares with its own
        // starting values.
        const int before = TodayVideos();
        const int watchedBefore = WatchedVideos();
        ASSERT_TRUE(Ads().ShowVideoAD(35, false)) << c.text;
        Ads().AddRewardVideoListener(26, [this](bool, AdType) { paid.emplace_back(false, AdType::None); });
        Ads().AddRewardVideoListener(35, Record());  // registered last: gets the result
        Deliver("videoDismiss", c.text);
        Deliver("videoDismiss", c.text);  // a second result finds nobody waiting
        if (!c.paysListener) {
            // After "2" both listeners are still registered, so a later valid result could still
            // be paid.
            EXPECT_TRUE(paid.empty()) << c.text;
            EXPECT_EQ(Ads().rewardVideoListenerCount(), 2u);
        } else {
            ASSERT_EQ(paid.size(), 1u) << c.text;
            EXPECT_EQ(paid[0], std::make_pair(c.result, AdType::RewardedVideo)) << c.text;
            EXPECT_EQ(Ads().rewardVideoListenerCount(), 1u);
        }
        // The result was delivered twice, so a rise of exactly one also shows that the repeat was
        // not counted.
        EXPECT_EQ(TodayVideos(), before + (c.result ? 1 : 0)) << c.text;
        EXPECT_EQ(WatchedVideos(), watchedBefore + (c.result ? 1 : 0)) << c.text;
        // The listener for 26 is never paid, and after "2" the one for 35 is left too. Both go
        // here, or the next round would start with extra listeners and its counts would be off.
        Ads().RemoveRewardVideoListener(26);
        Ads().RemoveRewardVideoListener(35);
        Deliver("onRewardedVideoDismissed", "{}");
        EXPECT_FALSE(OverlayUp());
    }
}

// The day's cap keeps a video from starting at the top of the count; one that ends after the stored count
// reached the top (an edited store) stops the count there and still pays.
TEST_F(ADMgrTest, AWatchedVideoAtTheTopOfTheDaysCountStopsThere) {
    // From INT_MAX - 1 the count takes its last step. From INT_MAX it must stay, since one more
    // would overflow a signed int.
    for (int stored : {INT_MAX - 1, INT_MAX}) {
        SCOPED_TRACE(stored);
        Cache(0, 1, false);
        paid.clear();
        // The show is refused once the day's cap is reached, and the first round leaves the count
        // at INT_MAX, so it goes back to 0 before each show.
        DataMgr::S().adInfo().set_todayWatchVideoCount(0);
        ASSERT_TRUE(Ads().ShowVideoAD(35, false));
        Ads().AddRewardVideoListener(35, Record());
        // Raised only after the show was accepted, so the cap check has already passed and only
        // the counting at the end meets the high value.
        DataMgr::S().adInfo().set_todayWatchVideoCount(stored);
        Deliver("videoDismiss", "1");
        EXPECT_EQ(TodayVideos(), INT_MAX);
        ASSERT_EQ(paid.size(), 1u);
        EXPECT_EQ(paid[0], std::make_pair(true, AdType::RewardedVideo));
        Ads().RemoveRewardVideoListener(35);
        Deliver("onRewardedVideoDismissed", "{}");
    }
}

TEST_F(ADMgrTest, TheStandInVideoPlaysWithTheGamePausedAndPaysWhenWatchedToTheEnd) {
    PnJni::DoInitSdk();  // the SDK starts loading
    // Starting the SDK gives no ad yet: the ask is refused until the simulated fill delay has
    // passed, and the run below adds 0.1 s to be past it.
    EXPECT_FALSE(Ads().AskForAVideo(35, false));
    Run(Sim().ads.fillDelaySeconds + 0.1);
    ASSERT_TRUE(Ads().AskForAVideo(35, false));

    ASSERT_TRUE(Ads().ShowVideoAD(35, false));
    Ads().AddRewardVideoListener(35, Record());
    EXPECT_TRUE(OverlayUp());
    EXPECT_TRUE(Ads().m_adIsPresenting);
    Run(0.5);
    EXPECT_EQ(Sim().adScreen(), android::Simulator::AdScreen::None);  // the video comes 0.6 s after the overlay
    // 0.5 + 0.2 = 0.7 s since the show, just past the 0.6 s.
    Run(0.2);
    EXPECT_EQ(Sim().adScreen(), android::Simulator::AdScreen::Video);
    EXPECT_TRUE(engine::Application::isPaused());
    EXPECT_TRUE(PnJni::sIsPausedByApp);
    // The full length has to run before the close. The next test closes the same video early and
    // gets false.
    Run(Sim().ads.videoSeconds);
    Sim().CloseAd();
    Frame();
    EXPECT_FALSE(engine::Application::isPaused());
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0], std::make_pair(true, AdType::RewardedVideo));
    EXPECT_EQ(TodayVideos(), 1);
    EXPECT_FALSE(OverlayUp());
    EXPECT_FALSE(Ads().m_adIsPresenting);
    // The overlay can stop game time while it is up, as the tap test shows, so the end of the
    // video must leave the scale at 1 or the game would stand still.
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(ADMgrTest, ClosingTheStandInVideoEarlyPaysFalse) {
    Cache(0, 1, false);
    ASSERT_TRUE(Ads().ShowVideoAD(35, false));
    Ads().AddRewardVideoListener(35, Record());
    // The video comes up at 0.6 s, so the close below happens about 0.4 s into it. The listener is
    // still called, with false, and the day's count stays at 0.
    Run(1.0);
    ASSERT_EQ(Sim().adScreen(), android::Simulator::AdScreen::Video);
    Sim().CloseAd();
    Frame();
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0], std::make_pair(false, AdType::RewardedVideo));
    EXPECT_EQ(TodayVideos(), 0);
}

TEST_F(ADMgrTest, ATapOnTheOverlayAfterItsLockPaysAsAWatchedVideo) {
    Cache(0, 1, false);
    ASSERT_TRUE(Ads().ShowVideoAD(35, false));
    Ads().AddRewardVideoListener(35, Record());
    // Emptied only after ShowVideoAD has accepted the show. With nothing cached beforehand the
    // show would return false and there would be no overlay to tap.
    Sim().ads.videos = 0;  // the native video never comes up: the player is left with the overlay
    Run(0.5);
    ADBreak* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    auto* button = overlay->GetComponent<engine::Button>();
    EXPECT_FALSE(button->interactable());  // locked
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    // 0.5 + 0.4 = 0.9 s since the show: the button unlocks and game time stops somewhere between
    // the two checks.
    Run(0.4);
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    // No frame runs between the tap and the checks, so closing the overlay, restoring the time
    // scale and paying all happen within the click itself.
    button->onClick.Invoke();
    EXPECT_FALSE(OverlayUp());
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0], std::make_pair(true, AdType::RewardedVideo));
    EXPECT_EQ(TodayVideos(), 1);
    // A late native answer finds nobody listening.
    Deliver("videoDismiss", "1");
    EXPECT_EQ(paid.size(), 1u);
    EXPECT_EQ(TodayVideos(), 1);
}

// The house ad closes with its own message: the video wait ends there, once, and a later
// interstitial's close is not taken for a watched video.
TEST_F(ADMgrTest, TheHouseAdStandingInForAVideoPaysOnceAndALaterInterstitialPaysNothing) {
    // The banner test shows that two wins are enough for level 3, so five are plenty for id 8,
    // which the shipped table opens at level 4.
    SetWins(5);
    Settings(R"({"rn_in_video_standin": 2})");  // one cached interstitial is not enough for id 32
    Cache(1, 0, true);
    ASSERT_EQ(Ads().GetInterstitialADType(32), AdType::CrossPromotion);
    // Id 35 resolves to an interstitial because no video is cached, while id 32 resolves to the
    // house ad, and that is the screen that comes up. The listener is still told Interstitial, not
    // CrossPromotion.
    ASSERT_EQ(Ads().GetVideoADType(35), AdType::Interstitial);
    ASSERT_TRUE(Ads().ShowVideoAD(35, false));
    Ads().AddRewardVideoListener(35, Record());
    Run(0.7);
    ASSERT_EQ(Sim().adScreen(), android::Simulator::AdScreen::HouseInterstitial);
    Sim().CloseAd();
    Frame();
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0], std::make_pair(true, AdType::Interstitial));
    EXPECT_EQ(TodayVideos(), 1);
    EXPECT_EQ(WatchedVideos(), 1);
    EXPECT_FALSE(OverlayUp());

    // A fresh listener is left waiting on purpose of the check: if the next interstitial's close
    // were taken for a video result, this one would be paid and the list would grow to two.
    Ads().AddRewardVideoListener(41, Record());
    Cache(1, 0, false);
    ASSERT_TRUE(Ads().ShowInterstitialAD(8, 0.3f, false));
    Run(0.9);
    ASSERT_EQ(Sim().adScreen(), android::Simulator::AdScreen::Interstitial);
    Sim().CloseAd();
    Frame();
    EXPECT_EQ(paid.size(), 1u);
    EXPECT_EQ(TodayVideos(), 1);
    EXPECT_EQ(WatchedVideos(), 1);
    // The listener for 41 is still registered, neither paid nor dropped.
    EXPECT_EQ(Ads().rewardVideoListenerCount(), 1u);
    EXPECT_FALSE(OverlayUp());
}

TEST_F(ADMgrTest, AnInterstitialStandingInForAVideoCountsAsWatchedAndFillListenersHearItTwice) {
    Cache(1, 0, false);
    std::vector<AdType> fills;
    // Added after the cache is filled, so both entries checked at the end come from this one show
    // and its close. A fill listener must therefore stand being called twice for one ad.
    Ads().AddAdFillChangedListener([&](AdType t) { fills.push_back(t); });
    ASSERT_TRUE(Ads().ShowVideoAD(35, false));
    Ads().AddRewardVideoListener(35, Record());
    Run(1.5);  // the id's delay, then the overlay's loading time
    ASSERT_EQ(Sim().adScreen(), android::Simulator::AdScreen::Interstitial);
    Sim().CloseAd();
    Frame();
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0], std::make_pair(true, AdType::Interstitial));
    EXPECT_EQ(TodayVideos(), 1);
    EXPECT_EQ(fills, (std::vector<AdType>{AdType::Interstitial, AdType::Interstitial}));
}

TEST_F(ADMgrTest, ListenersOfADestroyedObjectAreSkippedAndDropped) {
    Cache(0, 1, false);
    engine::GameObject* dialog = engine::GameObject::Create("Dialog");
    int fillCalls = 0, liveFills = 0;
    // This listener is tied to the dialog and the next one has no owner, so the pair shows that
    // only the owner's destruction silences a listener.
    Ads().AddAdFillChangedListener(dialog, [&](AdType) { ++fillCalls; });
    Ads().AddAdFillChangedListener([&](AdType) { ++liveFills; });
    ASSERT_TRUE(Ads().ShowVideoAD(35, false));
    Ads().AddRewardVideoListener(26, Record());
    // Registered last, so it would be paid first if its owner were still alive.
    Ads().AddRewardVideoListener(35, dialog, [&](bool, AdType) { ADD_FAILURE() << "a destroyed dialog was paid"; });
    engine::Destroy(dialog);
    Frame();
    Deliver("videoDismiss", "1");
    EXPECT_EQ(fillCalls, 0);
    // The live listener did hear the change, so the zero above means skipped, not that no notice
    // went out.
    EXPECT_EQ(liveFills, 1);
    // The live listener below it is the newest one left.
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0], std::make_pair(true, AdType::RewardedVideo));
    // Zero because the live listener was paid and removed, and the dead one was dropped on the way
    // to it.
    EXPECT_EQ(Ads().rewardVideoListenerCount(), 0u);
}

TEST_F(ADMgrTest, NoVideoAvailableTellsThePlayerAndReportsANoFillOnlyForMissingFill) {
    // Nothing cached: a no-fill, reported, and the SDK asked to load again.
    EXPECT_FALSE(Ads().ShowVideoAD(35, true));
    EXPECT_NE(UIMgr::S().GetOpenedUIDialogByName(UIDialogName::CommonAlert), nullptr);
    EXPECT_EQ(CallCount(kSta, "onAdPresentByToken"), 1u);
    EXPECT_EQ(CallCount(kPnJni, "enablePlacementSubs"), 1u);
    // The daily cap reached: refused, no report.
    UIMgr::S().CloseUIDialog(UIDialogName::CommonAlert);
    // The cap is 2 and the stored count is 2, so reaching the cap already refuses. A video is
    // cached below, which leaves the cap as the only reason.
    Settings(R"({"OneDayMaxVideos": 2})");
    DataMgr::S().adInfo().set_todayWatchVideoCount(2);
    Cache(0, 1, false);
    EXPECT_FALSE(Ads().AskForAVideo(35, true));
    EXPECT_FALSE(Ads().ShowVideoAD(35, true));
    EXPECT_NE(UIMgr::S().GetOpenedUIDialogByName(UIDialogName::CommonAlert), nullptr);
    // Calls are counted over the whole test, so the one here is still the report of the no-fill
    // above.
    EXPECT_EQ(CallCount(kSta, "onAdPresentByToken"), 1u);
}

// The pause count stops at 4, so the fifth pause is lost. The resumes take it 3, 2, 1, 0: the
// banner returns at the fourth, and the fifth has nothing left to undo.
TEST_F(ADMgrTest, FivePausesAndFiveResumesBringTheBannerBackAtTheFourthResume) {
    SetWins(5);
    ASSERT_TRUE(Ads().AskForABanner(1, false));
    Ads().ShowBanner(1);
    ASSERT_TRUE(Sim().banner.visible);
    for (int i = 0; i < 5; ++i) Ads().PauseBanner();
    EXPECT_EQ(Ads().bannerPausingCount(), 4);
    EXPECT_FALSE(Sim().banner.visible);
    EXPECT_EQ(CallCount(kPnJni, "showAD"), 2u);  // one hide, on the first pause
    const std::vector<bool> visibleAfterResume = {false, false, false, true, true};
    for (int i = 0; i < 5; ++i) {
        Ads().ResumeBanner();
        EXPECT_EQ(Sim().banner.visible, visibleAfterResume[i]) << "resume " << i + 1;
    }
    // One show, one hide and one show again. The fifth resume sends no further call.
    EXPECT_EQ(CallCount(kPnJni, "showAD"), 3u);
    EXPECT_GT(Sim().bannerHeightPx, 0.f);  // the layout keeps room for it
    Ads().HideBanner();
    EXPECT_EQ(Sim().bannerHeightPx, 0.f);
}

TEST_F(ADMgrTest, NoAdsOrATooLowLevelKeepsTheBannerAway) {
    SetWins(0);
    EXPECT_FALSE(Ads().AskForABanner(1, false));  // opens at level 3
    // Two wins are enough for the opening level of 3. The refusal further down happens at this
    // same level, so it comes from the purchase alone.
    SetWins(2);
    EXPECT_TRUE(Ads().AskForABanner(1, false));
    Sim().noAds = true;
    EXPECT_FALSE(Ads().AskForABanner(1, false));
}

TEST_F(ADMgrTest, ATimeCoolDownIsSharedByNameAndCountsDown) {
    SetWins(5);
    // Three are cached, so the refusals after the first show come from the cool-down and not from
    // an empty cache.
    Cache(3, 0, false);
    ASSERT_TRUE(Ads().AskForAnInterstitial(6, false));
    ASSERT_TRUE(Ads().ShowInterstitialAD(6, 0.3f, false));
    // 8 shares the cool-down name of 6.
    EXPECT_EQ(Ads().GetInterstitialADType(8), AdType::CoolDownTime);
    EXPECT_EQ(Ads().GetCoolDownTime(8), 90);
    // One minute after the show 60 of the 90 seconds are gone, and id 6 reports the same remainder
    // that blocks id 8.
    engine::Clock::SetNowForTests(DateTime(2024, 5, 10, 12, 1, 0, DateTime::Kind::Utc).wallMillis());
    EXPECT_EQ(Ads().GetCoolDownTime(6), 30);
    EXPECT_EQ(Ads().GetInterstitialADType(8), AdType::CoolDownTime);
    // Exactly 90 seconds after the show: the end belongs to the allowed time, with 0 left and the
    // ad available again.
    engine::Clock::SetNowForTests(DateTime(2024, 5, 10, 12, 1, 30, DateTime::Kind::Utc).wallMillis());
    EXPECT_EQ(Ads().GetCoolDownTime(6), 0);
    EXPECT_EQ(Ads().GetInterstitialADType(8), AdType::Interstitial);
}

TEST_F(ADMgrTest, ADealsCoolDownRefusesUntilEnoughGamesWerePlayed) {
    SetWins(5);
    // The first key gives the id a policy name and the second gives that name its text. In "2:2"
    // the kind is deals and the value 2; the word every3 is only a label.
    Settings(R"({"cd_in_game_giveup": "every3", "ad_policy_cd_every3": "2:2"})");
    Cache(3, 0, false);
    // Set before the show, which keeps this count as its mark: 10 - 10 = 0 and 11 - 10 = 1 are
    // refused, 12 - 10 = 2 is allowed.
    DataMgr::S().player().set_totalPlayCount(10);
    ASSERT_TRUE(Ads().ShowInterstitialAD(8, 0.3f, false));
    for (const auto& [plays, allowed] : std::vector<std::pair<int, bool>>{{10, false}, {11, false}, {12, true}}) {
        DataMgr::S().player().set_totalPlayCount(plays);
        EXPECT_EQ(Ads().AskForAnInterstitial(8, false), allowed) << plays;
    }
}

// Cells [a]-2-[b]: the count of deals without fill moves the choice to b after two more deals.
TEST_F(ADMgrTest, DealsWithoutFillMoveTheVideoToItsNextCellAndAShowStartsAgain) {
    SetWins(5);
    Settings(R"({"fill_rv_shuffle_ALL": "two", "ad_policy_fill_two": "[V:1]-2-[F:1]"})");
    // The first ask at 5 plays finds nothing. Asking again at 5 adds nothing, 6 is one deal later,
    // and 7 is two deals later, which reaches the interval of 2 and moves to cell b.
    std::vector<std::pair<int, AdType>> asks = {{5, AdType::None}, {5, AdType::None}, {6, AdType::None}, {7, AdType::Interstitial}};
    Cache(1, 0, false);  // only an interstitial: cell a finds nothing, cell b takes it
    for (auto [plays, expected] : asks) {
        DataMgr::S().player().set_totalPlayCount(plays);
        EXPECT_EQ(Ads().GetVideoADType(34), expected) << plays;
    }
    ASSERT_TRUE(Ads().ShowVideoAD(34, false));
    DataMgr::S().player().set_totalPlayCount(8);
    EXPECT_EQ(Ads().GetVideoADType(34), AdType::None);  // back at cell a
}

TEST_F(ADMgrTest, CachedCountsOfOneTypeAddUpOverItsGrades) {
    // Both grades ask for 3 videos and the stub below reports 2 for each. Neither is enough alone,
    // but 2 + 2 = 4 covers the 3.
    Settings(R"({"fill_rv_shuffle_ALL": "three", "ad_policy_fill_three": "[V:1:3,V:2:3]"})");
    Native().RegisterStatic(kPnJni, "hasAdWithGrades", android::Method(android::JavaType::Boolean, {android::JavaType::Long, android::JavaType::String},
                                                                       [](const android::JavaArgs&) { return android::JavaValue(true); }));
    Native().RegisterStatic(kPnJni, "cacheCountWithGrades",
                            android::Method(android::JavaType::Int, {android::JavaType::Long, android::JavaType::Long},
                                            [](const android::JavaArgs&) { return android::JavaValue(int32_t{2}); }));
    EXPECT_EQ(Ads().GetVideoADType(34), AdType::RewardedVideo);
    // One call for each grade, so the total is summed by the manager and not by the native side.
    EXPECT_EQ(CallCount(kPnJni, "cacheCountWithGrades"), 2u);
}

}  // namespace
}  // namespace platform_test

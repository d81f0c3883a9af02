// The ad SDK and house-ad fronts, consent, the daily ad counters and the ad-break overlay.
#include <gtest/gtest.h>

#include "AdTestSupport.h"
#include "engine/ui/Button.h"
#include "platform/ad/ATT.h"
#include "platform/bridge/HbVessaMessenger.h"
#include "platform/crosspromotion/KrCB.h"
#include "spider/AttributionLinks.h"
#include "support/LogRecorder.h"
#include "support/ScopedHook.h"

namespace platform_test {
namespace {

// Feeds the ad, consent and house-ad fronts through the simulated SDK and checks what comes out on
// their events, in the stored preferences and in the recorded native calls. Messages go in through
// Deliver, which posts to the receiver and runs one frame, so listeners have been called by the
// time it returns. The overlay tests move time with Frame and Run and read the overlay's own
// members beside the global time scale. Events, preferences, time scale and call records are
// shared by the whole process, so tests that count calls after some earlier step clear the records
// first.
class AdFrontsTest : public AdTest {};

TEST_F(AdFrontsTest, AdMessagesRaiseTheirEventWithTokenAndPlatformWhenSomeoneListens) {
    std::vector<std::tuple<KrAd::AdType, std::optional<std::string>, std::optional<std::string>>> got;
    KrAd::eventLoad.Clear();  // the ad manager's own listening
    Deliver("onBannerLoaded", R"({"token":"t"})");  // no listener: not even parsed
    KrAd::eventLoad.Add([&](KrAd::AdType t, const std::optional<std::string>& token, const std::optional<std::string>& platform) {
        got.emplace_back(t, token, platform);
    });
    // Five rewarded-video messages, among them an empty text and one that is not JSON. None is
    // dropped for its content: each must raise the event, with whatever could not be read handed
    // on as nullopt.
    for (const char* text : {"{}", "", R"({"platform":"p"})", "not json", R"({"token":"t","platform":7})"}) Deliver("onRewardedVideoLoaded", text);
    using T = std::tuple<KrAd::AdType, std::optional<std::string>, std::optional<std::string>>;
    const auto V = KrAd::AdType::RewardedVideo;
    // The banner message sent before the listener was added is absent here. In the last entry the
    // platform 7 is not text and becomes nullopt, while the token "t" beside it is kept.
    EXPECT_EQ(got, (std::vector<T>{{V, std::nullopt, std::nullopt}, {V, std::nullopt, std::nullopt}, {V, std::nullopt, "p"},
                                   {V, std::nullopt, std::nullopt}, {V, "t", std::nullopt}}));
    std::optional<std::string> token, platform;
    EXPECT_FALSE(KrAd::ParseAdMessage("{}", token, platform));
    // A platform alone is enough for a true result, so a caller must still test the token before
    // using it.
    EXPECT_TRUE(KrAd::ParseAdMessage(R"({"platform":"p"})", token, platform));
    EXPECT_FALSE(token.has_value());
}

TEST_F(AdFrontsTest, AnyConsentAnswerIsStoredAsOneBeforeItIsAnnouncedAndNeverAskedAgain) {
    Sim().ads.needConsent = true;
    EXPECT_TRUE(KrAd::NeedConsent());
    std::vector<bool> answers;
    KrAd::eventConsentDimiss.Add([&](bool consent) {
        // Checked inside the listener, because after the message is handled the order could no
        // longer be seen. The default -1 tells a missing value from a stored one.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("ad_gdpr", -1), 1);  // stored first
        answers.push_back(consent);
    });
    KrAd::ShowConsent();
    KrAd::ShowConsent();  // one listening on the receiver, however often asked
    EXPECT_EQ(HbVessaMessenger::eventConsentDismiss.size(), 1u);
    // "0" is a refusal: the listener hears false, yet the stored value is 1, because the key
    // records that an answer was given and not which one.
    Deliver("onConsentDismissWithResult", "0");
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ad_gdpr", -1), 1);
    EXPECT_FALSE(HbVessaMessenger::eventConsentDismiss.HasListeners());
    Native().ClearCalls();
    // The simulated SDK still says consent is needed, so this false can only come from the stored
    // answer. The call count below confirms that the native side was not asked.
    EXPECT_FALSE(KrAd::NeedConsent());
    EXPECT_EQ(CallCount(kPnJni, "needConsent"), 0u);
}

TEST_F(AdFrontsTest, AnUpdateStoresConsentOnlyWhereNoneWasStored) {
    KrAd::OnAppUpdate();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ad_gdpr", -1), 1);
    // 5 is neither the default nor the value an update writes, so an overwrite would show up as 1.
    engine::PlayerPrefs::SetInt("ad_gdpr", 5);  // whatever is there stays
    KrAd::OnAppUpdate();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ad_gdpr", -1), 5);
}

TEST_F(AdFrontsTest, ATTAsksAfterItsDelayOnlyWhileConsentIsNeeded) {
    Sim().ads.needConsent = true;
    engine::GameObject::Create("ATT")->AddComponent<ATT>();
    // The two runs bracket the delay: nothing after 2.7 s, one request by 2.9 s.
    Run(2.7);
    EXPECT_EQ(CallCount(kPnJni, "showConsent"), 0u);
    Run(0.2);
    EXPECT_EQ(CallCount(kPnJni, "showConsent"), 1u);
    engine::PlayerPrefs::SetInt("ad_gdpr", 1);
    // The SDK still needs consent here, so only the stored answer holds the second component back.
    // The records are not cleared, so the count staying at 1 after 3 s means no further request.
    engine::GameObject::Create("ATT")->AddComponent<ATT>();
    Run(3);
    EXPECT_EQ(CallCount(kPnJni, "showConsent"), 1u);
}

TEST_F(AdFrontsTest, TheDailyCountersStartAgainOnANewDayAndTheFirstUseFlagsStay) {
    AdInfo& info = DataMgr::S().adInfo();
    EXPECT_TRUE(info.todayFirstInGameSpin());
    EXPECT_TRUE(info.firstOfShuffle());
    info.set_todayWatchVideoCount(4);
    info.set_todayLuckySpinCount(2);
    info.set_todayFirstInGameSpin(false);
    info.set_todayFlipCardCount(3);
    info.set_todayOpenedMoreGame(true);
    info.set_firstOfShuffle(false);
    info.magicWandCount = 2;
    // Makes sure the flag really was false before the day changes; otherwise the true expected
    // below would prove nothing.
    EXPECT_FALSE(info.todayFirstInGameSpin());
    SetUtcNow(2024, 5, 11, 12);
    DataMgr::S().m_timer = 1;
    // Update is called directly instead of running frames, so the reset has to come from this one
    // call.
    DataMgr::S().Update();
    EXPECT_EQ(info.todayWatchVideoCount(), 0);
    EXPECT_EQ(info.todayLuckySpinCount(), 0);
    EXPECT_TRUE(info.todayFirstInGameSpin());
    EXPECT_EQ(info.todayFlipCardCount(), 0);
    EXPECT_FALSE(info.todayOpenedMoreGame());
    // A first-use flag and the wand count are not daily values: both keep what was set before the
    // new day.
    EXPECT_FALSE(info.firstOfShuffle());
    EXPECT_EQ(info.magicWandCount, 2);
    // Only the first-use flags travel in the cloud backup.
    const auto& backed = PlayerPrefsMgr::backupKeyMap();
    EXPECT_EQ(backed.count("AdInfo_firstOfShuffle"), 1u);
    EXPECT_EQ(backed.count("AdInfo_todayWatchVideoCount"), 0u);
}

TEST_F(AdFrontsTest, TheOverlayHiddenBeforeItsLockEndsNeverStopsTimeAndKeepsTheGamesTimeScale) {
    // A scale other than 1 shows whether the overlay leaves the game's own value alone or puts
    // back a fixed 1.
    engine::Time::set_timeScale(0.5f);
    ADBreak::Show(0.8f, nullptr);
    EXPECT_TRUE(Ads().m_adIsPresenting);
    for (int frame = 0; frame < 30; ++frame) {  // 0.5 s, frame by frame
        Frame();
        EXPECT_EQ(engine::Time::timeScale(), 0.5f) << frame;
    }
    ADBreak::Hide();
    EXPECT_FALSE(Ads().m_adIsPresenting);
    // Runs to about 1.5 s after Show, well past the 0.8 s lock. A showing routine that outlived
    // Hide would stop time in this stretch.
    Run(1.0);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_FALSE(OverlayUp());
}

TEST_F(AdFrontsTest, TheOverlayDimsTheScreenOverItsFirstFramesWhileTheGameRunsOn) {
    ADBreak::Show(0.8f, nullptr);
    ADBreak* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    Frame();  // the showing routine waits one frame
    float last = 0;
    for (int frame = 0; frame < 12; ++frame) {  // 0.2 s
        Frame();
        const float a = overlay->m_imageMask->color().a;
        // The fade may only rise. Each frame is compared with the one before, starting from 0.
        EXPECT_GE(a, last) << frame;
        EXPECT_LE(a, 0.75f + 1e-4f) << frame;
        // By the third frame of the loop the mask must still be below its final 0.75, so a mask
        // that jumps straight to full dimming fails here.
        if (frame == 2) {
            EXPECT_LT(a, 0.75f);  // still fading
        }
        last = a;
        // These 0.2 s lie inside the 0.8 s lock, during which the game keeps its normal speed.
        EXPECT_EQ(engine::Time::timeScale(), 1.f) << frame;
    }
    EXPECT_NEAR(last, 0.75f, 1e-4f);
    EXPECT_NEAR(overlay->m_imageLoading->color().a, 1.f, 1e-4f);
}

TEST_F(AdFrontsTest, AfterItsLockTheOverlayStopsTimeAndATapHidesItAndCallsBackOnce) {
    int cancels = 0;
    ADBreak::Show(0.8f, [&] { ++cancels; });
    ADBreak* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    auto* button = overlay->GetComponent<engine::Button>();
    // 0.9 s is just past the 0.8 s lock, so time has stopped and the button accepts taps.
    Run(0.9);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_TRUE(button->interactable());
    EXPECT_NEAR(overlay->m_imageMask->color().a, 0.75f, 0.01f);
    button->onClick.Invoke();
    // A second click event arriving after the overlay is hidden must not run the callback again.
    button->onClick.Invoke();
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(OverlayUp());
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    // Without a callback a tap only hides it.
    ADBreak::Show(0.1f, nullptr);
    Run(0.3);
    // This is the button fetched at the first showing, so the test relies on the second Show
    // bringing back the same overlay object.
    button->onClick.Invoke();
    EXPECT_FALSE(OverlayUp());
}

TEST_F(AdFrontsTest, TheHouseListKeepsPresentItemsInOrderAndItemsTravelAsJson) {
    // The list is requested only when hasMore answers true, so this stub has to be in place before
    // any call to GetMoreGames.
    Native().RegisterStatic("com.sorvik.velmargameshow.VelmarGameShow", "hasMore",
                            android::Method(android::JavaType::Boolean, {android::JavaType::Boolean},
                                            [](const android::JavaArgs&) { return android::JavaValue(true); }));
    // Registers getMoreGames anew with the given text on each call, then reads the list through
    // the front.
    auto list = [](const char* text) {
        Native().RegisterStatic("com.sorvik.velmargameshow.VelmarGameShow", "getMoreGames",
                                android::Method(android::JavaType::String, {}, [text](const android::JavaArgs&) { return android::JavaValue(std::string(text)); }));
        return KrCB::GetMoreGames();
    };
    EXPECT_TRUE(list("{}").empty());
    EXPECT_TRUE(list("not json").empty());
    auto items = list(R"([{"package":"p","name":"n","ios_jump_mode":1,"c_tag":4,"adjust_tracker":"trk","adjust_creative":"cr"}])");
    ASSERT_EQ(items.size(), 1u);
    // The whole text is compared: absent members are written as null, and the members come in a
    // fixed order that differs from the input's.
    EXPECT_EQ(items[0].ToJsonData().dump(),
              R"({"package":"p","icon_url":null,"store_url":null,"name":"n","adjust_tracker":"trk","adjust_creative":"cr","ios_jump_mode":1,"c_tag":4,"c_native_img_url":null})");

    Native().ClearCalls();
    KrCB::OnMoreGameItemDidPresent(items[0]);
    KrCB::OnMoreGameItemDidClick(items[0]);
    // Presenting and clicking send one link each, in that order, so links[0] is the impression and
    // links[1] the click.
    auto links = TextArgs(kAdjust, "adjustTrackUrl");
    ASSERT_EQ(links.size(), 2u);
    const std::string origin = std::string(AttributionLinks::kScheme) + "://";
    // The braces stay unfilled in the link. The tracker, the app id and the placement "more"
    // travel as separate arguments, checked below at positions 1, 2 and 3.
    EXPECT_EQ(links[0][0], origin + AttributionLinks::kImpressionHost +
                               "/impression/{tracker}?campaign={campaign_macro}&adgroup={adgroup}&creative={creative}"
                               "&idfa={idfa}&idfv={idfv}&gps_adid={gaid}&android_id={andid}&fire_adid={fireadid}");
    EXPECT_EQ(links[1][0], origin + AttributionLinks::kClickHost +
                               "/{tracker}?campaign={campaign_macro}&adgroup={adgroup}&creative={creative}"
                               "&idfa={idfa}&idfv={idfv}&gps_adid={gaid}&android_id={andid}&fire_adid={fireadid}");
    EXPECT_EQ(links[0][2], Sim().appId);
    EXPECT_EQ(links[0][1], "trk");
    EXPECT_EQ(links[0][3], "more");
    EXPECT_EQ(CallCount("com.sorvik.velmargameshow.VelmarGameShow", "onMoreItemDidClick"), 1u);
    // Without a tracker neither step sends a link, but the click must still be passed to the
    // native side.
    items[0].AdjustTracker.reset();
    Native().ClearCalls();
    KrCB::OnMoreGameItemDidPresent(items[0]);
    KrCB::OnMoreGameItemDidClick(items[0]);
    EXPECT_EQ(CallCount(kAdjust, "adjustTrackUrl"), 0u);
    EXPECT_EQ(CallCount("com.sorvik.velmargameshow.VelmarGameShow", "onMoreItemDidClick"), 1u);
}

// A tile shows the game's name: an entry without one would be a blank tile in the list.
TEST_F(AdFrontsTest, TheHouseListKeepsOnlyEntriesATileCanShowAndTellsOfTheOthers) {
    Native().RegisterStatic("com.sorvik.velmargameshow.VelmarGameShow", "hasMore",
                            android::Method(android::JavaType::Boolean, {android::JavaType::Boolean},
                                            [](const android::JavaArgs&) { return android::JavaValue(true); }));
    // One list text, the names that must survive in order, and whether a warning is expected.
    struct Case {
        const char* list;
        std::vector<std::string> names;
        bool told;
    };
    // In the second case all five entries fall out: no name, an empty name, a number as name, a
    // package only, and a nested array. In the third, only `true` is dropped; B stays although its
    // c_tag has the wrong type, because the name alone decides.
    const Case cases[] = {
        {R"([1, "x", null, {"name":"A","package":"a"}])", {"A"}, true},
        {R"([{}, {"name":""}, {"name":5}, {"package":"p"}, [{"name":"B"}]])", {}, true},
        {R"([{"name":"A"}, true, {"name":"B","c_tag":"x"}])", {"A", "B"}, true},
        {R"([{"name":"A"}, {"name":"B"}])", {"A", "B"}, false},
        {"[]", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const std::string text = c.list;
        Native().RegisterStatic("com.sorvik.velmargameshow.VelmarGameShow", "getMoreGames",
                                android::Method(android::JavaType::String, {}, [text](const android::JavaArgs&) { return android::JavaValue(text); }));
        test_support::LogRecorder log;
        std::vector<std::string> names;
        for (const KrCBItemMoreGame& item : KrCB::GetMoreGames()) names.push_back(item.Name.value_or("(none)"));
        EXPECT_EQ(names, c.names);
        // The number of dropped entries does not matter: the second case loses five and still logs
        // one warning.
        EXPECT_EQ(log.Count(engine::LogType::Warning), c.told ? 1 : 0) << "one line a list";
    }
}

TEST_F(AdFrontsTest, TheReceiverHandsTheListRefreshToTheHouseFront) {
    std::vector<std::pair<uint64_t, uint64_t>> ready;
    Deliver("moreDidRefresh", R"({"size":3,"caches":2})");  // nobody set: nothing happens
    testsupport::ScopedHook hook(KrCB::eventReadyMore,
                                 KrCB::ReadyCallback([&](uint64_t size, uint64_t caches) { ready.emplace_back(size, caches); }));
    Deliver("moreDidRefresh", R"({"size":3,"caches":2})");
    Deliver("moreDidRefresh", R"({"size":1})");
    Deliver("moreDidRefresh", "{}");  // too short to say anything
    // Three messages reach the callback's receiver but only two calls come out: a missing caches
    // counts as 0, giving {1, 0}, and "{}" gives none.
    EXPECT_EQ(ready, (std::vector<std::pair<uint64_t, uint64_t>>{{3, 2}, {1, 0}}));
}

TEST_F(AdFrontsTest, WithoutAListTheHouseListIsEmptyAndNotAsked) {
    // With no hasMore stub set here, the front must return an empty list before it gets as far as
    // getMoreGames.
    EXPECT_TRUE(KrCB::GetMoreGames().empty());
    EXPECT_EQ(CallCount("com.sorvik.velmargameshow.VelmarGameShow", "getMoreGames"), 0u);
}

TEST_F(AdFrontsTest, TheInterfaceManagersAdBreakIsThisOverlayAsWired) {
    int cancels = 0;
    UIMgr::S().ShowADBreak(true, 0.8f, [&] { ++cancels; });
    ADBreak* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(OverlayUp());
    EXPECT_EQ(overlay->m_lockDuration, 0.8f);
    // Stops the test here if the callback was not passed on, since the next line calls it.
    ASSERT_TRUE(overlay->m_manualCancelCallback);
    // Calls the stored callback itself, not the button, so this checks only the wiring from the
    // interface manager.
    overlay->m_manualCancelCallback();
    EXPECT_EQ(cancels, 1);
    UIMgr::S().ShowADBreak(false, 0, nullptr);
    EXPECT_FALSE(OverlayUp());
}

}  // namespace
}  // namespace platform_test

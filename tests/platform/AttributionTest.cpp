// Attribution: the record the native layer announces, and the ad events with their tokens.
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "android/MessageQueue.h"
#include "platform/ad/KrAd.h"
#include "platform/attribution/SDKAdjust.h"
#include "platform/attribution/ZuAdjust.h"

using namespace platform_test;

namespace {
using AttributionTest = BridgeTest;

// Posts the JSON under the attribution message name and ticks one frame of 1/60 s, because the
// queue is only handled in the loop. Callers can check the results right after it returns.
void Deliver(const std::string& json) {
    android::MessageQueue::S().PostToReceiver("onDataDidChange", json);
    engine::PlayerLoop::Tick(1.0 / 60);
}
}  // namespace

TEST_F(AttributionTest, AnAttributionMessageFillsTheRecord) {
    Platform::Init();
    std::vector<std::string> announced;
    SDKAdjust::eventAttributionChanged.Add([&](const SDKAdjust::Attribution& a) { announced.push_back(a.network); });
    // The member "extra" is unknown to the record and must not disturb the reading of the others.
    Deliver(R"({"key":"attribution","data":{"tracker_token":"abc","tracker_name":"Organic","network":"Organic",
               "campaign":"c","adgroup":"g","creative":"cr","click_label":"cl","adid":"id-1","extra":"x"}})");
    ASSERT_TRUE(SDKAdjust::sAttr);
    // This reference belongs to the first record only. Later messages make a new one, so the
    // checks further down go through sAttr again.
    const SDKAdjust::Attribution& a = *SDKAdjust::sAttr;
    EXPECT_EQ(a.trackerToken, "abc");
    EXPECT_EQ(a.trackerName, "Organic");
    EXPECT_EQ(a.campaign, "c");
    EXPECT_EQ(a.adgroup, "g");
    EXPECT_EQ(a.creative, "cr");
    EXPECT_EQ(a.clickLabel, "cl");
    EXPECT_EQ(a.adid, "id-1");
    EXPECT_EQ(announced, (std::vector<std::string>{"Organic"}));

    // Leaves out tracker_token on purpose: "abc" from the first message must not survive into this
    // record.
    Deliver(R"({"key":"attribution","data":{"network":"Ads","campaign":7}})");
    EXPECT_EQ(SDKAdjust::sAttr->network, "Ads") << "members present only; a new record each time";
    EXPECT_EQ(SDKAdjust::sAttr->campaign, "") << "a member that is no text is not taken";
    EXPECT_EQ(SDKAdjust::sAttr->trackerToken, "");

    Deliver(R"({"key":"attribution"})");
    ASSERT_TRUE(SDKAdjust::sAttr);
    EXPECT_EQ(SDKAdjust::sAttr->network, "") << "without data, an empty record";
    // Three messages, three announcements: the one without data is announced too.
    EXPECT_EQ(announced.size(), 3u);
}

TEST_F(AttributionTest, AdPresentsAndRewardsSendTheirRemoteTokens) {
    ZuAdjust::Launch();
    // If the second launch added its handlers again, each token in the list below would appear
    // twice.
    ZuAdjust::Launch();  // once per process
    Settings(R"({"adjust_banner_present":"ban001","adjust_bb_present":"bbn001","adjust_full_present":"ful001",
                "adjust_video_present":"vid001","adjust_native_present":"nat001","adjust_video_reward":"rew001"})");
    using T = KrAd::AdType;
    for (T type : {T::Banner, T::Bbanner, T::Interstitial, T::RewardedVideo, T::Native, T::Splash, T::Hbanner})
        KrAd::eventPresent.Invoke(type, std::nullopt, std::nullopt);
    // The "tok" passed here is the ad's own token and never reaches the tracker; the token sent
    // comes from the remote settings.
    for (T type : {T::RewardedVideo, T::Interstitial}) KrAd::eventReward.Invoke(type, std::string("tok"), std::nullopt);
    KrAd::eventClick.Invoke(T::Banner, std::nullopt, std::nullopt);
    // Ten events give six calls. Splash and Hbanner have no token among the settings, a reward
    // counts only for the rewarded video, and the click sends nothing.
    EXPECT_EQ(TextArgs(kAdjust, "adjustTrackEvent"),
              (std::vector<std::vector<std::string>>{{"ban001"}, {"bbn001"}, {"ful001"}, {"vid001"}, {"nat001"}, {"rew001"}}));

    Native().ClearCalls();
    test_support::RemoveRemoteSettings();
    KrAd::eventPresent.Invoke(T::Interstitial, std::nullopt, std::nullopt);
    // Both types sent a token above, so the zero below is due to the removed settings and not to
    // the ad type.
    KrAd::eventReward.Invoke(T::RewardedVideo, std::nullopt, std::nullopt);
    EXPECT_EQ(CallCount(kAdjust, "adjustTrackEvent"), 0u) << "no token, no event";
}

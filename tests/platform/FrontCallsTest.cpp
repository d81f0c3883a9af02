// Every operation of the statistics, attribution, Firebase, social, analytics and remote-settings
// fronts reaches its native class and method with its arguments, in order.
#include <gtest/gtest.h>

#include <functional>

#include "PlatformTestSupport.h"
#include "android/JavaException.h"
#include "platform/analytics/SdkEp.h"
#include "platform/attribution/SDKAdjust.h"
#include "platform/config/ZuAppConfig.h"
#include "platform/facebook/KrFacebook.h"
#include "platform/firebase/KrFirebase.h"
#include "platform/statistics/KrSta.h"
#include "platform/statistics/ZuStaRecord.h"

using namespace platform_test;

namespace {
using FrontCallsTest = PlatformDataTest;
}

TEST_F(FrontCallsTest, EachOperationReachesItsNativeMethod) {
    // The expected entries are written as Class.method(arguments) in call order. Floats keep an f,
    // and an empty text shows as nothing between its commas.
    struct Case {
        std::function<void()> call;
        std::vector<std::string> expected;
    };
    // Some rows are not a plain one-to-one pass. Start calls start or startV2 depending on its
    // arguments, and enum values cross as numbers, such as Coins as 1 and Bbanner as 6.
    // ClientPushAwoke makes no native call at all. ShowAD first asks isIAPNoAD and then passes the
    // banner kind ahead of the token, the reverse of its own order. A missing default text crosses
    // as an empty one.
    const Case cases[] = {
        {[] { KrSta::Start("parlorcardsxv"); }, {"VelmarSta.start(parlorcardsxv)"}},
        {[] { KrSta::Start("parlorcardsxv", "dev", "1.1.0.1", "", ""); }, {"VelmarSta.startV2(parlorcardsxv, dev, 1.1.0.1, , )"}},
        {[] { KrSta::OnPay(1.5f, 2, 3, KrSta::IapType::Coins, "x"); }, {"VelmarSta.onPay(1.5f, 2, 3, 1, x)"}},
        {[] { KrSta::GetToken(8, 5); }, {"VelmarSta.getToken(8, 5)"}},
        {[] { KrSta::OnAdPresent("tok", KrSta::AdType::Bbanner, false); }, {"VelmarSta.onAdPresentByToken(tok, 6, false)"}},
        {[] { KrSta::OnPlayLevel(5, ""); }, {"VelmarSta.onPlayLevel(5, )"}},
        {[] { KrSta::OnLevelEnd(5, true, 0, R"({"remain_life":12})"); }, {R"(VelmarSta.onLevelEnd(5, true, 0, {"remain_life":12}))"}},
        {[] { KrSta::OnEvent(1000, -1, "{}"); }, {"VelmarSta.onEvent(1000, -1, {})"}},
        {[] { KrSta::OnUserData(R"({"fps":20})"); }, {R"(VelmarSta.onUserData({"fps":20}))"}},
        {[] { KrSta::ClientPushAwoke(1, 2, 3); }, {}},
        {[] { ZuStaRecord::ShowAD(true, false, "tok", ZuStaBannerTracker::HBanner); },
         {"VessaIap.isIAPNoAD()", "PnJni.showAD(true, false, 1, tok)"}},
        {[] { SDKAdjust::AdjustGetAdid(); }, {"VessaAdjust.adjustGetAdid()"}},
        {[] { SDKAdjust::AdjustTrackEvent("abc123"); }, {"VessaAdjust.adjustTrackEvent(abc123)"}},
        {[] { SDKAdjust::AdjustTrackUrl("u", "t", "c", "g", "cr"); }, {"VessaAdjust.adjustTrackUrl(u, t, c, g, cr)"}},
        {[] { KrFirebase::AnalyticsLogEvent("level5", "{}"); }, {"VessaFirebase.analyticsLogEvent(level5, {})"}},
        {[] { KrFacebook::LogEvent("level5", ""); }, {"VessaFB.logEvent(level5, )"}},
        {[] { SdkEp::GetDistinctId(); }, {"Ep.getDistinctId()"}},
        {[] { SdkEp::Login("acct-1"); }, {"Ep.login(acct-1)"}},
        {[] { SdkEp::Track("game_start", R"({"stage_id":"5"})"); }, {R"(Ep.track(game_start, {"stage_id":"5"}))"}},
        {[] { SdkEp::SetSuperProperties(R"({"stage":1})"); }, {R"(Ep.setSuperProperties({"stage":1}))"}},
        {[] { SdkEp::UserSet(R"({"ab_version":""})"); }, {R"(Ep.userSet({"ab_version":""}))"}},
        {[] { SdkEp::UserSetOnce("{}"); }, {"Ep.userSetOnce({})"}},
        {[] { ZuAppConfig::GetGameFunctionSettingBool("ShareIsOpen", true); }, {"AppConfig.getGameFunctionSettingBool(ShareIsOpen, true)"}},
        {[] { ZuAppConfig::GetGameFunctionSettingFloat("dt_resumenative", 60.5f); },
         {"AppConfig.getGameFunctionSettingFloat(dt_resumenative, 60.5f)"}},
        {[] { ZuAppConfig::GetGameFunctionSettingString("CrashIgnores", "nlohmann::"); },
         {"AppConfig.getGameFunctionSettingString(CrashIgnores, nlohmann::)"}},
        {[] { ZuAppConfig::GetGameFunctionSettingString("x", std::nullopt); }, {"AppConfig.getGameFunctionSettingString(x, )"}},
    };
    for (const Case& c : cases) {
        Native().ClearCalls();
        c.call();
        // The whole log is compared, so an extra native call fails as well as a wrong one. The
        // failure text takes the last entry, and asks for empty() first because back() on an empty
        // vector is undefined.
        EXPECT_EQ(CallLog(), c.expected) << (c.expected.empty() ? "no call" : c.expected.back());
    }
    // Checked once after all the rows: a handle left open by any of the calls would still be
    // counted here.
    EXPECT_EQ(Native().openHandles(), 0);
}

TEST_F(FrontCallsTest, ANativeFailureReachesTheCallerAndReleasesTheHandle) {
    // With the class gone the call cannot find its target, which gives a native failure without
    // any special test code in the front.
    Native().UnregisterClass(kSta);
    EXPECT_THROW(KrSta::OnEvent(1, 1, ""), android::JavaException);
    Native().UnregisterClass(kAdjust);
    EXPECT_THROW(SDKAdjust::AdjustTrackEvent("abc123"), android::JavaException);
    // Both calls were left by an exception, so the handles have to be released while the stack
    // unwinds and not by a statement after the call.
    EXPECT_EQ(Native().openHandles(), 0);
}

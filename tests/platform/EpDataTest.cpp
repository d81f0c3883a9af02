// Event analytics: super properties, the user-property uploads and the three events' JSON.
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "foundation/adapt/AdaptMgr.h"
#include "foundation/data/GameInfo.h"
#include "foundation/data/Player.h"
#include "platform/analytics/EpData.h"

using namespace platform_test;

namespace {

using Texts = std::vector<std::vector<std::string>>;

struct EpDataTest : PlatformDataTest {
    // A new pass of the loading scene: records made again, and the call log from there.
    EpData& FreshRecord() {
        // Stored preferences are not wiped here, so a second call acts as a later start of the
        // same install. The log is cleared before epData() is fetched, so what making that record
        // sends stays visible to the test.
        DataMgr::S().Reset();
        Native().ClearCalls();
        return DataMgr::S().epData();
    }
    // One call counts as one second, which lets the tests step through the upload waits without
    // running frames.
    static void Ticks(EpData& ep, int seconds) {
        for (int i = 0; i < seconds; ++i) ep.OnUpdateTime();
    }
};

}  // namespace

TEST_F(EpDataTest, AFreshInstallSendsSuperPropertiesThenTheInstallVersionThenTheUserSet) {
    EpData& ep = FreshRecord();
    const std::string ab = DataMgr::S().gameInfo().abVersion();
    const int rotation = AdaptMgr::S()->isPortrait() ? 0 : 1;
    ASSERT_FALSE(ab.empty());
    // ab_test goes out twice, first empty and then with the real version, because each set is sent
    // at once and not merged with a later one.
    EXPECT_EQ(TextArgs(kEp, "setSuperProperties"),
              (Texts{{R"({"ab_test":""})"}, {R"({"stage":0})"}, {R"({"ab_test":")" + ab + R"("})"},
                     {R"({"rotation":)" + std::to_string(rotation) + "}"}}));

    Native().ClearCalls();
    ASSERT_TRUE(ep.isFirstLogin());
    ep.Login();
    EXPECT_FALSE(ep.isFirstLogin());
    EXPECT_EQ(TextArgs(kEp, "setSuperProperties"), (Texts{{R"({"install_version":")" + Sim().appVersion + R"("})"}}));
    EXPECT_EQ(CallCount(kEp, "userSetOnce"), 0u) << "no set-once property changed";
    EXPECT_EQ(CallCount(kEp, "userSet"), 0u) << "user properties wait for the schedule";

    // The first tick uploads without a wait. The next upload is due 120 ticks later; it finds no
    // changed property and makes no call, so the count stays at 1.
    Ticks(ep, 1);
    EXPECT_EQ(TextArgs(kEp, "userSet"), (Texts{{R"({"ab_version":""})"}}));
    EXPECT_EQ(CallCount(kEp, "userSetOnce"), 0u);
    Ticks(ep, 120);
    EXPECT_EQ(CallCount(kEp, "userSet"), 1u) << "nothing changed since";
}

TEST_F(EpDataTest, ALaterStartSendsNoInstallVersionAndUploadsNothing) {
    // This first pass uses up the first login, which is remembered when the records are made
    // again.
    FreshRecord().Login();
    EpData& ep = FreshRecord();
    ep.Login();
    // The uploads fall due at ticks 1, 121 and 301, so 301 ticks reach all three.
    Ticks(ep, 1 + 120 + 180);
    EXPECT_EQ(CallCount(kEp, "userSet"), 0u);
    EXPECT_EQ(CallCount(kEp, "userSetOnce"), 0u);
    for (auto& args : TextArgs(kEp, "setSuperProperties")) EXPECT_EQ(args[0].find("install_version"), std::string::npos);
}

TEST_F(EpDataTest, EverySetOfASuperPropertySendsIt) {
    EpData& ep = FreshRecord();
    Native().ClearCalls();
    // The same value is set twice on purpose: there is no comparison with the old value, so two
    // calls are expected.
    ep.Commons().stage.set_Value(12);
    ep.Commons().stage.set_Value(12);
    EXPECT_EQ(TextArgs(kEp, "setSuperProperties"), (Texts{{R"({"stage":12})"}, {R"({"stage":12})"}}));
    EXPECT_EQ(ep.Commons().stage.Value(), 12);
}

TEST_F(EpDataTest, EventsCarryTheirMembersInOrder) {
    using E = EpData::Event;
    E::Send(E::app_launch(true));
    E::Send(E::game_start("5"));
    E::Send(E::game_finish("8", true));
    E::Send(E::game_finish("3", false));
    // The JSON is compared as text, so a change in the order of members fails here even though the
    // data would be equal.
    EXPECT_EQ(TextArgs(kEp, "track"), (Texts{{"app_launch", R"({"is_first_launch":true})"},
                                             {"game_start", R"({"stage_id":"5"})"},
                                             {"game_finish", R"({"stage_id":"8","is_clear":true})"},
                                             {"game_finish", R"({"stage_id":"3","is_clear":false})"}}));
}

// A day change 250 s into the 300 s wait: the next tick uploads what changed, and the waits start
// again at 120 s.
TEST_F(EpDataTest, ANewDayRestartsTheUploadSchedule) {
    EpData& ep = FreshRecord();
    // Ticks 1, 121 and 301 upload and bring the index to 3; the other 250 are spent inside the 300
    // s wait.
    Ticks(ep, 1 + 120 + 180 + 250);
    ASSERT_EQ(ep.kTargetUpdateIndex, 3);
    // The changed value would otherwise wait for the 50 s that are left.
    ep.Users().Set().ab_version.set_Value("1.1.0.1");
    ep.OnNewDay();
    Ticks(ep, 1);
    EXPECT_EQ(TextArgs(kEp, "userSet"), (Texts{{R"({"ab_version":"1.1.0.1"})"}}));
    ep.Users().Set().ab_version.set_Value("1.1.0.0");
    // 119 ticks after the restarted upload are one short of the 120 s wait, so the second change
    // goes out only with the next tick.
    Ticks(ep, 119);
    EXPECT_EQ(CallCount(kEp, "userSet"), 1u);
    Ticks(ep, 1);
    EXPECT_EQ(CallCount(kEp, "userSet"), 2u);
}

// The player record's account id and analytics stage through the native game service, as wired.
#include <gtest/gtest.h>

#include "foundation/data/DataFixture.h"
#include "foundation/data/Player.h"
#include "platform/analytics/EpData.h"
#include "platform/bridge/KrGamePlugin.h"

using engine::PlayerPrefs;

namespace {

struct PlayerTest : RecordsFixture {};

}  // namespace

TEST_F(PlayerTest, WinCountSetsTheAnalyticsStage) {
    // Setting the win count also writes the stage in another record, the analytics data, so the
    // setter has an effect outside the player.
    DataMgr::S().player().set_totalWinCount(12);
    EXPECT_EQ(DataMgr::S().epData().Commons().stage.Value(), 12);
    EXPECT_EQ(DataMgr::S().player().totalWinCount(), 12);
}

TEST_F(PlayerTest, AnAccountIdArrivingLaterIsStoredOnce) {
    Player& p = DataMgr::S().player();
    // Listeners left from elsewhere would upset the count of one below.
    KrGamePlugin::eventAccountId.Clear();
    if (!KrGamePlugin::GetAccountId().empty()) GTEST_SKIP() << "the native side already knows an id";
    p.LoadAccountId();
    p.LoadAccountId();
    EXPECT_EQ(KrGamePlugin::eventAccountId.size(), 1u) << "subscribed once";
    // This plays the native side reporting the id. The player stores it and takes its listener off
    // the event, which is why no listener is left afterwards.
    KrGamePlugin::OnAccountIdChanged("acc-7");
    EXPECT_EQ(p.account_id(), "acc-7");
    EXPECT_FALSE(KrGamePlugin::eventAccountId.HasListeners());
    p.LoadAccountId();  // known now: no new wait
    EXPECT_FALSE(KrGamePlugin::eventAccountId.HasListeners());
}

TEST_F(PlayerTest, ADroppedRecordStopsWaitingForTheAccountId) {
    KrGamePlugin::eventAccountId.Clear();
    if (!KrGamePlugin::GetAccountId().empty()) GTEST_SKIP() << "the native side already knows an id";
    DataMgr::S().player().LoadAccountId();
    ASSERT_TRUE(KrGamePlugin::eventAccountId.HasListeners());
    // Resetting the data destroys the player record, so its listener must go with it; otherwise
    // the next event would call into a dead object.
    DataMgr::S().Reset();
    EXPECT_FALSE(KrGamePlugin::eventAccountId.HasListeners());
    KrGamePlugin::OnAccountIdChanged("late");  // must not reach the dropped record
    // An empty stored value shows that the late id was not saved by a new record either.
    EXPECT_EQ(PlayerPrefs::GetString("Player_account_id"), "");
}

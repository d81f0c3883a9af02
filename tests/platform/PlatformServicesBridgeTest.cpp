// What the foundation asks of the platform, answered by the wired bridge over the simulator.
#include <gtest/gtest.h>

#include <string>

#include "foundation/data/DataMgr.h"
#include "foundation/data/Settings.h"
#include "foundation/services/PlatformServices.h"
#include "platform/PnJni.h"
#include "platform/ad/AdInfo.h"
#include "platform/analytics/EpData.h"
#include "platform/config/Q5Config.h"
#include "PlatformTestSupport.h"
#include "rewards/theme/Theme.h"

namespace platform_test {
namespace {

// The base fixture gives every test an empty preference store, fresh records and a fixed UTC
// clock, so the values read here come from the test itself or from defaults.
class PlatformServicesBridgeTest : public PlatformDataTest {};

TEST_F(PlatformServicesBridgeTest, TheWiringInstallsTheBridge) {
    ASSERT_NE(PlatformServices::installed(), nullptr);
    // Comparing addresses shows that Get hands out the installed bridge itself and not some other
    // implementation with the same answers.
    EXPECT_EQ(&PlatformServices::Get(), PlatformServices::installed());
}

TEST_F(PlatformServicesBridgeTest, TheDeviceAnswersAreTheFronts) {
    PlatformServices& services = PlatformServices::Get();
    EXPECT_EQ(services.GetDeviceId(), PnJni::GetDeviceId());
    // Both values are tried so that a constant answer cannot pass, and changing the simulator
    // between calls shows that the answer is not cached.
    for (bool tablet : {true, false}) {
        Sim().deviceIsTablet = tablet;
        EXPECT_EQ(services.DeviceIsTablet(), tablet);
    }
    Sim().osSettings = {{"accelerometer_rotation", 0}, {"user_rotation", 3}};
    EXPECT_EQ(services.GetOSSetting("accelerometer_rotation"), 0);
    EXPECT_EQ(services.GetOSSetting("user_rotation"), 3);
    EXPECT_EQ(services.IsHapticFeedBackSupported(), PnJni::IsHapticFeedBackSupported());
}

TEST_F(PlatformServicesBridgeTest, AFirstRunOnASimulatedTabletStoresMediumCards) {
    Sim().deviceIsTablet = true;
    // The records were reset in SetUp, so this first access creates the settings and picks the
    // default card size from the device. The tablet flag therefore has to be set before it.
    EXPECT_FALSE(DataMgr::S().settings().fontSize());
    // The fallback of -1 tells a stored 0 from a key that was not written at all.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Setting_fontSize", -1), 0);
    Sim().deviceIsTablet = false;
}

TEST_F(PlatformServicesBridgeTest, TheRecordsOwnedAboveAreTheirOwnersTypes) {
    // DataMgr returns these records as GameData references. The pointer form of dynamic_cast gives
    // null on a wrong type, so a mismatch shows as a failed check and not as an exception.
    EXPECT_NE(dynamic_cast<AdInfo*>(&DataMgr::S().adInfo<DataMgr::GameData>()), nullptr);
    EXPECT_NE(dynamic_cast<Q5Config*>(&DataMgr::S().q5Config<DataMgr::GameData>()), nullptr);
    EXPECT_NE(dynamic_cast<EpData*>(&DataMgr::S().epData<DataMgr::GameData>()), nullptr);
    EXPECT_NE(dynamic_cast<Theme*>(&DataMgr::S().theme<DataMgr::GameData>()), nullptr);
}

TEST_F(PlatformServicesBridgeTest, TheRecordAnswersAreThePlatformRecords) {
    PlatformServices& services = PlatformServices::Get();
    // Values are written through the service and read from the record, which proves that both work
    // on the same data and that the bridge keeps no copy of its own.
    services.SetTodayWatchVideoCount(4);
    EXPECT_EQ(DataMgr::S().adInfo().todayWatchVideoCount(), 4);
    EXPECT_EQ(services.GetTodayWatchVideoCount(), 4);
    services.SetAnalyticsStage(9);
    EXPECT_EQ(DataMgr::S().epData().Commons().stage.Value(), 9);
    EXPECT_EQ(services.GetABVersionOriginal(), DataMgr::S().q5Config().GetABVersionOriginal());
    EXPECT_EQ(services.GetABVersionChange(), DataMgr::S().q5Config().GetABVersionChange());
}

}  // namespace
}  // namespace platform_test

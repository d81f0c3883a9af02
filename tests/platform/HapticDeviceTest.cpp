// Haptics as this platform's native layer answers them.
#include <gtest/gtest.h>

#include "foundation/services/HapticMgr.h"

TEST(HapticMgrDeviceTest, ThisPlatformHasNoHaptics) {
    HapticMgr::S().ResetForTests();
    HapticMgr::S().Active(true);
    HapticMgr::S().Occurre(HapticType::Tap);  // reaches only the empty native stub
    EXPECT_FALSE(HapticMgr::S().isSupported());
}

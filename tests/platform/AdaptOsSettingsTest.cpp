// The orientation manager over the desktop simulator's OS settings.
#include <gtest/gtest.h>

#include "foundation/adapt/AdaptFixture.h"

namespace {

class AdaptMgrTest : public adapttest::AdaptTest {};

TEST_F(AdaptMgrTest, DesktopSimulatorAnswersRotationOnAndNatural) {
    AdaptMgr* mgr = AdaptMgr::S();
    EXPECT_TRUE(mgr->mRotationOn);
    EXPECT_TRUE(mgr->user_rotationIsPortait);
}

}  // namespace

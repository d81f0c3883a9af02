// The orientation manager: its four events, the forced screen orientation and the OS settings.
#include <gtest/gtest.h>


#include "engine/input/Input.h"
#include "foundation/adapt/AdaptFixture.h"
#include "support/FakePlatformServices.h"

using adapttest::EventLog;
using adapttest::Heard;
using engine::Screen;
using engine::ScreenOrientation;

namespace {

// The OS settings come from a stand-in for the native side.
class AdaptMgrTest : public adapttest::AdaptTest {
protected:
    test_support::FakePlatformServices platform;
};

// ---- the four events

struct ResizeCase {
    const char* what;
    int fromW, fromH, toW, toH;
    // The expected events in order. For canvas, container and main the argument is true for
    // portrait. For iphoneX it is true in the two cases where the size changes but the orientation
    // stays, and false for the flips.
    std::vector<Heard> heard;
};

class AdaptMgrResize : public AdaptMgrTest, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(AdaptMgrResize, RaisesCanvasIphoneXContainerMainInThatOrder) {
    const ResizeCase& c = GetParam();
    Screen::SetSize(c.fromW, c.fromH);
    // Created after the first SetSize, so the manager records the starting size and the first
    // frame finds no difference to report.
    AdaptMgr* mgr = AdaptMgr::S();
    EventLog log(mgr);
    Frame();
    EXPECT_TRUE(log.heard.empty());
    Screen::SetSize(c.toW, c.toH);
    Frame();
    EXPECT_EQ(log.heard, c.heard);
    EXPECT_EQ(mgr->lastScreenWidth, c.toW);
    EXPECT_EQ(mgr->lastScreenHeight, c.toH);
    // Emptied so that the next frame is judged alone: the same size must not be announced twice.
    log.heard.clear();
    Frame();
    EXPECT_TRUE(log.heard.empty());  // only a change raises them
}

// Portrait means narrower than tall, so 1500 x 1500 counts as landscape, and reaching it from 1080
// x 1920 is a flip.
INSTANTIATE_TEST_SUITE_P(
    Screens, AdaptMgrResize,
    ::testing::Values(
        ResizeCase{"flipToLandscape", 1080, 1920, 1920, 1080,
                   {{"canvas", false}, {"iphoneX", false}, {"container", false}, {"main", false}}},
        ResizeCase{"flipToPortrait", 1920, 1080, 1080, 1920,
                   {{"canvas", true}, {"iphoneX", false}, {"container", true}, {"main", true}}},
        ResizeCase{"tallerPortrait", 1080, 1920, 1080, 2340,
                   {{"canvas", true}, {"iphoneX", true}, {"container", true}, {"main", true}}},
        ResizeCase{"splitLandscape", 2340, 1080, 1600, 1080,
                   {{"canvas", false}, {"iphoneX", true}, {"container", false}, {"main", false}}},
        ResizeCase{"squareIsLandscape", 1080, 1920, 1500, 1500,
                   {{"canvas", false}, {"iphoneX", false}, {"container", false}, {"main", false}}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(AdaptMgrTest, CreationRecordsTheScreenAndRaisesNothing) {
    Screen::SetSize(1500, 1500);
    AdaptMgr* mgr = AdaptMgr::S();
    EXPECT_FALSE(mgr->isPortrait());
    EXPECT_EQ(mgr->lastScreenWidth, 1500);
    // The choice stays empty until SetOrientation is called; the recorded screen does not fill it
    // in.
    EXPECT_FALSE(mgr->type().has_value());
}

TEST_F(AdaptMgrTest, ForcedCheckRaisesWithoutAChange) {
    AdaptMgr* mgr = AdaptMgr::S();
    EventLog log(mgr);
    // No size is set in this test, so the arguments also show that the screen counts as portrait
    // after a reset. Nothing flipped and nothing was resized, and iphoneX carries false.
    mgr->CheckOrientation(true);
    EXPECT_EQ(log.heard, (std::vector<Heard>{{"canvas", true}, {"iphoneX", false}, {"container", true}, {"main", true}}));
}

// ---- the player's choice

TEST_F(AdaptMgrTest, WithoutAChoiceNothingIsForced) {
    AdaptMgr* mgr = AdaptMgr::S();
    EXPECT_FALSE(mgr->UpdateOrientation());
    // Serves as a marker: a frame that forced an orientation would replace this request.
    Screen::set_orientation(ScreenOrientation::AutoRotation);
    Frame();
    EXPECT_EQ(Screen::requestedOrientation(), ScreenOrientation::AutoRotation);
}

TEST_F(AdaptMgrTest, ChoosingTheChoiceInForceTouchesNothing) {
    AdaptMgr* mgr = AdaptMgr::S();
    EXPECT_TRUE(mgr->SetOrientation(AdaptMgr::Type::Portrait));
    // Both values differ from what the first Portrait call leaves behind, so a second call that
    // applied the choice again would overwrite them and show up below.
    Screen::set_orientation(ScreenOrientation::AutoRotation);
    Screen::autorotateToLandscapeLeft = true;
    EXPECT_TRUE(mgr->SetOrientation(AdaptMgr::Type::Portrait));
    EXPECT_EQ(Screen::requestedOrientation(), ScreenOrientation::AutoRotation);
    EXPECT_TRUE(Screen::autorotateToLandscapeLeft);
}

TEST_F(AdaptMgrTest, PortraitWhileTheDeviceLiesInLandscapeIsFalseAndTurnsTheScreen) {
    Screen::SetSize(1920, 1080);
    AdaptMgr* mgr = AdaptMgr::S();
    EventLog log(mgr);
    // The result tells whether the screen already lies as chosen, not whether the request was
    // made: it is false here, yet the lines below find the request and the autorotation flags in
    // place.
    EXPECT_FALSE(mgr->SetOrientation(AdaptMgr::Type::Portrait));
    EXPECT_EQ(Screen::requestedOrientation(), ScreenOrientation::Portrait);
    EXPECT_TRUE(Screen::autorotateToPortrait);
    EXPECT_FALSE(Screen::autorotateToLandscapeLeft || Screen::autorotateToLandscapeRight ||
                 Screen::autorotateToPortraitUpsideDown);
    // The manager notices the turned screen on the next tick, and only one round of four events
    // comes from the whole change.
    Frame();
    EXPECT_TRUE(mgr->isPortrait());
    ASSERT_EQ(log.heard.size(), 4u);
    EXPECT_EQ(log.heard.front(), (Heard{"canvas", true}));
}

TEST_F(AdaptMgrTest, LandscapeFromPortraitGoesLeftThenRotatesBetweenBothSides) {
    AdaptMgr* mgr = AdaptMgr::S();
    // The fixed LandscapeLeft request turns the screen first. Only after a frame does the request
    // become AutoRotation, with the two landscape flags limiting where it may turn.
    EXPECT_FALSE(mgr->SetOrientation(AdaptMgr::Type::Lanscape));
    EXPECT_EQ(Screen::requestedOrientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_TRUE(Screen::autorotateToLandscapeLeft && Screen::autorotateToLandscapeRight);
    EXPECT_FALSE(Screen::autorotateToPortrait || Screen::autorotateToPortraitUpsideDown);
    Frame();
    EXPECT_EQ(Screen::requestedOrientation(), ScreenOrientation::AutoRotation);
    EXPECT_FALSE(mgr->isPortrait());
}

TEST_F(AdaptMgrTest, AutoWithRotationOnFollowsTheDeviceAndThenRotatesFreely) {
    AdaptMgr* mgr = AdaptMgr::S();
    // With rotation on, Auto first asks for the orientation the screen has now, so it returns
    // true, and then frees the rotation one frame later.
    EXPECT_TRUE(mgr->SetOrientation(AdaptMgr::Type::Auto));
    EXPECT_EQ(Screen::requestedOrientation(), ScreenOrientation::Portrait);
    EXPECT_TRUE(Screen::autorotateToPortrait && Screen::autorotateToLandscapeLeft && Screen::autorotateToLandscapeRight);
    EXPECT_FALSE(Screen::autorotateToPortraitUpsideDown);
    Frame();
    EXPECT_EQ(Screen::requestedOrientation(), ScreenOrientation::AutoRotation);
}

struct LockCase {
    // The OS value for the held rotation: 0 is the natural position, 1 and 3 are the quarter turns
    // to either side. Both quarter turns are held as LandscapeLeft.
    int userRotation;
    ScreenOrientation screen;
    bool portrait;
};

class AdaptMgrRotationLock : public AdaptMgrTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(AdaptMgrRotationLock, AutoUnderTheOsLockHoldsTheOsRotationAndNeverRotates) {
    // A value of 0 for accelerometer_rotation means that the user has locked the rotation;
    // user_rotation then says which position is held.
    platform.osSettings = {{"accelerometer_rotation", 0}, {"user_rotation", GetParam().userRotation}};
    AdaptMgr* mgr = AdaptMgr::S();
    EXPECT_TRUE(mgr->SetOrientation(AdaptMgr::Type::Auto));
    EXPECT_EQ(Screen::requestedOrientation(), GetParam().screen);
    EXPECT_FALSE(Screen::autorotateToPortrait || Screen::autorotateToPortraitUpsideDown ||
                 Screen::autorotateToLandscapeLeft || Screen::autorotateToLandscapeRight);
    // Without the lock, Auto changes to AutoRotation after a single frame, so several frames must
    // pass here before the held request counts as lasting.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(Screen::requestedOrientation(), GetParam().screen);
    EXPECT_EQ(mgr->isPortrait(), GetParam().portrait);
}

INSTANTIATE_TEST_SUITE_P(OsSettings, AdaptMgrRotationLock,
                         ::testing::Values(LockCase{0, ScreenOrientation::Portrait, true},
                                           LockCase{1, ScreenOrientation::LandscapeLeft, false},
                                           LockCase{3, ScreenOrientation::LandscapeLeft, false}));

// ---- the OS settings

struct OsCase {
    const char* what;
    int accelerometer, user;  // -1: the native call fails
    bool rotationOn, naturalRotation;
};

class AdaptMgrOsSettings : public AdaptMgrTest, public ::testing::WithParamInterface<OsCase> {};

TEST_P(AdaptMgrOsSettings, ReadsBothSettingsAndTakesOnAndNaturalWhenTheCallFails) {
    const OsCase& c = GetParam();
    // A negative value makes the stand-in's call fail.
    platform.osSettings = {{"accelerometer_rotation", c.accelerometer}, {"user_rotation", c.user}};
    AdaptMgr* mgr = AdaptMgr::S();
    EXPECT_EQ(mgr->mRotationOn, c.rotationOn);
    EXPECT_EQ(mgr->user_rotationIsPortait, c.naturalRotation);
}

// Each setting falls back on its own. In userFails the lock is still read as 0, so rotation is
// off, while the failed second call alone yields the natural position.
INSTANTIATE_TEST_SUITE_P(Answers, AdaptMgrOsSettings,
                         ::testing::Values(OsCase{"onNatural", 1, 0, true, true}, OsCase{"lockedTurned", 0, 1, false, false},
                                           OsCase{"lockedNatural", 0, 0, false, true},
                                           OsCase{"bothFail", -1, -1, true, true},
                                           OsCase{"userFails", 0, -1, false, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(AdaptMgrTest, NoAnswerFromTheNativeSideReadsAsRotationOnAndNatural) {
    AdaptMgr* mgr = AdaptMgr::S();
    EXPECT_TRUE(mgr->mRotationOn);
    EXPECT_TRUE(mgr->user_rotationIsPortait);
}

TEST_F(AdaptMgrTest, ReturningToTheAppRereadsTheSettingsAndAppliesTheChoice) {
    AdaptMgr* mgr = AdaptMgr::S();
    mgr->SetOrientation(AdaptMgr::Type::Auto);
    Frame();
    platform.osSettings = {{"accelerometer_rotation", 0}, {"user_rotation", 1}};
    // The choice was made while rotation read as on, and the settings changed afterwards.
    // Regaining focus has to read them and apply Auto again in the same call, since no frame runs
    // before the checks.
    mgr->OnApplicationFocus(true);
    EXPECT_FALSE(mgr->mRotationOn);
    EXPECT_EQ(Screen::requestedOrientation(), ScreenOrientation::LandscapeLeft);
}

}  // namespace

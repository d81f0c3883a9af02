// The floating ad buttons on a test host (a row like the menu's): when the spin button shows and
// hides, how the watch-video button steps aside for it and counts down its cool-down, the spin
// button's second chance, the open levels, the no-ads purchase and the day's flip-card maximum.
#include <optional>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/Clock.h"
#include "foundation/storage/DateTime.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "platform/ad/AdInfo.h"
#include "rewards/RewardDialogFixture.h"
#include "rewards/adbuttons/ButtonFlipCard.h"
#include "rewards/adbuttons/ButtonSpin.h"
#include "rewards/adbuttons/ButtonWatchVideo.h"
#include "rewards/iap/IAPData.h"
#include "rewards/flipcard/UIFlipCardDialog.h"
#include "rewards/iap/IAPMgr.h"
#include "rewards/luckyspin/LuckySpinDialog.h"
#include "support/RemoteSettingsFile.h"

namespace {

using rewardtest::RewardDialogTest;

// Builds button templates, puts them in a row under the interface canvas and checks how they react
// to time, ad fills, purchases and taps. Frames advance the buttons' own timers, while the wall
// clock that cool-downs read is pinned separately where a test needs it. The buttons share the ad
// records, the simulated ad SDK and static hooks, so set-up gives these known values and tear-down
// releases the hook that holds the fixture. A button starts checking once its host activates it,
// so settings must be written before that.
class FloatingAdButtonsTest : public RewardDialogTest {
protected:
    void SetUp() override {
        RewardDialogTest::SetUp();
        // Both hooks are static and answer that no guide is running, so a guide cannot influence
        // the spin button or the wheel.
        ButtonSpin::isGuideWorking = [] { return false; };
        LuckySpinDialog::isGuideWorking = [] { return false; };
        ButtonWatchVideo::processDailyGoals = [this](float) { ++goalFlows; };
        // Both positions start from the same count, so the tests do not depend on a stored value.
        DataMgr::S().adInfo().set_countTimesOfHomeSpinButton(-1);
        DataMgr::S().adInfo().set_countTimesOfGameSpinButton(-1);
    }
    void TearDown() override {
        // A pinned time would otherwise carry over into the next test, also when this one stopped
        // at a failed assertion.
        engine::Clock::SetNowForTests(std::nullopt);
        engine::Tweens::KillAll();
        ButtonWatchVideo::processDailyGoals = nullptr;  // holds this fixture
        RewardDialogTest::TearDown();
    }
    // A row of the given buttons, active under the interface canvas.
    engine::GameObject* Host(std::initializer_list<engine::GameObject*> buttons) {
        engine::GameObject* host = engine::GameObject::Create("Host");
        auto* rt = host->AddComponent<engine::RectTransform>();
        rt->SetParent(uiCanvas->transform(), false);
        rt->set_sizeDelta({800, 220});
        host->AddComponent<engine::HorizontalLayoutGroup>()->childForceExpandWidth = false;
        for (engine::GameObject* b : buttons) {
            // The button gets its parent before it is activated, so its enabling code already runs
            // in its final place in the row.
            b->transform()->SetParent(rt, false);
            b->SetActive(true);
        }
        Frame();
        return host;
    }
    template <class T>
    static T* Of(engine::GameObject* go) { return go->GetComponent<T>(); }
    static void FillChange() {
        // New fills alone change nothing on screen: the two frames let the buttons hear of them
        // and act.
        Sim().FillAds();
        Frame();
        Frame();
    }
    static void BuyNoAds() {
        // The simulated store owns the purchase before the event goes out, so a listener that asks
        // it gets the new answer.
        Sim().iapSupported = true;
        Sim().noAds = true;
        IAPNoADBundle product;
        IAPMgr::eventPurchaseSuccessed(product);
    }
    int goalFlows = 0;
};

TEST_F(FloatingAdButtonsTest, WithIntervalOneTheSpinButtonShowsOncePerEnablingOfItsHostAndHidesAtTheNextFillChange) {
    for (ButtonSpin::Position position : {ButtonSpin::Position::Home, ButtonSpin::Position::Game}) {
        ButtonSpin* spin = Of<ButtonSpin>(ButtonSpin::BuildTemplate(position));
        engine::GameObject* host = Host({spin->gameObject()});
        EXPECT_FALSE(spin->isShow);
        // 2.9 and then 0.2 seconds fall on either side of the check at 3 seconds.
        Run(2.9);
        EXPECT_FALSE(spin->isShow) << "checked 3 s after";
        Run(0.2);
        EXPECT_TRUE(spin->isShow);
        Run(0.5);
        // The button is not just switched on: it widens within the row, and half a second is
        // enough for it to reach full width.
        EXPECT_NEAR(spin->GetComponent<engine::RectTransform>()->sizeDelta().x, position == ButtonSpin::Position::Home ? 200 : 180, 0.01);
        FillChange();
        Run(0.5);
        EXPECT_FALSE(spin->isShow) << "showing set the count to 0";
        // A second change of fills must not bring it back, since only a new enabling of the host
        // raises the count.
        FillChange();
        EXPECT_FALSE(spin->isShow);
        if (position == ButtonSpin::Position::Game) {
            host->SetActive(false);
            host->SetActive(true);
            Run(3.1);
            EXPECT_TRUE(spin->isShow) << "a new enabling of the host counts one";
        }
        // The row is removed before the next position is tried, so only one spin button reacts at
        // a time.
        engine::Destroy(host);
        Frame();
    }
}

TEST_F(FloatingAdButtonsTest, TheSpinButtonsWillAppearHidesTheWatchVideoButtonOfItsPositionAndWillDisappearBringsItBack) {
    ButtonSpin* spin = Of<ButtonSpin>(ButtonSpin::BuildTemplate(ButtonSpin::Position::Home));
    ButtonWatchVideo* video = Of<ButtonWatchVideo>(ButtonWatchVideo::BuildTemplate(ButtonWatchVideo::Position::Home));
    ButtonWatchVideo* other = Of<ButtonWatchVideo>(ButtonWatchVideo::BuildTemplate(ButtonWatchVideo::Position::Game));
    // The row holds one spin button and a video button of each position, so the game one shows
    // that the message is matched by position.
    Host({spin->gameObject(), video->gameObject(), other->gameObject()});
    EXPECT_TRUE(video->isShow);
    EXPECT_TRUE(other->isShow);
    // Long enough for the check at 3 seconds and for the video button to step aside.
    Run(3.5);
    ASSERT_TRUE(spin->isShow);
    EXPECT_FALSE(video->isShow);
    EXPECT_TRUE(other->isShow) << "another position's spin button";
    FillChange();
    Run(0.5);
    EXPECT_FALSE(spin->isShow);
    EXPECT_TRUE(video->isShow);
}

TEST_F(FloatingAdButtonsTest, TheCountDownShowsMinutesAndSecondsWithinTheHour) {
    // Whole hours are dropped: 3661 seconds is one hour, one minute and one second and reads
    // 01:01, while 299 is 4 times 60 plus 59.
    const struct { int seconds; const char* text; } cases[] = {{299, "04:59"}, {3661, "01:01"}, {59, "00:59"}, {0, "00:00"}};
    for (const auto& c : cases) EXPECT_EQ(ButtonWatchVideo::CountdownText(c.seconds), c.text) << c.seconds;
}

TEST_F(FloatingAdButtonsTest, AWatchedVideoPaysTheRewardAndTheCoolingDownButtonCountsDownAndIgnoresTaps) {
    const int64_t t0 = DateTime(2024, 5, 10, 12, 0, 0, DateTime::Kind::Utc).wallMillis();
    // The clock takes milliseconds, and the LL factor makes the product 64 bits wide.
    auto at = [t0](int seconds) { engine::Clock::SetNowForTests(t0 + seconds * 1000LL); };
    at(0);
    ButtonWatchVideo* video = Of<ButtonWatchVideo>(ButtonWatchVideo::BuildTemplate(ButtonWatchVideo::Position::Home));
    Host({video->gameObject()});
    ASSERT_TRUE(video->isShow);
    const engine::Ref<engine::Button> tap(video->m_buttonContent->GetComponent<engine::Button>());
    const int before = Coins();
    // With a length of 0 the video counts as watched as soon as it is closed.
    Sim().ads.videoSeconds = 0;
    Tap(tap);
    ASSERT_TRUE(RunUntil([] { return Sim().adScreen() == android::Simulator::AdScreen::Video; }, 3));
    Sim().CloseAd();  // watched to its end
    Frame();
    Frame();
    EXPECT_EQ(Coins(), before + GameDefines::S()->kWatchAdReward);
    EXPECT_EQ(goalFlows, 1) << "the home video runs the goals' flow";
    const int coolDown = ADMgr::S().GetCoolDownTime(37);
    // The later step to coolDown - 59 relies on this: with 61 it is second 2, still after second
    // 1, so the pinned time never goes back.
    ASSERT_GT(coolDown, 60) << "the float video cools down after a show";
    at(1);
    // Running frames does not move the pinned clock. It only gives the button time to refresh its
    // text, which is why coolDown - 1 is still expected afterwards.
    Run(1.1);
    EXPECT_TRUE(video->m_isCoolDown);
    EXPECT_TRUE(video->isShow);
    EXPECT_TRUE(video->m_goWatchVideoDisable->activeSelf());
    EXPECT_FALSE(video->m_goWatchVideoEnable->activeSelf());
    EXPECT_EQ(video->m_textCountdown->text(), ButtonWatchVideo::CountdownText(coolDown - 1));
    // This leaves 59 seconds whatever the cool-down is: with 300 it is second 241.
    at(coolDown - 59);
    Run(1.1);
    EXPECT_EQ(video->m_textCountdown->text(), "00:59");
    // No ad may be open before the tap, or finding none afterwards would not show that the tap was
    // ignored.
    ASSERT_EQ(Sim().adScreen(), android::Simulator::AdScreen::None);
    ASSERT_TRUE(video->m_isCoolDown);
    Tap(tap);
    Frame();
    EXPECT_EQ(Sim().adScreen(), android::Simulator::AdScreen::None) << "a tap while cooling down does nothing";
    // When the cool-down ends the normal look returns.
    at(coolDown + 1);
    Run(1.1);
    EXPECT_FALSE(video->m_isCoolDown);
    EXPECT_TRUE(video->m_goWatchVideoEnable->activeSelf());
    EXPECT_FALSE(video->m_goWatchVideoDisable->activeSelf());
    engine::Clock::SetNowForTests(std::nullopt);
}

TEST_F(FloatingAdButtonsTest, AWheelClosedWithoutAVideoMakesTheSpinButtonCheckAgainAfter300Seconds) {
    // An interval of 0 keeps the count from holding the button back, so its return depends on the
    // 300 seconds alone. It is written before the button is built.
    test_support::WriteRemoteSettings(R"({"gameSpinButtonAppearInterval": 0})");
    // With the day's first spin already used, the wheel asks for a video, which the second half of
    // the test relies on.
    DataMgr::S().adInfo().set_todayFirstInGameSpin(false);
    ButtonSpin* spin = Of<ButtonSpin>(ButtonSpin::BuildTemplate(ButtonSpin::Position::Game));
    Host({spin->gameObject()});
    Run(3.5);
    ASSERT_TRUE(spin->isShow);
    Tap(engine::Ref<engine::Button>(spin->m_buttonContent->GetComponent<engine::Button>()));
    Frame();
    LuckySpinDialog* wheel = Opened<LuckySpinDialog>(UIDialogName::InGameSpinDialog);
    ASSERT_NE(wheel, nullptr);
    // The spin button hands its ad id to the wheel, which plays its videos under it.
    EXPECT_EQ(wheel->videoADID, 40);
    Run(0.5);
    EXPECT_FALSE(spin->isShow);
    Tap(wheel->m_closeButton);
    ASSERT_TRUE(RunUntil([] { return !IsOpen(UIDialogName::InGameSpinDialog); }));
    // Closing without a video leaves a timed call pending on the button, and that call does the
    // later check.
    EXPECT_TRUE(spin->IsInvoking("Reactive"));
    // 299 seconds stay just short of the delay, and the next 1.5 pass it.
    Run(299);
    EXPECT_FALSE(spin->isShow);
    Run(1.5);
    EXPECT_TRUE(spin->isShow);

    // After a watched video it stays hidden.
    Tap(engine::Ref<engine::Button>(spin->m_buttonContent->GetComponent<engine::Button>()));
    Frame();
    // The first wheel is closed by now, so its pointer is replaced before anything is tapped.
    wheel = Opened<LuckySpinDialog>(UIDialogName::InGameSpinDialog);
    ASSERT_TRUE(RunUntil([&] { return Tappable(wheel->m_mainButton); }));
    Tap(wheel->m_mainButton);
    WatchVideo();
    ASSERT_TRUE(RunUntil([&] { return Tappable(wheel->m_mainButton) && wheel->m_wheelStatus == LuckySpinDialog::WheelStatus::Stop; }));
    Tap(wheel->m_mainButton);
    ASSERT_TRUE(RunUntil([] { return !IsOpen(UIDialogName::InGameSpinDialog); }));
    // Checking that no call is pending stands in for another wait of 300 seconds.
    EXPECT_FALSE(spin->IsInvoking("Reactive"));
}

TEST_F(FloatingAdButtonsTest, BelowTheOpenLevelOfItsAdNoButtonShows) {
    // The fixture gives five wins, enough for the usual open levels but not for 9.
    test_support::WriteRemoteSettings(R"({"st_rv_home_spin": 9, "st_rv_home_watch": 9, "st_in_home_flip": 9})");
    ButtonSpin* spin = Of<ButtonSpin>(ButtonSpin::BuildTemplate(ButtonSpin::Position::Home));
    ButtonWatchVideo* video = Of<ButtonWatchVideo>(ButtonWatchVideo::BuildTemplate(ButtonWatchVideo::Position::Home));
    ButtonFlipCard* flip = Of<ButtonFlipCard>(ButtonFlipCard::BuildTemplate(ButtonFlipCard::Position::Home));
    Host({spin->gameObject(), video->gameObject(), flip->gameObject()});
    // Both occasions on which a button could appear are covered: the timed check after 3 seconds
    // and a change of fills.
    Run(3.5);
    FillChange();
    EXPECT_FALSE(spin->isShow);
    EXPECT_FALSE(video->isShow);
    EXPECT_FALSE(flip->contentShown());
}

TEST_F(FloatingAdButtonsTest, NoAdsBoughtHidesTheGameWatchVideoAndFlipCardButtonsAndALaterFlipCardIsOfferedWithoutInterstitials) {
    ButtonWatchVideo* video = Of<ButtonWatchVideo>(ButtonWatchVideo::BuildTemplate(ButtonWatchVideo::Position::Game));
    // The home button is in the row for comparison, as the purchase must not touch it.
    ButtonWatchVideo* home = Of<ButtonWatchVideo>(ButtonWatchVideo::BuildTemplate(ButtonWatchVideo::Position::Home));
    ButtonFlipCard* flip = Of<ButtonFlipCard>(ButtonFlipCard::BuildTemplate(ButtonFlipCard::Position::Game));
    engine::GameObject* host = Host({video->gameObject(), home->gameObject(), flip->gameObject()});
    // Both game buttons have to be showing first, or their absence after the purchase would prove
    // nothing.
    ASSERT_TRUE(video->isShow);
    ASSERT_TRUE(flip->contentShown());
    EXPECT_TRUE(flip->gameObject()->activeSelf()) << "its own object shows with its content";
    BuyNoAds();
    Run(0.5);
    EXPECT_FALSE(video->isShow);
    EXPECT_FALSE(flip->gameObject()->activeSelf());
    EXPECT_TRUE(home->isShow) << "the home one stays";
    // A change of fills makes the buttons check again, and the purchase must still keep the game
    // ones away.
    FillChange();
    EXPECT_FALSE(video->isShow);
    EXPECT_FALSE(flip->gameObject()->activeSelf());
    engine::Destroy(host);
    Frame();

    // The purchase is still in force, so the card no longer depends on an interstitial being
    // ready.
    Sim().ads.interstitials = 0;
    ButtonFlipCard* later = Of<ButtonFlipCard>(ButtonFlipCard::BuildTemplate(ButtonFlipCard::Position::Game));
    Host({later->gameObject()});
    EXPECT_TRUE(later->contentShown());
    EXPECT_TRUE(later->gameObject()->activeSelf());
}

TEST_F(FloatingAdButtonsTest, AtTheDailyMaximumOfFlipCardsTheButtonStaysHidden) {
    // The maximum is 3: a count of 3 already hides the button, while 2 leaves one card to offer.
    DataMgr::S().adInfo().set_todayFlipCardCount(3);
    ButtonFlipCard* flip = Of<ButtonFlipCard>(ButtonFlipCard::BuildTemplate(ButtonFlipCard::Position::Game));
    Host({flip->gameObject()});
    FillChange();
    EXPECT_FALSE(flip->gameObject()->activeSelf());
    DataMgr::S().adInfo().set_todayFlipCardCount(2);
    // A new button is built so that it reads the lowered count when it is enabled.
    ButtonFlipCard* below = Of<ButtonFlipCard>(ButtonFlipCard::BuildTemplate(ButtonFlipCard::Position::Game));
    Host({below->gameObject()});
    EXPECT_TRUE(below->gameObject()->activeSelf());
    // Its tap opens the flip card with its ad id and takes the button away.
    Tap(engine::Ref<engine::Button>(below->m_buttonContent->GetComponent<engine::Button>()));
    Frame();
    auto* dialog = Opened<UIFlipCardDialog>(UIDialogName::FlipCardDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->interstitialADID, 44);
    // The button is not checked at once, since it takes a moment to hide after the tap.
    Run(0.5);
    EXPECT_FALSE(below->gameObject()->activeSelf());
}

}  // namespace

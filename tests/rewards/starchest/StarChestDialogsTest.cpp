// The chest's dialogs frame by frame on the virtual clock: the flight in, the rewards, Claim after its
// delay of real time, the video's extra, the one claim, the claiming dialog's runs and its close
// message, a turn of the device, the warning's count, and dialogs that go away mid-animation.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/EventSystem.h"
#include "foundation/core/UICommonMessage.h"
#include "foundation/data/Player.h"
#include "platform/ad/ADMgr.h"
#include "rewards/effects/NotificationBgEffect.h"
#include "rewards/starchest/StarChestClaimingDialog.h"
#include "rewards/starchest/StarChestComponent.h"
#include "rewards/starchest/StarChestDialog.h"
#include "rewards/starchest/StarChestWarningDialog.h"
#include "rewards/starchest/TaskStarChest.h"
#include "rewards/theme/Theme.h"
#include "tasks/framework/TasksMgr.h"
#include "shell/DialogFixture.h"

namespace {

using dialogtest::DialogTest;
// The length of one step of the tests' own clock. What happens in a frame is noticed only at that
// frame's end, so the time checks below allow two or three of these.
constexpr double kFrame = 1.0 / 60;

// Drives the chest and claiming dialogs one frame at a time and records what they send. Listeners
// set up before each test fill shown with the numbers of the coin messages and closeAt with the
// times of the close messages, while Step keeps now in line with the frames run. Tests that loop
// over cases clear these records themselves, since they otherwise pile up across passes.
class StarChestDialogs : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        task = TaskStarChest::S();
        ASSERT_NE(task, nullptr);
        // The ad manager, the time scale and the theme button hook are reached through statics and
        // outlive one test, so each test starts from known values and TearDown puts the last two
        // back.
        ADMgr::S().ResetForTests();
        engine::Time::set_timeScale(1);
        savedButton = StarChestClaimingDialog::themeButtonWorldPos;
        // The first argument must hold exactly an int, as any_cast throws on another type.
        Tessel::EventSystem::S().Register(UICommonMessage::RefreshCoins, coinsId, [this](int, const Tessel::Args& a) {
            shown.push_back(std::any_cast<int>(a[0]));
        });
        Tessel::EventSystem::S().Register(UICommonMessage::StarChestClose, closeId, [this](int, const Tessel::Args&) {
            // The message arrives inside Frame, before Step adds to now, so the time noted is that
            // of the frame's start.
            closeAt.push_back(now);
        });
    }
    void TearDown() override {
        StarChestClaimingDialog::themeButtonWorldPos = savedButton;
        engine::Time::set_timeScale(1);
        DialogTest::TearDown();
    }
    void Step() {
        Frame();
        now += kFrame;
    }
    void Run(double seconds) {
        // Rounds to the nearest whole frame, so 0.3 seconds gives 18 steps even if the division
        // comes out a hair under 18; a plain cast could lose one.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) Step();
    }
    // A full first chest of three piles, opened: its coins are in the balance.
    void OpenChest(std::vector<int> piles = {4, 5, 6}) {
        // Fills the reward list directly instead of calling OpenOnce, so stars and chest count
        // stay as they are, and a test that checks the balance sets the coins itself.
        task->m_rewardInfos.clear();
        for (int p : piles) task->m_rewardInfos.push_back({TaskStarChest::RewardType::Coin, p, nullptr});
    }
    StarChestDialog* Chest() { return Opened<StarChestDialog>(UIDialogName::StarChest); }
    bool ClaimShows() {
        StarChestDialog* d = Chest();
        // A chest that is not open counts as not showing Claim, so the loops waiting on this also
        // need a time limit.
        return d && d->m_buttonClaim->gameObject()->activeSelf();
    }
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        // Needs an open chest dialog, as the result of Chest is not checked here; a slot whose
        // reward is not shown yet gives an empty string.
        for (const auto& t : Chest()->m_boxChest->m_textRewardName) titles.push_back(t->text());
        return titles;
    }

    TaskStarChest* task = nullptr;
    // The hook as it was before the test, put back by TearDown because one test replaces it.
    std::function<std::optional<engine::Vector3>()> savedButton;
    engine::ListenerId coinsId = engine::ListenerId::Token(), closeId = engine::ListenerId::Token();
    std::vector<int> shown;
    std::vector<double> closeAt;
    double now = 0;
};

TEST_F(StarChestDialogs, FromTheButtonTheRewardsShowAtOnceAndClaimFollowsTheAppearanceByTheDelayOfRealTime) {
    for (const float timeScale : {1.f, 0.f}) {
        SCOPED_TRACE(timeScale);
        OpenChest();
        engine::Time::set_timeScale(timeScale);  // a chest may open while the game's time stands still
        int closed = 0;
        // The zero vector stands for a start without a flight, which is why the chest has full
        // scale and its titles after the first step.
        StarChestDialog::Show(engine::Vector3::zero(), [&] { ++closed; });
        Step();
        StarChestDialog* dialog = Chest();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->m_boxChest);
        EXPECT_EQ(Titles(), (std::vector<std::string>{"+4", "+5", "+6"}));
        for (const auto& t : dialog->m_boxChest->m_textRewardName) EXPECT_LE(t->resizeTextMaxSize, StarChestComponent::kCoinTitleMaxSize);
        // The sum of the piles, 4 + 5 + 6.
        EXPECT_EQ(dialog->m_addCoins, 15);
        EXPECT_EQ(dialog->m_boxChest->transform()->localScale().x, 1.f) << "no flight";
        for (const auto* b : {&dialog->m_buttonClaim, &dialog->m_buttonNotNow, &dialog->m_buttonUseit, &dialog->m_buttonFreeCoin})
            EXPECT_FALSE((*b)->gameObject()->activeSelf());
        // The appear clip, then one second of real time; no video is ready, so Claim is the only way out.
        while (!dialog->appearOver() && now < 3) Step();
        ASSERT_TRUE(dialog->appearOver());
        const double over = now;
        // With a time scale of 0 this still has to hold, so the appearance cannot depend on scaled
        // time.
        EXPECT_NEAR(over, 1.2, 3 * kFrame);
        while (!ClaimShows() && now < 5) {
            // Checked in each frame of the wait, so a free-coin button that showed only briefly
            // would be caught too.
            EXPECT_FALSE(dialog->m_buttonFreeCoin->gameObject()->activeSelf());
            Step();
        }
        EXPECT_NEAR(now - over, 1.0, 2 * kFrame);
        EXPECT_FALSE(dialog->m_buttonFreeCoin->gameObject()->activeSelf());
        Tap(dialog->m_buttonClaim);
        EXPECT_EQ(closed, 1);
        // The claiming dialog runs at normal speed in both passes; only the chest dialog is tested
        // with the time standing still.
        engine::Time::set_timeScale(1);
        Run(1.5);
        EXPECT_FALSE(IsOpen(UIDialogName::StarChest));
        EXPECT_FALSE(IsOpen(UIDialogName::StarChestClaimingDialog));
        // The loops above stop at fixed values of now. One pass takes about 1.2 + 1.0 + 1.5
        // seconds, so without the reset the next would start past the limit of 3 and never wait
        // for the appearance.
        now = 0;
        closeAt.clear();
        shown.clear();
    }
}

TEST_F(StarChestDialogs, FromTheWinDialogTheChestFliesInOverSixTenthsOfASecondBeforeItsRewardsShow) {
    OpenChest();
    const engine::Vector3 from{300, -500, 0};
    StarChestDialog::Show(from, nullptr);
    Step();
    StarChestDialog* dialog = Chest();
    ASSERT_NE(dialog, nullptr);
    engine::Transform* chest = dialog->m_boxChest->transform();
    const engine::Vector3 end = dialog->m_pos->position();
    // Starting values that the first frame's comparisons are bound to pass.
    float lastDistance = 1e9f, lastScale = 0;
    // Frame by frame: it closes on the chest's place and grows, with no rewards until it lands.
    while (now < 0.6 - kFrame / 2) {
        const engine::Vector3 p = chest->position();
        const float distance = std::hypot(p.x - end.x, p.y - end.y);
        EXPECT_LT(distance, lastDistance) << "at " << now;
        EXPECT_GT(chest->localScale().x, lastScale) << "at " << now;
        // The flight starts at 0.48 of full size; the small margin is for float rounding.
        EXPECT_GE(chest->localScale().x, 0.48f - 1e-3f);
        EXPECT_EQ(Titles()[0], "") << "at " << now;
        lastDistance = distance;
        lastScale = chest->localScale().x;
        Step();
    }
    // The loop's limit lies half a frame under 0.6, so rounding in now cannot change its number of
    // passes: it ends at 36 frames, and this step is the one after, by which the chest must have
    // landed.
    Step();
    EXPECT_NEAR(chest->position().x, end.x, 0.5f);
    EXPECT_NEAR(chest->position().y, end.y, 0.5f);
    EXPECT_NEAR(chest->localScale().x, 1.f, 1e-3f);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"+4", "+5", "+6"}));
}

TEST_F(StarChestDialogs, APaidVideoTriplesTheCoinsAndTheClaimingDialogShowsEachPileThreeTimes) {
    OpenChest({3, 3, 7});
    Player& player = DataMgr::S().player();
    player.set_coins(113);  // the chest's 13 were paid at the opening
    int closed = 0;
    StarChestDialog::Show(engine::Vector3::zero(), [&] { ++closed; });
    Step();
    StarChestDialog* dialog = Chest();
    ASSERT_NE(dialog, nullptr);
    // Hands the dialog the result of a watched video directly, so no ad has to be loaded or
    // played.
    dialog->OnVideoDismiss(true, ADMgr::AdType::RewardedVideo);
    // The opening already paid one share of 3 + 3 + 7 = 13, so tripling adds two more: 113 + 26 =
    // 139.
    EXPECT_EQ(player.coins(), 113 + 2 * 13);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(IsOpen(UIDialogName::StarChestClaimingDialog));
    Run(1.2);
    // Each slot sends its own pile times three, and the two equal piles still send a message each.
    EXPECT_EQ(shown, (std::vector<int>{9, 9, 21}));
}

TEST_F(StarChestDialogs, AClaimInTheFrameOfAVideoResultPaysAndClosesOnce) {
    struct Case {
        const char* name;
        bool videoFirst;
        // The coins added to the balance after the opening, and the factor on each slot's number.
        // With the video first, 15 coins earn 30 more and the slots show 15 each; with the claim
        // first, the late result pays nothing and they show 5.
        int extra, mults;
    };
    for (const Case c : {Case{"video_then_claim", true, 30, 3}, Case{"claim_then_video", false, 0, 1}}) {
        SCOPED_TRACE(c.name);
        OpenChest({5, 5, 5});
        Player& player = DataMgr::S().player();
        player.set_coins(0);
        int closed = 0, claimingOpened = 0;
        StarChestDialog::Show(engine::Vector3::zero(), [&] { ++closed; });
        Step();
        StarChestDialog* dialog = Chest();
        ASSERT_NE(dialog, nullptr);
        if (c.videoFirst) dialog->OnVideoDismiss(true, ADMgr::AdType::RewardedVideo);
        claimingOpened += IsOpen(UIDialogName::StarChestClaimingDialog);
        dialog->onClickClaim();
        // The second claim, the video result after a claim and the use button all come in the same
        // frame, before the closed dialog is gone, and none may pay or call back again.
        dialog->onClickClaim();
        if (!c.videoFirst) dialog->OnVideoDismiss(true, ADMgr::AdType::RewardedVideo);
        dialog->onUseit();
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(player.coins(), c.extra);
        Step();
        EXPECT_FALSE(IsOpen(UIDialogName::StarChest));
        // Longer than the 1.1 seconds until the close message, so a second claiming dialog would
        // have sent its own by now.
        Run(1.2);
        EXPECT_EQ(closeAt.size(), 1u) << "one claiming dialog, one close message";
        EXPECT_EQ(shown, std::vector<int>(3, 5 * c.mults));
        (void)claimingOpened;
        shown.clear();
        closeAt.clear();
    }
}

TEST_F(StarChestDialogs, TheClaimingDialogSendsEachSlotAtItsDelayAndTheCloseMessageAtOnePointOneSeconds) {
    OpenChest();
    StarChestDialog::Show(engine::Vector3::zero(), nullptr);
    Step();
    StarChestDialog* dialog = Chest();
    ASSERT_NE(dialog, nullptr);
    // Copies the references before the claim, because the slots move to another dialog and the
    // chest dialog they were read from closes.
    std::vector<engine::Ref<engine::GameObject>> slots(dialog->m_boxChest->goRewards.begin(), dialog->m_boxChest->goRewards.end());
    const engine::Vector3 before = slots[1]->transform()->position();
    // Times are counted from the claim.
    now = 0;
    dialog->onClickClaim();
    // The slots leave the closing chest dialog in the frame of the claim, keeping their place.
    auto* claiming = Opened<StarChestClaimingDialog>(UIDialogName::StarChestClaimingDialog);
    ASSERT_NE(claiming, nullptr);
    for (const auto& slot : slots) EXPECT_EQ(slot->transform()->parent(), claiming->transform());
    EXPECT_NEAR(slots[1]->transform()->position().x, before.x, 1e-3f);
    std::vector<double> shownAt;
    size_t seen = 0;
    while (now < 1.3) {
        Step();
        // Notes one time per frame however many messages came in it, so the check for three times
        // below also proves that the slots report in three different frames.
        if (shown.size() > seen) {
            seen = shown.size();
            shownAt.push_back(now);
        }
    }
    ASSERT_EQ(shown, (std::vector<int>{4, 5, 6}));
    ASSERT_EQ(shownAt.size(), 3u);
    // The coin message follows the slot's own delay by 0.3 seconds.
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(shownAt[i], StarChestClaimingDialog::kSlotDelays[i] + 0.3, 2 * kFrame) << i;
    ASSERT_EQ(closeAt.size(), 1u);
    EXPECT_NEAR(closeAt[0], 1.1, 2 * kFrame);
    EXPECT_FALSE(IsOpen(UIDialogName::StarChestClaimingDialog));
}

TEST_F(StarChestDialogs, AThemeItemFliesToTheThemeButtonOrShrinksAwayWhereItStandsWithoutOne) {
    DataMgr::S().theme();
    for (const bool button : {true, false}) {
        SCOPED_TRACE(button);
        // The reward list keeps only this item's address, so the item has to outlive the dialogs
        // that show it.
        ThemeItemBackground item(1, 1);
        task->m_rewardInfos = {{TaskStarChest::RewardType::Coin, 5, nullptr}, {TaskStarChest::RewardType::Coin, 6, nullptr},
                               {TaskStarChest::RewardType::ThemeItem, 0, &item}};
        // An empty optional means there is no theme button to fly to. The flag is captured by
        // value, as the hook stays set after this pass.
        StarChestClaimingDialog::themeButtonWorldPos = [button]() -> std::optional<engine::Vector3> {
            if (!button) return std::nullopt;
            return engine::Vector3{-400, 800, 0};
        };
        StarChestDialog::Show(engine::Vector3::zero(), nullptr);
        Step();
        StarChestDialog* dialog = Chest();
        ASSERT_NE(dialog, nullptr);
        // Taken before the claim, since the icon may leave its slot; the reference turns false
        // once the icon is destroyed, which the end of the test relies on.
        const engine::Ref<engine::Image> icon = dialog->m_boxChest->m_imageRewardIcon[2];
        EXPECT_EQ(dialog->m_boxChest->m_textRewardName[2]->text(), "Backgrounds") << "the kind's term";
        EXPECT_GT(dialog->m_boxChest->m_textRewardName[2]->resizeTextMaxSize, StarChestComponent::kCoinTitleMaxSize);
        dialog->onClickClaim();
        Run(1.0 + 2 * kFrame);  // slot 2's shrink is over
        ASSERT_TRUE(icon);
        auto* flight = icon->gameObject()->GetComponentInParent<NotificationBgEffect>();
        EXPECT_EQ(flight != nullptr, button) << "the icon moved into the flight";
        Run(1.5);
        EXPECT_FALSE(icon) << "the icon is gone with its flight or its dialog";
        // Only the two coin slots send a number; the theme item's slot sends none.
        EXPECT_EQ(shown, (std::vector<int>{5, 6}));
        shown.clear();
        closeAt.clear();
    }
}

TEST_F(StarChestDialogs, ATurnDuringTheAppearanceEndsItAndTheChestWaitsInTheNewOrientation) {
    OpenChest();
    StarChestDialog::Show(engine::Vector3::zero(), nullptr);
    Step();
    StarChestDialog* dialog = Chest();
    ASSERT_NE(dialog, nullptr);
    Run(0.3);
    ASSERT_FALSE(dialog->appearOver());
    // False means landscape here, and true, further down, portrait.
    dialog->OnOrientationChanged(false);
    EXPECT_TRUE(dialog->appearOver());
    StarChestComponent* chest = dialog->m_boxChest.get();
    EXPECT_FLOAT_EQ(chest->transform()->localPosition().y, StarChestDialog::kLandscapeChestY);
    Step();
    EXPECT_EQ(chest->m_animator->GetCurrentAnimatorStateInfo().name, chest->m_lanscapeWaittingAnimName);
    // The clip's own end no longer ends anything twice: Claim shows one second after the turn.
    now = 0;
    while (!ClaimShows() && now < 3) Step();
    // The count starts one frame after the turn, well within the tolerance. Had the clip's own end
    // at about 1.2 seconds started the delay again, Claim would come near 1.9.
    EXPECT_NEAR(now, 1.0, 2 * kFrame);
    dialog->OnOrientationChanged(true);
    EXPECT_FLOAT_EQ(chest->transform()->localPosition().y, 0.f);
}

TEST_F(StarChestDialogs, DialogsThatGoAwayMidAnimationLeaveNothingRunning) {
    // The chest dialog mid-flight, then the claiming dialog mid-run.
    OpenChest();
    int closed = 0;
    StarChestDialog::Show({300, -500, 0}, [&] { ++closed; });
    Run(0.3);
    ASSERT_TRUE(IsOpen(UIDialogName::StarChest));
    // Closed from outside rather than by a claim, so the callback must not run, not even in the
    // 2.5 seconds after, which cover the rest of the flight, the appearance and the delay.
    UIMgr::S().CloseUIDialog(UIDialogName::StarChest);
    Run(2.5);
    EXPECT_EQ(closed, 0);

    // The reward list is still the one filled at the top, so this chest shows 4, 5 and 6 again.
    StarChestDialog::Show(engine::Vector3::zero(), nullptr);
    Step();
    Chest()->onClickClaim();
    Run(0.7);
    UIMgr::S().CloseUIDialog(UIDialogName::StarChestClaimingDialog);
    Run(1.5);
    EXPECT_EQ(shown, std::vector<int>{4}) << "the slot sent before the close, none after";
    // A claiming dialog cut off before 1.1 seconds never sends its close message.
    EXPECT_TRUE(closeAt.empty());
}

TEST_F(StarChestDialogs, AChestLeftFullOpensAsTheLaunchPopupAndItsClaimCallsTheFlowOnOnce) {
    // Two stars fill the first chest; the displayed count lags by one, as after a win whose star
    // has not flown yet.
    task->set_realStars(2);
    task->set_displayedStars(1);
    task->set_isShowStarsFly(true);
    ASSERT_TRUE(task->hasAppLaunchNotificationUI());
    Player& player = DataMgr::S().player();
    player.set_coins(0);
    int flow = 0;
    task->ShowAppLaunchNotificationUI([&] { ++flow; });
    EXPECT_EQ(task->openStarChestCount(), 1) << "opened before its dialog shows";
    // The least an opening pays is 10 coins, and they arrive before any frame has run.
    EXPECT_GE(player.coins(), 10);
    EXPECT_FALSE(task->hasAppLaunchNotificationUI());
    Step();
    StarChestDialog* dialog = Chest();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->m_boxChest->transform()->localScale().x, 1.f) << "no flight";
    // Covers the appearance of 1.2 seconds and Claim's delay of one second.
    Run(2.3);
    ASSERT_TRUE(ClaimShows());
    Tap(dialog->m_buttonClaim);
    Tap(dialog->m_buttonClaim);
    EXPECT_EQ(flow, 1);
    EXPECT_EQ(task->displayedStars(), task->realStars());
    // The default of -1 tells a stored 0 from a setting that was never written.
    EXPECT_EQ(TasksMgr::GetTaskSettingInt(TaskID::StarChest, "isShowStarsFly", -1, false), 0);
    Run(1.2);
    EXPECT_EQ(closeAt.size(), 1u);
}

TEST_F(StarChestDialogs, TheGameWinPopupOpensTheWinDialogThroughItsHookAndGoesOnWithout) {
    const auto saved = TaskStarChest::showWinRewardDialog;
    std::function<void()> kept;
    // Keeps the callback instead of running it, which shows that the flow waits until the win
    // dialog calls it.
    TaskStarChest::showWinRewardDialog = [&](std::function<void()> callback) { kept = std::move(callback); };
    int flow = 0;
    task->ShowGameWinNotificationUI([&] { ++flow; });
    ASSERT_TRUE(kept);
    EXPECT_EQ(flow, 0);
    kept();
    EXPECT_EQ(flow, 1);
    TaskStarChest::showWinRewardDialog = nullptr;
    task->ShowGameWinNotificationUI([&] { ++flow; });
    EXPECT_EQ(flow, 2) << "unset, the chain goes on";
    // The hook is static, and the one set above refers to this test's locals, so it must not
    // remain after the test.
    TaskStarChest::showWinRewardDialog = saved;
}

TEST_F(StarChestDialogs, TheWarningNamesTheChestsFullCountOfStars) {
    for (const int opened : {0, 3, 40}) {
        task->set_openStarChestCount(opened);
        // One star short of nothing but the full count fits: with none opened the text must say 2,
        // while the stars still missing would be 1.
        task->set_realStars(1);
        StarChestWarningDialog::Show();
        Step();
        auto* warning = Opened<StarChestWarningDialog>(UIDialogName::StarChestWarningDialog);
        ASSERT_NE(warning, nullptr);
        const std::string count = "<color=#ff0000><size=70>" + std::to_string(task->targetStars()) + "</size></color>";
        EXPECT_NE(warning->m_textHint->text().find(count), std::string::npos) << warning->m_textHint->text();
        Tap(warning->m_buttonClose);
        Step();
        EXPECT_FALSE(IsOpen(UIDialogName::StarChestWarningDialog));
    }
    // The number sits between a closing and an opening tag, so the brackets keep another figure in
    // the markup, such as the size, from matching.
    EXPECT_NE(StarChestWarningDialog::HintText(2).find(">2<"), std::string::npos);
}

}  // namespace

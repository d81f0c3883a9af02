// The result dialog and its reward chest: the video multiplier and the coins it counts up, what Done
// and Home fly or drop, when the chest comes, and the chest's count, Watch, Claim and Close.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "WinChainFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/adapt/AdaptMgr.h"
#include "platform/ad/AdInfo.h"
#include "platform/crosspromotion/MoreGameCell.h"
#include "rewards/iap/IAPMgr.h"
#include "shell/ButtonRemoveAds.h"
#include "shell/ResultChestComponent.h"
#include "shell/ResultDialog.h"
#include "shell/ResultRewardDialog.h"
#include "shell/ResultWin2Adapt.h"

namespace {

using wintest::WinChainTest;

// The usual path is AfterWin, OpenResult, a tap, then Land for the coins and Run for the closing
// time. `flights` records the coins sent off and `answers` what the dialog reported to the chain,
// so a test can tell when each happened and how often.
class ResultDialogTest : public WinChainTest {
protected:
    void SetUp() override {
        WinChainTest::SetUp();
        Sim().ads.videos = 5;
        Remote("");
    }
    // The remote settings, with the result's interstitial kept out of the way (it would stop the
    // clock until the player closes it).
    static void Remote(const std::string& more) {
        // `more` is pasted in behind the first entry, so it must be empty or begin with a comma:
        // the x5 case becomes {"st_in_result_open": 99, "st_rv_result_multiply": 99}. Going
        // through here keeps the interstitial entry in whatever a test writes.
        test_support::WriteRemoteSettings(std::string(R"({"st_in_result_open": 99)") + more + "}");
    }
    // Both entries are needed: with only the multiply entry at 99 the dialog still offers x5, as
    // the video41_x5 case shows.
    static void NoVideos() { Remote(R"(, "st_rv_result_multiply": 99, "st_rv_result_coins": 99)"); }
    ResultDialog* OpenResult() {
        // Answers are appended rather than overwritten, so a callback that runs twice gives two
        // entries and fails the comparison with a one-element vector. Done reports true and Home
        // false.
        ResultDialog::Show([this](bool done) { answers.push_back(done); });
        Frame();
        ResultDialog* d = Opened<ResultDialog>(UIDialogName::ResultDialog);
        Run(2.0);  // appeared, buttons ready
        return d;
    }
    static ResultRewardDialog* Chest() { return Opened<ResultRewardDialog>(UIDialogName::ResultRewardDialog); }
    // Runs the chest's clips until it offers Watch and Close; the reward texts it showed, in order.
    std::vector<std::string> RunChestCount(ResultRewardDialog* chest) {
        // Only changes are kept, so a text that stands for many frames gives one entry. The text
        // is read after the frame, which includes the frame that brings up Watch. The limit of 600
        // frames ends the loop if Watch never appears, and the caller's checks then fail instead
        // of hanging.
        std::vector<std::string> shown;
        for (int i = 0; i < 600 && !chest->m_buttonWatch->gameObject()->activeSelf(); ++i) {
            Frame();
            const std::string t = chest->m_resultChest->m_textRewardCount->text();
            if (shown.empty() || shown.back() != t) shown.push_back(t);
        }
        return shown;
    }
    std::vector<bool> answers;
};

// One video offer: the settings that lead to it, the button type it gives and the factor on the
// win coins.
struct MultiplierCase {
    const char* name;
    const char* remote;  // more remote settings
    ResultDialog::VideoButtonType type;
    int multiple;
};

class ResultMultiplier : public ResultDialogTest, public ::testing::WithParamInterface<MultiplierCase> {};

TEST_P(ResultMultiplier, AWatchedVideoMultipliesTheWinCoinsAndDoneFliesThemAllWithoutAChest) {
    const MultiplierCase c = GetParam();
    Remote(c.remote);
    AfterWin(5);
    // Taken after the win, so the balance already includes the win coins once.
    const int coins = P().coins();
    ResultDialog* dialog = OpenResult();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->m_videoButtonType, c.type);
    EXPECT_EQ(dialog->m_textFreeMultiple->text(), "x" + std::to_string(c.multiple));
    EXPECT_TRUE(dialog->m_buttonFree->gameObject()->activeSelf());
    EXPECT_FALSE(dialog->m_goSingleDoneMask->activeSelf());
    EXPECT_EQ(dialog->m_textReward->text(), "+25");

    Tap(dialog->m_buttonFree);
    WatchVideo();
    // The video adds only the difference, while the undisplayed amount covers the whole reward.
    // With 25 win coins and x7 the balance grows by 6 x 25 = 150 and 7 x 25 = 175 coins wait to be
    // flown.
    EXPECT_EQ(P().coins(), coins + (c.multiple - 1) * WinCoins());
    EXPECT_EQ(P().undisplayedCoins(), c.multiple * WinCoins());
    EXPECT_FALSE(dialog->m_buttonFree->gameObject()->activeSelf());
    // The reward counts up frame by frame, "+" and the number, never down.
    int last = 0;
    for (int i = 0; i < 60; ++i) {
        const std::string t = dialog->m_textReward->text();
        ASSERT_EQ(t[0], '+') << t;
        // std::stoi skips leading spaces, so a padded "+ 50" would otherwise parse and pass
        // unnoticed.
        ASSERT_NE(t[1], ' ') << t;
        const int v = std::stoi(t.substr(1));
        EXPECT_GE(v, last);
        last = v;
        Frame();
    }
    // The count must have reached the full reward within the 60 frames above, for x7 that is
    // "+175".
    EXPECT_EQ(dialog->m_textReward->text(), "+" + std::to_string(c.multiple * WinCoins()));

    // The first result of a process would offer the chest; a granted multiplier never does.
    Tap(dialog->m_buttonDone);
    EXPECT_FALSE(IsOpen(UIDialogName::ResultRewardDialog));
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0].coins, c.multiple * WinCoins());
    // The flight from Done carries no text of its own; the chest's flight, tested further down,
    // does.
    EXPECT_FALSE(flights[0].showText);
    EXPECT_TRUE(answers.empty()) << "the chain waits for the coins";
    // The landing starts the close, and the half second lets the closing animation finish before
    // the dialog is checked as gone.
    Land();
    Run(0.5);
    EXPECT_FALSE(IsOpen(UIDialogName::ResultDialog));
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(P().undisplayedCoins(), 0);
}

// The defaults give the High offer at x7. Taking away the multiply video leaves the Normal one at
// x5, so the order of preference is tested too.
INSTANTIATE_TEST_SUITE_P(
    Videos, ResultMultiplier,
    ::testing::Values(MultiplierCase{"video42_x7", "", ResultDialog::VideoButtonType::High, 7},
                      MultiplierCase{"video41_x5", R"(, "st_rv_result_multiply": 99)", ResultDialog::VideoButtonType::Normal, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultDialogTest, WithoutAVideoDoneStandsAloneAndFliesExactlyTheWinCoins) {
    NoVideos();
    AfterWin(5);
    ResultDialog* dialog = OpenResult();
    EXPECT_EQ(dialog->m_videoButtonType, ResultDialog::VideoButtonType::None);
    EXPECT_FALSE(dialog->m_buttonFree->gameObject()->activeSelf());
    EXPECT_TRUE(dialog->m_goSingleDoneMask->activeSelf());
    Tap(dialog->m_buttonDone);
    // Without a multiplier the flight carries the win coins once, and even the first result brings
    // no chest when NoVideos is set.
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0].coins, WinCoins());
    Land();
    Run(0.5);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(P().undisplayedCoins(), 0);
    EXPECT_FALSE(IsOpen(UIDialogName::ResultRewardDialog));
}

// Frame by frame after the coins land: the panel shrinks away while the dim keeps covering the whole
// screen and fades.
TEST_F(ResultDialogTest, ClosingShrinksThePanelAndFadesTheDimThatStillCoversTheScreen) {
    NoVideos();
    AfterWin(5);
    ResultDialog* dialog = OpenResult();
    engine::Transform* mask = dialog->transform()->Find("Mask");
    ASSERT_TRUE(mask);
    // The corners are needed to tell where the dim reaches, and only a RectTransform has them.
    auto* dimRect = dynamic_cast<engine::RectTransform*>(mask);
    auto* dim = mask->gameObject()->GetComponent<engine::Image>();
    ASSERT_TRUE(dimRect && dim);
    const float alpha = dim->color().a;
    engine::Vector3 full[4];
    dimRect->GetWorldCorners(full);
    // The score text serves as a probe for the panel: lossyScale includes the scale of its
    // parents, so it falls when the panel shrinks even if the text's own scale stays the same.
    engine::Transform* score = dialog->m_textScore->transform();
    const float scale = score->lossyScale().x;
    Tap(dialog->m_buttonDone);
    Land();
    int frames = 0;
    float lastAlpha = alpha, lastScale = scale;
    // IsOpen is checked before each pass because the body reads objects belonging to the dialog.
    // Frame comes last, so the last values kept are from a frame in which the dialog was still
    // open.
    for (; frames < 60 && IsOpen(UIDialogName::ResultDialog); ++frames) {
        SCOPED_TRACE(frames);
        engine::Vector3 now[4];
        dimRect->GetWorldCorners(now);
        for (int k = 0; k < 4; ++k) {
            // The dim must stay within half a unit of its opening corners; if it shrank along with
            // the panel, the page would show at the edges.
            EXPECT_NEAR(now[k].x, full[k].x, 0.5f);
            EXPECT_NEAR(now[k].y, full[k].y, 0.5f);
        }
        // The small margin absorbs float rounding; apart from it, neither alpha nor scale may rise
        // again during the close.
        EXPECT_LE(dim->color().a, lastAlpha + 1e-5f);
        EXPECT_LE(score->lossyScale().x, lastScale + 1e-5f);
        lastAlpha = dim->color().a;
        lastScale = score->lossyScale().x;
        Frame();
    }
    EXPECT_GT(frames, 10) << "the close is seen, not jumped";
    // Ending below half the starting value shows a real fade, since a constant alpha would pass
    // the per-frame check.
    EXPECT_LT(lastAlpha, alpha * 0.5f) << "the dim fades";
    EXPECT_LT(lastScale, scale * 0.5f) << "the panel shrinks";
    EXPECT_FALSE(IsOpen(UIDialogName::ResultDialog));
}

TEST_F(ResultDialogTest, HomeDropsTheUndisplayedCoinsWithoutAFlight) {
    NoVideos();
    AfterWin(5);
    const int coins = P().coins();
    ResultDialog* dialog = OpenResult();
    Tap(dialog->m_homeButton);
    Frame();
    EXPECT_TRUE(flights.empty());
    // No Land is needed: Home starts no flight, so the answer arrives with the tap and the frame
    // after it.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(P().undisplayedCoins(), 0);
    EXPECT_EQ(P().coins(), coins) << "the balance already holds them";
    EXPECT_FALSE(IsOpen(UIDialogName::ResultDialog));
}

TEST_F(ResultDialogTest, TheChestComesOnTheFirstResultThenOnTheThirdAfterEachChest) {
    // Result 1 offers it (the counter starts at the interval); 2 and 3 do not; 4 does again.
    const std::vector<bool> expected = {true, false, false, true, false};
    for (size_t i = 0; i < expected.size(); ++i) {
        AfterWin(5 + static_cast<int>(i));
        // All five results share one fixture, so what the last round recorded is dropped before
        // the next dialog opens.
        answers.clear();
        flights.clear();
        ResultDialog* dialog = OpenResult();
        ASSERT_NE(dialog, nullptr) << i;
        // Home on the fourth, Done on the others: both hand over to the chest.
        Tap(i == 3 ? dialog->m_homeButton : dialog->m_buttonDone);
        Frame();
        EXPECT_EQ(IsOpen(UIDialogName::ResultRewardDialog), expected[i]) << "result " << i + 1;
        if (expected[i]) {
            EXPECT_FALSE(IsOpen(UIDialogName::ResultDialog));
            // Offering the chest sets the counter back to 0, which is why results 2 and 3 pass
            // without one and result 4 gets it again.
            EXPECT_EQ(DataMgr::S().adInfo().countTimesOfResultBox(), 0);
            ResultRewardDialog* chest = Chest();
            RunChestCount(chest);
            Tap(chest->m_buttonClose);
            Frame();
            // The chest passes on the choice made in the result dialog: true after Done, and false
            // in the fourth round, which left through Home.
            EXPECT_EQ(answers, std::vector<bool>{i != 3}) << i;
            EXPECT_TRUE(flights.empty()) << "Close flies nothing";
        } else {
            Land();
            Run(0.5);
            EXPECT_EQ(answers, std::vector<bool>{true}) << i;
        }
        // This holds on both paths: a flight settles the coins when it lands, and closing the
        // chest drops them without a flight.
        EXPECT_EQ(P().undisplayedCoins(), 0) << i;
        EXPECT_FALSE(IsOpen(UIDialogName::ResultDialog)) << i;
        EXPECT_FALSE(IsOpen(UIDialogName::ResultRewardDialog)) << i;
    }
}

TEST_F(ResultDialogTest, APlayerWhoBoughtNoAdsNeverGetsTheChest) {
    Sim().iapSupported = true;
    // Five wins on a fresh start would bring the chest on Done, as in the test above; owning
    // no-ads is what makes Done fly the coins directly.
    Sim().noAds = true;
    AfterWin(5);
    ResultDialog* dialog = OpenResult();
    EXPECT_FALSE(dialog->m_buttonRemoveAds->gameObject()->activeSelf());
    Tap(dialog->m_buttonDone);
    Frame();
    EXPECT_FALSE(IsOpen(UIDialogName::ResultRewardDialog));
    ASSERT_EQ(flights.size(), 1u);
}

TEST_F(ResultDialogTest, TheChestCountsUpSevenTimesAndAWatchedVideoPaysTheRestOnClaim) {
    AfterWin(5);
    const int coins = P().coins();
    ResultDialog* dialog = OpenResult();
    Tap(dialog->m_buttonDone);
    Frame();
    ResultRewardDialog* chest = Chest();
    ASSERT_NE(chest, nullptr);
    // Neither way out is offered while the chest is counting; RunChestCount relies on Watch
    // staying hidden until then.
    EXPECT_FALSE(chest->m_buttonWatch->gameObject()->activeSelf());
    EXPECT_FALSE(chest->m_buttonClose->gameObject()->activeSelf());
    const std::vector<std::string> count = RunChestCount(chest);
    // Seven steps of 25 coins, ending at 7 x 25 = 175, the amount that a watched video pays in
    // total.
    EXPECT_EQ(count, (std::vector<std::string>{"+25", "+50", "+75", "+100", "+125", "+150", "+175"}));
    EXPECT_TRUE(chest->m_buttonClose->gameObject()->activeSelf());
    EXPECT_TRUE(chest->m_textHint->gameObject()->activeSelf());
    EXPECT_EQ(chest->m_resultChest->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().name,
              ResultChestComponent::kWaitingState);
    EXPECT_NE(chest->m_textTitle->text().find("x7"), std::string::npos);

    Tap(chest->m_buttonWatch);
    WatchVideo();
    EXPECT_TRUE(chest->m_bWatchVideoSuccess);
    EXPECT_FALSE(chest->m_buttonWatch->gameObject()->activeSelf());
    EXPECT_TRUE(chest->m_buttonClaim->gameObject()->activeSelf());
    // The win's own 25 coins are already in the balance, so the video adds 150, yet Claim flies
    // all 175.
    EXPECT_EQ(P().coins(), coins + 6 * WinCoins());
    EXPECT_EQ(P().undisplayedCoins(), 7 * WinCoins());

    Tap(chest->m_buttonClaim);
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0].coins, 7 * WinCoins());
    EXPECT_TRUE(flights[0].showText);
    Run(0.5);
    EXPECT_FALSE(IsOpen(UIDialogName::ResultRewardDialog));
    // The chest closes before the coins land, so its closing must not answer the chain by itself.
    EXPECT_TRUE(answers.empty()) << "the chain waits for the coins";
    // The coins land after the chest is gone: the flight holds the callback, and it runs once.
    Land();
    Land();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(P().undisplayedCoins(), 0);
}

TEST_F(ResultDialogTest, AnUnwatchedVideoPaysNothingAndLeavesTheOfferStanding) {
    AfterWin(5);
    const int coins = P().coins();
    ResultDialog* dialog = OpenResult();
    Tap(dialog->m_buttonFree);
    // The dismissal messages are sent by hand instead of through WatchVideo, so the video ends
    // without having been watched to its reward.
    Deliver("videoDismiss", "0");
    Deliver("onRewardedVideoDismissed", "{}");
    EXPECT_EQ(P().coins(), coins);
    EXPECT_FALSE(dialog->m_multipleVideoIsWatched);
    EXPECT_TRUE(dialog->m_buttonFree->gameObject()->activeSelf());
}

TEST_F(ResultDialogTest, TheFirstWinShowsNoDifficultyProgressAndNoShareBeforeItsLevel) {
    // A first win is below the point where the brain group, the share button and the defeat group
    // appear, while the record button already works.
    AfterWin(1);
    ResultDialog* dialog = OpenResult();
    EXPECT_FALSE(dialog->m_goBrainGroup->activeSelf());
    EXPECT_FALSE(dialog->m_shareButton->gameObject()->activeSelf());
    EXPECT_FALSE(dialog->m_goDefeatGroup->activeSelf());
    Tap(dialog->m_recordButton);
    Frame();
    EXPECT_TRUE(IsOpen(UIDialogName::StatisticsDialog));
}

}  // namespace

namespace {

TEST_F(ResultDialogTest, TurningTheDeviceMovesTheGamesToTheOtherStripAndTheBannerToItsWaiting) {
    // The house list: a file of the native stand-in.
    std::filesystem::create_directories(std::filesystem::path(android::Simulator::MoreGamesPath()).parent_path());
    {
        // The inner block closes the stream, so the list is fully written before the dialog opens
        // and reads it.
        std::ofstream f(android::Simulator::MoreGamesPath());
        f << R"([{"package":"a","name":"A"},{"package":"b","name":"B"},{"package":"c","name":"C"},)"
          << R"({"package":"d","name":"D"},{"package":"e","name":"E"},{"package":"f","name":"F"}])";
    }
    AfterWin(5);
    P().set_dailyWinCount(2);
    ResultDialog* dialog = OpenResult();
    ASSERT_EQ(dialog->moreGameCells().size(), 6u);
    engine::RectTransform* portrait = dialog->m_scrollMoreGames->content.get();
    engine::RectTransform* landscape = dialog->m_scrollMoreGamesL->content.get();
    EXPECT_EQ(dialog->moreGameCells()[0]->transform()->parent(), portrait);
    // Cells are laid out at 0.55 of their size with gaps of 24 between them: six cells have five
    // gaps, so 120 is added to six scaled widths. The landscape strip below grows in height by the
    // same rule.
    EXPECT_FLOAT_EQ(portrait->sizeDelta().x, MoreGameCell::kWidth * 6 * 0.55f + 24 * 5) << "more than four cells widen the strip";
    auto* banner = dialog->gameObject()->GetComponentInChildren<ResultWin2Adapt>();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->m_appearOver);

    AdaptMgr::S()->onOrientationChanged(false);
    // The same cells are moved to the other strip, not built anew, so every one must have changed
    // its parent.
    for (auto& cell : dialog->moreGameCells()) EXPECT_EQ(cell->transform()->parent(), landscape);
    EXPECT_FALSE(dialog->m_goMoreGameGroup->activeSelf());
    EXPECT_TRUE(dialog->m_goMoreGameGroupL->activeSelf());
    EXPECT_FLOAT_EQ(landscape->sizeDelta().y, MoreGameCell::kHeight * 6 * 0.55f + 24 * 5);
    EXPECT_EQ(banner->m_Animator->GetCurrentAnimatorStateInfo().name, banner->m_lanscapeWaittingAnimName);
    AdaptMgr::S()->onOrientationChanged(true);
    EXPECT_EQ(dialog->moreGameCells()[0]->transform()->parent(), portrait);
    // The list lies on disk outside the fixture; left there, it would give later tests six games
    // as well.
    std::filesystem::remove(android::Simulator::MoreGamesPath());
}

TEST_F(ResultDialogTest, TheNoAdsOfferHidesOnceTheNoAdsProductIsBought) {
    Sim().iapSupported = true;
    AfterWin(5);
    ResultDialog* dialog = OpenResult();
    ButtonRemoveAds* button = dialog->m_buttonRemoveAds.get();
    ASSERT_TRUE(button->gameObject()->activeSelf()) << "from the third win on";
    // The purchase event is raised directly, with no store involved; the type of its argument
    // decides whether the button reacts.
    IAPMgr::S().eventPurchaseSuccessed(IAPDataNormal{});
    EXPECT_TRUE(button->gameObject()->activeSelf()) << "coins are not the no-ads product";
    IAPMgr::S().eventPurchaseSuccessed(IAPNoADBundle{});
    EXPECT_FALSE(button->gameObject()->activeSelf());
    // An empty listener list shows that the button removed itself after hiding, so a later
    // purchase does not call it.
    EXPECT_EQ(IAPMgr::S().eventPurchaseSuccessed.size(), 0u) << "it stops listening";
}

}  // namespace

// The win's progress dialogs: the record headline and its skip, the level up, the star bar with the
// chest, the difficulty progress, and the chest's clip events.
#include <string>
#include <vector>

#include "WinChainFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/data/Difficulty.h"
#include "foundation/data/Record.h"
#include "foundation/data/Settings.h"
#include "foundation/services/Loc.h"
#include "rewards/starchest/StarChestDialog.h"
#include "rewards/starchest/TaskStarChest.h"
#include "shell/BestScoreDialog.h"
#include "shell/BrainProgress.h"
#include "shell/EncourageDialog.h"
#include "shell/LifeBar.h"
#include "shell/LevelUpDialog.h"
#include "shell/ResultChestComponent.h"
#include "shell/WinRewardDialog.h"

namespace {

using wintest::WinChainTest;
using Headline = BestScoreDialog::Headline;

// Builds a record's flags in the order score, moves, time, so the table below can be read by
// position.
Record::TotalRecord Flags(bool score, bool moves, bool time) {
    Record::TotalRecord r;
    r.scoreNew = score;
    r.movesNew = moves;
    r.timeNew = time;
    return r;
}

// One row of the headline rules: the day's win count, the level and the two sets of record flags
// going in, the text key and the extra experience expected out.
struct HeadlineCase {
    const char* name;
    int dailyWins;
    int level;
    Record::TotalRecord daily, history;
    const char* key;
    int extra;
};

class BestScoreHeadline : public ::testing::TestWithParam<HeadlineCase> {};

// The 100 and 30 are the same for every row. The rows show their effect: at level 100 the fifth
// win gives no extra, and below it the extra is 30. Only the win-of-the-day text takes a number,
// hence the isFormat check.
TEST_P(BestScoreHeadline, TheFirstRuleThatHoldsNamesTheWin) {
    const HeadlineCase c = GetParam();
    const Headline h = BestScoreDialog::ChooseHeadline(c.dailyWins, c.level, 100, 30, c.daily, c.history);
    EXPECT_EQ(h.key, c.key);
    EXPECT_EQ(h.extraExp, c.extra);
    EXPECT_EQ(h.isFormat, std::string(c.key) == "Win of the day");
}

const Record::TotalRecord kNone = Flags(false, false, false);
// Several rows let more than one rule hold, which pins the order: the day's first win, the
// all-time score, then the day's score, moves and time, then the 5th, 10th and 20th win. For
// example, a fifth win with a moves record is named for the moves and earns no extra. The 15th win
// is there to show that not every multiple of five counts.
INSTANTIATE_TEST_SUITE_P(
    Rules, BestScoreHeadline,
    ::testing::Values(
        HeadlineCase{"first_of_day_beats_records", 1, 5, Flags(true, true, true), Flags(true, false, false), "TodayFirstWin", 0},
        HeadlineCase{"history_score", 2, 5, Flags(true, true, true), Flags(true, false, false), "Highest Score in History", 0},
        HeadlineCase{"daily_score", 2, 5, Flags(true, true, true), kNone, "Highest Score Today", 0},
        HeadlineCase{"daily_moves", 3, 5, Flags(false, true, true), kNone, "Fewest Moves Today", 0},
        HeadlineCase{"daily_time", 3, 5, Flags(false, false, true), kNone, "Shortest Time Today", 0},
        HeadlineCase{"fifth_win", 5, 5, kNone, kNone, "Win of the day", 30},
        HeadlineCase{"tenth_win", 10, 5, kNone, kNone, "Win of the day", 30},
        HeadlineCase{"twentieth_win", 20, 5, kNone, kNone, "Win of the day", 30},
        HeadlineCase{"record_beats_fifth", 5, 5, Flags(false, true, false), kNone, "Fewest Moves Today", 0},
        HeadlineCase{"fifth_at_max_level", 5, 100, kNone, kNone, "Congratulations You Won", 0},
        HeadlineCase{"fifteenth_is_plain", 15, 5, kNone, kNone, "Congratulations You Won", 0},
        HeadlineCase{"plain", 2, 5, kNone, kNone, "Congratulations You Won", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Shared base for the progress dialogs' tests; it opens the headline with a callback that counts
// its closings.
class WinProgressTest : public WinChainTest {
protected:
    // Returns after one frame, with the opening animation barely begun, so the timings in the
    // tests run from here.
    BestScoreDialog* OpenBestScore() {
        BestScoreDialog::Show([this] { ++closed; });
        Frame();
        return Opened<BestScoreDialog>(UIDialogName::BestScoreDialog);
    }
    // Press and release each get a frame of their own, so the game sees them as two separate
    // events.
    static void Touch() {
        engine::Input::PointerDown({100, 100});
        Frame();
        engine::Input::PointerUp({100, 100});
        Frame();
    }
    // Adds up over all openings within one test, so a test that opens the headline twice expects
    // 2.
    int closed = 0;
};

TEST_F(WinProgressTest, TheHeadlineIsOfTheModeJustWonNotOfTheSuitSetting) {
    Record& record = DataMgr::S().record();
    // An earlier four-suit win: its all-time flags are still up in memory.
    record.AddNewRecord(true, 3, 900, 150, 600);
    // Today's one-suit best, below its all-time best.
    record.AddNewRecord(true, 0, 2000, 90, 200);
    // The new day drops the daily bests but keeps the all-time ones. After it 800 is the day's
    // first score, and 1200 beats that while staying below the all-time 2000.
    record.OnNewDay();
    record.AddNewRecord(true, 0, 800, 120, 300);
    record.AddNewRecord(true, 0, 1200, 130, 400);  // a new daily best only
    // Checks the trap before springing it: the all-time flag is up for suit 3 and down for suit 0,
    // where only the daily flag is up.
    ASSERT_TRUE(record.GetTotalRecord(true, 3).scoreNew);
    ASSERT_FALSE(record.GetTotalRecord(true, 0).scoreNew);
    ASSERT_TRUE(record.GetTotalRecord(false, 0).scoreNew);
    // The setting points at the mode that was not just played. A dialog that looked up records by
    // it would find suit 3's old flag and announce an all-time best.
    DataMgr::S().settings().set_suit(3);
    // Past the first win of the day, so that the records decide the headline.
    P().set_dailyWinCount(2);
    P().set_totalWinCount(6);
    BestScoreDialog* dialog = OpenBestScore();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->m_textSpecialWin->text(), "Best Score Today!");
}

TEST_F(WinProgressTest, TheWinOfTheDayShowsItsCountAndAddsTheExtraExperienceOnce) {
    // The fifth win of the day with no record set is what brings the extra experience.
    P().set_dailyWinCount(5);
    P().set_totalWinCount(5);
    const int exp = P().totalExp();
    const int winExp = GameDefines::S()->kWinExp;
    BestScoreDialog* dialog = OpenBestScore();
    EXPECT_EQ(dialog->m_textSpecialWin->text(), "Win 5 of the Day!");
    // The label shows the win's own experience and the extra together, here twice kWinExp, but the
    // dialog adds only the extra to the player's total. The total has already grown after the
    // first frame, before any animation has run.
    EXPECT_EQ(dialog->m_textExp->text(), "+" + std::to_string(2 * winExp));
    EXPECT_EQ(P().totalExp(), exp + winExp);
    Run(1.6);
    ASSERT_EQ(expRefreshes.size(), 1u);
    // The flying award carries three arguments, the amount first. An empty list, as in the skip
    // tests below, means a jump to the final value.
    ASSERT_EQ(expRefreshes[0].size(), 3u);
    EXPECT_EQ(std::any_cast<int>(expRefreshes[0][0]), 2 * winExp);
}

TEST_F(WinProgressTest, TheOpeningFadesThenPopsThenFliesAndTheEndOfTheWinShowClosesIt) {
    P().set_dailyWinCount(2);
    P().set_totalWinCount(2);
    BestScoreDialog* dialog = OpenBestScore();
    engine::Transform* headline = dialog->m_textSpecialWin->transform();
    std::vector<float> alpha, scale;
    // Values are read before each frame, so index i lies i frames after the opening. At 60 frames
    // a second index 5 is about 0.08 s, 30 is 0.5 s and 36 is 0.6 s.
    for (int i = 0; i < 60; ++i) {  // the first second
        alpha.push_back(dialog->m_imageBg->color().a);
        scale.push_back(headline->localScale().x);
        Frame();
    }
    EXPECT_GT(alpha[5], 0.1f);
    EXPECT_LT(alpha[5], 0.4f) << "a 0.6 s fade, not a jump";
    EXPECT_NEAR(alpha[36], 1.f, 0.02f) << "faded in by 0.6 s";
    EXPECT_EQ(scale[30], 0.f) << "the headline waits for the fade";
    // Looks at the largest value because the overshoot peaks between two resting points; a plain
    // ease would never pass 1.
    EXPECT_GT(*std::max_element(scale.begin(), scale.end()), 1.f) << "OutBack overshoots";
    EXPECT_TRUE(expRefreshes.empty());
    Run(0.6);
    EXPECT_EQ(expRefreshes.size(), 1u) << "after the pause the award flies";
    EXPECT_NEAR(headline->localScale().x, 1.f, 1e-3f);

    Tessel::EventSystem::S().Send(UICommonMessage::TopBarHide, Tessel::Args{});
    // The closing has two parts: the headline has shrunk away by 0.3 s, yet the callback must not
    // have run. It comes within the next 0.35 s, and one frame later the dialog is gone.
    Run(0.3);
    EXPECT_NEAR(headline->localScale().x, 0.f, 0.05f);
    EXPECT_EQ(closed, 0);
    Run(0.35);
    EXPECT_EQ(closed, 1);
    Frame();
    EXPECT_FALSE(IsOpen(UIDialogName::BestScoreDialog));
}

TEST_F(WinProgressTest, AWinShowCutShortDuringTheOpeningJumpsTheBarToTheAward) {
    P().set_dailyWinCount(2);
    P().set_totalWinCount(3);
    OpenBestScore();
    // Half a second is still inside the 0.6 s fade, well before the award would fly.
    Run(0.5);
    Tessel::EventSystem::S().Send(UICommonMessage::TopBarHide, Tessel::Args{});
    // No frame has run since the message, so the jump has to happen within the Send itself.
    ASSERT_EQ(expRefreshes.size(), 1u);
    EXPECT_TRUE(expRefreshes[0].empty()) << "the final value at once, no tokens";
    Run(1.5);
    // By now the interrupted opening would have reached its own award; a count of 2 would mean it
    // was still running and paid the bar twice.
    EXPECT_EQ(expRefreshes.size(), 1u);
    EXPECT_EQ(closed, 1);
}

TEST_F(WinProgressTest, ATapDuringALaterWinsOpeningSkipsOnceAndTheFirstWinEverNever) {
    // The total win count alone decides whether a tap may skip, so the daily count is 2 in both
    // rounds.
    for (const int wins : {1, 2}) {
        expRefreshes.clear();
        P().set_dailyWinCount(2);
        P().set_totalWinCount(wins);
        BestScoreDialog* dialog = OpenBestScore();
        Run(0.2);
        // Two taps within the opening: the second must not send another refresh.
        Touch();
        Touch();
        if (wins == 1) {
            // m_bSkip stays true when the taps are ignored and reads false once a skip has been
            // used.
            EXPECT_TRUE(dialog->m_bSkip);
            EXPECT_TRUE(expRefreshes.empty());
            Run(1.5);
            EXPECT_EQ(expRefreshes.size(), 1u) << "the opening ran on";
        } else {
            EXPECT_FALSE(dialog->m_bSkip);
            ASSERT_EQ(expRefreshes.size(), 1u) << "one jump, however many taps";
            EXPECT_TRUE(expRefreshes[0].empty());
            Run(1.5);
            EXPECT_EQ(expRefreshes.size(), 1u) << "the killed opening flies nothing";
            EXPECT_TRUE(IsOpen(UIDialogName::BestScoreDialog)) << "it stays for the end of the win show";
        }
        // A skip ends only the opening, so both rounds need this message to close the dialog. The
        // 0.7 s outlasts the closing, and the next round opens a new dialog.
        Tessel::EventSystem::S().Send(UICommonMessage::TopBarHide, Tessel::Args{});
        Run(0.7);
    }
    EXPECT_EQ(closed, 2);
}

TEST_F(WinProgressTest, LevelUpNamesTheNewLevelAndDoneGoesOnOnce) {
    int done = 0;
    LevelUpDialog::Show(4, 5, [&] { ++done; });
    Frame();
    LevelUpDialog* dialog = Opened<LevelUpDialog>(UIDialogName::LevelUpDialog);
    ASSERT_NE(dialog, nullptr);
    // Only the new level is shown; the old one is merely kept in m_fromLevel.
    EXPECT_EQ(dialog->m_textLevels->text(), "Level 5");
    EXPECT_EQ(dialog->m_fromLevel, 4);
    // A double tap must not run the callback twice, or whatever follows the level up would start
    // twice.
    Tap(dialog->m_buttonDone);
    Tap(dialog->m_buttonDone);
    EXPECT_EQ(done, 1);
    Frame();
    EXPECT_FALSE(IsOpen(UIDialogName::LevelUpDialog));
}

// The bar starts at displayed / target and ends at real / target; chest tells whether that end is
// a full bar.
struct StarCase {
    const char* name;
    bool challenge;
    int displayed, real, target;
    bool chest;
};

class WinRewardStars : public WinProgressTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(WinRewardStars, TheBarFillsToTheRealStarsAndAFullBarOpensTheChestBeforeClosing) {
    const StarCase c = GetParam();
    TaskStarChest* task = TaskStarChest::S();
    ASSERT_NE(task, nullptr);
    task->set_targetStars(c.target);
    task->set_displayedStars(c.displayed);
    task->set_realStars(c.real);
    task->bChallenge = c.challenge;
    const int coins = P().coins();
    // Stays 0 if the callback never runs, becomes -1 if it runs while the dialog is still open and
    // 1 if it runs after closing, so the final check tells the three apart.
    int closedAfter = 0;
    WinRewardDialog::Show([&] { closedAfter = IsOpen(UIDialogName::WinRewardDialog) ? -1 : 1; });
    Frame();
    WinRewardDialog* dialog = Opened<WinRewardDialog>(UIDialogName::WinRewardDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->m_textCount->text(), std::to_string(c.displayed) + " / " + std::to_string(c.target));
    // The cast keeps this from being an integer division, which would turn 4 / 5 into 0.
    EXPECT_FLOAT_EQ(dialog->m_imageSliderBar->fillAmount(), static_cast<float>(c.displayed) / c.target);
    // Without the mode icon's flight (no progress button here) the bar waits for the body either
    // way; a challenge win never waits the extra second.
    Run(c.challenge ? 0.35 : 1.35);
    EXPECT_TRUE(dialog->m_imageSliderStar->gameObject()->activeSelf()) << "the bar animation has begun";
    const float end = static_cast<float>(c.real) / c.target;
    // Filling takes time in proportion to where the bar ends. For 2 of 5 stars, 0.4 * 0.5 gives
    // 0.2 s and the whole wait is 1.05 s; for a full bar it is 1.35 s.
    Run(0.2 + end * 0.5 + 0.3 + 0.35);
    EXPECT_EQ(dialog->m_bThemeItem, c.chest);
    if (c.chest) {
        // Stars are used up and the coins credited when the chest opens, before Claim is tapped.
        // The amount is checked only as at least 10.
        EXPECT_EQ(task->realStars(), 0);
        EXPECT_GE(P().coins(), coins + 10);
        // The chest flies in from the box icon and waits for its Claim: the flight, the appearance
        // and Claim's delay; the dialog waits for the claiming dialog's close message.
        StarChestDialog* chest = Opened<StarChestDialog>(UIDialogName::StarChest);
        ASSERT_NE(chest, nullptr);
        Run(3.0);
        ASSERT_TRUE(chest->m_buttonClaim->gameObject()->activeSelf());
        // While the chest waits for its Claim the dialog underneath must stay, however long the
        // player takes.
        EXPECT_TRUE(IsOpen(UIDialogName::WinRewardDialog));
        Tap(chest->m_buttonClaim);
        Run(1.2);
        // After the claim the bar starts over, so both the second bar and the count are back at
        // zero.
        EXPECT_NEAR(dialog->m_imageSliderBar2->fillAmount(), 0.f, 1e-3f);
        EXPECT_EQ(dialog->m_textCount->text(), "0 / " + std::to_string(c.target));
        Run(1.3);
        EXPECT_TRUE(IsOpen(UIDialogName::WinRewardDialog)) << "a chest keeps it up 1.5 s";
    } else {
        EXPECT_NEAR(dialog->m_imageSliderBar2->fillAmount(), end, 1e-3f);
        EXPECT_EQ(dialog->m_textCount->text(), std::to_string(c.real) + " / " + std::to_string(c.target));
        // A bar that is not full pays nothing.
        EXPECT_EQ(P().coins(), coins);
    }
    Run(1.0);
    EXPECT_EQ(closedAfter, 1) << "the callback runs after the dialog has closed";
}

// The first two rows gain one star without filling the bar, with and without a challenge; the last
// goes from 4 to 5 of 5 and opens the chest.
INSTANTIATE_TEST_SUITE_P(Stars, WinRewardStars,
                         ::testing::Values(StarCase{"short", false, 1, 2, 5, false},
                                           StarCase{"challenge_short", true, 2, 3, 5, false},
                                           StarCase{"full_opens_chest", false, 4, 5, 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Tests the difficulty progress bar by itself, without the result dialog around it.
class BrainProgressTest : public WinProgressTest {
protected:
    // The bar gets a holder of its own under the canvas, so that a test can remove everything by
    // destroying the bar's parent.
    BrainProgress* Make() {
        engine::GameObject* holder = engine::GameObject::Create("Holder");
        holder->AddComponent<engine::RectTransform>();
        holder->transform()->SetParent(uiCanvas->transform(), false);
        BrainProgress* b = BrainProgress::Build(holder->transform(), 700);
        Frame();
        return b;
    }
    static Difficulty::ExplicitDifficulty* Unlocking() { return DataMgr::S().difficulty().GetUnlockingExplicitDifficulty(); }
};

TEST_F(BrainProgressTest, AFullBarOnTheThirdDifficultyPaysOnceAndBelowFullPaysNothing) {
    auto& all = DataMgr::S().difficulty().explicitDifficulties();
    ASSERT_GE(all.size(), 3u);
    // A gain from before to after on the difficulty at index, then the coins and the percentage
    // expected once the animation is over. A filled bar ends at 0% because it moves on to the next
    // difficulty.
    struct Case {
        int index;
        float before, after;
        int coins;
        const char* text;
    };
    // The values are exact in binary, so after - before loses nothing and the cast to a whole
    // percentage can't land one too low. The rows are the third difficulty filled, the third left
    // at 75% and the first filled, which pays nothing.
    for (const Case c : {Case{2, 0.75f, 1.0f, 100, "0%"}, Case{2, 0.25f, 0.75f, 0, "75%"}, Case{0, 0.5f, 1.0f, 0, "0%"}}) {
        // Difficulties before the tested one are complete and later ones untouched; the assertion
        // below confirms that this makes the tested one current, even with its progress at 1.
        for (size_t i = 0; i < all.size(); ++i) all[i].set_progress(static_cast<int>(i) < c.index ? 1.f : 0.f);
        all[static_cast<size_t>(c.index)].set_progress(c.after);
        all[static_cast<size_t>(c.index)].increasedProgress = c.after - c.before;
        ASSERT_EQ(Unlocking(), &all[static_cast<size_t>(c.index)]) << c.index;
        BrainProgress* brain = Make();
        flights.clear();
        const int coins = P().coins();
        // Prepare puts the bar back to its value before the gain and clears the gain; Show then
        // animates from there, so the order matters.
        brain->Prepare();
        EXPECT_TRUE(brain->gameObject()->activeSelf());
        EXPECT_NEAR(brain->m_sliderBrainProgress->value(), c.before, 1e-4f);
        EXPECT_EQ(brain->m_textBrainProgress->text(), std::to_string(static_cast<int>(c.before * 100)) + "%");
        EXPECT_FLOAT_EQ(all[static_cast<size_t>(c.index)].increasedProgress, 0.f) << "shown once";
        // Show returns how long the animation lasts; a filled bar takes 0.8 s more for its turn to
        // the next difficulty.
        EXPECT_FLOAT_EQ(brain->Show(0), c.after >= 1 ? 1.45f : 0.65f);
        Run(0.1);
        EXPECT_NEAR(brain->m_sliderBrainProgress->value(), c.before, 1e-4f) << "starts after 0.15 s";
        // With the 0.1 s above this makes 1.6 s, past the longer animation of 1.45 s.
        Run(1.5);
        EXPECT_EQ(brain->m_textBrainProgress->text(), c.text);
        EXPECT_EQ(P().coins(), coins + c.coins);
        EXPECT_EQ(flights.size(), c.coins ? 1u : 0u);
        EXPECT_EQ(brain->gameObject()->activeSelf(), c.coins == 0) << "the last turn hides the bar";
        if (c.index == 0 && c.after >= 1) {
            EXPECT_EQ(brain->m_imageBrainLevel->sprite(), brain->m_spriteBrainLevel[1]) << "the icon turned to the next";
        }
        // Destroys the holder and the bar with it, so the next case doesn't run beside an old one.
        engine::Destroy(brain->transform()->parent()->gameObject());
        Frame();
    }
}

// With no gain on any difficulty, Prepare itself switches the bar off, so it never shows an
// animation that goes nowhere.
TEST_F(BrainProgressTest, NothingGainedHidesIt) {
    for (auto& d : DataMgr::S().difficulty().explicitDifficulties()) d.increasedProgress = 0;
    BrainProgress* brain = Make();
    brain->Prepare();
    EXPECT_FALSE(brain->gameObject()->activeSelf());
}

TEST_F(WinProgressTest, TheChestEventsCountStepByStepAndMinusOneEndsTheCount) {
    engine::GameObject* go = engine::GameObject::Create("Chest");
    auto* chest = go->AddComponent<ResultChestComponent>();
    auto* text = go->AddComponent<engine::Text>();
    // The component is built by hand here, so its text has to be set before SetData, which writes
    // the first amount into it.
    chest->m_textRewardCount = text;
    int sounds = 0, over = 0;
    // A base of 25 coins and a multiplier of 7, then the callback for the end of the count and the
    // one for each step's sound.
    chest->SetData(25, 7, [&] { ++over; }, [&] { ++sounds; });
    EXPECT_EQ(text->text(), "+25");
    chest->ScaleNumberCallBack(0);
    EXPECT_EQ(text->text(), "+25");
    // Steps count from 0 and show 25 * (step + 1), so step 6 is the seventh and last: 25 * 7 =
    // 175.
    chest->ScaleNumberCallBack(6);
    EXPECT_EQ(text->text(), "+175");
    EXPECT_EQ(sounds, 2);
    EXPECT_EQ(over, 0);
    // The end event neither plays a sound nor touches the text, so the last amount stays up.
    chest->ScaleNumberCallBack(-1);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(sounds, 2);
    EXPECT_EQ(text->text(), "+175");
    engine::Destroy(go);
}

TEST_F(WinProgressTest, LivesShowTheCountAndOutOfRangeCountsChangeNothing) {
    engine::GameObject* go = engine::GameObject::Create("Lives");
    auto* bar = go->AddComponent<LifeBar>();
    for (int i = 0; i < 3; ++i) bar->m_goLifes.emplace_back(engine::GameObject::Create("Life" + std::to_string(i)));
    // Counts the icons that are switched on, whichever they are.
    auto shown = [&] {
        int n = 0;
        for (auto& l : bar->m_goLifes) n += l->activeSelf() ? 1 : 0;
        return n;
    };
    bar->DisplayLife(3);
    EXPECT_EQ(shown(), 3);
    bar->DisplayLife(1);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(bar->m_lastLife, 1);
    // With three icons, -1 and 4 lie just outside the range. Neither the icons nor the remembered
    // count may move, so a bad count can't blank the bar.
    for (const int bad : {-1, 4}) {
        bar->DisplayLife(bad);
        EXPECT_EQ(shown(), 1) << bad;
        EXPECT_EQ(bar->m_lastLife, 1) << bad;
    }
    engine::Destroy(go);
    // The icons were never made children of the bar, so each is destroyed by itself.
    for (auto& l : bar->m_goLifes) engine::Destroy(l.get());
}

TEST_F(WinProgressTest, TheEncouragementShowsItsTextAndGoesAfterItsClip) {
    EncourageDialog::Show(false);
    Frame();
    EncourageDialog* dialog = Opened<EncourageDialog>(UIDialogName::EncourageDialog);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->m_aniClip);
    // No translation of its term: the picture text of its variant stands in.
    const bool hasText = !Loc::Get("GoalHalfwayDone").empty();
    EXPECT_EQ(dialog->m_text->gameObject()->activeSelf(), hasText);
    EXPECT_FALSE(dialog->m_goTextPicFirst->activeSelf());
    // Checks from both sides of the clip's end, 0.1 s before and about 0.1 s after, which ties the
    // closing to the clip's real length instead of a fixed time.
    Run(dialog->m_aniClip->length() - 0.1);
    EXPECT_TRUE(IsOpen(UIDialogName::EncourageDialog));
    Run(0.2);
    EXPECT_FALSE(IsOpen(UIDialogName::EncourageDialog));
}

}  // namespace

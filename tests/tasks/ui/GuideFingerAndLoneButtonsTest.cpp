// Drawn offscreen frame by frame in portrait and landscape (PNGs kept in the test output): the guide's
// free finger beside the label of the control it points at (the wand's "Use", the sign-in's "x5"),
// and what is left of a row once a part of it has gone, centred (the sign-in's lone Done, the
// level-up stars, the challenge win dialog's month grid and its crown over the medal bar).
#include <algorithm>
#include <memory>
#include <string>

#include "DailySignFixture.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"
#include "platform/ad/AdInfo.h"
#include "shell/LevelUpDialog.h"
#include "shell/MagicWandDialog.h"
#include "shell/WinChainDialogs.h"
#include "tasks/TaskDailyChallenge.h"
#include "tasks/TaskGuide.h"
#include "tasks/ui/ChallengeCell.h"
#include "tasks/ui/ChallengeDialogs.h"
#include "tasks/ui/GuideButton.h"
#include "tasks/ui/InGameDailyChallengeDialog.h"

namespace {

using signtest::DailySignDialogTest;

struct Screen {
    const char* name;
    int w, h;
};

// A box of pixels, y down; empty when x1 <= x0.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

class GuideFingerAndLoneButtons : public DailySignDialogTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        DailySignDialogTest::SetUp();
        engine::Screen::SetSize(GetParam().w, GetParam().h);
        out = std::make_unique<engine::SoftwareRenderer>(GetParam().w, GetParam().h);
        other = std::make_unique<engine::SoftwareRenderer>(GetParam().w, GetParam().h);
        RegisterWinChainDialogs();
        RegisterChallengeDialogs();
        Frame();
    }
    void TearDown() override {
        engine::Clock::SetNowForTests(std::nullopt);
        DailySignDialogTest::TearDown();
    }
    void Render(engine::SoftwareRenderer& r) { engine::UISystem::S().Render(r, {0.05f, 0.30f, 0.18f, 1}); }
    void Keep(const std::string& file) {
        Render(*out);
        EXPECT_TRUE(out->SavePNG(enginetest::TestOutputPath("menubuttons_" + file + "_" + GetParam().name + ".png")));
    }
    // The pixels that differ between the two renderers' pictures, inside `within` (all when empty).
    int Differ(const Box& within, Box* bounds = nullptr) const {
        const int W = GetParam().w, H = GetParam().h;
        Box b{W, H, 0, 0};
        int n = 0;
        const Box area = within.empty() ? Box{0, 0, W, H} : within;
        for (int y = std::max(0, area.y0); y < std::min(H, area.y1); ++y)
            for (int x = std::max(0, area.x0); x < std::min(W, area.x1); ++x) {
                const engine::Color32 p = out->GetPixel(x, y), q = other->GetPixel(x, y);
                if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) < 24) continue;
                ++n;
                b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x + 1), std::max(b.y1, y + 1)};
            }
        if (bounds) *bounds = n ? b : Box{};
        return n;
    }
    // The label's ink: what hiding it takes away.
    Box InkOf(engine::GameObject* label) {
        Render(*out);
        label->SetActive(false);
        Render(*other);
        label->SetActive(true);
        Box ink;
        Differ({}, &ink);
        return ink;
    }
    // Frame by frame through the finger's loop: the finger's pixels inside the label's ink box.
    int FingerOverLabel(GuideButton* target, engine::GameObject* label, const std::string& file) {
        engine::GameObject* finger = target->m_tfGuideEffect.get();
        if (!finger) {
            ADD_FAILURE() << "no finger on " << target->guideTag;
            return -1;
        }
        finger->SetActive(false);
        const Box ink = InkOf(label);
        finger->SetActive(true);
        EXPECT_FALSE(ink.empty()) << "the label draws";
        int worst = 0;
        for (int f = 0; f < 72; f += 3) {
            Frame();
            Frame();
            Frame();
            Render(*out);
            finger->SetActive(false);
            Render(*other);
            finger->SetActive(true);
            EXPECT_GT(Differ({}), 0) << "the finger draws, frame " << f;
            worst = std::max(worst, Differ(ink));
        }
        Keep(file);
        return worst;
    }
    // The horizontal middle of an element on screen.
    static float MiddleX(engine::Transform* t) {
        engine::Vector3 c[4];
        static_cast<engine::RectTransform*>(t)->GetWorldCorners(c);
        return (std::min(c[0].x, c[2].x) + std::max(c[0].x, c[2].x)) / 2;
    }
    static void Span(engine::Transform* t, float& x0, float& x1) {
        engine::Vector3 c[4];
        static_cast<engine::RectTransform*>(t)->GetWorldCorners(c);
        x0 = std::min({x0, c[0].x, c[2].x});
        x1 = std::max({x1, c[0].x, c[2].x});
    }
    std::unique_ptr<engine::SoftwareRenderer> out, other;
};

TEST_P(GuideFingerAndLoneButtons, TheWandsFingerLeavesUseReadable) {
    MagicWandDialog::Show(false, nullptr, false);
    Run(0.6);
    auto* wand = Opened<MagicWandDialog>(UIDialogName::MagicWandDialog);
    ASSERT_NE(wand, nullptr);
    auto* target = wand->m_buttonUse->GetComponent<GuideButton>();
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(wand->m_buttonUse->gameObject()->activeInHierarchy());
    engine::Text* use = wand->m_buttonUse->gameObject()->GetComponentInChildren<engine::Text>();
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(FingerOverLabel(target, use->gameObject(), "wand_finger"), 0);
}

TEST_P(GuideFingerAndLoneButtons, TheSignInFingerLeavesTheMultipleReadable) {
    ASSERT_TRUE(Sign().firstVideo());
    DailySignDialog* d = Open(1);
    ASSERT_NE(d, nullptr);
    Run(6);
    ASSERT_TRUE(Shown(d->videoButtonNew));
    auto* target = d->videoButtonNew->GetComponent<GuideButton>();
    EXPECT_EQ(FingerOverLabel(target, d->m_textVideoButtonNew->gameObject(), "signin_finger"), 0);
}

// Whichever of the sign-in's pair is left alone stands in the middle of the dialog: Done after the
// free video, Done with no video on offer, the later visit's video offer and then its Done.
TEST_P(GuideFingerAndLoneButtons, TheSignInsLoneButtonStandsInTheMiddle) {
    DailySignDialog* d = Open(1);
    ASSERT_NE(d, nullptr);
    Run(6);
    const float middle = MiddleX(d->transToolsImagePanel.get());
    Tap(d->videoButtonNew);  // the free one
    Frame();
    ASSERT_TRUE(Shown(d->doneButtonNew));
    ASSERT_FALSE(Shown(d->videoButtonNew));
    Keep("signin_done_after_free_video");
    EXPECT_NEAR(MiddleX(d->doneButtonNew->transform()), middle, 1.5f);
    Tap(d->doneButtonNew);
    Frame();

    // No video on offer: Done alone after the collection.
    AtLocal(2024, 5, 11, 10);
    d = Open(2);
    ASSERT_NE(d, nullptr);
    Run(6);
    ASSERT_TRUE(Shown(d->doneButtonNew));
    ASSERT_FALSE(Shown(d->videoButtonNew));
    EXPECT_NEAR(MiddleX(d->doneButtonNew->transform()), middle, 1.5f);
    Tap(d->doneButtonNew);
    Frame();

    // A later visit with a video on offer: the offer alone, then Done alone.
    OfferVideo();
    d = Open(2);
    ASSERT_NE(d, nullptr);
    Run(2);
    ASSERT_TRUE(Shown(d->videoButton));
    ASSERT_FALSE(Shown(d->doneButton));
    EXPECT_NEAR(MiddleX(d->videoButton->transform()), middle, 1.5f);
    WatchVideo(d->videoButton);
    ASSERT_TRUE(Shown(d->doneButton));
    Keep("signin_done_after_video");
    EXPECT_NEAR(MiddleX(d->doneButton->transform()), middle, 1.5f);
}

TEST_P(GuideFingerAndLoneButtons, TheLevelUpStarsStandInTheMiddle) {
    LevelUpDialog::Show(4, 5, nullptr);
    Run(0.5);
    auto* level = Opened<LevelUpDialog>(UIDialogName::LevelUpDialog);
    ASSERT_NE(level, nullptr);
    Keep("levelup");
    float x0 = 1e9f, x1 = -1e9f;
    Span(level->m_imageLastTrophy->transform(), x0, x1);
    Span(level->m_imageCurrentTrophy->transform(), x0, x1);
    EXPECT_NEAR((x0 + x1) / 2, MiddleX(level->m_buttonDone->transform()), 1.5f);
}

// The win dialog's month: the grid of days and the crown, before it flies, in the middle of the
// dialog, as the medal bar is.
TEST_P(GuideFingerAndLoneButtons, TheChallengeWinDialogsGridAndCrownStandInTheMiddle) {
    engine::Clock::SetTimeZoneForTests("UTC");
    AtLocal(2026, 2, 28, 12);
    TaskDailyChallenge& task = *TaskDailyChallenge::S();
    task.RefreshRecord();
    auto record = task.GetMonthlyRecord(2026, 2);
    ASSERT_NE(record, nullptr);
    task.set_currentMonthlyRecord(record);
    task.set_playingChallenge(record->dailyRecords[3]->challenges);
    task.OnGameWin();
    InGameDailyChallengeDialog::Show(nullptr);
    Run(1.0);  // laid out and slid in, the crown not yet on its way
    auto* win = Opened<InGameDailyChallengeDialog>(UIDialogName::InGameDailyChallengeDialog);
    ASSERT_NE(win, nullptr);
    Keep("challenge_win");
    const float middle = MiddleX(win->m_sliderJd->transform());
    float x0 = 1e9f, x1 = -1e9f;
    engine::Transform* grid = win->m_trGrid->transform();
    ASSERT_GT(grid->childCount(), 0);
    for (int i = 0; i < grid->childCount(); ++i) Span(grid->GetChild(i), x0, x1);
    EXPECT_NEAR((x0 + x1) / 2, middle, 1.5f) << "the grid of days";
    EXPECT_NEAR(MiddleX(win->m_goCrow->transform()), middle, 1.5f) << "the crown";
    // The bar's texts do not push it off the middle: its day count sits inside its span.
    float b0 = 1e9f, b1 = -1e9f;
    Span(win->m_sliderJd->transform(), b0, b1);
    float t0 = 1e9f, t1 = -1e9f;
    Span(win->m_textMaxmedal->transform(), t0, t1);
    EXPECT_NEAR((std::min(b0, t0) + std::max(b1, t1)) / 2, middle, 1.5f) << "the bar with its day count";
    task.set_playingChallenge(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Screens, GuideFingerAndLoneButtons,
                         ::testing::Values(Screen{"portrait", 1080, 1920}, Screen{"landscape", 1920, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

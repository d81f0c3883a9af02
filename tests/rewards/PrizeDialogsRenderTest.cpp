// The menu wheel, the in-game wheel and the flip card opened from the dialog harness and drawn
// offscreen in portrait and in landscape at the moments that show them best; the PNGs are kept for a
// reviewer. Each picture is waited for frame by frame, not slept for.
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"
#include "rewards/RewardDialogFixture.h"
#include "rewards/flipcard/UIAdRewardCard.h"
#include "rewards/flipcard/UIFlipCardDialog.h"
#include "rewards/luckyspin/LuckySpinDialog.h"
#include "shell/DialogHarness.h"

namespace {

// Runs each dialog test once per screen shape, opening a prize dialog by its harness label and
// driving it with taps and frames. Waiting on dialog state rather than on fixed times lets a
// picture catch the intended moment. The fixture owns an offscreen renderer of the same size as
// the screen, into which the interface is drawn and saved. Apart from one colour measurement, the
// pictures themselves are not judged here.
struct Screen {
    const char* name;
    int w, h;
};

class PrizeDialogsRender : public rewardtest::RewardDialogTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        RewardDialogTest::SetUp();
        engine::Screen::SetSize(GetParam().w, GetParam().h);
        out = std::make_unique<engine::SoftwareRenderer>(GetParam().w, GetParam().h);
        DialogHarness::Register();
        engine::SceneManager::LoadScene(DialogHarness::kSceneName);
        Frame();
        Frame();
    }
    void TearDown() override {
        // Tweens still running are ended before the base fixture takes down what they may be
        // moving.
        engine::Tweens::KillAll();
        RewardDialogTest::TearDown();
    }
    void Draw(const std::string& file) {
        // Drawing over black keeps bare areas from counting as bright in Colourful.
        engine::UISystem::S().Render(*out, engine::Color::black());
        // The screen's name ends the file name, as in prize_menu_wheel_ready_portrait.png, so the
        // two shapes do not overwrite each other.
        EXPECT_TRUE(out->SavePNG(enginetest::TestOutputPath("prize_" + file + "_" + GetParam().name + ".png")));
    }
    // The share of sampled pixels in the box (fractions of the screen) that are bright and coloured.
    float Colourful(float x0, float y0, float x1, float y1) const {
        int hits = 0, n = 0;
        // Every sixth pixel is read in both directions. On the portrait screen the wheel's box
        // spans x 378 to 702 and y 768 to 1056, which gives 54 by 48 samples.
        for (int y = int(y0 * GetParam().h); y < int(y1 * GetParam().h); y += 6)
            for (int x = int(x0 * GetParam().w); x < int(x1 * GetParam().w); x += 6, ++n) {
                const engine::Color32 p = out->GetPixel(x, y);
                const int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
                // The gap between the strongest and weakest channel rules out greys and white:
                // 200, 180, 150 is bright, but its gap of 50 does not count.
                hits += hi > 120 && hi - lo > 60;
            }
        // A box too small to hold a sample gives 0 instead of dividing by zero.
        return n ? float(hits) / float(n) : 0;
    }
    std::unique_ptr<engine::SoftwareRenderer> out;
};

TEST_P(PrizeDialogsRender, TheMenuWheelAtRestTurningAndRevealingItsPrize) {
    ASSERT_TRUE(DialogHarness::OpenByLabel("Lucky spin"));
    Frame();
    auto* d = Opened<LuckySpinDialog>(UIDialogName::FullScreenLuckySpinDialog);
    ASSERT_NE(d, nullptr);
    Frame();
    Draw("menu_wheel_ready");
    // The wheel's coloured slots fill its middle.
    EXPECT_GT(Colourful(0.35f, 0.4f, 0.65f, 0.55f), 0.5f);
    Tap(d->m_mainButton);
    // The same button starts and stops the wheel, so the second tap must wait until the button can
    // be tapped again while the wheel loops.
    ASSERT_TRUE(RunUntil([&] { return d->m_wheelStatus == LuckySpinDialog::WheelStatus::LoopRoating && Tappable(d->m_mainButton); }));
    Draw("menu_wheel_turning");
    Tap(d->m_mainButton);
    ASSERT_TRUE(RunUntil([&] { return d->m_wheelStatus == LuckySpinDialog::WheelStatus::Stop; }));
    ASSERT_TRUE(RunUntil([&] {
        // An ad may come up after the stop. It is closed inside the condition, whatever the frame,
        // because the prize could otherwise stay covered until the wait runs out.
        if (Sim().adScreen() != android::Simulator::AdScreen::None) Sim().CloseAd();
        return d->m_bonusContainer && d->m_bonusContainer->localScale().x > 1.49f;
    }));
    Draw("menu_wheel_prize");
}

TEST_P(PrizeDialogsRender, TheInGameWheelStoppedOnTheDaysFirstSpin) {
    ASSERT_TRUE(DialogHarness::OpenByLabel("In-game spin"));
    Frame();
    auto* d = Opened<LuckySpinDialog>(UIDialogName::InGameSpinDialog);
    ASSERT_NE(d, nullptr);
    // No tap is needed here: this wheel turns by itself after opening, and six frames are enough
    // to catch it moving.
    for (int i = 0; i < 6; ++i) Frame();
    Draw("in_game_wheel_turning");
    ASSERT_TRUE(RunUntil([&] { return Tappable(d->m_videoButton) && Tappable(d->m_closeButton); }));
    Draw("in_game_wheel_stopped");
}

TEST_P(PrizeDialogsRender, TheFlipCardDealtReadyAndChosen) {
    ASSERT_TRUE(DialogHarness::OpenByLabel("Flip card"));
    Frame();
    auto* d = Opened<UIFlipCardDialog>(UIDialogName::FlipCardDialog);
    ASSERT_NE(d, nullptr);
    // Dealt face up: every card shows its value.
    ASSERT_TRUE(RunUntil([&] {
        for (auto& c : d->m_cards)
            if (!c->isOpen()) return false;
        return true;
    }));
    Run(0.3);
    Draw("flip_card_dealt");
    // Face up is not yet ready: the choice can be made only when each card's button is active,
    // interactable and at full size.
    ASSERT_TRUE(RunUntil([&] {
        for (auto& c : d->m_cards)
            if (!Tappable(c->m_buttonMain)) return false;
        return true;
    }));
    Draw("flip_card_ready");
    Tap(d->m_cards[0]->m_buttonMain);
    ASSERT_TRUE(RunUntil([&] {
        if (Sim().adScreen() != android::Simulator::AdScreen::None) Sim().CloseAd();
        // One card was tapped, yet the picture waits for all of them to be open again and for the
        // claim button.
        for (auto& c : d->m_cards)
            if (!c->isOpen()) return false;
        return Tappable(d->m_claimButton);
    }));
    Draw("flip_card_chosen");
}

// The generator puts the screen's name into the test name, where googletest accepts only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, PrizeDialogsRender,
                         ::testing::Values(Screen{"portrait", 1080, 1920}, Screen{"landscape", 1920, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

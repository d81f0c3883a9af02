// The play controls' dialogs on their own, frame by frame where they move: the menu's panel, the
// sliding settings variant, and the wand dialog's answer given once.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "platform/ad/AdInfo.h"
#include "shell/DialogFixture.h"
#include "shell/HomeDialog.h"
#include "shell/InGameSettingDialog.h"
#include "shell/MagicWandDialog.h"
#include "shell/TopBar.h"

namespace {

using dialogtest::DialogTest;

// Adds nothing to the shared dialog fixture; the separate type only gives these tests their own
// suite name.
class PlayControlsDialogTest : public DialogTest {};

TEST_F(PlayControlsDialogTest, TheMenuPanelRisesFromItsOwnHeightAndItsButtonsPopInOneAfterAnother) {
    HomeDialog::Show(nullptr, nullptr);
    auto* menu = Opened<HomeDialog>(UIDialogName::HomeDialog);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(TopBar::bShow) << "coins count on the bar without sliding it in";
    Frame();
    engine::RectTransform* panel = menu->m_rtMainButton.get();
    ASSERT_NE(panel, nullptr);
    // The panel's own height is the yardstick for the start position, so the checks hold for any
    // panel size.
    const float height = panel->sizeDelta().y;
    std::vector<float> ys;
    std::vector<float> scales;
    for (int f = 0; f < 40; ++f) {
        // Sampled before the frame runs, so entry 0 is the state after the single frame above and
        // entry i is the state after i + 1 frames.
        ys.push_back(panel->anchoredPosition().y);
        scales.push_back(menu->m_goAnimations[1]->transform()->localScale().x);
        Frame();
    }
    // Its first frame of an ease-out already covers a tenth of the way.
    EXPECT_LT(ys.front(), -0.85f * height);
    // With a height of 400, a first frame that covers a tenth leaves the panel at -360, between
    // the bounds -400 and -340.
    EXPECT_GE(ys.front(), -height);
    // The rise may pause but never turn back, so an easing that overshoots and returns would fail
    // here.
    for (size_t i = 1; i < ys.size(); ++i) EXPECT_GE(ys[i], ys[i - 1]) << i;
    EXPECT_FLOAT_EQ(ys.back(), 0);
    // The second button waits 0.30 s (18 frames) before it grows.
    EXPECT_FLOAT_EQ(scales[10], 0);
    // Entry 10 is 11 frames in, inside the 18-frame wait; entry 30 is 31 frames in, past it. The
    // last entry, after 40 frames, must be at full size.
    EXPECT_GT(scales[30], 0);
    EXPECT_FLOAT_EQ(scales.back(), 1);

    Tap(menu->m_buttonMask);
    Frame();
    EXPECT_FALSE(IsOpen(UIDialogName::HomeDialog));
    EXPECT_TRUE(TopBar::bShow);
}

TEST_F(PlayControlsDialogTest, TheSlidingSettingsComeUpFromBelowAndLeaveTheSameWayBeforeClosing) {
    InGameSettingDialog::Show();
    auto* settings = Opened<InGameSettingDialog>(UIDialogName::InGameSettingDialog);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->currMode(), 1);
    Frame();
    engine::RectTransform* panel = settings->m_rtContainer.get();
    ASSERT_NE(panel, nullptr);
    // A panel 400 high hides at -600, and after its first frame it must lie from -600 up to, but
    // not including, -480.
    const float hidden = -1.5f * panel->sizeDelta().y;
    EXPECT_LT(panel->anchoredPosition().y, 0.8f * hidden);
    EXPECT_GE(panel->anchoredPosition().y, hidden);
    float last = panel->anchoredPosition().y;
    // Together with the frame already run, the panel has 21 frames to settle at its shown
    // position.
    for (int f = 0; f < 20; ++f) {
        Frame();
        EXPECT_GE(panel->anchoredPosition().y, last);
        last = panel->anchoredPosition().y;
    }
    EXPECT_FLOAT_EQ(last, SettingDialog::kShownY);

    Tap(settings->m_buttonCloseMask);  // the backdrop closes this variant
    for (int f = 0; f < 8; ++f) {
        Frame();
        // This must stay an ASSERT ahead of the panel reads: the raw panel pointer is only good
        // while the dialog is open, and a failure here leaves the test before it is used.
        ASSERT_TRUE(IsOpen(UIDialogName::InGameSettingDialog)) << "still sliding out at frame " << f;
        EXPECT_LE(panel->anchoredPosition().y, last);
        last = panel->anchoredPosition().y;
    }
    // Eight frames open plus these twelve: the dialog has to be gone 20 frames after the tap.
    for (int f = 0; f < 12; ++f) Frame();
    EXPECT_FALSE(IsOpen(UIDialogName::InGameSettingDialog));
}

TEST_F(PlayControlsDialogTest, TheWandDialogAnswersOnceAndLocksItsButtons) {
    std::vector<bool> answers;
    // With the free wand used up, the dialog has to ask for a payment.
    DataMgr::S().adInfo().set_firstOfMagicNormal(false);
    MagicWandDialog::Show(false, [&](bool use) { answers.push_back(use); }, false);
    auto* dialog = Opened<MagicWandDialog>(UIDialogName::MagicWandDialog);
    ASSERT_NE(dialog, nullptr);
    Frame();
    ASSERT_TRUE(dialog->m_buttonCoin->gameObject()->activeSelf()) << "no video on offer here";
    // One coin below the price of 100, so the tap must reserve nothing and leave Close on offer.
    DataMgr::S().player().set_coins(99);
    Tap(dialog->m_buttonCoin);
    EXPECT_EQ(DataMgr::S().player().useCoinMagic, 0) << "99 coins buy no wand";
    EXPECT_TRUE(dialog->m_buttonClose->gameObject()->activeSelf());
    Tap(dialog->m_buttonClose);
    Tap(dialog->m_buttonClose);
    // The braces build a list holding one "false", not an empty list: the second tap on Close
    // added no further answer.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(dialog->m_buttonCoin->interactable());
    EXPECT_FALSE(dialog->m_buttonClose->interactable());
}

TEST_F(PlayControlsDialogTest, TheStuckWandTitleShowsWhole) {
    MagicWandDialog::Show(true, nullptr, false);
    auto* dialog = Opened<MagicWandDialog>(UIDialogName::MagicWandDialog);
    ASSERT_NE(dialog, nullptr);
    Frame();
    engine::Text* title = dialog->m_textTitle.get();
    ASSERT_EQ(title->text(), "No useful moves detected");
    // Read before the font size changes below, so the box is measured as the dialog laid it out.
    const float height = title->rectTransform()->rect().height;
    // Laid out at the size it is drawn at, every line of it fits the title's box.
    title->set_fontSize(title->cachedFontSize());
    EXPECT_LE(title->preferredHeight(), height);
}

TEST_F(PlayControlsDialogTest, TheMenuPanelTakesTapsWithoutLookingPressed) {
    HomeDialog::Show(nullptr, nullptr);
    auto* menu = Opened<HomeDialog>(UIDialogName::HomeDialog);
    ASSERT_NE(menu, nullptr);
    Frame();
    // Both layouts' panels are checked, whichever of them is in use.
    for (engine::RectTransform* panel : {menu->m_rtMainButton.get(), menu->m_rtMainButtonLanscape.get()}) {
        auto* button = panel->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << "the panel swallows taps";
        engine::PointerEventData e;
        button->OnPointerEnter(e);
        button->OnPointerDown(e);
        // A plain white tint leaves the graphic's colours as they are, so neither hovering nor
        // pressing may darken the panel.
        EXPECT_EQ(button->targetGraphic->tint(), engine::Color(1, 1, 1, 1)) << "hovered and pressed";
        button->OnPointerUp(e);
        button->OnPointerExit(e);
    }
}

}  // namespace

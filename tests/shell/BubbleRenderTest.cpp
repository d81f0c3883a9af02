// The text bubble, the update invitation and the game page with the banner's stand-in strip, drawn
// offscreen; the PNGs are kept in the test output for a reviewer.
#include <memory>
#include <string>

#include "DialogFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"
#include "foundation/adapt/AdaptMgr.h"
#include "foundation/ui/NewUpdateDialog.h"
#include "foundation/ui/TextDialog.h"
#include "foundation/ui/UITextTypeWriter.h"
#include "platform/PnJni.h"
#include "shell/GameControlBar.h"
#include "shell/Scenes.h"
#include "shell/Wiring.h"

namespace {

// Drives the real dialogs and scenes frame by frame on a simulated screen and draws the UI at
// chosen moments into PNGs. SetUp wires the game once the base fixture is ready. Each test then
// opens something, runs enough frames for it to settle, checks what can be read from the objects,
// and calls Save. The pictures are not compared with anything: Save only checks that the file was
// written, so layout faults show only to someone looking at it.
class BubbleRender : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        Wiring::Install();
        out = std::make_unique<engine::SoftwareRenderer>(1080, 1920);
    }
    void Save(const std::string& name) {
        // A new renderer for each picture, sized to the screen as it is now; the landscape picture
        // needs 1920 x 1080, not the portrait size from SetUp.
        out = std::make_unique<engine::SoftwareRenderer>(engine::Screen::width(), engine::Screen::height());
        engine::UISystem::S().Render(*out, engine::Color::black());
        EXPECT_TRUE(out->SavePNG(enginetest::TestOutputPath(name + ".png")));
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    static TextDialog* Bubble() {
        // Null when no bubble is open, so callers check it before use.
        engine::GameObject* go = UIMgr::S().GetOpenedUIDialogByName(UIDialogName::TextDialog);
        return go ? go->GetComponent<TextDialog>() : nullptr;
    }
    std::unique_ptr<engine::SoftwareRenderer> out;
};

TEST_F(BubbleRender, TheBubbleAtTopAndBottomTypingAndCompleteMaskedOrNot) {
    const std::string story = "Tap the bubble to see the whole text at once, then tap again to go on.";
    struct Case {
        const char* name;
        TextDialog::Position at;
        bool mask;
    };
    for (Case c : {Case{"top_masked", TextDialog::Position::Top, true}, Case{"bottom", TextDialog::Position::Bottom, false}}) {
        SCOPED_TRACE(c.name);
        TextDialog::ShowText(story, nullptr, nullptr, nullptr, c.at, c.mask, true);
        TextDialog* d = Bubble();
        ASSERT_TRUE(d);
        // The panel's button takes no press at first, so wait for it, but for 120 frames at most
        // (two seconds at 60 a second), so a bubble that never gets ready cannot hang the test.
        for (int f = 0; f < 120 && !d->m_mainPanelButton->interactable(); ++f) Frame();
        Frames(20);  // a third of a second into the typing
        // The marker in the text means part of it is still hidden, so the picture really shows
        // typing under way.
        ASSERT_NE(d->m_text->text().find(UITextTypeWriter::kHiddenOpen), std::string::npos);
        Save(std::string("bubble_") + c.name + "_typing");
        d->m_mainPanelButton->OnSubmit();
        Frames(40);  // the arrow has faded in
        EXPECT_GT(d->m_imageJt->color().a, 0.9f);
        EXPECT_EQ(d->m_text->text(), story);
        Save(std::string("bubble_") + c.name + "_complete");
        // Both cases look the bubble up by the same name, so this one is closed before the next
        // opens.
        UIMgr::S().CloseUIDialog(UIDialogName::TextDialog);
        Frame();
    }
}

TEST_F(BubbleRender, TheUpdateInvitationForcedAndNot) {
    for (bool forced : {false, true}) {
        ASSERT_TRUE(NewUpdateDialog::Show(50, forced, nullptr, nullptr));
        Frames(30);
        Save(forced ? "update_dialog_forced" : "update_dialog");
        UIMgr::S().CloseUIDialog(UIDialogName::NewUpdateDialog);
        Frame();
    }
}

TEST_F(BubbleRender, TheGamePageKeepsItsToolBarAboveTheBannerStripInBothOrientations) {
    Scenes::Register();
    engine::SceneManager::LoadScene(Scenes::kFirstScene);
    // The game page appears some frames after the first scene loads; 900 frames is the limit.
    for (int i = 0; i < 900 && !engine::GameObject::Find("Canvas/GamePage"); ++i) Frame();
    ASSERT_TRUE(engine::GameObject::Find("Canvas/GamePage"));
    Frames(240);
    PnJni::ShowAD(true, false, "", 0);
    // The banner's room comes with a size change: the bar is lifted again 0.1 s after it.
    engine::Screen::SetSize(1081, 1920);
    // One frame must run at the odd width, or the size would be back to 1080 before any frame had
    // seen it change.
    Frame();
    engine::Screen::SetSize(1080, 1920);
    // Half a second, well past the 0.1 s delay.
    Frames(30);
    auto* bar = engine::GameObject::Find("Canvas/GamePage/GameControlBar");
    ASSERT_TRUE(bar);
    auto* rt = dynamic_cast<engine::RectTransform*>(bar->transform());
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, PnJni::GetAdHeight());
    // Without this, a bar at 0 and a banner height of 0 would pass the check above.
    EXPECT_GT(PnJni::GetAdHeight(), 0);
    Save("gamepage_banner_portrait");
    engine::Screen::SetSize(1920, 1080);
    Frames(60);
    Save("gamepage_banner_landscape");
    // The screen size is static and outlives the test body, so it goes back to portrait.
    engine::Screen::SetSize(1080, 1920);
    Frames(10);
}

}  // namespace

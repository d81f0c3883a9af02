// The four restore dialogs drawn offscreen, in portrait and in landscape, over the dialog harness's
// page; the PNGs are kept for a reviewer. Each covers the page with its mask and keeps its panel and
// buttons on the screen.
#include <functional>
#include <string>

#include "DialogFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"
#include "platform/cloud/DeviceRecoverConfirmDialog.h"
#include "platform/cloud/DeviceRecoverSelectDialog.h"
#include "platform/cloud/FBRecoverConfirmDialog.h"
#include "platform/cloud/FBRecoverSelectDialog.h"
#include "shell/DialogHarness.h"

namespace {

using dialogtest::DialogTest;

// One screen to draw on. The name ends both the test's name and the PNG's, so the two runs do not
// overwrite each other's pictures.
struct Screen {
    const char* name;
    int w, h;
};

class RestoreDialogsRender : public DialogTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The size is set before the scene loads and the renderer is given the same numbers, so
        // Draw's sample points span the whole screen.
        engine::Screen::SetSize(GetParam().w, GetParam().h);
        out = std::make_unique<engine::SoftwareRenderer>(GetParam().w, GetParam().h);
        DialogHarness::Register();
        engine::SceneManager::LoadScene(DialogHarness::kSceneName);
        Frame();
        Frame();
    }
    void TearDown() override {
        // The time scale is global: a value left behind by an open dialog would carry over into
        // the next test, even when this one stopped at a failed assertion.
        engine::Time::set_timeScale(1);
        DialogTest::TearDown();
    }
    // Draws the screen and keeps it; the share of pixels left of the harness page's green.
    float Draw(const std::string& file) {
        engine::UISystem::S().Render(*out, engine::Color::black());
        EXPECT_TRUE(out->SavePNG(enginetest::TestOutputPath("restore_" + file + "_" + GetParam().name + ".png")));
        int green = 0, n = 0;
        // Every eighth pixel both ways is enough: 1080 x 1920 gives 135 x 240 = 32400 samples, so
        // the 0.03 limit used below allows fewer than 972 green ones.
        for (int y = 0; y < GetParam().h; y += 8)
            for (int x = 0; x < GetParam().w; x += 8, ++n) {
                const engine::Color32 p = out->GetPixel(x, y);
                // Green means g from 52 to 76 and r from 1 to 25; blue is not looked at. A mask
                // that darkens the page moves its pixels out of this band, so a high share means
                // the page shows through.
                green += std::abs(p.g - 64) <= 12 && std::abs(p.r - 13) <= 12;
            }
        return static_cast<float>(green) / static_cast<float>(n);
    }
    // Whether the button's centre lies on the screen.
    static bool OnScreen(const engine::Ref<engine::Button>& b) {
        // A missing button counts as off the screen, so the expectation fails instead of the test
        // crashing.
        if (!b.get()) return false;
        const engine::Vector3 p = b->transform()->position();
        return p.x > 0 && p.y > 0 && p.x < engine::Screen::width() && p.y < engine::Screen::height();
    }
    std::unique_ptr<engine::SoftwareRenderer> out;
};

TEST_P(RestoreDialogsRender, EachDialogCoversThePageWithItsButtonsOnScreen) {
    DeviceRecoverSelectDialog::Show({5, 300}, {1, 0}, nullptr);
    for (int f = 0; f < 3; ++f) Frame();
    // The two device dialogs are global controls and are looked up as such; the two FB dialogs
    // further down are ordinary UI dialogs found through Opened.
    auto* choice = UIMgr::S().GetOpenedGlobalControl(UIGlobalControlName::DeviceRecoverSelectDialog)->GetComponent<DeviceRecoverSelectDialog>();
    EXPECT_LT(Draw("device_choice"), 0.03f);
    EXPECT_TRUE(OnScreen(choice->m_buttonCloudUse));
    EXPECT_TRUE(OnScreen(choice->m_buttonLocalUse));

    // The choice dialog is still open here, so this picture shows the confirmation on top of it.
    // They are closed afterwards in reverse order.
    DeviceRecoverConfirmDialog::Show({5, 300}, nullptr);
    for (int f = 0; f < 3; ++f) Frame();
    auto* confirm = UIMgr::S().GetOpenedGlobalControl(UIGlobalControlName::DeviceRecoverConfirmDialog)->GetComponent<DeviceRecoverConfirmDialog>();
    EXPECT_LT(Draw("device_confirm"), 0.03f);
    EXPECT_TRUE(OnScreen(confirm->m_buttonConfirm));
    EXPECT_TRUE(OnScreen(confirm->m_buttonClose));
    UIMgr::S().CloseGlobalControl(UIGlobalControlName::DeviceRecoverConfirmDialog, true);
    UIMgr::S().CloseGlobalControl(UIGlobalControlName::DeviceRecoverSelectDialog, true);
    // The clock is put back to normal before the next pair opens, so its frames do not depend on
    // what the closed controls left.
    engine::Time::set_timeScale(1);
    Frame();

    FBRecoverSelectDialog::Show();
    for (int f = 0; f < 3; ++f) Frame();
    auto* social = Opened<FBRecoverSelectDialog>(UIDialogName::FBRecoverSelectDialog);
    ASSERT_NE(social, nullptr);
    EXPECT_LT(Draw("social_save"), 0.03f);
    EXPECT_TRUE(OnScreen(social->m_buttonClose));

    // The select dialog stays open underneath, as with the device pair.
    FBRecoverConfirmDialog::Show(true, nullptr);
    for (int f = 0; f < 3; ++f) Frame();
    auto* upload = Opened<FBRecoverConfirmDialog>(UIDialogName::FBRecoverConfirmDialog);
    ASSERT_NE(upload, nullptr);
    EXPECT_LT(Draw("social_upload"), 0.03f);
    EXPECT_TRUE(OnScreen(upload->m_buttonConfirm));
    EXPECT_TRUE(OnScreen(upload->m_buttonClose));
}

INSTANTIATE_TEST_SUITE_P(Screens, RestoreDialogsRender,
                         ::testing::Values(Screen{"portrait", 1080, 1920}, Screen{"landscape", 1920, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The four offers drawn offscreen in portrait and landscape: the store shop, the shop without the
// store, the bundle dialog and the pause screen's strip. The PNGs are kept for a reviewer; each
// offer's panel lies wholly on screen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"
#include "rewards/iap/CoinShopDialog.h"
#include "rewards/iap/IAPBundleDialog.h"
#include "rewards/iap/IAPTestSupport.h"
#include "shell/PausePanel.h"

namespace {

// The name ends up in both the PNG's file name and the test's name, so it must be unique and hold
// only letters, digits and underscores.
struct Screen {
    const char* name;
    int w, h;
};

class ShopRender : public iaptest::IAPTest, public ::testing::WithParamInterface<Screen> {
protected:
    // The screen size and the renderer take the same parameter, so the layout and the picture
    // agree. Both are set before any dialog opens.
    void SetUp() override {
        IAPTest::SetUp();
        engine::Screen::SetSize(GetParam().w, GetParam().h);
        out = std::make_unique<engine::SoftwareRenderer>(GetParam().w, GetParam().h);
        DataMgr::S().player().set_totalWinCount(2);
        // The validation answer is handed to the manager directly, as JSON from product id to
        // price text, so the offers have prices without waiting for the simulated store.
        Mgr().OnIabValidateFinished(R"({"com.velmar.spider.coins099":"$0.99","com.velmar.spider.coins199":"$1.99"})");
    }
    // The test leaves the pause panel open, and a failed assertion can leave it open too, so it is
    // closed here before the base fixture is taken down.
    void TearDown() override {
        PausePanel::ForceClose();
        IAPTest::TearDown();
    }
    // A name of bundle in the portrait run is saved as iap_bundle_portrait.png, so the two
    // orientations do not overwrite each other.
    void Draw(const std::string& name) {
        engine::UISystem::S().Render(*out, engine::Color::black());
        EXPECT_TRUE(out->SavePNG(enginetest::TestOutputPath("iap_" + name + "_" + GetParam().name + ".png")));
    }
    // Every corner of the rectangle lies on the screen.
    static void ExpectOnScreen(engine::RectTransform* rt, const std::string& what) {
        // A failed dynamic_cast at the caller arrives here as null. The assertion leaves only this
        // helper; the calling test records the failure and goes on to its next button.
        ASSERT_TRUE(rt) << what;
        engine::Vector3 corners[4];
        rt->GetWorldCorners(corners);
        const engine::Vector2 screen{static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
        // One unit of slack absorbs rounding at the edges: on a screen 1080 wide, x may lie from
        // -1 to 1081.
        for (const auto& c : corners) {
            EXPECT_GE(c.x, -1) << what;
            EXPECT_GE(c.y, -1) << what;
            EXPECT_LE(c.x, screen.x + 1) << what;
            EXPECT_LE(c.y, screen.y + 1) << what;
        }
    }
    std::unique_ptr<engine::SoftwareRenderer> out;
};

// Each dialog is opened, given three frames, drawn and measured, then closed with two more frames
// before the next one, so no picture shows two offers on top of each other. The pause strip comes
// last because it is a panel and not one of the dialogs in the table.
TEST_P(ShopRender, TheFourOffers) {
    struct Offer {
        const char* name;
        UIDialogName dialog;
        std::function<void()> open;
    };
    const Offer offers[] = {
        {"coinshop", UIDialogName::CoinShopDialog, [] { CoinShopDialog::Show(); }},
        {"coinshop_noiap", UIDialogName::CoinShopDialogNoIAP, [] { UIMgr::S().OpenUIDialog(UIDialogName::CoinShopDialogNoIAP); }},
        {"bundle", UIDialogName::IAPBundleDialog, [] { IAPBundleDialog::Show(); }},
    };
    for (const Offer& o : offers) {
        SCOPED_TRACE(o.name);
        o.open();
        Frames(3);
        engine::GameObject* go = UIMgr::S().GetOpenedUIDialogByName(o.dialog);
        ASSERT_TRUE(go);
        Draw(o.name);
        // The buttons are measured one by one, and the trace holds the offer's and the button's
        // name, so a failure tells which one left the screen.
        for (engine::Button* b : go->GetComponentsInChildren<engine::Button>(false))
            ExpectOnScreen(dynamic_cast<engine::RectTransform*>(b->transform()), std::string(o.name) + " " + b->gameObject()->name());
        UIMgr::S().CloseUIDialog(o.dialog);
        Frames(2);
    }
    PausePanel::Show(PausePanel::PanelType::Pause);
    Frames(3);
    engine::GameObject* banner = engine::GameObject::Find("IAPBundleBBanner");
    // Being found is not enough: a banner under a hidden parent would give a picture without the
    // strip.
    ASSERT_TRUE(banner && banner->activeInHierarchy());
    Draw("pause_banner");
    ExpectOnScreen(dynamic_cast<engine::RectTransform*>(banner->transform()), "banner");
}

// The lambda names the runs portrait and landscape instead of by index.
INSTANTIATE_TEST_SUITE_P(Screens, ShopRender,
                         ::testing::Values(Screen{"portrait", 1080, 1920}, Screen{"landscape", 1920, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

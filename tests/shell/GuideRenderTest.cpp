// The guide, suit guide, update bonus and developer dialogs and the menu's entry buttons drawn
// offscreen; the PNGs are kept in the test output folder for a reviewer. The guide's darkening
// covers the page but not its target, and its finger shows, touching the target.
#include <cmath>
#include <memory>
#include <string>

#include "DialogFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/UiTestSupport.h"
#include "foundation/data/Player.h"
#include "foundation/ui/UpdateBonusDialog.h"
#include "rewards/starchest/TaskStarChest.h"
#include "shell/ButtonFBMessenger.h"
#include "shell/ButtonMore.h"
#include "shell/ButtonOnSale.h"
#include "shell/ButtonPlay.h"
#include "shell/ButtonStarChest.h"
#include "shell/ButtonTheme.h"
#include "shell/TestDialog.h"
#include "support/ShownOnScreen.h"
#include "tasks/TaskGuide.h"
#include "tasks/TaskGuideSuit.h"
#include "tasks/ui/GuideButton.h"
#include "tasks/ui/GuideDialog.h"
#include "tasks/ui/GuideSuitDialog.h"

namespace {

class GuideRender : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        engine::Screen::SetSize(1080, 1920);
        out = std::make_unique<engine::SoftwareRenderer>(1080, 1920);
        page = engine::GameObject::Create("Page");
        auto* rt = page->AddComponent<engine::RectTransform>();
        rt->SetParent(uiCanvas->transform(), false);
        rt->SetAnchors({0, 0}, {1, 1});
        rt->set_sizeDelta({0, 0});
        page->AddComponent<engine::Image>()->set_color({0.05f, 0.25f, 0.15f, 1});
    }
    // Draws the screen and keeps it; the share of sampled pixels that are not the page's green.
    float Draw(const std::string& file) {
        engine::UISystem::S().Render(*out, engine::Color::black());
        EXPECT_TRUE(out->SavePNG(enginetest::TestOutputPath("guides_" + file + ".png")));
        int other = 0, n = 0;
        for (int y = 0; y < 1920; y += 8)
            for (int x = 0; x < 1080; x += 8, ++n) {
                const engine::Color32 p = out->GetPixel(x, y);
                other += std::abs(p.g - 64) > 12 || std::abs(p.r - 13) > 12;
            }
        return static_cast<float>(other) / static_cast<float>(n);
    }
    // The brightness of a pixel, y down.
    int Brightness(int x, int y) const {
        const engine::Color32 p = out->GetPixel(x, y);
        return p.r + p.g + p.b;
    }
    std::unique_ptr<engine::SoftwareRenderer> out;
    engine::GameObject* page = nullptr;
};

TEST_F(GuideRender, TheGuideDialogsAndTheEntryButtons) {
    // The entry buttons in a row, as the menu will carry them.
    TaskStarChest::S()->set_realStars(1);
    android::Simulator::S().iapSupported = true;
    DataMgr::S().player().set_totalWinCount(6);
    ButtonStarChest::Build(page->transform(), {-400, 600});
    ButtonTheme::Build(page->transform(), {-200, 600}, BagDialog::eBagType::GAME);
    ButtonMore::Build(page->transform(), {0, 600})->gameObject()->SetActive(true);
    ButtonFBMessenger::Build(page->transform(), {200, 600});
    ButtonOnSale::Build(page->transform(), {400, 600});
    ButtonPlay::Build(page->transform(), {0, 300});
    for (int f = 0; f < 3; ++f) Frame();
    EXPECT_GT(Draw("entry_buttons"), 0.01f);

    // The modal guide over a play button, with a see-through darkening.
    GuideButton* target = ButtonPlay::S()->gameObject()->AddComponent<GuideButton>();
    target->guideTag = "Play";
    target->maskColor = {0, 0, 0, 0.65f};
    auto* targetRect = static_cast<engine::RectTransform*>(target->transform());
    const test_support::PixelBox box = test_support::BoxOf(targetRect, 1920);
    // Left of the patch, clear of the finger, where the pulse does not reach past the face.
    const int cx = box.x0 + (box.x1 - box.x0) / 4, cy = (box.y0 + box.y1) / 2;
    // The page in a corner, far from every button, and a patch of the play button before the guide.
    constexpr int kCornerX = 40, kCornerY = 1880;
    engine::UISystem::S().Render(*out, engine::Color::black());
    const int pageBefore = Brightness(kCornerX, kCornerY);
    std::vector<engine::Color32> patch;
    for (int y = cy - 4; y <= cy + 4; ++y)
        for (int x = cx - 4; x <= cx + 4; ++x) patch.push_back(out->GetPixel(x, y));
    GuideDialog::Show("Play", nullptr, nullptr);
    for (int f = 0; f < 20; ++f) Frame();
    auto* guide = Opened<GuideDialog>(UIDialogName::GuideDialog);
    ASSERT_TRUE(guide->m_guideButton);
    EXPECT_GT(Draw("dialog36_guide"), 0.9f);
    // The page is darkened; the target, lifted above the darkening, is drawn as before.
    EXPECT_LT(Brightness(kCornerX, kCornerY), pageBefore / 2) << "the page is darkened";
    int unchanged = 0;
    size_t k = 0;
    for (int y = cy - 4; y <= cy + 4; ++y)
        for (int x = cx - 4; x <= cx + 4; ++x, ++k) {
            const engine::Color32 p = out->GetPixel(x, y), q = patch[k];
            unchanged += std::abs(p.r - q.r) < 10 && std::abs(p.g - q.g) < 10 && std::abs(p.b - q.b) < 10;
        }
    EXPECT_GT(unchanged, static_cast<int>(patch.size()) * 9 / 10) << "the target shows above the darkening";
    // The finger shows and its tip touches the target.
    engine::SkeletonAnimation* finger = guide->m_spineFinger.get();
    ASSERT_NE(finger, nullptr);
    engine::Transform* hand = finger->transform()->Find("Hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_GT(test_support::ShownPixels(*out, hand->GetComponent<engine::Graphic>()), 0) << "the finger's hand";
    const engine::Vector3 tip = finger->transform()->position();
    const int tipX = static_cast<int>(tip.x), tipY = 1920 - static_cast<int>(tip.y);
    EXPECT_TRUE(tipX >= box.x0 && tipX < box.x1 && tipY >= box.y0 && tipY < box.y1)
        << "the fingertip at " << tipX << "," << tipY << " is off the target " << box.x0 << "," << box.y0 << " - " << box.x1
        << "," << box.y1;
    target->GetComponent<engine::Button>()->onClick();
    Frame();

    TaskGuideSuit::S()->set_step(0);
    Open<GuideSuitDialog>(UIDialogName::GuideSuitDialog)->Show(nullptr);
    Frame();
    EXPECT_GT(Draw("dialog64_suit_page0"), 0.97f);
    UIMgr::S().CloseUIDialog(UIDialogName::GuideSuitDialog);
    Frame();
    TaskGuideSuit::S()->set_step(1);
    Open<GuideSuitDialog>(UIDialogName::GuideSuitDialog)->Show(nullptr);
    Frame();
    Draw("dialog64_suit_page1");
    UIMgr::S().CloseUIDialog(UIDialogName::GuideSuitDialog);
    Frame();

    ASSERT_TRUE(UpdateBonusDialog::Show(150, nullptr));
    Frame();
    EXPECT_GT(Draw("dialog30_update_bonus"), 0.97f);
    UIMgr::S().CloseUIDialog(UIDialogName::UpdateBonusDialog);
    Frame();

    Open<TestDialog>(UIDialogName::TestDialog);
    Frame();
    EXPECT_GT(Draw("dialog34_test"), 0.97f);
}

}  // namespace

// The bags, the card-face detail, the new-card show and the trophy ladder drawn offscreen with the
// game's own catalogue and art, in portrait and in landscape; the PNGs are kept for a reviewer.
#include <memory>
#include <string>

#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "rewards/theme/BagCardFaceCell.h"
#include "rewards/theme/BagCardFaceDialog.h"
#include "rewards/theme/BagDialog.h"
#include "rewards/theme/CardFaceNewCommingPanel.h"
#include "rewards/theme/CardFaceTableView.h"
#include "rewards/trophy/TrophyDialog.h"
#include "shell/DialogFixture.h"

namespace {

// One screen size the drawing test runs at. The name becomes part of the test's name and of each
// PNG's name, so it may hold only letters, digits and underscores.
struct Screen {
    const char* name;
    int w, h;
};

// Runs once per Screen. SetUp builds a renderer of exactly the screen's size and a player with
// some progress; Draw then renders whatever is open, saves it and returns a number the test can
// put a floor under.
class BagRender : public dialogtest::DialogTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        engine::Screen::SetSize(GetParam().w, GetParam().h);
        Frame();
        out = std::make_unique<engine::SoftwareRenderer>(GetParam().w, GetParam().h);
        // A player some way in: a new background and effect, coins, a face begun, level 12.
        PlayerPrefsMgr::SetString("Theme_Background", "0-2;1-3", true);
        PlayerPrefsMgr::SetString("Theme_Effect", "0-2;1-3", true);
        // Comes after the prefs are written and before the player and theme are fetched, so coins,
        // level and cards are set on the data the dialogs will show.
        DataMgr::S().Reset();
        Player& player = DataMgr::S().player();
        player.set_coins(5000);
        player.set_totalExp(player.GetLevelNeededTotalExp(12));
        int card = -1;
        Theme& theme = DataMgr::S().theme();
        // Nine cards of face 1, the face whose row is used for the purchase and whose detail is
        // drawn later. The card number handed back is not needed here.
        for (int i = 0; i < 9; ++i) theme.UnlockCardFace(theme.GetAllCardFaces()[1].get(), card);
    }
    void TearDown() override {
        // The screen size is shared by the whole process; without this, a test after the landscape
        // run would start in 1920 x 1080.
        engine::Screen::SetSize(1080, 1920);
        DialogTest::TearDown();
    }
    // Draws the screen and keeps it; the share of sampled pixels that are not black.
    float Draw(const std::string& file) {
        engine::UISystem::S().Render(*out, engine::Color::black());
        // For example, page 0 in portrait is kept as bag_home_page0_portrait.png. A failed save is
        // reported, but the drawing goes on.
        EXPECT_TRUE(out->SavePNG(enginetest::TestOutputPath("bag_" + file + "_" + GetParam().name + ".png")));
        int lit = 0, n = 0;
        // Every eighth pixel both ways is enough: 1080 x 1920 gives 135 x 240 = 32400 samples.
        for (int y = 0; y < GetParam().h; y += 8)
            for (int x = 0; x < GetParam().w; x += 8, ++n) {
                const engine::Color32 p = out->GetPixel(x, y);
                // Counts a sample whose channels sum to more than 60: (20, 20, 20) is still black,
                // (21, 20, 20) is lit. The screen is cleared to black, so an empty one gives a
                // share of 0.
                lit += p.r + p.g + p.b > 60;
            }
        return static_cast<float>(lit) / static_cast<float>(n);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    std::unique_ptr<engine::SoftwareRenderer> out;
};

TEST_P(BagRender, EachBagPageAndTheDialogsAroundThem) {
    BagDialog::Show(BagDialog::eBagType::HOME);
    Frames(3);
    auto* bag = Opened<BagDialog>(UIDialogName::BagDialog);
    ASSERT_NE(bag, nullptr);
    for (int page = 0; page < BagDialog::kPages; ++page) {
        SCOPED_TRACE(page);
        bag->m_topToggles[static_cast<size_t>(page)]->set_isOn(true);
        Frames(20);
        EXPECT_GT(Draw("home_page" + std::to_string(page)), 0.2f);
    }
    // The new-card show from the page: on its way out, then the new face in the middle.
    bag->m_topToggles[BagDialog::kCardFacePage]->set_isOn(true);
    Frames(20);
    CardFaceTableView* faces = bag->m_uTableView.get();
    auto* row = dynamic_cast<BagCardFaceCell*>(faces->uITable()->CellAtIndex(1));
    ASSERT_NE(row, nullptr);
    row->m_priceButton->onClick();
    Frames(20);
    auto* show = Opened<CardFaceNewCommingPanel>(UIDialogName::CardFaceNewCardCommingDialog);
    ASSERT_NE(show, nullptr);
    // Neither picture of the show has a floor for its lit share; they are only kept to be looked
    // at.
    Draw("show_arriving");
    Frames(20 + 100);
    Draw("show_revealed");
    // The first skip jumps to the revealed face, the second ends the show, so it is gone before
    // the bag closes.
    show->OnClickButtonSkip();
    show->OnClickButtonSkip();
    Frames(2);
    UIMgr::S().CloseUIDialog(UIDialogName::BagDialog);
    Frames(2);

    BagDialog::Show(BagDialog::eBagType::GAME);
    Frames(30);
    EXPECT_GT(Draw("ingame"), 0.2f);
    UIMgr::S().CloseUIDialog(UIDialogName::InGameBagDialog);
    Frames(2);

    BagCardFaceDialog::Show(DataMgr::S().theme().GetAllCardFaces()[1]);
    Frames(4);
    EXPECT_GT(Draw("cardface_detail"), 0.2f);
    UIMgr::S().CloseUIDialog(UIDialogName::BagCardFaceDialog);
    Frames(2);

    TrophyDialog::Show();
    Frames(4);
    EXPECT_GT(Draw("trophies"), 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Screens, BagRender,
                         ::testing::Values(Screen{"portrait", 1080, 1920}, Screen{"landscape", 1920, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Every shell dialog opened from the harness's buttons and drawn offscreen, in portrait and in
// landscape; the PNGs are kept for a reviewer. The picker is drawn again after a switch to Japanese.
#include <string>

#include "DialogFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"
#include "foundation/data/Record.h"
#include "rewards/starchest/StarChestDialog.h"
#include "rewards/starchest/TaskStarChest.h"
#include "shell/DialogHarness.h"
#include "shell/LanguagesDialog.h"
#include "shell/RateDialog.h"

namespace {

using dialogtest::DialogTest;

// One window to draw in, in pixels. The name ends both the test's name and its PNG's file name, so
// the two orientations do not overwrite each other's pictures.
struct Screen {
    const char* name;
    int w, h;
};

class DialogRender : public DialogTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        engine::Screen::SetSize(GetParam().w, GetParam().h);
        // The renderer has the screen's size, so the coordinates Draw samples are window pixels.
        out = std::make_unique<engine::SoftwareRenderer>(GetParam().w, GetParam().h);
        Record& record = DataMgr::S().record();
        // Seven differing records, the flag set on four of them (i = 0, 2, 4, 6); the last one
        // carries 940, 136 and 328.
        for (int i = 0; i < 7; ++i) record.AddNewRecord(i % 2 == 0, 0, 700 + 40 * i, 130 + i, 250 + 13 * i);
        DialogHarness::Register();
        engine::SceneManager::LoadScene(DialogHarness::kSceneName);
        // A scene load stays pending until a later frame, so the canvas can be looked up only
        // after these.
        Frame();
        Frame();
        harness = engine::GameObject::Find("Canvas") ? engine::GameObject::Find("Canvas")->GetComponent<DialogHarness>() : nullptr;
    }
    // Draws the screen; the share of pixels that differ from the harness page's green.
    float Draw(const std::string& file) {
        engine::UISystem::S().Render(*out, engine::Color::black());
        EXPECT_TRUE(out->SavePNG(enginetest::TestOutputPath("dialog_" + file + "_" + GetParam().name + ".png")));
        int other = 0, n = 0;
        // Every eighth pixel both ways is enough for a share: 1080 x 1920 gives 135 x 240 = 32400
        // samples.
        for (int y = 0; y < GetParam().h; y += 8)
            for (int x = 0; x < GetParam().w; x += 8, ++n) {
                const engine::Color32 p = out->GetPixel(x, y);
                // A sample differs when its green is more than 12 from 64 or its red more than 12
                // from 13; blue is not looked at. A mask that halves the page's colour turns green
                // 64 into 32, which counts.
                other += std::abs(p.g - 64) > 12 || std::abs(p.r - 13) > 12;
            }
        return static_cast<float>(other) / static_cast<float>(n);
    }
    std::unique_ptr<engine::SoftwareRenderer> out;
    // Not owned: it belongs to the loaded scene, and stays null when no Canvas is found.
    DialogHarness* harness = nullptr;
};

TEST_P(DialogRender, EachHarnessButtonOpensItsDialog) {
    ASSERT_NE(harness, nullptr);
    Draw("harness");
    // Runs parallel to DialogHarness::Entries(): the name at index i is the dialog that button i
    // must open, so a new or moved entry needs the same change here. NewUpdateDialog stands twice
    // because two entries open it.
    const UIDialogName names[] = {UIDialogName::StatisticsDialog, UIDialogName::GameRuleDialog,
                                  UIDialogName::ScoreRuleDialog, UIDialogName::RateDialog,
                                  UIDialogName::LanguagesDialog, UIDialogName::NameDialog,
                                  UIDialogName::DailyChallenge, UIDialogName::CoinShopDialog,
                                  UIDialogName::CoinShopDialogNoIAP, UIDialogName::IAPBundleDialog,
                                  UIDialogName::StarChest, UIDialogName::StarChestWarningDialog,
                                  UIDialogName::StarChestDirectionDialog, UIDialogName::FullScreenLuckySpinDialog,
                                  UIDialogName::InGameSpinDialog, UIDialogName::FlipCardDialog, UIDialogName::TextDialog,
                                  UIDialogName::NewUpdateDialog, UIDialogName::NewUpdateDialog,
                                  UIDialogName::BagDialog, UIDialogName::InGameBagDialog,
                                  UIDialogName::BagCardFaceDialog, UIDialogName::TrophyDialog, UIDialogName::FBMessengerInviteDialog,
                                  UIDialogName::MoreGameDialog};
    const auto& entries = DialogHarness::Entries();
    ASSERT_EQ(harness->buttons.size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i].label);
        harness->buttons[i]->onClick();
        for (int f = 0; f < 3; ++f) Frame();
        ASSERT_TRUE(IsOpen(names[i]));
        if (names[i] == UIDialogName::RateDialog) {
            // The rate dialog is drawn with a star already chosen, and the extra frame lets the
            // choice show.
            Opened<RateDialog>(UIDialogName::RateDialog)->onClickButtonStar(4);
            Frame();
        }
        // The dimming mask darkens the whole page: hardly a pixel of its green is left.
        EXPECT_GT(Draw(entries[i].label), 0.97f);
        // Closed before the next button is tried: a mask left over would darken the page and
        // satisfy the next dialog's share by itself.
        UIMgr::S().CloseUIDialog(names[i]);
        Frame();
    }
}

// The opened chest once its rewards are out and Claim shows, and the claiming dialog mid-run.
TEST_P(DialogRender, TheStarChestAndItsClaim) {
    TaskStarChest* task = TaskStarChest::S();
    ASSERT_NE(task, nullptr);
    // Set on the task before Show, so the chest has three known coin rewards to bring out.
    task->m_rewardInfos = {{TaskStarChest::RewardType::Coin, 4, nullptr}, {TaskStarChest::RewardType::Coin, 5, nullptr},
                           {TaskStarChest::RewardType::Coin, 6, nullptr}};
    StarChestDialog::Show(engine::Vector3::zero(), nullptr);
    for (int f = 0; f < 150; ++f) Frame();
    auto* chest = Opened<StarChestDialog>(UIDialogName::StarChest);
    ASSERT_NE(chest, nullptr);
    // Claim appears only after the reveal, for which the 150 frames leave time; claiming earlier
    // would not follow the path a player takes.
    ASSERT_TRUE(chest->m_buttonClaim->gameObject()->activeSelf());
    EXPECT_GT(Draw("star_chest_claim"), 0.97f);
    chest->onClickClaim();
    // Forty frames fall within the claiming dialog's run. After forty more it must be gone without
    // a close call from here, so it ends by itself.
    for (int f = 0; f < 40; ++f) Frame();
    ASSERT_TRUE(IsOpen(UIDialogName::StarChestClaimingDialog));
    Draw("star_chest_claiming");
    for (int f = 0; f < 40; ++f) Frame();
    EXPECT_FALSE(IsOpen(UIDialogName::StarChestClaimingDialog));
}

// Choosing a cell and confirming are separate steps: the click marks Japanese, and OK asks for a
// scene load, which is why the harness scene is loaded again before the picker is reopened.
TEST_P(DialogRender, ThePickerAfterASwitchToJapanese) {
    engine::Localization::SetCurrentLanguage("English");
    LanguagesDialog::Show(nullptr, nullptr);
    Frame();
    Frame();
    auto* dialog = Opened<LanguagesDialog>(UIDialogName::LanguagesDialog);
    ASSERT_NE(dialog, nullptr);
    // The list mixes cell types, so the type is compared first; the cast to LanguageCell is valid
    // only for Language cells. The index is the one CellClickedAtIndex expects, and -1 means
    // Japanese was not listed.
    int japanese = -1;
    for (size_t i = 0; i < dialog->cellInfos().size(); ++i)
        if (dialog->cellInfos()[i]->type == LanguagesDialog::CellType::Language &&
            static_cast<LanguagesDialog::LanguageCell&>(*dialog->cellInfos()[i]).languageInfo.languageEnName == "Japanese")
            japanese = static_cast<int>(i);
    ASSERT_NE(japanese, -1);
    dialog->CellClickedAtIndex(japanese);
    Frame();
    Draw("languages_choosing");
    dialog->OnClickOK();
    EXPECT_TRUE(engine::SceneManager::isLoadPending());
    Frame();
    // The harness again, in Japanese (whatever the loading scene stands for in this process).
    engine::SceneManager::LoadScene(DialogHarness::kSceneName);
    Frame();
    Frame();
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "Japanese");
    LanguagesDialog::Show(nullptr, nullptr);
    Frame();
    Frame();
    Draw("languages_japanese");
    UIMgr::S().CloseUIDialog(UIDialogName::LanguagesDialog);
    Frame();
    DialogHarness::OpenByLabel("Statistics");
    Frame();
    Frame();
    Draw("statistics_japanese");
    // The language outlives the scene, so it is put back for later tests. The fatal assertions
    // stand before the switch, so none of them can skip this line once Japanese is chosen.
    engine::Localization::SetCurrentLanguage("English");
}

// Runs each test above once per orientation. The names become part of the test names, so they may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, DialogRender,
                         ::testing::Values(Screen{"portrait", 1080, 1920}, Screen{"landscape", 1920, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

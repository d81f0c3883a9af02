// Every dialog, the menu and the tool bar drawn offscreen in each language the game offers, in
// portrait and in landscape: no text's ink may leave its own rectangle, nor its lines be cut,
// whatever scale the dialog is drawn at. The PNGs are kept in the test output folder for a reviewer.
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextInk.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"
#include "foundation/adapt/AdaptMgr.h"
#include "foundation/data/Record.h"
#include "foundation/ui/UpdateBonusDialog.h"
#include "shell/BestScoreDialog.h"
#include "shell/ChangeNameDialog.h"
#include "shell/GameControlBar.h"
#include "shell/HomeDialog.h"
#include "shell/LanguagesDialog.h"
#include "shell/LevelUpDialog.h"
#include "shell/MagicWandDialog.h"
#include "shell/PauseDialog.h"
#include "shell/RateDialog.h"
#include "shell/ResultDialog.h"
#include "shell/ResultRewardDialog.h"
#include "shell/WinRewardDialog.h"
#include "shell/EncourageDialog.h"
#include "shell/InGameModeDialog.h"
#include "shell/Scenes.h"
#include "shell/SettingDialog.h"
#include "shell/StatisticsDialog.h"
#include "tasks/TaskDailyChallenge.h"
#include "tasks/TaskDailyGoals.h"
#include "tasks/TaskGuideSuit.h"
#include "tasks/ui/ChallengeDialogs.h"
#include "tasks/ui/DailyChallengeDialog.h"
#include "tasks/ui/DailyGoalDialog.h"
#include "tasks/ui/DailyGoalRewardDialog.h"
#include "tasks/ui/DailyGoalsUI.h"
#include "tasks/ui/DailySignDialog.h"
#include "tasks/ui/GuideSuitDialog.h"

namespace {

// Opens the dialogs of a fixed list one after another, lets frames run until their texts are up,
// renders the canvas to a PNG and compares each visible text's ink with its rectangle. A Look
// supplies the language and screen size, which the parameterised fixture applies before any widget
// of the look is built. All dialogs share one canvas, so each is closed and given time to leave
// before the next opens. The last test holds the looks against the translation table, so a newly
// offered language fails until it has a look.
constexpr int kLastDialog = static_cast<int>(UIDialogName::StarChestDirectionDialog);

// The orientation is only a label for file and test names; the layout follows from w and h, so the
// two must agree.
struct Look {
    const char* language;
    const char* orientation;
    int w, h;
};

// One entry of the list: the name goes into the trace and the PNG's file name, and open is called
// only when the entry's turn comes.
struct Shown {
    const char* name;
    std::function<void()> open;
    int frames = 90;  // until its texts are all up
};

// Built on the first call and shared by all looks. The lambdas capture nothing, so no entry can
// hold on to objects of a fixture that is already gone.
const std::vector<Shown>& Everything() {
    static const std::vector<Shown> all = {
        {"menu", [] { HomeDialog::Show(nullptr, nullptr); }},
        {"settings", [] { SettingDialog::Show(SettingDialog::SettingType::HOME); }},
        {"statistics", [] { StatisticsDialog::Show(); }},
        {"rules", [] { UIMgr::S().OpenUIDialog(UIDialogName::GameRuleDialog); }},
        {"scoring", [] { UIMgr::S().OpenUIDialog(UIDialogName::ScoreRuleDialog); }},
        {"rate", [] { RateDialog::Show(nullptr); }},
        {"languages", [] { LanguagesDialog::Show(nullptr, nullptr); }},
        {"name", [] { ChangeNameDialog::Show(); }},
        {"pause", [] { PauseDialog::Show(false, nullptr, nullptr, nullptr); }},
        {"wand", [] { MagicWandDialog::Show(false, nullptr, false); }},
        {"best_score", [] { BestScoreDialog::Show(); }},
        {"level_up", [] { LevelUpDialog::Show(1, 2); }},
        {"result", [] { ResultDialog::Show(nullptr); }},
        {"challenge", [] {
             // Without monthly records they are filled before the dialog is shown; existing ones
             // are kept, and a missing task is tolerated.
             if (TaskDailyChallenge* task = TaskDailyChallenge::S(); task && task->monthlyRecords().empty()) task->RefreshRecord();
             DailyChallengeDialog::Show(-1, nullptr);
         }},
        {"goals", [] { DailyGoalDialog::Show(); }},
        {"sign_in", [] { DailySignDialog::Show(1, nullptr); }},
        {"suit_guide0", [] {
             // The step is set before the dialog opens, and each of the three steps has its own
             // entry so that the texts of all of them get measured.
             TaskGuideSuit::S()->set_step(0);
             if (auto* d = UIMgr::S().OpenUIDialog(UIDialogName::GuideSuitDialog)) d->GetComponent<GuideSuitDialog>()->Show(nullptr);
         }},
        {"suit_guide1", [] {
             TaskGuideSuit::S()->set_step(1);
             if (auto* d = UIMgr::S().OpenUIDialog(UIDialogName::GuideSuitDialog)) d->GetComponent<GuideSuitDialog>()->Show(nullptr);
         }},
        {"suit_guide2", [] {
             TaskGuideSuit::S()->set_step(2);
             if (auto* d = UIMgr::S().OpenUIDialog(UIDialogName::GuideSuitDialog)) d->GetComponent<GuideSuitDialog>()->Show(nullptr);
         }},
        {"update_bonus", [] { UpdateBonusDialog::Show(150, nullptr); }},
        {"result_reward", [] { ResultRewardDialog::Show(nullptr); }, 300},  // its hint comes after the chest opens
        {"win_reward", [] { WinRewardDialog::Show(); }},
        {"encourage", [] { EncourageDialog::Show(true); }},
        {"goal_chest", [] { DailyGoalRewardDialog::Show(1, nullptr); }},
        {"medal_room", [] {
             if (TaskDailyChallenge* task = TaskDailyChallenge::S(); task && task->monthlyRecords().empty()) task->RefreshRecord();
             UIMgr::S().OpenUIDialog(UIDialogName::MedalRoomDailog);
         }},
        {"mode", [] { InGameModeDialog::Show(nullptr); }},
    };
    return all;
}

class TextFitRender : public dialogtest::DialogTest, public ::testing::WithParamInterface<Look> {
protected:
    void SetUp() override {
        // The base comes first because it provides uiCanvas, which the page is attached to below.
        DialogTest::SetUp();
        ASSERT_TRUE(engine::Localization::SetCurrentLanguage(GetParam().language));
        // The size is set before AdaptMgr is touched and before anything is built, so the layout
        // starts from this look's screen. The renderer gets the same size, which keeps the picture
        // at one pixel per screen pixel.
        engine::Screen::SetSize(GetParam().w, GetParam().h);
        AdaptMgr::S();
        out = std::make_unique<engine::SoftwareRenderer>(GetParam().w, GetParam().h);
        Scenes::Register();
        RegisterChallengeDialogs();
        RegisterGuideDialogs();
        DailyGoalsUI::Register();
        if (TaskDailyGoals* goals = TaskDailyGoals::S()) goals->OnStart();
        Record& record = DataMgr::S().record();
        // Seven games in mode 0, with wins at i = 0, 2, 4 and 6 and scores from 700 to 940.
        // Without them the statistics would show dashes, which are too short to test the boxes.
        for (int i = 0; i < 7; ++i) record.AddNewRecord(i % 2 == 0, 0, 700 + 40 * i, 130 + i, 250 + 13 * i);
        page = engine::GameObject::Create("Page");
        auto* rt = page->AddComponent<engine::RectTransform>();
        rt->SetParent(uiCanvas->transform(), false);
        // Anchors at opposite corners with a zero size delta stretch the page over the whole
        // canvas, as a dark green backdrop and as the parent of the tool bar.
        rt->SetAnchors({0, 0}, {1, 1});
        rt->set_sizeDelta({0, 0});
        page->AddComponent<engine::Image>()->set_color({0.05f, 0.25f, 0.15f, 1});
    }
    void TearDown() override {
        // The language is global to the process, so it is put back for the tests that follow.
        engine::Localization::SetCurrentLanguage("English");
        DialogTest::TearDown();
    }
    // Language and orientation are part of the name so that looks do not overwrite each other, as
    // in textfit_rules_German_landscape.png.
    std::string File(const std::string& what) const {
        return enginetest::TestOutputPath(std::string("textfit_") + what + "_" + GetParam().language + "_" +
                                          GetParam().orientation + ".png");
    }
    // Every text drawn under `root` whose ink leaves its rectangle or whose lines were cut, with where.
    static std::vector<std::string> Overflows(engine::GameObject* root) {
        std::vector<std::string> bad;
        for (engine::Text* t : root->GetComponentsInChildren<engine::Text>()) {
            // Texts that are disabled, fully transparent or empty draw nothing, so they cannot
            // overflow.
            if (!t->isActiveAndEnabled() || t->color().a <= 0 || t->text().empty()) continue;
            const auto ink = enginetest::InkRect(*t);
            if (!ink) continue;
            const engine::Rect box = t->rectTransform()->rect();
            // Truncation is reported even when the ink fits: dropping lines is exactly what makes
            // the rest fit, so the ink alone would hide it.
            const bool cut = t->cachedTruncated();
            if (!cut && enginetest::InkInside(*ink, box, 2)) continue;
            std::ostringstream s;
            s << (cut ? "cut: " : "") << t->gameObject()->name() << " \"" << t->text() << "\" size " << t->cachedFontSize() << ": ink "
              << ink->xMin() << ".." << ink->xMax() << " x " << ink->yMin() << ".." << ink->yMax() << " in box "
              << box.xMin() << ".." << box.xMax() << " x " << box.yMin() << ".." << box.yMax();
            bad.push_back(s.str());
        }
        return bad;
    }
    std::unique_ptr<engine::SoftwareRenderer> out;
    engine::GameObject* page = nullptr;
};

TEST_P(TextFitRender, EveryTextOfEveryDialogKeepsItsInkInsideItsBox) {
    for (const Shown& s : Everything()) {
        SCOPED_TRACE(s.name);
        s.open();
        // Entrance animations and late texts need these frames; measuring earlier would miss texts
        // that are not up yet.
        for (int f = 0; f < s.frames; ++f) Frame();
        engine::UISystem::S().Render(*out, engine::Color::black());
        EXPECT_TRUE(out->SavePNG(File(s.name)));
        int open = 0;
        // Asks for every dialog number up to kLastDialog instead of just the one opened, so
        // dialogs that come up along with it are measured too. A name added to the enum after
        // StarChestDirectionDialog is left out until kLastDialog moves.
        for (int n = 0; n <= kLastDialog; ++n)
            if (engine::GameObject* go = UIMgr::S().GetOpenedUIDialogByName(static_cast<UIDialogName>(n))) {
                ++open;
                // The failures are not fatal, so one run lists each bad text of each dialog.
                for (const std::string& b : Overflows(go)) ADD_FAILURE() << b;
            }
        // An entry that opened nothing would otherwise pass without a single text having been
        // checked.
        EXPECT_GT(open, 0);
        for (int n = 0; n <= kLastDialog; ++n) UIMgr::S().CloseUIDialog(static_cast<UIDialogName>(n));
        // Gives the closed dialogs time to go, so they are not drawn or measured with the next
        // entry.
        for (int f = 0; f < 60; ++f) Frame();
    }
}

// The bar is built straight into the page and is not opened through UIMgr, so the page itself is
// searched for texts.
TEST_P(TextFitRender, TheToolBarsCaptionsKeepInsideTheirButtons) {
    GameControlBar::Build(page, 0);
    for (int f = 0; f < 60; ++f) Frame();
    engine::UISystem::S().Render(*out, engine::Color::black());
    EXPECT_TRUE(out->SavePNG(File("tool_bar")));
    for (const std::string& b : Overflows(page)) ADD_FAILURE() << b;
}

const Look kLooks[] = {
    {"English", "portrait", 1080, 1920}, {"English", "landscape", 1920, 1080},
    {"German", "portrait", 1080, 1920},  {"German", "landscape", 1920, 1080},
    {"French", "portrait", 1080, 1920},  {"French", "landscape", 1920, 1080},
    {"Japanese", "portrait", 1080, 1920}, {"Japanese", "landscape", 1920, 1080},
};

// Names the cases like English_portrait. GoogleTest accepts only letters, digits and underscores
// here and needs each name to be unique, so a language name with a space would have to be
// converted.
INSTANTIATE_TEST_SUITE_P(Looks, TextFitRender, ::testing::ValuesIn(kLooks),
                         [](const auto& info) { return std::string(info.param.language) + "_" + info.param.orientation; });

// Every language the game offers is among the looks above.
TEST(TextFitLanguages, EveryOfferedLanguageIsDrawn) {
    // This test has no fixture, so it loads the table itself; the loop below depends on the
    // languages it provides.
    ASSERT_TRUE(engine::Localization::LoadTable(test_support::ReadTranslations()));
    for (const auto& l : engine::Localization::languages()) {
        bool drawn = false;
        // One look in either orientation is enough to count a language as drawn.
        for (const Look& look : kLooks) drawn = drawn || l.name == look.language;
        EXPECT_TRUE(drawn) << l.name;
    }
}

}  // namespace

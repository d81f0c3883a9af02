// The language choice: the groups the task builds, the picker's rows and its OK, and a switch
// that shows the new language's texts and fonts and survives a restart.
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Font.h"
#include "engine/ui/Text.h"
#include "foundation/services/Loc.h"
#include "foundation/services/LocalizationMgr.h"
#include "shell/LanguageTableCell.h"
#include "shell/LanguagesDialog.h"
#include "support/LogRecorder.h"

namespace {

using dialogtest::DialogTest;
using engine::Localization;
using Group = TaskLanguageSetting::LanguagesGroup;
using CellType = LanguagesDialog::CellType;

// Sets the device locale and the game language on the static Localization, then reads the result
// from TaskLanguageSetting's groups, from the picker's row list or from two counters the picker's
// callbacks raise. The locale and language have to be in place before groups are asked for or a
// picker is shown, because both are worked out from them. Picker cases go through OpenPicker,
// compare rows as one string from Describe, choose by row index and finish with a tap on OK. The
// last two cases enter through the task itself, once by its launch popup and once by SetLanguage.
class LanguagesTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // An empty scene stands under the reload name so that a load of it finds a target. The
        // check keeps a later case in the same process from registering the name twice.
        if (!engine::SceneManager::HasScene(LanguagesDialog::kReloadScene))
            engine::SceneManager::RegisterScene(LanguagesDialog::kReloadScene, [] {});
    }
    // Device and game language, then the picker opened and started.
    LanguagesDialog* OpenPicker(const std::string& deviceLocale, const std::string& current) {
        Localization::SetDeviceLocaleForTests(deviceLocale);
        EXPECT_TRUE(Localization::SetCurrentLanguage(current));
        // Both callbacks count into the fixture, so the totals run on over every picker opened
        // within one case.
        LanguagesDialog::Show([this] { ++cancelled; }, [this] { ++changed; });
        Frame();  // the table starts and makes its cells
        Frame();  // the cells start
        return Opened<LanguagesDialog>(UIDialogName::LanguagesDialog);
    }
    // Flattens the rows to one line in table order: "#" marks a group title, "-" a separator and a
    // trailing "*" the selected language. A title, the chosen English and a new title read
    // "#Current language|English*|#Device language".
    static std::string Describe(const LanguagesDialog* d) {
        std::string out;
        for (const auto& cell : d->cellInfos()) {
            if (!out.empty()) out += "|";
            switch (cell->type) {
                // The type tag decides which cell class the cast may name, so tag and class must
                // stay in step.
                case CellType::GroupTitle: out += "#" + static_cast<LanguagesDialog::GroupTitleCell&>(*cell).name; break;
                case CellType::Separator: out += "-"; break;
                case CellType::Language: {
                    const auto& row = static_cast<LanguagesDialog::LanguageCell&>(*cell);
                    out += row.languageInfo.languageEnName + (row.isSelected ? "*" : "");
                    break;
                }
            }
        }
        return out;
    }
    static TaskLanguageSetting* Task() {
        TaskLanguageSetting* task = TaskLanguageSetting::S();
        EXPECT_NE(task, nullptr);
        return task;
    }
    // A start builds fresh tasks.
    static TaskLanguageSetting* FreshTask() {
        // Init replaces the tasks, so callers must go on with the pointer returned here and drop
        // the one they held.
        TasksMgr::S().Init();
        return Task();
    }
    // GoogleTest builds a new fixture for each case, so both start at 0 every time.
    int cancelled = 0, changed = 0;
};

TEST_F(LanguagesTest, TheGroupsFollowTheCurrentAndDeviceLanguages) {
    TaskLanguageSetting* task = Task();
    // The encoding suffix must not hinder the match: this still gives German, as plain "de_DE"
    // does in the picker cases.
    Localization::SetDeviceLocaleForTests("de_DE.UTF-8");
    Localization::SetCurrentLanguage("English");
    const auto& groups = task->GetLanguagesInfo();
    ASSERT_EQ(groups.at(Group::Current).size(), 1u);
    EXPECT_EQ(groups.at(Group::Current)[0],
              (TaskLanguageSetting::LanguageInfo{"English", "English", "Helvetica", "Helvetica-Bold"}));
    ASSERT_EQ(groups.at(Group::System).size(), 1u);
    EXPECT_EQ(groups.at(Group::System)[0].languageRealName, "Deutsch");
    // Of the four languages on offer, English is current and German the device's, which leaves
    // Japanese and French.
    ASSERT_EQ(groups.at(Group::Other).size(), 2u);
    EXPECT_EQ(groups.at(Group::Other)[0].languageEnName, "Japanese");
    EXPECT_EQ(groups.at(Group::Other)[0].languageDefaultFontName, "SourceHanSansCN-Regular");
    EXPECT_EQ(groups.at(Group::Other)[1].languageRealName, "Fran\u00e7ais");
    // These two answer for the device's German although the game runs in English.
    EXPECT_EQ(task->GetSystemLanguageDefaultFontName(), "Helvetica");
    EXPECT_EQ(task->GetTranslationOfSystemLanguage("Language"), "Sprache");

    // Device language equal to the game's: no device group.
    task = FreshTask();
    // The region differs from the picker cases' "en_US", yet the locale still counts as English.
    Localization::SetDeviceLocaleForTests("en_GB");
    EXPECT_EQ(task->GetLanguagesInfo().count(Group::System), 0u);
    EXPECT_EQ(task->GetSystemLanguageDefaultFontName(), std::nullopt);
    EXPECT_EQ(task->GetTranslationOfSystemLanguage("Language"), "Language");

    // A device language without a native name (Thai) gives no device group, quietly; an offered
    // language without entries (Indonesian) is left out of the others with an error.
    task = FreshTask();
    Localization::AddLanguage("Thai", "th");
    Localization::AddLanguage("Indonesian", "id");
    Localization::SetDeviceLocaleForTests("th_TH");
    // The recorder has to exist before the groups are built, since the error is logged during that
    // call.
    test_support::LogRecorder log;
    const auto& mixed = task->GetLanguagesInfo();
    EXPECT_EQ(mixed.count(Group::System), 0u);
    // German, Japanese and French: English is current, Thai is the device's and Indonesian was
    // dropped.
    EXPECT_EQ(mixed.at(Group::Other).size(), 3u);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Can't Find the name or font config of language: Indonesian"));
    EXPECT_FALSE(log.Has(engine::LogType::Error, "language: Thai"));
}

TEST_F(LanguagesTest, ThePickerListsCurrentDeviceAndOtherLanguagesWithSeparatorsBetweenOthers) {
    LanguagesDialog* dialog = OpenPicker("de_DE", "English");
    ASSERT_NE(dialog, nullptr);
    // Row indexes used below follow from this: 0 title, 1 English, 2 title, 3 German, 4 title, 5
    // Japanese, 6 separator, 7 French.
    EXPECT_EQ(Describe(dialog), "#Current language|English*|#Device language|German|#Other languages|Japanese|-|French");
    EXPECT_EQ(dialog->lastSelectedIndex(), 1);
    // The cells: names in their own script and font, the tick on the current language.
    UITableView* table = dialog->m_tableView.get();
    auto* current = static_cast<LanguageTableCell*>(table->CellAtIndex(1));
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->m_textName->text(), "English");
    EXPECT_TRUE(current->m_goChecker->activeSelf());
    auto* japanese = static_cast<LanguageTableCell*>(table->CellAtIndex(5));
    ASSERT_NE(japanese, nullptr);
    EXPECT_EQ(japanese->m_textName->text(), "\u65e5\u672c\u8a9e");
    EXPECT_FALSE(japanese->m_goChecker->activeSelf());
    // The configured name is SourceHanSansCN-Regular, so this looks at the font really loaded,
    // whose own name differs.
    EXPECT_NE(japanese->m_textName->font()->name().find("NotoSansCJK"), std::string::npos);
    EXPECT_EQ(static_cast<LanguageTableCell*>(table->CellAtIndex(0))->m_textName->text(), "Current language");

    // Title and separator rows cannot be chosen; a language row can, through its button.
    dialog->CellClickedAtIndex(0);
    // Row 6 is the separator between Japanese and French.
    dialog->CellClickedAtIndex(6);
    EXPECT_EQ(dialog->lastSelectedIndex(), 1);
    japanese->m_buttonMain->onClick();
    EXPECT_EQ(dialog->lastSelectedIndex(), 5);
    // The mark has moved from row 1 to row 5; one row at a time carries it.
    EXPECT_EQ(Describe(dialog), "#Current language|English|#Device language|German|#Other languages|Japanese*|-|French");
}

TEST_F(LanguagesTest, OkWithoutAnotherLanguageClosesLikeCancel) {
    LanguagesDialog* dialog = OpenPicker("de_DE", "English");
    // No row was clicked, so the selection is still row 1, the current language.
    Tap(dialog->m_buttonOK);
    EXPECT_FALSE(IsOpen(UIDialogName::LanguagesDialog));
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(changed, 0);
    EXPECT_FALSE(engine::SceneManager::isLoadPending());

    // Another language chosen and then the current one again.
    Frame();
    dialog = OpenPicker("de_DE", "English");
    dialog->CellClickedAtIndex(3);
    // OK judges the final choice only: German at row 3 was picked in between, but English is
    // selected again.
    dialog->CellClickedAtIndex(1);
    Tap(dialog->m_buttonOK);
    // One from the first picker and one from this.
    EXPECT_EQ(cancelled, 2);
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_FALSE(Task()->hasAppLaunchNotificationUI());
}

TEST_F(LanguagesTest, OkWithAnotherLanguageSwitchesAndReloads) {
    LanguagesDialog* dialog = OpenPicker("de_DE", "English");
    dialog->CellClickedAtIndex(3);
    Tap(dialog->m_buttonOK);
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_TRUE(engine::SceneManager::isLoadPending());
    // True only after a real switch; the cancelled choice in the case before leaves it false.
    EXPECT_TRUE(Task()->hasAppLaunchNotificationUI());
    // The groups are built again for the new language.
    EXPECT_EQ(Task()->GetCurrentLanguageInfo()->languageRealName, "Deutsch");
    // German is now both the device's and the game's language, so the device group falls away.
    EXPECT_EQ(Task()->GetLanguagesInfo().count(Group::System), 0u);
}

TEST_F(LanguagesTest, WithACurrentLanguageWithoutEntryTheFirstRowCanBeChosen) {
    Localization::AddLanguage("Thai", "th");
    LanguagesDialog* dialog = OpenPicker("en_US", "Thai");
    // Thai has no entry, so there is no current group and no starred row; the device group moves
    // up and English sits at row 1.
    EXPECT_EQ(Describe(dialog), "#Device language|English|#Other languages|German|-|Japanese|-|French");
    // -1 stands for no selection.
    EXPECT_EQ(dialog->lastSelectedIndex(), -1);
    Tap(dialog->m_buttonOK);  // nothing chosen: a cancel
    EXPECT_EQ(cancelled, 1);
    Frame();
    dialog = OpenPicker("en_US", "Thai");
    // Row 1 held the current language in the other pickers, but here it is a real change.
    dialog->CellClickedAtIndex(1);
    Tap(dialog->m_buttonOK);
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_EQ(changed, 1);
}

TEST_F(LanguagesTest, TheAppLaunchPopupCallsBackOnlyWithoutASwitch) {
    TaskLanguageSetting* task = Task();
    Localization::SetDeviceLocaleForTests("de_DE");
    Localization::SetCurrentLanguage("English");
    int flow = 0;
    task->ShowAppLaunchNotificationUI([&] { ++flow; });
    // One frame will do, where OpenPicker runs two, because no table cell is read here.
    Frame();
    auto* dialog = Opened<LanguagesDialog>(UIDialogName::LanguagesDialog);
    ASSERT_NE(dialog, nullptr);
    Tap(dialog->m_buttonClose);
    EXPECT_EQ(flow, 1);
    Frame();
    task->ShowAppLaunchNotificationUI([&] { ++flow; });
    Frame();
    dialog = Opened<LanguagesDialog>(UIDialogName::LanguagesDialog);
    dialog->CellClickedAtIndex(3);
    Tap(dialog->m_buttonOK);
    // Still 1 from the earlier close: after a switch the callback is not run.
    EXPECT_EQ(flow, 1);
}

TEST_F(LanguagesTest, ASwitchShowsTheNewTextsAndFontsAndSurvivesARestart) {
    Localization::SetCurrentLanguage("English");
    auto japanese = Task()->GetLanguageInfoOfLanguageEnName("Japanese", true);
    // The result is dereferenced next, so a missing entry has to stop the case here.
    ASSERT_TRUE(japanese);
    Task()->SetLanguage(*japanese);
    EXPECT_EQ(Loc::Get("Statistics"), "\u7d71\u8a08");
    // A term Japanese lacks reads in English, not as the bare term (the game's table lacks none now).
    Localization::SetTerm("OnlyInEnglish", "English", "Only in English");
    // Lookup tries the current language, then English; the line below shows that a term found in
    // neither comes back unchanged.
    EXPECT_EQ(Loc::Get("OnlyInEnglish"), "Only in English");
    EXPECT_EQ(Loc::Get("NoSuchTerm"), "NoSuchTerm");
    auto font = LocalizationMgr::S().GetFont(japanese->languageDefaultFontName);
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->valid());
    EXPECT_GT(font->Measure("\u65e5\u672c\u8a9e", 40, engine::FontStyle::Normal), 0);
    // An unknown name gives null, not a substitute font.
    EXPECT_EQ(LocalizationMgr::S().GetFont("NoSuchFont"), nullptr);

    // A restart: the package forgets everything but the stored choice.
    engine::PlayerPrefs::Save();
    // The preferences must be saved before this reset. No language is set afterwards, so Japanese
    // below can only come from the stored choice once the table is loaded again.
    Localization::ResetForTests();
    ASSERT_TRUE(Localization::LoadTable(dialogtest::ReadTranslations()));
    EXPECT_EQ(Localization::CurrentLanguage(), "Japanese");
    EXPECT_EQ(Loc::Get("Language"), "\u8a00\u8a9e");
}

}  // namespace

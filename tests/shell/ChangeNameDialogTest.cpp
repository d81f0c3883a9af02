// The name dialog: the filter and the width cut, what OK stores, and the server's answer.
#include <string>

#include "DialogFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/data/Player.h"
#include "foundation/ui/CommonAlertDialog.h"
#include "platform/server/ZuIServer.h"
#include "shell/ChangeNameDialog.h"

namespace {

using dialogtest::DialogTest;

// Shared by the name dialog's tests: OpenName shows the dialog, lets one frame pass and returns
// the opened instance, or null if it did not open.
class ChangeNameTest : public DialogTest {
protected:
    ChangeNameDialog* OpenName() {
        ChangeNameDialog::Show();
        Frame();
        return Opened<ChangeNameDialog>(UIDialogName::NameDialog);
    }
};

// typed is what goes into the field and shown is what must be left there after the filter and the
// cut.
struct NameCase {
    const char* name;
    std::string typed, shown;
};

class NameFilter : public ChangeNameTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameFilter, TypedTextIsFilteredAndCutToTheWidthLimit) {
    ChangeNameDialog* dialog = OpenName();
    ASSERT_NE(dialog, nullptr);
    engine::InputField* field = dialog->m_inputFieldName.get();
    // The limit is set before the text, because the cut happens as the text is set.
    field->set_characterLimit(10);
    field->set_text(GetParam().typed);
    EXPECT_EQ(field->text(), GetParam().shown);
}

// The limit counts width, not characters. Six Greek letters at two each would be 12, so five stay.
// Nine Latin letters and an accented one fill exactly 10, so the Greek letter after them is
// dropped whole. A refused character becomes question marks: two for the emoji, which takes two
// UTF-16 units, one for the private-use character and one for each invalid byte.
INSTANTIATE_TEST_SUITE_P(
    Limit10, NameFilter,
    ::testing::Values(
        NameCase{"latin", "Ana", "Ana"},
        NameCase{"greek_counts_two", "\u0391\u0392\u0393\u0394\u0395\u0396", "\u0391\u0392\u0393\u0394\u0395"},
        NameCase{"latin1_counts_one", "\u00e9\u00e9\u00e9", "\u00e9\u00e9\u00e9"},
        NameCase{"emoji_two_marks", "Jo\U0001F600", "Jo??"},
        NameCase{"heart_stays_counts_two", "\u2764\u2764\u2764\u2764\u2764\u2764", "\u2764\u2764\u2764\u2764\u2764"},
        NameCase{"private_use_one_mark", "a\ue000b", "a?b"},
        NameCase{"cut_between_characters", "abcdefghi\u00e9\u0391", "abcdefghi\u00e9"},
        NameCase{"invalid_bytes", "Al\xff\xfex", "Al??x"}),
    [](const auto& info) { return std::string(info.param.name); });

// The no-break space and the ideographic space count as white space at the ends, while a space
// inside the name stays. A width limit of 0 leaves nothing.
TEST(NameText, TrimRemovesUnicodeWhiteSpace) {
    EXPECT_EQ(ChangeNameDialog::Trim(" \t Bob\u00a0\u3000"), "Bob");
    EXPECT_EQ(ChangeNameDialog::Trim("   "), "");
    EXPECT_EQ(ChangeNameDialog::Trim("A B"), "A B");
    EXPECT_EQ(ChangeNameDialog::splitNameByUnicode("abc", 0), "");
}

TEST_F(ChangeNameTest, TheStoredNameFillsTheFieldEvenWhenItIsNotValidText) {
    // The byte C3 opens a two-byte UTF-8 sequence, but a plain t follows, so that byte alone turns
    // into a question mark.
    DataMgr::S().player().set_name("Ka\xc3t");  // a restored cloud copy can hold any bytes
    ChangeNameDialog* dialog = OpenName();
    EXPECT_EQ(dialog->m_inputFieldName->text(), "Ka?t");
    EXPECT_TRUE(dialog->m_buttonOK->interactable());
}

TEST_F(ChangeNameTest, OkStoresTheTrimmedNameAndOnlyWhiteSpaceIsNotStored) {
    const std::string before = DataMgr::S().player().name();
    ChangeNameDialog* dialog = OpenName();
    dialog->m_inputFieldName->set_text("   ");
    // White space alone keeps OK enabled, and tapping it closes the dialog without touching the
    // stored name. An entirely empty field disables OK, as the second half shows.
    EXPECT_TRUE(dialog->m_buttonOK->interactable());
    Tap(dialog->m_buttonOK);
    EXPECT_FALSE(IsOpen(UIDialogName::NameDialog));
    EXPECT_EQ(DataMgr::S().player().name(), before);
    Frame();

    dialog = OpenName();
    dialog->m_inputFieldName->set_text("");
    EXPECT_FALSE(dialog->m_buttonOK->interactable());
    dialog->m_inputFieldName->set_text(" Mia\u3000");
    Tap(dialog->m_buttonOK);
    EXPECT_EQ(DataMgr::S().player().name(), "Mia");
}

TEST_F(ChangeNameTest, TheSetNameAnswerIsHeardOnlyWhileTheDialogIsShown) {
    ChangeNameDialog* dialog = OpenName();
    ZuIServer* server = ZuIServer::Current();
    ASSERT_NE(server, nullptr);
    // The open dialog is the one listener. The count falls back to 0 after it closes, so a late
    // answer cannot reach a closed dialog.
    EXPECT_EQ(server->eventSetName.size(), 1u);

    // An answer with status 0 means the name is taken. A null answer with an error text, sent
    // further down, gives the busy message instead.
    server->eventSetName(nlohmann::ordered_json{{"status", 0}}, "", nlohmann::ordered_json::object());
    auto* alert = Opened<CommonAlertDialog>(UIDialogName::CommonAlert);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->m_textContent->text(), "This name is already taken.");
    alert->onClickClose();
    server->eventSetName(nullptr, "timeout", nlohmann::ordered_json::object());
    EXPECT_EQ(Opened<CommonAlertDialog>(UIDialogName::CommonAlert)->m_textContent->text(),
              "The server is busy. Please try again later.");
    Opened<CommonAlertDialog>(UIDialogName::CommonAlert)->onClickClose();

    dialog->m_inputFieldName->set_text("Zoe");
    Tap(dialog->m_buttonOK);
    Frame();
    EXPECT_EQ(server->eventSetName.size(), 0u);
}

TEST_F(ChangeNameTest, AnAcceptedAnswerStoresTheConfirmedNameButNeverAnEmptyOne) {
    const std::string before = DataMgr::S().player().name();
    OpenName();
    // Status 1 accepts, but the answer carries no name. The dialog closes and the old name has to
    // survive.
    ZuIServer::Current()->eventSetName(nlohmann::ordered_json{{"status", 1}}, "", nlohmann::ordered_json::object());
    EXPECT_EQ(DataMgr::S().player().name(), before);
    EXPECT_FALSE(IsOpen(UIDialogName::NameDialog));
}

}  // namespace

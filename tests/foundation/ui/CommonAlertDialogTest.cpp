// The generic alert: its texts, its two buttons and refilling an open alert.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ui/CommonAlertDialog.h"
#include "foundation/ui/CommonUIMgr.h"
#include "foundation/ui/UIFixture.h"

namespace {

// Opens the shared alert through its static calls, then reads it back from UIMgr to check its
// texts, callbacks, closing and sort order. Alert() looks the dialog up by name on each call and
// gives null once it is closed, so a test has to show an alert before using the result. Most tests
// invoke a button's onClick directly; one sends a press and release through the screen instead.
// Showing an alert while one is open refills the same object, which several tests rely on.
class CommonAlertDialogTest : public uitest::UITest {
protected:
    static CommonAlertDialog* Alert() {
        engine::GameObject* go = UIMgr::S().GetOpenedUIDialogByName(UIDialogName::CommonAlert);
        return go ? go->GetComponent<CommonAlertDialog>() : nullptr;
    }
};

struct AlertCase {
    const char* what;
    // Holds the call instead of making it, because the cases are built while tests are registered,
    // before a fixture has set up the interface.
    std::function<void()> show;
    std::string title, content, button;
};

class AlertTexts : public CommonAlertDialogTest, public ::testing::WithParamInterface<AlertCase> {};

// Empty button text leaves the label at OK, as in the facade case, while Go replaces it. The {0}
// in one content has to arrive unchanged, so content is not treated as a format string.
TEST_P(AlertTexts, TitleIsLookedUpContentShownAsPassedButtonTextOnlyWhenGiven) {
    GetParam().show();
    CommonAlertDialog* alert = Alert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->m_textTitle->text(), GetParam().title);
    EXPECT_EQ(alert->m_textContent->text(), GetParam().content);
    EXPECT_EQ(alert->m_textButtonTitle->text(), GetParam().button);
}

INSTANTIATE_TEST_SUITE_P(
    Variants, AlertTexts,
    ::testing::Values(
        AlertCase{"warning", [] { CommonAlertDialog::ShowWarning("Local Time Error!", nullptr); }, "Warning",
                  "Local Time Error!", "OK"},
        AlertCase{"coins", [] { CommonAlertDialog::ShowCoinsReward(100, nullptr); }, "Congratulations",
                  "Thanks for your watching\n\n#coin# +100", "Claim"},
        AlertCase{"no title", [] { CommonAlertDialog::Show("", "{0} stays", "Go", nullptr, false); }, "", "{0} stays",
                  "Go"},
        AlertCase{"facade", [] { CommonUIMgr::S()->ShowAlert("Error!", "x", "", nullptr, false); }, "Error!", "x", "OK"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "no title" becomes
        // "no_title".
        std::string n = info.param.what;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST_F(CommonAlertDialogTest, RefilledAlertCallsOnlyTheNewestCallbackOnceOnDone) {
    int first = 0, second = 0;
    CommonAlertDialog::Show("A", "one", "", [&] { ++first; }, false);
    engine::GameObject* go = UIMgr::S().GetOpenedUIDialogByName(UIDialogName::CommonAlert);
    CommonAlertDialog::Show("B", "two", "", [&] { ++second; }, false);
    // The same object and a count of 1 show that the second call refilled the open alert and did
    // not stack another.
    EXPECT_EQ(UIMgr::S().GetOpenedUIDialogByName(UIDialogName::CommonAlert), go);
    EXPECT_EQ(UIMgr::S().GetOpenedUIDialogCount(), 1);
    EXPECT_EQ(Alert()->m_textContent->text(), "two");
    Alert()->m_buttonDone->onClick();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(UIMgr::S().GetOpenedUIDialogByName(UIDialogName::CommonAlert), nullptr);
}

TEST_F(CommonAlertDialogTest, CloseButtonClosesWithoutTheCallback) {
    int done = 0;
    CommonAlertDialog::Show("T", "c", "", [&] { ++done; }, false);
    Alert()->m_buttonClose->onClick();
    EXPECT_EQ(done, 0);
    EXPECT_EQ(UIMgr::S().GetOpenedUIDialogCount(), 0);
}

TEST_F(CommonAlertDialogTest, AlertSortsAboveOpenDialogsOnThePopupLayer) {
    // A dialog needs an entry in this list before it can be opened, so the test registers one to
    // lie beneath the alert.
    defines->m_allUIDialogs.push_back({UIDialogName::SettingDialog, [] { return uitest::BuildPanel("Setting", true); }});
    UIMgr::S().OpenUIDialog(UIDialogName::SettingDialog);
    CommonAlertDialog::ShowWarning("w", nullptr);
    EXPECT_EQ(uitest::OrderOf(Alert()->gameObject()), 2);
}

TEST_F(CommonAlertDialogTest, TapOnTheDoneButtonReachesItThroughTheScreen) {
    int done = 0;
    CommonAlertDialog::Show("T", "c", "", [&] { ++done; }, false);
    Frame();
    engine::RectTransform* rt = dynamic_cast<engine::RectTransform*>(Alert()->m_buttonDone->transform());
    // Press and release use the same point, so the gesture is a tap and not a drag. Both come
    // before the next frame, which must still deliver the click.
    const engine::Vector2 p = rt->WorldToScreenPoint(rt->position());
    engine::Input::PointerDown(p);
    engine::Input::PointerUp(p);
    Frame();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(UIMgr::S().GetOpenedUIDialogCount(), 0);
}

TEST_F(CommonAlertDialogTest, MissingTemplateOpensNothingAndNeverCallsBack) {
    // Removes the alert's own entry too, so ShowWarning finds no template to build from.
    defines->m_allUIDialogs.clear();
    CommonAlertDialog::ShowWarning("w", [] { FAIL(); });
    EXPECT_EQ(UIMgr::S().GetOpenedUIDialogCount(), 0);
}

}  // namespace

namespace {

// hideClose hides the close button only while the done button can still close the alert.
TEST_F(CommonAlertDialogTest, CloseButtonFollowsHideCloseUnlessNoDoneButtonIsLeft) {
    struct Case {
        bool hideClose;
        const char* doneText;
        bool closeShown;
    };
    // The four cases cross both flags with empty and given button text. Empty text still leaves a
    // done button labelled OK, so the close button's state follows hideClose alone.
    for (const Case c : {Case{false, "", true}, Case{false, "Claim", true}, Case{true, "", false}, Case{true, "Claim", false}}) {
        CommonAlertDialog::Show("Warning", "x", c.doneText, nullptr, c.hideClose);
        CommonAlertDialog* alert = Alert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->m_buttonClose->gameObject()->activeSelf(), c.closeShown) << c.hideClose << " " << c.doneText;
        // Closing between cases makes each one start from a newly opened alert; refilling is
        // checked separately below.
        UIMgr::S().CloseUIDialog(UIDialogName::CommonAlert);
        Frame();
    }
    // A refilled alert follows its newest call both ways.
    CommonAlertDialog::Show("Warning", "x", "", nullptr, true);
    // The first call hid the close button, so the refill has to switch it back on, not merely skip
    // hiding it.
    CommonAlertDialog::Show("Warning", "x", "", nullptr, false);
    EXPECT_TRUE(Alert()->m_buttonClose->gameObject()->activeSelf());
}

TEST_F(CommonAlertDialogTest, AnAlertWithoutItsDoneButtonKeepsItsCloseButton) {
    CommonAlertDialog::Show("Warning", "x", "", nullptr, false);
    CommonAlertDialog* alert = Alert();
    ASSERT_NE(alert, nullptr);
    // Takes the done button away from the open alert. The next Show refills this same object, and
    // obeying hideClose there would leave the user no button to close it with.
    alert->m_buttonDone->gameObject()->SetActive(false);
    CommonAlertDialog::Show("Warning", "x", "", nullptr, true);
    EXPECT_TRUE(alert->m_buttonClose->gameObject()->activeSelf());
}

}  // namespace

// The typewriter, the text bubble and the update invitation, on the engine's clock frame by frame.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/NewUpdateDialog.h"
#include "foundation/ui/TextDialog.h"
#include "foundation/ui/UITextTypeWriter.h"
#include "foundation/ui/UIFixture.h"

namespace {

// The marks around the part of a story not yet typed. After one character "abc" reads a, kOpen,
// bc, kClose, and after the last one the pair stays behind with nothing between.
const std::string kOpen = UITextTypeWriter::kHiddenOpen, kClose = UITextTypeWriter::kHiddenClose;

class TextBubbleTest : public uitest::UITest {
protected:
    // The dialogs are opened by name, so their builders must be registered before a test shows
    // one.
    void SetUp() override {
        UITest::SetUp();
        GameDefines::RegisterDialog(UIDialogName::TextDialog, &TextDialog::BuildTemplate);
        GameDefines::RegisterDialog(UIDialogName::NewUpdateDialog, &NewUpdateDialog::BuildTemplate);
        Frame();
    }
    // Advances the clock by `seconds` in steps of 10 ms.
    static void Run(double seconds) {
        // The half rounds to the nearest count of steps. 0.29 * 100 comes out just below 29 in
        // floating point, and cutting it off would lose a step.
        for (int i = 0, n = static_cast<int>(seconds * 100 + 0.5); i < n; ++i) engine::PlayerLoop::Tick(0.01);
    }
    // The object stays inactive until its text is set, so that the writer finds the story to take
    // when the activation wakes it.
    static UITextTypeWriter* Writer(const std::string& story) {
        engine::GameObject* go = engine::GameObject::Create("Story");
        go->SetActive(false);
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Text>()->set_text(story);
        auto* w = go->AddComponent<UITextTypeWriter>();
        go->SetActive(true);
        return w;
    }
    // Null when no bubble is open, which the tests also use to see that it has closed.
    static TextDialog* Bubble() {
        engine::GameObject* go = UIMgr::S().GetOpenedUIDialogByName(UIDialogName::TextDialog);
        return go ? go->GetComponent<TextDialog>() : nullptr;
    }
    static std::string Shown(TextDialog* d) { return d->m_text->text(); }
    static bool Tappable(TextDialog* d) { return d->m_mainPanelButton->interactable(); }
    // Goes through the button and not straight to the dialog, so a tap on a deaf button has no
    // effect, as it would for a player.
    static void Tap(TextDialog* d) { d->m_mainPanelButton->OnSubmit(); }
    // Frames until the bubble takes taps (its appear animation ended); false past the deadline.
    static bool UntilTappable(TextDialog* d, int frames = 120) {
        for (int i = 0; i < frames; ++i) {
            if (Tappable(d)) return true;
            Run(0.01);
        }
        // Looks once more, because the loop ends with a step whose result it has not checked.
        return Tappable(d);
    }
};

TEST_F(TextBubbleTest, TypewriterShowsOneMoreCharacterEachIntervalWithTheRestTransparent) {
    UITextTypeWriter* w = Writer("abc");
    EXPECT_EQ(w->txt->text(), "");  // the story is taken and the text cleared
    EXPECT_EQ(w->story, "abc");
    int done = 0;
    w->textDoneCallback = [&] { ++done; };
    w->StartPlayText();
    // The first character is there at once. The next ones come after 0.02 and by 0.04 s, then
    // after 0.05 and by 0.07 s, which fits an interval of 0.03 s. The times checked lie beside its
    // multiples and not on them, where rounding could decide.
    const std::vector<std::pair<double, std::string>> steps = {
        {0.00, "a" + kOpen + "bc" + kClose}, {0.02, "a" + kOpen + "bc" + kClose}, {0.04, "ab" + kOpen + "c" + kClose},
        {0.05, "ab" + kOpen + "c" + kClose}, {0.07, "abc" + kOpen + kClose},       {0.08, "abc" + kOpen + kClose},
    };
    double now = 0;
    for (const auto& [at, text] : steps) {
        Run(at - now);
        now = at;
        EXPECT_EQ(w->txt->text(), text) << at;
        EXPECT_TRUE(w->isShowing()) << at;
    }
    // The last character has been in sight since 0.07 s, yet the writer is not done: its interval
    // has to run out too.
    EXPECT_EQ(done, 0);
    Run(0.02);  // 0.10 s: three intervals have passed
    EXPECT_TRUE(w->isDone);
    EXPECT_EQ(done, 1);
    // More time after the end must not call the callback a second time.
    Run(0.1);
    EXPECT_EQ(done, 1);
}

TEST_F(TextBubbleTest, TypewriterEmptyDirectCancelAndWideCharacters) {
    UITextTypeWriter* empty = Writer("");
    int emptyDone = 0;
    empty->textDoneCallback = [&] { ++emptyDone; };
    // With nothing to type the callback runs inside StartPlayText, before any frame. A caller must
    // be ready for that.
    empty->StartPlayText();
    EXPECT_TRUE(empty->isDone);
    EXPECT_EQ(emptyDone, 1);

    UITextTypeWriter* direct = Writer("hello");
    int directDone = 0;
    direct->textDoneCallback = [&] { ++directDone; };
    direct->StartPlayText();
    // Puts the plain story in place, without the marks. Typing five characters would take 0.15 s,
    // so the 0.3 s below would show a typing that still ran on as a second callback.
    direct->ShowDirectly();
    EXPECT_EQ(direct->txt->text(), "hello");
    Run(0.3);
    EXPECT_EQ(directDone, 1);

    UITextTypeWriter* cancelled = Writer("hello");
    cancelled->StartPlayText();
    Run(0.04);
    const std::string at = cancelled->txt->text();
    // Cancelling leaves the text as far as it had come, with its marks, and does not count as
    // done.
    cancelled->CancelPlay();
    Run(0.3);
    EXPECT_EQ(cancelled->txt->text(), at);
    EXPECT_FALSE(cancelled->isDone);

    // The string has seven bytes but three characters, of two, four and one byte. The writer has
    // to step by whole characters, since a cut inside one would leave invalid UTF-8 on both sides
    // of the mark.
    UITextTypeWriter* wide = Writer("\xC3\xA9\xF0\x9F\x98\x80x");  // é, a smiling face, x
    std::vector<std::string> seen;
    wide->textDoneCallback = [&] { seen.push_back("done"); };
    wide->StartPlayText();
    for (int i = 0; i < 3; ++i) {
        // Recorded before the clock moves, so the first entry is the text at 0 s. The third run
        // reaches the end, and the callback adds the fourth entry.
        seen.push_back(wide->txt->text());
        Run(0.03);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"\xC3\xA9" + kOpen + "\xF0\x9F\x98\x80x" + kClose,
                                              "\xC3\xA9\xF0\x9F\x98\x80" + kOpen + "x" + kClose,
                                              "\xC3\xA9\xF0\x9F\x98\x80x" + kOpen + kClose, "done"}));
}

TEST_F(TextBubbleTest, ATapWhileTypingCompletesTheTextThenAfterATenthTheNextTapGoesOn) {
    int next = 0, textDone = 0;
    // The callbacks are, in order, for the tap that goes on, for the completed text and for the
    // closing. The last two flags are the mask and the arrow.
    TextDialog::ShowText("A long enough text to still be typing", [&] { ++next; }, [&] { ++textDone; }, nullptr,
                         TextDialog::Position::Top, false, false);
    TextDialog* d = Bubble();
    ASSERT_TRUE(d);
    EXPECT_FALSE(Tappable(d));
    EXPECT_EQ(Shown(d), "");  // nothing typed before the bubble has appeared
    ASSERT_TRUE(UntilTappable(d));
    // The text has 37 characters and needs about 1.1 s, so after 0.05 s the mark must still be
    // there.
    Run(0.05);
    EXPECT_NE(Shown(d).find(kOpen), std::string::npos);
    // The tap is spent on completing the text: the plain story appears and the text callback runs,
    // but the caller is not yet told to go on.
    Tap(d);
    EXPECT_EQ(Shown(d), "A long enough text to still be typing");
    EXPECT_EQ(textDone, 1);
    EXPECT_EQ(next, 0);
    Run(0.05);
    Tap(d);  // within 0.1 s: the button is deaf
    EXPECT_EQ(next, 0);
    // Together with the 0.05 s above this makes 0.11 s since the completing tap, just past the
    // deaf time.
    Run(0.06);
    Tap(d);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(textDone, 1);
    Tap(d);  // it stays deaf until the caller goes on
    EXPECT_EQ(next, 1);
}

TEST_F(TextBubbleTest, ASecondTextTypesOnlyAfterTheBubbleCollapsedAndAppearedAgain) {
    TextDialog::ShowText("first", nullptr, nullptr, nullptr, TextDialog::Position::Top, false, false);
    TextDialog* d = Bubble();
    ASSERT_TRUE(UntilTappable(d));
    // Five characters take 0.15 s. The text was typed to its end and not completed by a tap, so
    // the empty pair of marks remains.
    Run(0.3);
    ASSERT_EQ(Shown(d), "first" + kOpen + kClose);
    TextDialog::ShowText("second", nullptr, nullptr, nullptr, TextDialog::Position::Bottom, true, false);
    EXPECT_EQ(Bubble(), d);  // reused
    EXPECT_FALSE(Tappable(d));
    // Frame by frame: the first text stays while the frame folds, the frame is empty while it opens,
    // and "second" types only once it takes taps again.
    bool cleared = false;
    for (int f = 0; f < 120 && !Tappable(d); ++f) {
        const std::string s = Shown(d);
        // A latch: once the text has been empty it must stay so until the bubble takes taps again.
        // The first text coming back, or the second starting early, fails the comparison below.
        if (s.empty()) cleared = true;
        if (cleared) {
            EXPECT_EQ(s, "") << "frame " << f;
        } else {
            EXPECT_EQ(s, "first" + kOpen + kClose) << "frame " << f;
        }
        Run(0.01);
    }
    // Without this check the loop would also pass if the first text had stayed in place
    // throughout.
    EXPECT_TRUE(cleared);
    ASSERT_TRUE(Tappable(d));
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the text begins with s. How far the typing has come is left open.
    EXPECT_EQ(Shown(d).rfind("s", 0), 0u);
    Run(0.3);
    EXPECT_EQ(Shown(d), "second" + kOpen + kClose);
}

TEST_F(TextBubbleTest, TheFrameSitsAtTheTopOrTheBottomAndTheMaskShowsExactlyWhenAsked) {
    struct Case {
        TextDialog::Position at;
        bool mask;
    };
    // Both positions with and without the mask, so that neither setting can hang on the other.
    for (Case c : {Case{TextDialog::Position::Top, true}, Case{TextDialog::Position::Bottom, false},
                   Case{TextDialog::Position::Bottom, true}, Case{TextDialog::Position::Top, false}}) {
        SCOPED_TRACE(static_cast<int>(c.at) * 10 + c.mask);
        TextDialog::ShowText("x", nullptr, nullptr, nullptr, c.at, c.mask, false);
        TextDialog* d = Bubble();
        ASSERT_TRUE(d);
        Frame();
        const float h = d->m_rtContainer->rect().height;
        EXPECT_GT(h, 1000);
        const float y = d->m_textDialogFrame->transform()->localPosition().y;
        // The frame's position is measured from the container's centre, and the frame keeps 140
        // from the edge. In a container 1920 high that is 820 up or 820 down.
        EXPECT_FLOAT_EQ(y, c.at == TextDialog::Position::Top ? h / 2 - 140 : 140 - h / 2);
        EXPECT_EQ(d->GetComponent<engine::Image>()->enabled(), c.mask);
        // Closed after each round so that the next text opens a new bubble. An open one would be
        // reused and would have to fold first.
        UIMgr::S().CloseUIDialog(UIDialogName::TextDialog);
        Frame();
    }
}

TEST_F(TextBubbleTest, TheArrowBlinksOnceTheTextIsCompleteAndTheNextTextKillsIt) {
    TextDialog::ShowText("ab", nullptr, nullptr, nullptr, TextDialog::Position::Top, false, true);
    TextDialog* d = Bubble();
    ASSERT_TRUE(UntilTappable(d));
    // The pointer stays good for the second text because the open bubble is reused and not built
    // again.
    engine::Image* arrow = d->m_imageJt.get();
    EXPECT_FLOAT_EQ(arrow->color().a, 0);
    Tap(d);  // complete at once: the blinking starts now
    // One round lasts 1.6 s: in by 0.5, still full at 1.1 and gone at 1.6. The last three marks
    // are the same points a round later, which shows that it repeats.
    const std::vector<std::pair<double, float>> marks = {{0.5, 1}, {1.1, 1}, {1.6, 0}, {2.1, 1}, {2.7, 1}, {3.2, 0}};
    double now = 0;
    for (const auto& [at, alpha] : marks) {
        Run(at - now);
        now = at;
        EXPECT_NEAR(arrow->color().a, alpha, 0.03) << at;
    }
    Run(0.25);
    // Makes sure that a fade is under way. From an alpha of 0 the check after the next text would
    // prove nothing.
    ASSERT_GT(arrow->color().a, 0.1f);  // mid-fade
    TextDialog::ShowText("next", nullptr, nullptr, nullptr, TextDialog::Position::Top, false, true);
    EXPECT_FLOAT_EQ(arrow->color().a, 0);
    // A fade that had only been hidden and not ended would raise the alpha again within these
    // frames.
    for (int f = 0; f < 10; ++f) {
        Run(0.01);
        EXPECT_FLOAT_EQ(arrow->color().a, 0) << f;
    }
}

TEST_F(TextBubbleTest, CloseEndsInTheCloseCallbackAndDoesNothingWithoutABubble) {
    // Closing without a bubble must not open one just to close it.
    TextDialog::Close(true);  // none open
    EXPECT_EQ(UIMgr::S().GetOpenedUIDialogCount(), 0);
    int closed = 0;
    TextDialog::ShowText("bye", nullptr, nullptr, [&] { ++closed; }, TextDialog::Position::Bottom, true, true);
    TextDialog* d = Bubble();
    ASSERT_TRUE(UntilTappable(d));
    TextDialog::Close(false);
    EXPECT_FALSE(Tappable(d));
    // The bubble turns deaf at once but goes only after its closing animation, so the loop waits
    // for it, at most 1.2 s.
    for (int f = 0; f < 120 && Bubble(); ++f) Run(0.01);
    EXPECT_EQ(Bubble(), nullptr);
    EXPECT_EQ(closed, 1);
}

// Opened as binary so that the line ends reach the parser as they are in the file. A file that
// cannot be opened gives an empty string and no error here.
std::string ReadTranslations() {
    std::ifstream in(std::string(SPIDER_SOURCE_DIR) + "/assets/bundles/localization/Translations.txt", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(TextBubbleTest, UpdateInvitationShowsTheBonusAndClosesOnlyWhenNotForced) {
    // The localization is shared by the whole process, so the table is dropped before and after
    // the test.
    engine::Localization::ResetForTests();
    ASSERT_TRUE(engine::Localization::LoadTable(ReadTranslations()));
    engine::Localization::SetCurrentLanguage("en");
    for (bool forced : {false, true}) {
        SCOPED_TRACE(forced);
        std::vector<std::string> calls;
        ASSERT_TRUE(NewUpdateDialog::Show(50, forced, [&] { calls.push_back("update"); }, [&] {
            // Notes whether the dialog is still open when the callback runs. The "yes" expected
            // below means that the callback comes before the closing, so it may still use the
            // dialog.
            calls.push_back(std::string("close, open: ") +
                            (UIMgr::S().GetOpenedUIDialogByName(UIDialogName::NewUpdateDialog) ? "yes" : "no"));
        }));
        engine::GameObject* go = UIMgr::S().GetOpenedUIDialogByName(UIDialogName::NewUpdateDialog);
        ASSERT_TRUE(go);
        auto* d = go->GetComponent<NewUpdateDialog>();
        Frame();
        EXPECT_EQ(d->m_rewardValueText->text(), "#coin# <color=#E74551>+50</color>");
        EXPECT_EQ(d->m_rewardDescriptionText->text(), "Update now and you will get <color=#ff0000>50</color> coins!");
        EXPECT_EQ(d->m_closeButton->gameObject()->activeSelf(), !forced);
        // Updating calls back but leaves the dialog open, forced or not.
        d->m_updateButton->OnSubmit();
        EXPECT_EQ(calls, (std::vector<std::string>{"update"}));
        EXPECT_TRUE(UIMgr::S().GetOpenedUIDialogByName(UIDialogName::NewUpdateDialog));
        d->m_closeButton->OnSubmit();  // a hidden button takes no tap
        if (forced) {
            EXPECT_EQ(calls.size(), 1u);
            EXPECT_TRUE(UIMgr::S().GetOpenedUIDialogByName(UIDialogName::NewUpdateDialog));
            // The player has no way to close a forced dialog, so the test does it. The callbacks
            // refer to the list of this round and must not outlive it.
            UIMgr::S().CloseUIDialog(UIDialogName::NewUpdateDialog);
        } else {
            EXPECT_EQ(calls, (std::vector<std::string>{"update", "close, open: yes"}));
            EXPECT_FALSE(UIMgr::S().GetOpenedUIDialogByName(UIDialogName::NewUpdateDialog));
        }
        Frame();
    }
    engine::Localization::ResetForTests();
}

}  // namespace

// Dialog and notification stacking, global controls, pages and the facade of the UI manager.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/ui/CommonUIMgr.h"
#include "foundation/ui/ControlBlock.h"
#include "foundation/ui/UIFixture.h"
#include "foundation/ui/UIPage.h"
#include "support/LogRecorder.h"

using uitest::BuildPanel;
using uitest::OrderOf;

namespace {

// A, B and C get templates with their own popup canvas in SetUp, so the tests expect them to take
// sorting orders 1, 2, 3 in the order they are opened.
constexpr UIDialogName A = UIDialogName::FlipCardDialog;
constexpr UIDialogName B = UIDialogName::IAPBundleDialog;
constexpr UIDialogName C = UIDialogName::DailyGoalDialog;
constexpr UIDialogName Plain = UIDialogName::RateDialog;  // no canvas of its own
// Notifications are opened and closed by calls of their own and are expected to stay out of
// popupCount, although their templates carry a popup canvas like those of the dialogs.
constexpr UINotificationName N1 = UINotificationName::DailyGoalNotification;
constexpr UINotificationName N2 = UINotificationName::GameOverNotification;

// Records the dialog announcements with the count a listener sees at that moment.
struct Announcements {
    // The count is read inside the handler, at the moment of the announcement. Reading it after
    // the call would not show whether the manager updates its books before or after telling the
    // listeners.
    struct Entry {
        UIPageMessage key;
        UIDialogName name;
        int countSeen;
    };
    std::vector<Entry> entries;
    engine::ListenerId id = engine::ListenerId::Token();
    // The handlers keep the address of this object, so it must stay where it was built while
    // dialogs open and close. Build it after any opening that should not be recorded, as the hide
    // test does.
    Announcements() {
        for (UIPageMessage key : {UIPageMessage::UIDialogDidShow, UIPageMessage::UIDialogDidHide})
            Tessel::EventSystem::S().Register(key, id, [this](int k, const Tessel::Args& args) {
                // The cast throws unless the first argument is held as exactly a UIDialogName, so
                // this also checks the payload type of both messages.
                entries.push_back({static_cast<UIPageMessage>(k), std::any_cast<UIDialogName>(args.at(0)),
                                   UIMgr::S().GetOpenedUIDialogCount()});
            });
    }
};

class UIMgrTest : public uitest::UITest {
protected:
    // The base set-up has to run first, because it creates the GameDefines these rows are added
    // to.
    void SetUp() override {
        UITest::SetUp();
        // A template is a function that builds an inactive panel when called. The rows go to the
        // end of the list and the first row of a name wins, so a test that wants another template
        // for A must insert it at the front.
        for (UIDialogName n : {A, B, C}) defines->m_allUIDialogs.push_back({n, [] { return BuildPanel("Popup", true); }});
        defines->m_allUIDialogs.push_back({Plain, [] { return BuildPanel("Plain", false); }});
        for (UINotificationName n : {N1, N2})
            defines->m_allUINotifications.push_back({n, [] { return BuildPanel("Notification", true); }});
    }
    static UIMgr& Mgr() { return UIMgr::S(); }
};

// ---- dialog orders

struct CloseCase {
    // The three dialogs are opened as A, B, C before this one is closed.
    UIDialogName closed;
    std::map<UIDialogName, int> orders;  // of those left open
};

class DialogOrderAfterClose : public UIMgrTest, public ::testing::WithParamInterface<CloseCase> {};

// The orders start as A 1, B 2, C 3. Closing A must lower both others to B 1 and C 2, closing B
// lowers C alone, and closing C leaves A and B as they were.
TEST_P(DialogOrderAfterClose, RemainingDialogsHoldOrdersOneToNWithoutGaps) {
    for (UIDialogName n : {A, B, C}) Mgr().OpenUIDialog(n);
    Mgr().CloseUIDialog(GetParam().closed);
    EXPECT_EQ(Mgr().popupCount(), 2);
    for (auto [name, order] : GetParam().orders) EXPECT_EQ(OrderOf(Mgr().GetOpenedUIDialogByName(name)), order);
}

// The cases take away the bottom, the middle and the top of the stack in turn.
INSTANTIATE_TEST_SUITE_P(ThreeOpen, DialogOrderAfterClose,
                         ::testing::Values(CloseCase{A, {{B, 1}, {C, 2}}}, CloseCase{B, {{A, 1}, {C, 2}}},
                                           CloseCase{C, {{A, 1}, {B, 2}}}));

// A new dialog takes popupCount + 1. After A is closed B drops from 2 to 1 and the count is 1, so
// C gets 2; had B kept its 2, C would share an order with it.
TEST_F(UIMgrTest, DialogOpenedAfterACloseTakesTheNextOrder) {
    Mgr().OpenUIDialog(A);
    Mgr().OpenUIDialog(B);
    EXPECT_EQ(OrderOf(Mgr().GetOpenedUIDialogByName(A)), 1);
    EXPECT_EQ(OrderOf(Mgr().GetOpenedUIDialogByName(B)), 2);
    Mgr().CloseUIDialog(A);
    EXPECT_EQ(OrderOf(Mgr().GetOpenedUIDialogByName(B)), 1);
    EXPECT_EQ(Mgr().popupCount(), 1);
    EXPECT_EQ(OrderOf(Mgr().OpenUIDialog(C)), 2);
}

// Two counts are kept apart here: popupCount covers dialogs with their own canvas,
// GetOpenedUIDialogCount covers Plain as well. B therefore gets order 2 although it is the third
// dialog opened.
TEST_F(UIMgrTest, DialogWithoutItsOwnCanvasNeitherCountsNorShiftsOthers) {
    Mgr().OpenUIDialog(A);
    Mgr().OpenUIDialog(Plain);
    Mgr().OpenUIDialog(B);
    EXPECT_EQ(Mgr().popupCount(), 2);
    EXPECT_EQ(Mgr().GetOpenedUIDialogCount(), 3);
    // Closing Plain must not run the lowering step on the others, or B would fall to 1 and tie
    // with A.
    Mgr().CloseUIDialog(Plain);
    EXPECT_EQ(Mgr().popupCount(), 2);
    EXPECT_EQ(OrderOf(Mgr().GetOpenedUIDialogByName(B)), 2);
}

// ---- opening, announcing, closing

TEST_F(UIMgrTest, OpenRunsTheCallbackBeforeAnnouncingAndAttachesUnderTheInterfaceCanvas) {
    // Listening starts before the opening, so the empty list seen inside the callback proves that
    // the callback runs ahead of the announcement.
    Announcements heard;
    std::vector<std::string> order;
    engine::GameObject* go = Mgr().OpenUIDialog(A, [&](engine::GameObject* g) {
        order.push_back("callback");
        EXPECT_TRUE(heard.entries.empty());
        EXPECT_NE(g, nullptr);
    });
    ASSERT_NE(go, nullptr);
    // One entry means the callback ran exactly once for this opening.
    EXPECT_EQ(order.size(), 1u);
    ASSERT_EQ(heard.entries.size(), 1u);
    EXPECT_EQ(heard.entries[0].key, UIPageMessage::UIDialogDidShow);
    EXPECT_EQ(heard.entries[0].name, A);
    EXPECT_EQ(go->transform()->parent(), uiCanvas->transform());
}

// A second opening still runs the callback, with the object already there, but adds no order and
// no announcement.
TEST_F(UIMgrTest, OpeningAnOpenDialogHandsBackTheSameObjectSilently) {
    engine::GameObject* first = Mgr().OpenUIDialog(A);
    // The recorder is built after the first opening, so an entry in it could come only from the
    // second.
    Announcements heard;
    engine::GameObject* seen = nullptr;
    engine::GameObject* again = Mgr().OpenUIDialog(A, [&](engine::GameObject* g) { seen = g; });
    EXPECT_EQ(again, first);
    EXPECT_EQ(seen, first);
    EXPECT_TRUE(heard.entries.empty());
    EXPECT_EQ(Mgr().popupCount(), 1);
    EXPECT_EQ(OrderOf(first), 1);
    // Dialogs keep no opening count, unlike global controls: one close is enough after two
    // openings.
    Mgr().CloseUIDialog(A);
    EXPECT_EQ(Mgr().GetOpenedUIDialogByName(A), nullptr);
    EXPECT_EQ(Mgr().GetOpenedUIDialogCount(), 0);
}

// A dialog has to leave the manager's books before its hide message goes out. With A and B open,
// closing B is announced at a count of 1 and closing A at 0; announcing first would give 2 and 1.
TEST_F(UIMgrTest, HideListenersSeeTheCountWithoutTheClosedDialog) {
    Mgr().OpenUIDialog(A);
    Mgr().OpenUIDialog(B);
    Announcements heard;
    Mgr().CloseUIDialog(B);
    Mgr().CloseUIDialog(A);
    ASSERT_EQ(heard.entries.size(), 2u);
    EXPECT_EQ(heard.entries[0].countSeen, 1);
    EXPECT_EQ(heard.entries[1].name, A);
    EXPECT_EQ(heard.entries[1].countSeen, 0);
}

TEST_F(UIMgrTest, ClosedDialogIsGoneAtTheEndOfTheFrame) {
    // The Ref turns false once its object is destroyed, which a plain pointer could not tell.
    engine::Ref<engine::GameObject> go(Mgr().OpenUIDialog(A));
    Mgr().CloseUIDialog(A);
    // Closing only queues the destruction. The object outlives the call and goes with the next
    // tick, so code still holding it in the same frame finds it alive.
    EXPECT_TRUE(go);
    Frame();
    EXPECT_FALSE(go);
}

// Two ways of having no template are tried: no row for the name, and a row whose template is
// empty. Both must return null without running the callback or sending a message.
TEST_F(UIMgrTest, NameWithoutTemplateOpensNothing) {
    Announcements heard;
    bool called = false;
    auto cb = [&](engine::GameObject*) { called = true; };
    EXPECT_EQ(Mgr().OpenUIDialog(UIDialogName::ResultDialog, cb), nullptr);
    // This row makes the lookup succeed and the template itself be the missing part.
    defines->m_allUIDialogs.push_back({UIDialogName::ResultDialog, UITemplate{}});
    EXPECT_EQ(Mgr().OpenUIDialog(UIDialogName::ResultDialog, cb), nullptr);
    EXPECT_EQ(Mgr().OpenUINotification(UINotificationName::AutoCompleteNotification, cb), nullptr);
    EXPECT_EQ(Mgr().OpenEffect(UIEffectName::GuideEffect, cb), nullptr);
    EXPECT_FALSE(called);
    EXPECT_TRUE(heard.entries.empty());
    EXPECT_EQ(Mgr().GetOpenedUIDialogCount(), 0);
    Mgr().CloseUIDialog(UIDialogName::ResultDialog);  // not open: nothing happens
    EXPECT_TRUE(heard.entries.empty());
}

TEST_F(UIMgrTest, FirstRowOfANameWins) {
    // SetUp has already added a row for A, so the new one goes in front of it; the name of the
    // opened object tells which of the two was used.
    defines->m_allUIDialogs.insert(defines->m_allUIDialogs.begin(), {A, [] { return BuildPanel("First", true); }});
    EXPECT_EQ(Mgr().OpenUIDialog(A)->name(), "First");
}

// ---- notifications

TEST_F(UIMgrTest, NotificationSitsJustAboveTheTopDialogAndLeavesTheCount) {
    Mgr().OpenUIDialog(A);
    Mgr().OpenUIDialog(B);
    Announcements heard;
    engine::GameObject* n = Mgr().OpenUINotification(N1);
    EXPECT_EQ(OrderOf(n), 3);
    EXPECT_EQ(Mgr().popupCount(), 2);
    EXPECT_TRUE(heard.entries.empty());
    EXPECT_EQ(Mgr().OpenUINotification(N1), n);
    Mgr().CloseUINotification(N1);
    EXPECT_EQ(Mgr().GetOpenedUINotificationByName(N1), nullptr);
    EXPECT_EQ(Mgr().popupCount(), 2);
    EXPECT_TRUE(heard.entries.empty());
}

// N1 takes 2 + 1 = 3. Because it did not raise the count, C also gets 3 and raises popupCount to
// 3, so N2 gets 4. Closing N1 lowers N2 from 4 to 3, while C keeps its order because dialogs are
// left alone.
TEST_F(UIMgrTest, ClosingANotificationLowersOnlyTheNotificationsAboveIt) {
    Mgr().OpenUIDialog(A);
    Mgr().OpenUIDialog(B);
    engine::GameObject* n1 = Mgr().OpenUINotification(N1);  // 3
    engine::GameObject* c = Mgr().OpenUIDialog(C);           // 3
    engine::GameObject* n2 = Mgr().OpenUINotification(N2);  // 4
    ASSERT_EQ(OrderOf(n1), 3);
    ASSERT_EQ(OrderOf(c), 3);
    ASSERT_EQ(OrderOf(n2), 4);
    Mgr().CloseUINotification(N1);
    EXPECT_EQ(OrderOf(n2), 3);
    EXPECT_EQ(OrderOf(c), 3);
    EXPECT_EQ(Mgr().popupCount(), 3);
}

// ---- global controls

class GlobalControlTest : public UIMgrTest {
protected:
    // The PausePanel template counts its calls, which lets tests tell a control shown again from
    // one built again. The two ad break hooks are replaced by ones that open and close a global
    // control and ignore the lock time and the callback.
    void SetUp() override {
        UIMgrTest::SetUp();
        defines->m_allUIGlobalControls.push_back({UIGlobalControlName::PausePanel, [] {
                                                      ++built;
                                                      return BuildPanel("PausePanel", false);
                                                  }});
        defines->m_allUIGlobalControls.push_back({UIGlobalControlName::ADBreak, [] { return BuildPanel("ADBreak", false); }});
        // The counter is static, so the template needs no capture to reach it, and its value would
        // otherwise carry over from the test before.
        built = 0;
        // The overlay's owner opens and closes its global control; this suite wires nothing.
        m_savedShow = UIMgr::s_showADBreak;
        m_savedHide = UIMgr::s_hideADBreak;
        UIMgr::s_showADBreak = [](float, std::function<void()>) { UIMgr::S().OpenGlobalControl(UIGlobalControlName::ADBreak); };
        UIMgr::s_hideADBreak = [] { UIMgr::S().CloseGlobalControl(UIGlobalControlName::ADBreak, false); };
    }
    void TearDown() override {
        // The hooks are static and some tests set lambdas that refer to their own local variables.
        // Putting the saved ones back drops those lambdas before another test can call them.
        UIMgr::s_showADBreak = m_savedShow;
        UIMgr::s_hideADBreak = m_savedHide;
        UIMgrTest::TearDown();
    }
    decltype(UIMgr::s_showADBreak) m_savedShow;
    decltype(UIMgr::s_hideADBreak) m_savedHide;
    static inline int built = 0;
    static constexpr UIGlobalControlName P = UIGlobalControlName::PausePanel;
};

// Openings are counted, and the control is hidden when the count comes down to 0.
TEST_F(GlobalControlTest, OpenCountNeverGoesBelowZero) {
    struct Step {
        bool open;
        int count;
        bool shown;
    };
    // Two openings and one close leave the control up at 1, and the next close hides it at 0. The
    // two surplus closes must stay at 0: a count of -2 would turn the last opening into -1 instead
    // of 1.
    const Step steps[] = {{true, 1, true}, {true, 2, true}, {false, 1, true}, {false, 0, false},
                          {false, 0, false}, {false, 0, false}, {true, 1, true}};
    for (const Step& s : steps) {
        if (s.open)
            Mgr().OpenGlobalControl(P);
        else
            Mgr().CloseGlobalControl(P, true);
        EXPECT_EQ(Mgr().GetGlobalControlOpeningCount(P), s.count);
        EXPECT_EQ(Mgr().GetOpenedGlobalControl(P)->activeSelf(), s.shown);
    }
    // Closing hides the control without destroying it, so the seven steps call the template once.
    EXPECT_EQ(built, 1);
}

// Controls hang under a container with a canvas of its own instead of under the interface canvas.
// It is scaled and turned like that one, sorts on the system layer and has to survive a scene
// change.
TEST_F(GlobalControlTest, ControlsLiveOnAPersistentSystemLayerCanvas) {
    engine::GameObject* control = Mgr().OpenGlobalControl(P);
    engine::Transform* container = control->transform()->parent();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->gameObject()->name(), "UIGlobal");
    auto* canvas = container->gameObject()->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingLayerName(), "SystemLayer");
    EXPECT_EQ(canvas->renderMode, engine::RenderMode::ScreenSpaceCamera);
    auto* scaler = container->gameObject()->GetComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->referenceResolution, (engine::Vector2{1080, 1920}));
    EXPECT_NE(container->gameObject()->GetComponent<OrientatableCanvas>(), nullptr);

    engine::SceneManager::RegisterScene("Next", [] {});
    engine::SceneManager::LoadScene("Next");
    // The frame lets the scene change and the destruction at its end take place before the control
    // is looked up again.
    Frame();
    EXPECT_EQ(Mgr().GetOpenedGlobalControl(P), control);
    EXPECT_EQ(Mgr().OpenGlobalControl(P), control);
    EXPECT_EQ(built, 1);
}

// Reset drops the count from 2 straight to 0 and hides the object but keeps it, so the next
// opening starts at 1 with the same pointer.
TEST_F(GlobalControlTest, ResetHidesControlsAndTheNextOpenShowsTheSameObject) {
    engine::GameObject* control = Mgr().OpenGlobalControl(P);
    Mgr().OpenGlobalControl(P);
    Mgr().Reset();
    EXPECT_FALSE(control->activeSelf());
    EXPECT_EQ(Mgr().GetGlobalControlOpeningCount(P), 0);
    EXPECT_EQ(Mgr().OpenGlobalControl(P), control);
    EXPECT_TRUE(control->activeSelf());
    EXPECT_EQ(Mgr().GetGlobalControlOpeningCount(P), 1);
}

// With no row for the name, opening makes no object. Closing it anyway must be harmless and leave
// the count at 0, not -1.
TEST_F(GlobalControlTest, UnknownOrNeverMadeControlsGiveNothing) {
    EXPECT_EQ(Mgr().OpenGlobalControl(UIGlobalControlName::PauseIOSPanel), nullptr);
    EXPECT_EQ(Mgr().GetOpenedGlobalControl(UIGlobalControlName::PauseIOSPanel), nullptr);
    Mgr().CloseGlobalControl(UIGlobalControlName::PauseIOSPanel, false);
    EXPECT_EQ(Mgr().GetGlobalControlOpeningCount(UIGlobalControlName::PauseIOSPanel), 0);
}

TEST_F(GlobalControlTest, AdBreakFacadeShowsAndHidesTheOverlay) {
    // The common facade and the UI manager are one object, so calls through the base reach the
    // manager the other tests use.
    ASSERT_EQ(CommonUIMgr::S(), &Mgr());
    // The call goes from the facade to the s_showADBreak hook, which opens the global control;
    // passing false takes the same path through s_hideADBreak and brings the count back to 0.
    CommonUIMgr::S()->ShowADBreak(true, 0.5f, nullptr);
    engine::GameObject* overlay = Mgr().GetOpenedGlobalControl(UIGlobalControlName::ADBreak);
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->activeSelf());
    CommonUIMgr::S()->ShowADBreak(false, 0, nullptr);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(Mgr().GetGlobalControlOpeningCount(UIGlobalControlName::ADBreak), 0);
}

TEST_F(GlobalControlTest, AnUnwiredAdBreakLogsOnceAndShowsNothing) {
    UIMgr::s_showADBreak = nullptr;
    UIMgr::s_hideADBreak = nullptr;
    test_support::LogRecorder log;
    CommonUIMgr::S()->ShowADBreak(true, 0.5f, nullptr);
    CommonUIMgr::S()->ShowADBreak(false, 0, nullptr);
    CommonUIMgr::S()->ShowADBreak(true, 0.5f, nullptr);
    EXPECT_EQ(Mgr().GetOpenedGlobalControl(UIGlobalControlName::ADBreak), nullptr);
    // An upper bound is used because the message is limited per process: an earlier test may
    // already have used it up, leaving 0 here.
    EXPECT_LE(log.Count(engine::LogType::Error), 1) << "logged once per process at most";
}

TEST_F(GlobalControlTest, TheAdBreakFacadePassesTheLockAndTheCancelCallbackOn) {
    // A lock of -1 marks a hook that was not called.
    float lock = -1;
    int cancels = 0;
    UIMgr::s_showADBreak = [&](float lockDuration, std::function<void()> cancel) {
        // 2.5 is exact in a float, so the lock can be compared for equality. Calling the callback
        // here proves that the one handed to the facade arrived.
        lock = lockDuration;
        if (cancel) cancel();
    };
    CommonUIMgr::S()->ShowADBreak(true, 2.5f, [&] { ++cancels; });
    EXPECT_EQ(lock, 2.5f);
    EXPECT_EQ(cancels, 1);
}

// ---- the input blocker

TEST_F(UIMgrTest, BlockerOpenedTwiceStaysUpWithoutCallbackAfterOneHide) {
    // The two callbacks add different amounts, so the total tells which ran: 10 means the second
    // alone, 11 would mean both.
    int taps = 0;
    ControlBlock::Show([&] { ++taps; });
    ControlBlock::Show([&] { taps += 10; });
    engine::GameObject* blocker = Mgr().GetOpenedGlobalControl(UIGlobalControlName::ControlBlock);
    ASSERT_NE(blocker, nullptr);
    Frame();  // started: the button listens
    blocker->GetComponent<engine::Button>()->onClick();
    EXPECT_EQ(taps, 10);  // the last Show's callback
    // The opening count falls from 2 to 1, so the blocker stays up, but its callback is dropped:
    // the next click leaves the total at 10. The second Hide reaches 0 and hides it.
    ControlBlock::Hide();
    EXPECT_TRUE(blocker->activeSelf());
    blocker->GetComponent<engine::Button>()->onClick();
    EXPECT_EQ(taps, 10);
    ControlBlock::Hide();
    EXPECT_FALSE(blocker->activeSelf());
}

TEST_F(UIMgrTest, BlockerSwallowsATapMeantForTheDialogBeneath) {
    defines->m_allUIDialogs.insert(defines->m_allUIDialogs.begin(), {A, [] {
        engine::GameObject* go = BuildPanel("Tappable", true);
        // The image gives the panel a surface the pointer can hit, and the button turns the tap
        // into a click.
        go->AddComponent<engine::Image>()->set_color({1, 1, 1, 1});
        go->AddComponent<engine::Button>();
        return go;
    }});
    int dialogTaps = 0, blockerTaps = 0;
    Mgr().OpenUIDialog(A)->GetComponent<engine::Button>()->onClick.Add([&] { ++dialogTaps; });
    // The blocker is raised twice, by the manager and by Show, so both have to be taken back
    // before a tap can reach the dialog.
    Mgr().BlockControl(true);
    ControlBlock::Show([&] { ++blockerTaps; });
    Frame();
    // The point is the centre of the 1080 x 1920 reference, where the stretched dialog and the
    // blocker overlap.
    engine::Input::PointerDown({540, 960});
    engine::Input::PointerUp({540, 960});
    Frame();
    EXPECT_EQ(dialogTaps, 0);
    EXPECT_EQ(blockerTaps, 1);
    ControlBlock::Hide();
    Mgr().BlockControl(false);
    Frame();
    engine::Input::PointerDown({540, 960});
    engine::Input::PointerUp({540, 960});
    Frame();
    EXPECT_EQ(dialogTaps, 1);
}

// ---- pages

class RecordingPage : public engine::Component, public UIPage {
public:
    // The page is built inside a template where a test cannot reach it, so the log is shared
    // through a static pointer. It must be set before a page is pushed, as the page writes through
    // it unchecked.
    static inline std::vector<std::string>* log = nullptr;
    static inline std::function<void()> pendingAppear;  // animated entry waits for the test
    void PageWillAppearAnimated(std::function<void()> done) override {
        log->push_back("willAppear");
        pendingAppear = std::move(done);
    }
    void PageDidAppear() override { log->push_back("didAppear"); }
    // Leaving ends at once, so a pop or a replace runs through within the call; only an animated
    // entry waits.
    void PageWillDisappearAnimated(std::function<void()> done) override {
        log->push_back("willDisappear");
        done();
    }
    void PageDidDisappear() override { log->push_back("didDisappear"); }
};

class PageTest : public UIMgrTest {
protected:
    void SetUp() override {
        UIMgrTest::SetUp();
        RecordingPage::log = &log;
        // An entry left pending by an earlier test would keep its callback alive in this static.
        RecordingPage::pendingAppear = nullptr;
        // GamePage is the page given a template here; the replace test relies on HomePage having
        // none.
        defines->m_allUIPages.push_back({UIPageName::GamePage, [] {
                                             engine::GameObject* go = BuildPanel("GamePage", false);
                                             go->AddComponent<RecordingPage>();
                                             return go;
                                         }});
    }
    std::vector<std::string> log;
};

// The manager must wait for the page to report the end of its entry. Until then the log holds
// willAppear alone; afterwards didAppear comes before the caller's callback.
TEST_F(PageTest, AnimatedPushCallsDidAppearThenFinishedWhenTheEntryEnds) {
    Mgr().PushUIPage(UIPageName::GamePage, true, [&] { log.push_back("finished"); });
    EXPECT_EQ(log, (std::vector<std::string>{"willAppear"}));
    RecordingPage::pendingAppear();
    EXPECT_EQ(log, (std::vector<std::string>{"willAppear", "didAppear", "finished"}));
}

// There is nothing to pop, so no disappear step is logged, and without animation willAppear is
// skipped too.
TEST_F(PageTest, ReplaceOnAnEmptyStackPushesAtOnce) {
    Mgr().ReplaceUIPage(UIPageName::GamePage, false, [&] { log.push_back("finished"); });
    EXPECT_EQ(log, (std::vector<std::string>{"didAppear", "finished"}));
}

// The old page is popped before the new template is looked up, so a missing one leaves the stack
// empty and the callback unused.
TEST_F(PageTest, ReplaceWithAPageLackingATemplatePopsAndNeverFinishes) {
    Mgr().PushUIPage(UIPageName::GamePage, false, nullptr);
    log.clear();
    bool finished = false;
    Mgr().ReplaceUIPage(UIPageName::HomePage, true, [&] { finished = true; });
    EXPECT_EQ(log, (std::vector<std::string>{"willDisappear", "didDisappear"}));
    EXPECT_FALSE(finished);
    bool popped = false;
    // Popping an empty stack still runs the callback, so a caller waiting on it is not left
    // hanging.
    Mgr().PopUIPage(false, [&] { popped = true; });  // the stack is empty again
    EXPECT_TRUE(popped);
}

TEST_F(PageTest, PopDestroysThePageBeforeFinishing) {
    Mgr().PushUIPage(UIPageName::GamePage, false, nullptr);
    // The page is the first child of the interface canvas. The Ref is taken before the pop to
    // watch the object go.
    engine::Ref<engine::GameObject> page(uiCanvas->transform()->GetChild(0)->gameObject());
    Mgr().PopUIPage(true, [&] { log.push_back("finished"); });
    EXPECT_EQ(log, (std::vector<std::string>{"didAppear", "willDisappear", "didDisappear", "finished"}));
    Frame();
    EXPECT_FALSE(page);
}

// ---- coins

TEST_F(UIMgrTest, AddCoinsAnnouncesTheChangeWithItsPayload) {
    Tessel::Args got;
    Tessel::EventSystem::S().Register(UICommonMessage::RefreshCoins, engine::ListenerId::Token(),
                                      [&](int, const Tessel::Args& a) { got = a; });
    bool flown = false;
    // The payload is the amount, the position, the action and the flag, in that order. A negative
    // amount is passed on unchanged.
    Mgr().AddCoins(-30, {1, 2, 3}, [&] { flown = true; }, true);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(std::any_cast<int>(got[0]), -30);
    EXPECT_EQ(std::any_cast<engine::Vector3>(got[1]), (engine::Vector3{1, 2, 3}));
    // The cast needs the action stored as a std::function, not as the lambda's own type.
    std::any_cast<std::function<void()>>(got[2])();
    EXPECT_TRUE(flown);
    EXPECT_TRUE(std::any_cast<bool>(got[3]));
    Mgr().AddCoins(5, {}, nullptr, false);
    // A null action arrives as an empty any, not as an empty function, so a listener has to test
    // has_value before it casts.
    EXPECT_FALSE(got[2].has_value());  // no action is null
}

}  // namespace

// Pointer input turned into clicks and drags on the topmost element.
#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;
using enginetest::UiTest;

namespace {

// Writes every event it gets into a shared log, as "name:event".
class Recorder : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler,
                 public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // Owned by the fixture, so entries stay readable after the recorder's object is destroyed;
    // while null, nothing is written.
    std::vector<std::string>* log = nullptr;
    // The sum of all drag deltas, for comparing with the pointer's whole path.
    Vector2 dragged;
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnBeginDrag(PointerEventData&) override { Add("begin"); }
    void OnDrag(PointerEventData& e) override { Add("drag"); dragged = dragged + e.delta; }
    void OnEndDrag(PointerEventData&) override { Add("end"); }

private:
    void Add(const char* what) { if (log) log->push_back(name() + ":" + what); }
};

class EventSystemTest : public UiTest {
protected:
    // The canvas is made after the base's setup and is the parent of every element that names no
    // other.
    void SetUp() override {
        UiTest::SetUp();
        canvas = enginetest::NewCanvas("Canvas");
    }
    // A 200 x 200 element centred at screen point (540 + x, 960 + y).
    GameObject* Element(const std::string& name, Transform* parent, Vector2 at = {}) {
        RectTransform* rt = enginetest::NewRect(name, parent ? parent : canvas->transform());
        rt->set_sizeDelta({200, 200});
        rt->set_anchoredPosition(at);
        rt->gameObject()->AddComponent<Image>();
        return rt->gameObject();
    }
    // All recorders share one log, so it shows the order of events across elements as well as who
    // got them.
    Recorder* Record(GameObject* go) {
        auto* r = go->AddComponent<Recorder>();
        r->log = &log;
        return r;
    }
    // Pointer input given before this call is handled during it, event by event: a press and a
    // release in the same frame still make a click, and two moves make two drags.
    static void Frame() { PlayerLoop::Tick(1.0 / 60); }
    Canvas* canvas = nullptr;
    std::vector<std::string> log;
};

// The press and the release fall in different frames, which shows that the press alone does not
// click and that it is remembered until the release.
TEST_F(EventSystemTest, PressAndReleaseOnAButtonClicksIt) {
    auto* button = Element("ok", nullptr)->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Input::PointerDown({540, 960});
    Frame();
    EXPECT_EQ(clicks, 0);
    Input::PointerUp({540, 960});
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ReleaseAwayFromThePressedButtonDoesNotClick) {
    auto* button = Element("ok", nullptr)->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Input::PointerDown({540, 960});
    // The button covers x 440 to 640 and y 860 to 1060, so this point is well outside it.
    Input::PointerUp({900, 1700});
    Frame();
    EXPECT_EQ(clicks, 0);
}

// The first move, 20 pixels, is enough to begin the drag and is also delivered as a drag in full:
// (20, 0) and (20, -10) add up to (40, -10). The release at (580, 950) is still over the card, so
// it gets a click even though it was dragged.
TEST_F(EventSystemTest, DragRunsStartMovesAndEndWithTheClickBeforeTheEnd) {
    Recorder* card = Record(Element("card", nullptr));
    Input::PointerDown({540, 960});
    Input::PointerMove({560, 960});
    Input::PointerMove({580, 950});
    Input::PointerUp({580, 950});
    Frame();
    const std::vector<std::string> want{"card:down", "card:begin", "card:drag", "card:drag", "card:up", "card:click", "card:end"};
    EXPECT_EQ(log, want);
    // Deltas are screen pixels since the previous event.
    EXPECT_EQ(card->dragged, (Vector2{40, -10}));
}

// One sideways move on a screen of a given width, and whether it should count as a drag.
struct WobbleCase {
    int screenWidth;
    // In screen pixels, not canvas units.
    float dx;
    bool drags;
};

class EventSystemWobble : public EventSystemTest, public ::testing::WithParamInterface<WobbleCase> {};

// The pointer goes out by dx, comes back halfway and is released at the centre. Coming back must
// not undo a drag that has begun, and since the release is over the card a click is expected in
// every case.
TEST_P(EventSystemWobble, SmallMovesStayAClickAndLargerOnesDrag) {
    const WobbleCase& c = GetParam();
    // Keeps the 16:9 portrait shape: 540 wide gives 960 high. The canvas was placed for the
    // earlier size, so it is placed again before the card is pressed at the new centre.
    Screen::SetSize(c.screenWidth, c.screenWidth * 16 / 9);
    canvas->UpdatePlacement();
    Record(Element("card", nullptr));
    const Vector2 centre{c.screenWidth / 2.f, c.screenWidth * 8 / 9.f};
    Input::PointerDown(centre);
    Input::PointerMove(centre + Vector2{c.dx, 0});
    Input::PointerMove(centre + Vector2{c.dx / 2, 0});
    Input::PointerUp(centre);
    Frame();
    const bool began = std::find(log.begin(), log.end(), "card:begin") != log.end();
    const bool clicked = std::find(log.begin(), log.end(), "card:click") != log.end();
    EXPECT_EQ(began, c.drags);
    EXPECT_TRUE(clicked);
}

// The limit grows with the screen's width: at 1080 a move of 10 stays a click and 11 drags, at 540
// a move of 6 already drags, and at 2160 even 18 does not.
INSTANTIATE_TEST_SUITE_P(Thresholds, EventSystemWobble,
                         ::testing::Values(WobbleCase{1080, 6, false}, WobbleCase{1080, 10, false}, WobbleCase{1080, 11, true},
                                           WobbleCase{540, 4, false}, WobbleCase{540, 6, true}, WobbleCase{2160, 18, false}));

// Both elements cover the same square; the one added later lies on top and takes the whole press,
// and the lower one hears nothing.
TEST_F(EventSystemTest, ThePressGoesToTheTopmostElementOnly) {
    Record(Element("under", nullptr));
    Record(Element("over", nullptr));
    Input::PointerDown({540, 960});
    Input::PointerUp({540, 960});
    Frame();
    const std::vector<std::string> want{"over:down", "over:up", "over:click"};
    EXPECT_EQ(log, want);
}

TEST_F(EventSystemTest, AGroupThatDoesNotBlockRaycastsLetsThePressReachWhatLiesBeneath) {
    Record(Element("under", nullptr));
    GameObject* over = Element("over", nullptr);
    Record(over);
    auto* group = over->AddComponent<CanvasGroup>();
    // The group sits on the upper element itself, which stays visible and active but no longer
    // stops the press.
    group->blocksRaycasts = false;
    Input::PointerDown({540, 960});
    Input::PointerUp({540, 960});
    Frame();
    const std::vector<std::string> want{"under:down", "under:up", "under:click"};
    EXPECT_EQ(log, want);
}

// Raycasts between two frames reuse the walk of the last draw; each change since then shows in the
// next press all the same, those made through a setter and those made on a public field.
TEST_F(EventSystemTest, APressAfterADrawFindsWhatChangedSinceTheDraw) {
    SoftwareRenderer out(108, 192);
    Record(Element("under", nullptr));
    GameObject* over = Element("over", nullptr);
    Record(over);
    auto* group = over->AddComponent<CanvasGroup>();
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* pressed;
    };
    // The cases build on one another, so their order matters: each change starts from the state
    // the one before left. Moved by 400, the upper element covers x 840 to 1040 and the press at
    // 540 misses it.
    const Case cases[] = {
        {"nothing", [] {}, "over"},
        {"a group lets raycasts through", [&] { group->blocksRaycasts = false; }, "under"},
        {"and blocks them again", [&] { group->blocksRaycasts = true; }, "over"},
        {"moved away", [&] { over->GetComponent<RectTransform>()->set_anchoredPosition({400, 0}); }, "under"},
        {"moved back", [&] { over->GetComponent<RectTransform>()->set_anchoredPosition({0, 0}); }, "over"},
        {"hidden", [&] { over->SetActive(false); }, "under"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame();
        // The draw comes before the change, so the press meets a walk that is out of date;
        // changing first would test nothing.
        UISystem::S().Render(out, Color::black());
        c.change();
        // Without this, the first entry would still be that of the previous case.
        log.clear();
        Input::PointerDown({540, 960});
        Input::PointerUp({540, 960});
        Frame();
        // Stops here if nothing was hit, as the next line reads the first entry.
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log[0], std::string(c.pressed) + ":down");
    }
}

// The flag is on the parent panel, so it has to reach down to the button. The second click, with
// only the flag changed, shows that the flag alone held back the first.
TEST_F(EventSystemTest, AButtonUnderANonInteractableGroupDoesNotClick) {
    RectTransform* panel = enginetest::NewRect("panel", canvas->transform());
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    auto* button = Element("ok", panel)->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Input::PointerDown({540, 960});
    Input::PointerUp({540, 960});
    Frame();
    EXPECT_EQ(clicks, 0);
    group->interactable = true;
    Input::PointerDown({540, 960});
    Input::PointerUp({540, 960});
    Frame();
    EXPECT_EQ(clicks, 1);
}

// The child is as large as the button and lies over it, so it is what the pointer hits. It handles
// no clicks itself, and the click goes up to its parent.
TEST_F(EventSystemTest, ClicksOnAChildTextReachTheButtonAbove) {
    GameObject* go = Element("ok", nullptr);
    auto* button = go->AddComponent<Button>();
    Element("label", go->transform());
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Input::PointerDown({540, 960});
    Input::PointerUp({540, 960});
    Frame();
    EXPECT_EQ(clicks, 1);
}

// The pointer is still down when the element goes. The later move of 60 pixels would be enough to
// begin a drag, and the release at (600, 960) lies where the card was, so a kept reference to it
// would show up as extra entries.
TEST_F(EventSystemTest, AnElementDestroyedDuringItsPressGetsNoMoreEvents) {
    GameObject* go = Element("card", nullptr);
    Record(go);
    Input::PointerDown({540, 960});
    Frame();
    Destroy(go);
    // Gives the destruction a frame to take effect before more input comes.
    Frame();
    Input::PointerMove({600, 960});
    Input::PointerUp({600, 960});
    Frame();
    const std::vector<std::string> want{"card:down"};
    EXPECT_EQ(log, want);
}

// The press is visible at once, before any frame, and the frame's end clears it. The key still
// counts as held because no release was given.
TEST_F(EventSystemTest, EscapeIsTheBackKeyForOneFrame) {
    Input::KeyDown(KeyCode::Escape);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
}

}  // namespace

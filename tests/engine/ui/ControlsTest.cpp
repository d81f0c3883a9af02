// Toggles and their groups, sliders, scroll views, text fields and layout groups.
#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;
using enginetest::UiTest;

namespace {

// Drives UI controls through simulated input and frame ticks, then checks their values, callbacks
// and layout. The fixture builds a new canvas for each test, and its helpers put image boxes on it
// and tap at screen points. Boxes are placed from the canvas centre while taps are given in screen
// pixels, where that centre is (540, 960), so a box at x 300 is tapped at 840. Layout groups are
// run either directly or by a tick, and the last tests follow a button's tint as it and the groups
// above it are locked and freed.
class ControlsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = enginetest::NewCanvas("Canvas");
    }
    RectTransform* Box(const std::string& name, Transform* parent, Vector2 pos, Vector2 size) {
        // A null parent stands for the canvas itself.
        RectTransform* rt = enginetest::NewRect(name, parent ? parent : canvas->transform());
        rt->set_anchoredPosition(pos);
        rt->set_sizeDelta(size);
        // Tests fetch this image again with GetComponent, as a toggle's checkmark or as the
        // graphic a button tints.
        rt->gameObject()->AddComponent<Image>();
        return rt;
    }
    // Press and release both come before the tick, so the whole click falls within one frame.
    static void Tap(Vector2 p) {
        Input::PointerDown(p);
        Input::PointerUp(p);
        PlayerLoop::Tick(1.0 / 60);
    }
    Canvas* canvas = nullptr;
};

TEST_F(ControlsTest, ToggleGroupKeepsOneOnAndReportsEveryChange) {
    auto* group = GameObject::Create("group")->AddComponent<ToggleGroup>();
    std::vector<std::string> log;
    Toggle* toggles[3];
    for (int i = 0; i < 3; ++i) {
        // The centres fall at screen x 240, 540 and 840, and boxes 200 wide leave gaps of 100
        // between them, so a tap at 840 can only meet the third.
        toggles[i] = Box("t" + std::to_string(i), nullptr, {-300.f + 300 * i, 0}, {200, 200})->gameObject()->AddComponent<Toggle>();
        toggles[i]->set_group(group);
        // The index is captured by value because the callback runs after the loop has moved on;
        // the log is shared by reference.
        toggles[i]->onValueChanged.Add([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
    }
    // Gives the group a toggle that is already on, so the tap below has one to switch off, and
    // does so without an entry in the log.
    toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(log.empty());
    Tap({540 + 300, 960});  // the third
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_FALSE(toggles[0]->isOn());
    // The order matters: the toggle going off reports before the one going on.
    const std::vector<std::string> want{"0-", "2+"};
    EXPECT_EQ(log, want);
    Tap({540 + 300, 960});  // clicking the one that is on leaves it on
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_EQ(log.size(), 2u);
    // The quiet setter still keeps the group to one: the third goes off, and neither change is
    // logged.
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_FALSE(toggles[2]->isOn());
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(ControlsTest, ToggleShowsItsCheckmarkOnlyWhileOn) {
    RectTransform* box = Box("toggle", nullptr, {0, 0}, {200, 200});
    auto* toggle = box->gameObject()->AddComponent<Toggle>();
    auto* check = Box("check", box, {0, 0}, {100, 100})->gameObject()->GetComponent<Image>();
    toggle->graphic = check;
    // No frame runs before the check below, so the quiet setter itself has to bring the checkmark
    // in line.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check->enabled());
    Tap({540, 960});
    EXPECT_TRUE(check->enabled());
}

// One press and the value it should give: the fraction times the maximum, rounded for whole
// numbers. A press at 0.26 of a slider up to 10 is 2.6, which becomes 3.
struct SliderCase {
    float pressX;  // fraction along the slider
    bool whole;
    float max;
    float expect;
};

class SliderPress : public ControlsTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderPress, PressingAlongTheSliderSetsTheValueThere) {
    const SliderCase& c = GetParam();
    RectTransform* box = Box("slider", nullptr, {0, 0}, {800, 60});
    auto* slider = box->gameObject()->AddComponent<Slider>();
    RectTransform* fill = Box("fill", box, {0, 0}, {0, 0});
    // The fill starts with no width, both x anchors at the left edge, and spans the full height.
    // The slider shows its value by moving the right anchor.
    fill->SetAnchors({0, 0}, {0, 1});
    slider->fillRect = fill;
    slider->set_maxValue(c.max);
    slider->set_wholeNumbers(c.whole);
    // Lies outside every expected value, so a callback that never fires fails the check.
    float reported = -1;
    slider->onValueChanged.Add([&](float v) { reported = v; });
    // The slider is 800 wide around x 540, so its left edge is at 140; a fraction of 0.75 presses
    // at 740.
    Tap({140 + 800 * c.pressX, 960});
    EXPECT_NEAR(slider->value(), c.expect, 1e-3);
    EXPECT_NEAR(reported, c.expect, 1e-3);
    // The fill follows the rounded value and not the pointer: for the press at 0.26 it ends at 3 /
    // 10 = 0.3.
    EXPECT_NEAR(fill->anchorMax().x, slider->normalizedValue(), 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Values, SliderPress,
                         ::testing::Values(SliderCase{0.75f, false, 1, 0.75f}, SliderCase{0.26f, true, 10, 3},
                                           SliderCase{0.5f, false, 2, 1}));

TEST_F(ControlsTest, SliderSetWithoutNotifyMovesQuietlyAndClamps) {
    auto* slider = Box("slider", nullptr, {0, 0}, {800, 60})->gameObject()->AddComponent<Slider>();
    int calls = 0;
    slider->onValueChanged.Add([&](float) { ++calls; });
    // The range is left at its default, whose upper end is 1, so 5 is cut to 1.
    slider->SetValueWithoutNotify(5);
    EXPECT_EQ(slider->value(), 1);
    EXPECT_EQ(calls, 0);
}

// A view 400 high over content 1000 high, which leaves 600 to scroll. The content hangs from the
// view's top edge, so its anchored y is the distance scrolled: 0 at the top, 600 at the bottom.
class ScrollTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        view = Box("view", nullptr, {0, 0}, {600, 400});
        view->gameObject()->AddComponent<Mask>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = Box("content", view, {0, 0}, {600, 1000});
        content->SetAnchors({0, 1}, {1, 1});
        content->set_pivot({0.5f, 1});
        // Has to follow the new anchors: with the x anchors apart, the x part is added to the
        // view's width, so 0 means exactly 600 wide, and the 600 given to Box would now mean 1200.
        content->set_sizeDelta({0, 1000});
        content->set_anchoredPosition({0, 0});
        scroll->content = content;
        scroll->horizontal = false;
    }
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, NormalizedPositionRunsFromBottomToTop) {
    // Position 1 is the top, where y is 0; position 0 is the bottom, at 1000 - 400 = 600.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);
    scroll->set_verticalNormalizedPosition(0);
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3);
    scroll->set_verticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3);
}

TEST_F(ScrollTest, DraggingMovesTheContentAndItSettlesInsideTheView) {
    // Without inertia the content does not glide on after the release, so where it rests comes
    // from the drag alone.
    scroll->inertia = false;
    Input::PointerDown({540, 960});
    Input::PointerMove({540, 1010});
    Input::PointerMove({540, 1160});
    PlayerLoop::Tick(1.0 / 60);
    // The pointer has risen 200 pixels. The bound is loose on purpose of the check: it does not
    // fix how much of that travel reaches the content.
    EXPECT_GT(content->anchoredPosition().y, 100);
    Input::PointerUp({540, 1160});
    PlayerLoop::Run(120);
    const float y = content->anchoredPosition().y;
    EXPECT_GT(y, 100);
    EXPECT_LE(y, 600);
    // Dragged past the top, the elastic content comes back.
    Input::PointerDown({540, 960});
    Input::PointerMove({540, 800});
    // The pointer ends 860 below where it was pressed, more than the 600 the content can be
    // scrolled, so the drag must run past the top.
    Input::PointerMove({540, 100});
    Input::PointerUp({540, 100});
    // Three seconds of frames let the content spring back; the check still allows it to be one
    // unit off.
    PlayerLoop::Run(180);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1);
}

TEST_F(ControlsTest, TextFieldTakesTypedTextUpToItsLimitInCharacters) {
    RectTransform* box = Box("field", nullptr, {0, 0}, {600, 100});
    auto* field = box->gameObject()->AddComponent<InputField>();
    RectTransform* label = enginetest::NewRect("text", box);
    field->textComponent = label->gameObject()->AddComponent<Text>();
    // The limit counts characters and not bytes: the five characters kept below take six bytes, so
    // a byte count would cut the text one letter short.
    field->set_characterLimit(5);
    std::string ended;
    field->onEndEdit.Add([&](const std::string& s) { ended = s; });
    Tap({540, 960});
    // Stops the test here if the tap gave no focus, as the typing below depends on it.
    ASSERT_TRUE(field->isFocused());
    Input::TypeText("h\xC3\xA9llo w\xC3\xB6rld");  // UTF-8: é and ö are two bytes each
    PlayerLoop::Tick(1.0 / 60);
    EXPECT_EQ(field->text(), "h\xC3\xA9llo");
    Input::KeyDown(KeyCode::Backspace);
    PlayerLoop::Tick(1.0 / 60);
    // Released before Return is pressed, so that Backspace is not still held during the next
    // frame.
    Input::KeyUp(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "h\xC3\xA9ll");
    // Return ends the edit: the field loses focus and hands its final text, after the deletion, to
    // the callback.
    Input::KeyDown(KeyCode::Return);
    PlayerLoop::Tick(1.0 / 60);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, "h\xC3\xA9ll");
}

TEST_F(ControlsTest, VerticalGroupStacksChildrenInsideItsPaddingWithSpacing) {
    RectTransform* panel = Box("panel", nullptr, {0, 0}, {500, 800});
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom, as the inner box worked out below shows.
    group->padding = {10, 20, 30, 40};
    group->spacing = 15;
    group->childForceExpandHeight = false;
    group->childForceExpandWidth = false;
    group->childAlignment = TextAnchor::UpperCenter;
    RectTransform* a = Box("a", panel, {}, {200, 100});
    RectTransform* b = Box("b", panel, {}, {300, 50});
    Box("hidden", panel, {}, {300, 50})->gameObject()->SetActive(false);
    // Lays the children out at once, with no need for a frame.
    group->SetLayoutNow();
    // Inner box x 10..480 (width 470), from 30 below the top. Centred: a at 145..345, b at 95..395.
    Vector3 c[4];
    a->GetLocalCorners(c);
    // Corner 1 is the top left. Added to the local position it gives that corner measured from the
    // panel's centre, whose own left edge is -250 and top 400, so a's corner is (-105, 370).
    EXPECT_EQ(a->localPosition() + c[1], (Vector3{-250 + 145, 400 - 30, 0}));
    b->GetLocalCorners(c);
    EXPECT_EQ(b->localPosition() + c[1], (Vector3{-250 + 95, 400 - 30 - 100 - 15, 0}));
}

TEST_F(ControlsTest, HorizontalGroupControllingWidthsSharesTheSpareRoom) {
    RectTransform* panel = Box("panel", nullptr, {0, 0}, {1000, 100});
    auto* group = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = true;
    group->childForceExpandWidth = true;
    group->spacing = 20;
    RectTransform* kids[3];
    for (int i = 0; i < 3; ++i) kids[i] = Box("k" + std::to_string(i), panel, {}, {100, 100});
    group->SetLayoutNow();
    // 1000 - 2 * 20 = 960 over three children of 100: each gets 320.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(kids[i]->rect().width, 320, 1e-3);
        // Centres are one width and one gap apart, 320 + 20 = 340, which puts them at -340, 0 and
        // 340.
        EXPECT_NEAR(kids[i]->localPosition().x, -500 + 160 + i * 340.f, 1e-3);
    }
}

TEST_F(ControlsTest, GridWithFixedColumnsFillsRowByRow) {
    RectTransform* panel = Box("panel", nullptr, {0, 0}, {700, 700});
    auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {200, 100};
    grid->spacing = {10, 20};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->padding.left = 5;
    grid->padding.top = 7;
    std::vector<RectTransform*> cells;
    // Made 1 x 1 so that the size checked at the end can only have come from the grid.
    for (int i = 0; i < 5; ++i) cells.push_back(Box("c" + std::to_string(i), panel, {}, {1, 1}));
    PlayerLoop::Tick(1.0 / 60);  // groups run at the end of the frame
    // Cell 4 is row 1, column 1: left 5 + 210, top 7 + 120 from the top-left.
    EXPECT_NEAR(cells[4]->localPosition().x, -350 + 5 + 210 + 100, 1e-3);
    // A row step is the cell height plus the spacing, 100 + 20. The centre lies half a cell
    // further down, at 173.
    EXPECT_NEAR(cells[4]->localPosition().y, 350 - 7 - 120 - 50, 1e-3);
    EXPECT_EQ(cells[4]->sizeDelta(), (Vector2{200, 100}));
}

}  // namespace

namespace {

TEST_F(ControlsTest, AButtonLooksDisabledTheFrameItIsLockedAndEnabledTheFrameItIsFreed) {
    RectTransform* panel = enginetest::NewRect("Panel", canvas->transform());
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* rt = Box("Button", panel, {0, 0}, {200, 80});
    auto* button = rt->gameObject()->AddComponent<Button>();
    auto* image = rt->gameObject()->GetComponent<Image>();
    PlayerLoop::Tick(1.0 / 60);
    // The later comparisons mean something only if the button starts out in its normal colour.
    ASSERT_EQ(image->tint(), button->colors.normalColor);

    // Its own flag: at once.
    button->set_interactable(false);
    // No tick comes before this check: the setter itself must change the tint.
    EXPECT_EQ(image->tint(), button->colors.disabledColor);
    button->set_interactable(true);
    EXPECT_EQ(image->tint(), button->colors.normalColor);

    // A group above: within the frame, with no pointer near it.
    group->interactable = false;
    PlayerLoop::Tick(1.0 / 60);
    EXPECT_EQ(image->tint(), button->colors.disabledColor);
    group->interactable = true;
    PlayerLoop::Tick(1.0 / 60);
    EXPECT_EQ(image->tint(), button->colors.normalColor);
}

// Every kind of change to the groups above a control shows in its look by the end of the frame,
// though the control no longer walks up to them each frame.
TEST_F(ControlsTest, AButtonsLookFollowsEveryChangeOfTheGroupsAboveIt) {
    RectTransform* panel = enginetest::NewRect("Panel", canvas->transform());
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* lockedPanel = enginetest::NewRect("Locked", canvas->transform());
    // Locked from the start, so moving the button under this panel is enough to lock it.
    lockedPanel->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    RectTransform* rt = Box("Button", panel, {0, 0}, {200, 80});
    auto* button = rt->gameObject()->AddComponent<Button>();
    auto* image = rt->gameObject()->GetComponent<Image>();
    // Shared by the cases below: one adds the group and stores it here, and those after it act on
    // it, so the lambdas capture it by reference.
    CanvasGroup* own = nullptr;
    PlayerLoop::Tick(1.0 / 60);
    // One change and the state expected after it. Most need a single frame; destroying the group
    // is given two.
    struct Case {
        const char* what;
        std::function<void()> change;
        bool interactable;
        int frames = 1;
    };
    // The order is part of the test, since each change starts from what the earlier ones left. The
    // panel's group is locked again before the last two cases, so ignoring the parents frees the
    // button and minding them locks it.
    const Case cases[] = {
        {"its group locks", [&] { group->interactable = false; }, false},
        {"its group frees", [&] { group->interactable = true; }, true},
        {"moved under a locked group", [&] { rt->SetParent(lockedPanel, false); }, false},
        {"moved back", [&] { rt->SetParent(panel, false); }, true},
        {"a locking group of its own added", [&] { (own = rt->gameObject()->AddComponent<CanvasGroup>())->interactable = false; }, false},
        {"that group disabled", [&] { own->set_enabled(false); }, true},
        {"that group enabled", [&] { own->set_enabled(true); }, false},
        {"that group destroyed", [&] { Destroy(own); }, true, 2},
        {"its group locks again", [&] { group->interactable = false; }, false},
        {"a free group of its own that ignores its parents", [&] {
             // The earlier group was destroyed, so this puts a new one in its place before the
             // last case uses it.
             own = rt->gameObject()->AddComponent<CanvasGroup>();
             own->ignoreParentGroups = true;
         }, true},
        {"that group minds its parents again", [&] { own->ignoreParentGroups = false; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        for (int i = 0; i < c.frames; ++i) PlayerLoop::Tick(1.0 / 60);
        EXPECT_EQ(image->tint(), c.interactable ? button->colors.normalColor : button->colors.disabledColor);
        // The logical state is checked beside the tint, so the two cannot drift apart unnoticed.
        EXPECT_EQ(button->IsInteractable(), c.interactable);
    }
}

}  // namespace

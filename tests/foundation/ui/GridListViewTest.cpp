// The slot-based grid: its geometry worked by hand, jumps, scrolling frame by frame, resizes,
// template changes, taps, and grids that cannot hold an item.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Mask.h"
#include "foundation/ui/GridFixture.h"
#include "support/LogRecorder.h"

namespace {

using engine::Vector2;
using gridtest::GridSpec;
using gridtest::GridTest;
using Tessel::Layout;

// The grid whose taps are recorded.
class ClickGrid : public Tessel::UGridListView {
public:
    void OnClick(int index) override { clicks.push_back(index); }
    std::vector<int> clicks;
};

// A grid that jumps as the base list does.
class BaseJumpGrid : public Tessel::UGridListView {
public:
    // The qualified call bypasses the grid's own Jump2Index and runs the base version, while
    // layout, slots and scrolling stay those of the grid.
    void Jump2Index(int index, float aniTime, std::function<void()> cb) override {
        IUListView::Jump2Index(index, aniTime, std::move(cb));
    }
};

// The default spec with its axes swapped: columns are 80 + 20 = 100 apart and rows 100 + 10 = 110,
// which gives 4 columns of 3 in a 400 x 330 window. Padding is zero here, so a test that wants
// some sets it.
GridSpec Horizontal() {
    GridSpec s;
    s.layout = Layout::Horizontal;
    s.window = {400, 330};
    s.item = {80, 100};
    s.spacing = {20, 10};
    s.padding = {0, 0};
    return s;
}

// Counts slots whose own active flag is set; a null slot counts as zero.
int ActiveItems(Tessel::UGridListView* grid) {
    int n = 0;
    for (auto& r : grid->lstItems) n += r && r->activeSelf();
    return n;
}

TEST_F(GridTest, VerticalGeometryWorkedByHand) {
    GridSpec spec;
    spec.padding = {4, -10};
    auto* grid = MakeGrid(spec);
    // The first data count also runs the set-up that measures the window and template and makes
    // the content, so the values below have no meaning before it.
    grid->SetDataCount(10);
    // 330 / (100 + 10) = 3 per row; 400 / (80 + 20) = 4 per column.
    EXPECT_EQ(grid->numPerRow, 3);
    EXPECT_EQ(grid->numPerColumn, 4);
    EXPECT_EQ(grid->itemSize, (Vector2{100, 80}));
    // 4 lines: 10 + 4 * 80 + 3 * 20 high.
    EXPECT_EQ(grid->GetContentSize(), (Vector2{330, 390}));
    EXPECT_EQ(grid->content->rect().size(), (Vector2{330, 390}));
    // Item 7: column 1, line 2. x = 110 - (330 - 100) / 2 = -5, y = 195 - 40 - 200 = -45, plus padding.
    EXPECT_EQ(grid->GetItemAnchorPos(7), (Vector2{-1, -55}));
    EXPECT_EQ(grid->GetItemAnchorPos(0), (Vector2{4 - 115, -10 + 155}));
    // 3 * (400 / 80 + 2) slots, spacing not counted.
    EXPECT_EQ(grid->GetMaxShowItemNum(), 21);
    EXPECT_EQ(grid->GetCurrentShowItemNum(), 10);
    EXPECT_EQ(static_cast<int>(grid->lstItems.size()), 21);

    struct Case {
        float contentY;
        int start;
    } cases[] = {
        {0, 0},      // (0 - 10) / 100 is below a line: 0
        {109, 0},    // inside the first line
        {250, 6},    // (250 - 10) / 100 = 2.4: line 2
        {309, 6},    // still line 2
        {310, 9},    // across the boundary
        {350, 9},    // the last line, item 9
        {410, 0},    // line 4 starts at item 12, beyond the count: from the top
        {-500, 0},   // pulled past the top
    };
    // The start is worked out from the content's current position on each call, so no frame is
    // needed between moving and asking.
    for (const Case& c : cases) {
        grid->content->set_anchoredPosition({0, c.contentY});
        EXPECT_EQ(grid->GetStartIndex(), c.start) << "content y " << c.contentY;
    }
    grid->content->set_anchoredPosition({0, 250});
    EXPECT_EQ(grid->GetCurrentShowItemNum(), 4);  // items 6 to 9

    grid->SetDataCount(0);
    // With no lines the height is the padding's 10 alone. Counting lines - 1 gaps here would add
    // -20 and make it negative.
    EXPECT_EQ(grid->GetContentSize(), (Vector2{330, 10}));
}

TEST_F(GridTest, HorizontalGeometryWorkedByHand) {
    GridSpec spec = Horizontal();
    spec.padding = {-10, 6};
    auto* grid = MakeGrid(spec);
    grid->SetDataCount(10);
    EXPECT_EQ(grid->numPerColumn, 3);  // 330 / (100 + 10)
    EXPECT_EQ(grid->numPerRow, 4);     // 400 / (80 + 20)
    // 4 columns: 10 + 4 * 80 + 3 * 20 wide.
    EXPECT_EQ(grid->GetContentSize(), (Vector2{390, 330}));
    // Item 7: column 2, row 1. x = 200 + 40 - 195 = 45, y = 165 - 50 - 110 = 5, plus padding.
    EXPECT_EQ(grid->GetItemAnchorPos(7), (Vector2{35, 11}));
    EXPECT_EQ(grid->GetMaxShowItemNum(), 21);  // 3 * (400 / 80 + 2)
    // A horizontal list scrolls forward by moving its content to negative x, so the offset is
    // negated before the padding's -10 is added.
    grid->content->set_anchoredPosition({-250, 0});
    EXPECT_EQ(grid->GetStartIndex(), 6);  // (-10 + 250) / 100 = 2.4: column 2
    grid->content->set_anchoredPosition({-349, 0});
    // (-10 + 349) / 100 = 3.39, so column 3, which starts at item 9, the last one.
    EXPECT_EQ(grid->GetStartIndex(), 9);
    grid->content->set_anchoredPosition({-410, 0});
    EXPECT_EQ(grid->GetStartIndex(), 0);  // column 4 starts at item 12: beyond the count
    grid->content->set_anchoredPosition({0, 0});
    EXPECT_EQ(grid->GetStartIndex(), 0);
}

TEST_F(GridTest, SlotsFollowTheStartAcrossAThousandItemsScrolledEndToEnd) {
    auto* grid = MakeGrid(GridSpec{});
    grid->SetDataCount(1000);
    Frame();
    const int maxShow = grid->GetMaxShowItemNum();
    ASSERT_EQ(maxShow, 21);
    ExpectSlotsFollowStart(grid, "at the top");
    // 334 lines: 10 + 334 * 80 + 333 * 20 high; the window shows 400 of it.
    const float end = grid->GetContentSize().y - 400;
    ASSERT_FLOAT_EQ(end, 32990);

    int refreshes = 0;
    int lastStart = grid->GetStartIndex();
    int frame = 0;
    // Moves the content, runs one frame and compares the renderer calls with the change of start.
    // The counter is cleared first, so it covers this frame alone. An unchanged start must cost no
    // calls, and a changed one exactly one call for each shown slot.
    auto step = [&](float y) {
        calls = 0;
        ScrollContentTo(grid, {0, y});
        ++frame;
        const int start = grid->GetStartIndex();
        if (start == lastStart) {
            EXPECT_EQ(calls, 0) << "frame " << frame << ": refreshed within a line";
        } else {
            // One refresh: each shown slot filled once.
            EXPECT_EQ(calls, grid->GetCurrentShowItemNum()) << "frame " << frame;
            ++refreshes;
        }
        lastStart = start;
        // The start kept from the last refresh must match the live one after each frame, since a
        // stale value would cause a missed or repeated refresh.
        EXPECT_EQ(grid->lastStartInex, start);
        ExpectSlotsFollowStart(grid, "frame " + std::to_string(frame) + ", content y " + std::to_string(y));
        // No more objects than slots under the content either.
        EXPECT_LE(grid->content->childCount(), maxShow);
    };
    // A step of 53 is shorter than the 100 between lines, so no line is skipped and nearly every
    // one of the 329 line changes gives its own refresh.
    for (float y = 0; y < end; y += 53) step(y);
    step(end);
    EXPECT_EQ(lastStart, 987);  // (32990 - 10) / 100 = 329.8: line 329
    EXPECT_GT(refreshes, 300);
    // Just 13 items are left from the start, fewer than the 21 slots, so the remaining slots must
    // be hidden here.
    EXPECT_EQ(grid->GetCurrentShowItemNum(), 1000 - 987);
    // And back up part of the way.
    for (float y = end; y > end - 2000; y -= 71) step(y);
}

TEST_F(GridTest, DataCountZeroHidesEverySlotAndShrunkDataShowsFromTheTop) {
    auto* grid = MakeGrid(GridSpec{});
    grid->SetDataCount(0);
    // The slots are made even so, and all hidden.
    EXPECT_EQ(static_cast<int>(grid->lstItems.size()), 21);
    EXPECT_EQ(ActiveItems(grid), 0);
    EXPECT_EQ(calls, 0);

    grid->SetDataCount(1000);
    ScrollContentTo(grid, {0, 20000});
    const int start = grid->GetStartIndex();
    ASSERT_EQ(start, 597);  // (20000 - 10) / 100 = 199.9: line 199
    ExpectSlotsFollowStart(grid, "scrolled");

    // Fewer items than the start: the first slot shows item 0, and the elastic pull back up keeps the
    // slots in order every frame.
    grid->SetDataCount(50);
    EXPECT_EQ(grid->lstItems[0]->GetComponent<gridtest::Cell>()->shown, 0);
    ExpectSlotsFollowStart(grid, "shrunk");
    // 90 frames are 1.5 seconds, time for the elastic movement to bring the content back into
    // range.
    for (int f = 0; f < 90; ++f) {
        Frame();
        ExpectSlotsFollowStart(grid, "pulled back, frame " + std::to_string(f));
    }
    // The furthest valid position is 1690 - 400 = 1290. The half unit allows for the elastic pull
    // approaching it gradually.
    EXPECT_LE(grid->content->anchoredPosition().y, grid->GetContentSize().y - 400 + 0.5f);

    grid->SetDataCount(0);
    EXPECT_EQ(ActiveItems(grid), 0);
    // The frame after clearing must not bring slots back through a scroll or resize refresh.
    Frame();
    EXPECT_EQ(ActiveItems(grid), 0);
}

TEST_F(GridTest, AWindowResizeRefreshesOnceButNotBeforeTheFirstDataCount) {
    auto* grid = MakeGrid(GridSpec{});
    // Resizing before the first data count must not trigger a refresh, as there is no measured
    // layout to refresh yet. The new size is picked up by the set-up instead.
    RectOf(grid)->set_sizeDelta({330, 500});
    for (int f = 0; f < 3; ++f) Frame();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(grid->lstItems.empty());
    EXPECT_FALSE(grid->initialized);

    grid->SetDataCount(100);
    EXPECT_EQ(grid->scrollRectSize, (Vector2{330, 500}));
    // Lets one frame pass after the set-up before the counter is cleared, so the next frame shows
    // the idle cost alone.
    Frame();
    calls = 0;
    Frame();
    EXPECT_EQ(calls, 0);
    // Larger: more slots, and the per-row count is kept.
    RectOf(grid)->set_sizeDelta({560, 700});
    Frame();
    EXPECT_EQ(grid->scrollRectSize, (Vector2{560, 700}));
    EXPECT_EQ(grid->numPerRow, 3);
    EXPECT_EQ(calls, grid->GetCurrentShowItemNum());
    EXPECT_EQ(grid->GetMaxShowItemNum(), 3 * (700 / 80 + 2));
    ExpectSlotsFollowStart(grid, "after the resize");
    // The grid has stored the new size by now, so frames at an unchanged size must not refresh
    // again.
    calls = 0;
    Frame();
    Frame();
    EXPECT_EQ(calls, 0);
}

TEST_F(GridTest, ResetPrefabMeasuresAgainAtTheNextSetUpOrOnlyTheNewTemplate) {
    auto* grid = MakeGrid(GridSpec{});
    // Adds a second template at index 1. Its 150 width changes how many items fit in a row, and
    // its name tells its copies from the first template's.
    grid->itemPrefab.push_back([] {
        auto* go = gridtest::BuildCell({150, 80});
        go->set_name("wide cell");
        return go;
    });
    grid->SetDataCount(30);
    Frame();
    ASSERT_EQ(grid->numPerRow, 3);
    // These references test false once their object is destroyed, which is how the loop below sees
    // that no old slot survived.
    std::vector<engine::Ref<engine::GameObject>> old(grid->lstItems.begin(), grid->lstItems.end());

    // Without a new set-up: the wide template's size, but the per-row count stays.
    grid->ResetPrefab(30, 1, false);
    EXPECT_EQ(grid->itemSize, (Vector2{150, 80}));
    EXPECT_EQ(grid->numPerRow, 3);
    EXPECT_EQ(grid->lstItems.front()->name(), "wide cell");
    Frame();
    for (auto& r : old) EXPECT_FALSE(r) << "an old item object outlived the reset";
    ExpectSlotsFollowStart(grid, "reset without set-up");

    // With one: the window is measured again for the wide template, 330 / 160 = 2 per row.
    grid->ResetPrefab(30, 1, true);
    EXPECT_EQ(grid->numPerRow, 2);
    // Two per row times 400 / 80 + 2 lines gives 14 slots.
    EXPECT_EQ(grid->GetMaxShowItemNum(), 2 * 7);
    Frame();
    ExpectSlotsFollowStart(grid, "reset with set-up");
    // The mask and the content are not made twice.
    EXPECT_EQ(RectOf(grid)->childCount(), 1);
}

TEST_F(GridTest, VerticalJumpsTargetTheLineWithTheLowerPartShifted) {
    auto* grid = MakeGrid(GridSpec{});
    grid->SetDataCount(30);
    struct Case {
        int index;
        float t;
    } cases[] = {{0, 0.999f}, {29, 0.001f}, {15, 0.4f}, {9, 0.7f}, {-1, 0.999f}, {3, 0.9f}, {27, 0.001f}};
    for (const Case& c : cases) {
        grid->Jump2Index(c.index, 0.2f, nullptr);
        // 20 frames at 1/60 second are about 0.33 seconds, enough for the 0.2 second jump to
        // finish.
        for (int f = 0; f < 20; ++f) Frame();
        EXPECT_NEAR(grid->normalizedPosition().y, c.t, 1e-4) << "index " << c.index;
        ExpectSlotsFollowStart(grid, "after the jump to " + std::to_string(c.index));
    }
}

TEST_F(GridTest, HorizontalJumpsMoveAlongTheirOwnAxis) {
    auto* grid = MakeGrid(Horizontal());
    grid->SetDataCount(30);
    Frame();
    // Both y values are taken before the jumps and compared exactly afterwards, so even a tiny
    // drift on the other axis fails.
    const float y = grid->normalizedPosition().y;
    const float y0 = grid->content->anchoredPosition().y;
    struct Case {
        int index;
        float t;
    } cases[] = {{29, 0.999f}, {0, 0.001f}, {15, 5.f / 9}, {14, 4.f / 9}, {-1, 0.001f}, {400, 0.999f}};
    for (const Case& c : cases) {
        grid->Jump2Index(c.index, 0.2f, nullptr);
        for (int f = 0; f < 20; ++f) Frame();
        EXPECT_NEAR(grid->normalizedPosition().x, c.t, 1e-4) << "index " << c.index;
        EXPECT_EQ(grid->normalizedPosition().y, y);
        EXPECT_EQ(grid->content->anchoredPosition().y, y0);
        ExpectSlotsFollowStart(grid, "after the jump to " + std::to_string(c.index));
    }
}

TEST_F(GridTest, AJumpMovesFrameByFrameAndCallsBackOnceAtItsEnd) {
    auto* grid = MakeGrid(GridSpec{});
    grid->SetDataCount(300);
    Frame();
    int done = 0;
    float doneAt = -1;
    grid->Jump2Index(299, 0.5f, [&] {
        ++done;
        doneAt = grid->normalizedPosition().y;
    });
    float previous = grid->normalizedPosition().y;
    ASSERT_FLOAT_EQ(previous, 1);
    std::vector<int> starts;
    for (int f = 1; f <= 40; ++f) {
        Frame();
        const float now = grid->normalizedPosition().y;
        // The 0.5 second jump takes about 30 frames. Checking the first 28 leaves two frames of
        // room for rounding, and running to 40 would reveal a second callback.
        if (f <= 28) {
            EXPECT_EQ(done, 0) << "frame " << f;
            EXPECT_LT(now, previous) << "frame " << f << ": the jump stalled";
        }
        ExpectSlotsFollowStart(grid, "jump frame " + std::to_string(f));
        starts.push_back(grid->GetStartIndex());
        previous = now;
    }
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(doneAt, 0.001f, 1e-4);
    // The start ran down the list through many lines on the way, ending near the bottom.
    EXPECT_EQ(starts.front() < starts[10] && starts[10] < starts[20], true);
    EXPECT_GT(starts.back(), 270);
}

TEST_F(GridTest, JumpsOfEmptyAndOneItemListsGiveNumbers) {
    for (Layout layout : {Layout::Vertical, Layout::Horizontal}) {
        GridSpec spec = layout == Layout::Vertical ? GridSpec{} : Horizontal();
        auto* grid = MakeGrid(spec);
        grid->SetDataCount(0);
        int done = 0;
        // The three jumps overlap, and each must still call back, so a later jump may not drop the
        // callback of an earlier one. Indices past and before the empty list must be accepted too.
        for (int index : {0, 5, -3}) grid->Jump2Index(index, 0.1f, [&] { ++done; });
        for (int f = 0; f < 10; ++f) Frame();
        EXPECT_EQ(done, 3);
        const Vector2 p = grid->normalizedPosition();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        EXPECT_TRUE(std::isfinite(grid->content->anchoredPosition().x) &&
                    std::isfinite(grid->content->anchoredPosition().y));
        // Removes this layout's grid, and the frame lets the removal finish before the next layout
        // is built on the same canvas.
        engine::Destroy(grid->gameObject());
        Frame();
    }
    auto* base = MakeGrid<BaseJumpGrid>(GridSpec{});
    base->SetDataCount(1);
    bool done = false;
    // The base list places an item at index / (count - 1), which for a single item is 0 / 0. A NaN
    // from it would carry over into the content's position, so both are checked.
    base->Jump2Index(0, 0.1f, [&] { done = true; });
    for (int f = 0; f < 10; ++f) Frame();
    EXPECT_TRUE(done);
    EXPECT_TRUE(std::isfinite(base->normalizedPosition().y));
    EXPECT_TRUE(std::isfinite(base->content->anchoredPosition().y));
}

TEST_F(GridTest, BaseJumpSpreadsTheItemsOverTheRange) {
    auto* base = MakeGrid<BaseJumpGrid>(GridSpec{});
    base->SetDataCount(300);
    base->Jump2Index(100, 0.1f, nullptr);
    for (int f = 0; f < 10; ++f) Frame();
    // The base jump uses the fraction as y directly, so higher indices move towards 1, the top.
    // The grid's own jump runs the other way, from 1 at the first line down.
    EXPECT_NEAR(base->normalizedPosition().y, 100.f / 299, 1e-4);
}

TEST_F(GridTest, ATapOnAnItemNamesItAndATapOnTheSpacingNothing) {
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    // The placement is worked out again because the render mode and camera were changed after the
    // fixture had placed the canvas.
    canvas->UpdatePlacement();
    GridSpec spec;
    spec.needMask = true;  // the list itself takes the taps that miss every item
    spec.padding = {4, -10};
    auto* grid = MakeGrid<ClickGrid>(spec);
    // Moves the grid off the centre, so a tap has to be converted into the grid's own space to
    // name the right item.
    RectOf(grid)->set_anchoredPosition({-200, 300});
    grid->SetDataCount(100);
    Frame();

    // Gives the screen point of a shown item's centre. Its slot is the index minus the start; an
    // index beyond the slots makes at() throw, and the cell check confirms the slot shows that
    // item.
    auto centreOf = [&](int index) {
        const int slot = index - grid->GetStartIndex();
        auto* rt = RectOf(grid->lstItems.at(slot)->transform());
        EXPECT_EQ(rt->GetComponent<gridtest::Cell>()->shown, index);
        return rt->WorldToScreenPoint(rt->position());
    };
    // Clears earlier clicks, presses and releases at one point in separate frames, and returns a
    // copy of the indices reported.
    auto tap = [&](Vector2 p) {
        grid->clicks.clear();
        engine::Input::PointerDown(p);
        Frame();
        engine::Input::PointerUp(p);
        Frame();
        return grid->clicks;
    };
    const Vector2 seven = centreOf(7);
    EXPECT_EQ(tap(seven), std::vector<int>{7});
    EXPECT_EQ(tap(seven + Vector2{45, 35}), std::vector<int>{7});  // inside its corner
    // Items are 100 x 80, so they end 50 to the side and 40 above and below the centre. The
    // sideways gap runs from 50 to 60 and the one between lines from 40 to 60, so 55 and 50 land
    // inside them.
    EXPECT_TRUE(tap(seven + Vector2{55, 0}).empty());               // the gap to item 8
    EXPECT_TRUE(tap(seven + Vector2{0, -50}).empty());              // the gap to item 10
    EXPECT_TRUE(grid->leftTopCornerInit);

    ScrollContentTo(grid, {0, 250});
    ASSERT_EQ(grid->GetStartIndex(), 6);
    // With the start at 6, item 10 sits in slot 4, so this fails if the tap reports a slot number
    // instead of an item index.
    EXPECT_EQ(tap(centreOf(10)), std::vector<int>{10});
    EXPECT_EQ(tap(centreOf(14)), std::vector<int>{14});
    EXPECT_TRUE(tap(centreOf(14) + Vector2{0, 50}).empty());
}

TEST_F(GridTest, AWindowTooSmallForOneItemLogsAndShowsNothing) {
    test_support::LogRecorder log;
    GridSpec spec;
    // 90 / (100 + 10) is 0 items per row, and zero per row also makes the slot count zero.
    spec.window = {90, 400};
    auto* grid = MakeGrid(spec);
    grid->SetDataCount(20);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "ScrollRect size is too small to contain even one item"));
    EXPECT_EQ(grid->numPerRow, 0);
    EXPECT_EQ(grid->GetMaxShowItemNum(), 0);
    EXPECT_EQ(ActiveItems(grid), 0);
}

// Grids that cannot place an item keep running and show nothing.
struct Broken {
    const char* name;
    // Called twice: first with a null grid, to change the spec before the grid is built, then with
    // the grid, to change its members before set-up. A case that touches the grid must therefore
    // check it for null.
    void (*apply)(GridSpec& spec, Tessel::UGridListView* grid);
    const char* logged;  // a text the log must hold, or null
};

class BrokenGrid : public GridTest, public ::testing::WithParamInterface<Broken> {};

TEST_P(BrokenGrid, ShowsNothingAndKeepsRunning) {
    test_support::LogRecorder log;
    GridSpec spec;
    spec.needMask = true;
    GetParam().apply(spec, nullptr);
    auto* grid = MakeGrid(spec);
    GetParam().apply(spec, grid);
    grid->SetDataCount(50);
    if (GetParam().logged) {
        EXPECT_TRUE(log.Has(engine::LogType::Error, GetParam().logged));
    }
    EXPECT_EQ(grid->GetMaxShowItemNum(), 0);
    EXPECT_EQ(grid->GetStartIndex(), 0);
    for (float y : {0.f, 120.f, 400.f}) {
        ScrollContentTo(grid, {0, y});
        EXPECT_EQ(ActiveItems(grid), 0);
    }
    const Vector2 size = grid->GetContentSize();
    EXPECT_TRUE(std::isfinite(size.x) && std::isfinite(size.y));
    // Placing an item divides it into lines and columns, so this must give finite numbers even
    // where a row holds none.
    EXPECT_TRUE(std::isfinite(grid->GetItemAnchorPos(7).x) && std::isfinite(grid->GetItemAnchorPos(7).y));
    grid->Jump2Index(10, 0.1f, nullptr);
    grid->ForceUpdateList();
    // 500 x 500 would hold items even in the case that began with a 60 x 60 window. Still nothing
    // may appear, as a resize keeps the per-row count from the set-up.
    RectOf(grid)->set_sizeDelta({500, 500});
    // The middle of the 1080 x 1920 screen, where the grid is centred, so the tap lands on the
    // list although it has no items.
    engine::Input::PointerDown({540, 960});
    Frame();
    engine::Input::PointerUp({540, 960});
    for (int f = 0; f < 10; ++f) Frame();
    EXPECT_EQ(ActiveItems(grid), 0);
    EXPECT_EQ(calls, 0);
    const Vector2 p = grid->normalizedPosition();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

INSTANTIATE_TEST_SUITE_P(
    Grids, BrokenGrid,
    ::testing::Values(
        Broken{"ItemSizeZero", [](GridSpec& s, Tessel::UGridListView*) { s.item = {0, 0}; }, nullptr},
        Broken{"ItemPlusSpacingZero",
               [](GridSpec& s, Tessel::UGridListView*) {
                   // Cancels the default 100 x 80 item size exactly, so the distance between items
                   // is 0 on both axes and cannot be divided by.
                   s.spacing = {-100, -80};
               },
               "ScrollRect size is too small to contain even one item"},
        Broken{"NoRoomInTheWindow", [](GridSpec& s, Tessel::UGridListView*) { s.window = {60, 60}; },
               "ScrollRect size is too small to contain even one item"},
        Broken{"TemplateIndexOutside",
               [](GridSpec&, Tessel::UGridListView* g) {
                   // MakeGrid supplies a single template at index 0, so 3 is out of range.
                   if (g) g->itemPrefabIndex = 3;
               },
               "no item template at index 3"},
        Broken{"TemplateWithoutItemView",
               [](GridSpec&, Tessel::UGridListView* g) {
                   if (g)
                       g->itemPrefab = {[] {
                           // Builds a template with a rectangle but without the Cell component, so
                           // it has a size yet nothing that acts as an item view.
                           auto* go = engine::GameObject::Create("plain");
                           go->SetActive(false);
                           go->AddComponent<engine::RectTransform>();
                           return go;
                       }};
               },
               "has no IUListItemView"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridTest, SetUpMakesTheContentOnTheInterfaceLayerAndTheFaintMask) {
    GridSpec spec;
    spec.needMask = true;
    auto* grid = MakeGrid(spec);
    grid->SetDataCount(5);
    engine::RectTransform* content = grid->content.get();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->gameObject()->name(), "content");
    EXPECT_EQ(content->gameObject()->layer(), 5);
    EXPECT_EQ(content->parent(), grid->transform());
    // Pivot and both anchors sit at the top left, so position (0, 0) lays the content's corner on
    // the window's. The start index measures scrolling from there.
    EXPECT_EQ(content->pivot(), (Vector2{0, 1}));
    EXPECT_EQ(content->anchorMin(), (Vector2{0, 1}));
    EXPECT_EQ(content->anchorMax(), (Vector2{0, 1}));
    auto* scroll = grid->GetComponent<engine::ScrollRect>();
    EXPECT_EQ(scroll->content.get(), content);
    // The scroll axis follows the layout, here the default vertical one, so the other axis must be
    // off.
    EXPECT_TRUE(scroll->vertical);
    EXPECT_FALSE(scroll->horizontal);
    auto* image = grid->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_NEAR(image->color().a, 5.f / 255, 1e-6);
    EXPECT_EQ(image->color().r, 0);
    EXPECT_NE(grid->GetComponent<engine::Mask>(), nullptr);
    // An owner reaches a slot's object, for an animation.
    EXPECT_EQ(grid->GetItemObject(content, 2)->GetComponent<gridtest::Cell>()->shown, 2);
}

TEST_F(GridTest, ForceUpdateRefillsTheShownSlotsOnceSetUp) {
    auto* grid = MakeGrid(GridSpec{});
    // Before the first data count there are no slots to fill, so the call must do nothing.
    grid->ForceUpdateList();
    EXPECT_EQ(calls, 0);
    grid->SetDataCount(40);
    Frame();
    ScrollContentTo(grid, {0, 420});
    calls = 0;
    // The start has not changed since the scroll, so this refill comes from the forced update
    // alone. At y 420 the start is line (420 - 10) / 100 = 4.1, cut to 4, which is item 12.
    grid->ForceUpdateList();
    EXPECT_EQ(calls, grid->GetCurrentShowItemNum());
    EXPECT_EQ(grid->lastStartInex, 12);
    calls = 0;
    // The forced update must leave the stored start correct, or this frame would refresh a second
    // time.
    Frame();
    EXPECT_EQ(calls, 0);
}

}  // namespace

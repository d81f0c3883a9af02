// The recycling table view: which rows are in sight at an offset, where they sit, how cells are
// pooled and reused, and the twin in the card-game namespace.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/ui/UITableView.h"
#include "foundation/ui/WtTableView.h"

namespace {

using engine::Vector2;

// Rows of given heights; every cell it makes is counted, pooled ones are reused by identifier.
template <class Table, class Cell, class Delegate, class DataSource>
struct Rows : Delegate, DataSource {
    // The size of this list is the number of rows. The table learns of a change at its next
    // reload, so a test that alters the heights calls ReloadData afterwards.
    std::vector<float> heights;
    std::string identifier = "Row";
    // Counts only the misses of the pool, so a low number after a long scroll shows that cells
    // were reused.
    int made = 0;
    std::vector<int> asked;  // rows CellForIndex was asked for

    float HeightForIndex(Table*, int index) override { return heights[static_cast<size_t>(index)]; }
    void OnScrollChanged(Vector2) override {}
    unsigned int NumberOfCells(Table*) override { return static_cast<unsigned int>(heights.size()); }
    // Asks the pool first and builds a cell only when it answers null. Besides returning the cell
    // it records the row, which lets a test compare the rows asked for with the rows in sight.
    Cell* CellForIndex(Table* table, int index) override {
        asked.push_back(index);
        Cell* cell = table->DequeueReusableCellWithIdentifier(identifier);
        if (!cell) {
            ++made;
            auto* go = engine::GameObject::Create("cell");
            auto* rt = go->AddComponent<engine::RectTransform>();
            // Stretched along the top edge of the parent, with the pivot at the top centre. The
            // anchored y is then the cell's own top, so a row starting 300 down sits at -300,
            // which ExpectRowsInSight relies on.
            rt->SetAnchors({0, 1}, {1, 1});
            rt->set_pivot({0.5f, 1});
            cell = go->AddComponent<Cell>();
            // The table looks cells up in its pool by this string. Without it a pooled cell would
            // not be found again under the identifier asked for.
            cell->identifier = identifier;
        }
        // Set for reused cells too, since the cell may come from a row of another height. The
        // width of 0 is a difference from the stretched anchors, so the cell is as wide as the
        // content.
        cell->rect()->set_sizeDelta({0, heights[static_cast<size_t>(index)]});
        return cell;
    }
};

using UIRows = Rows<UITableView, UITableViewCell, UITableViewDelegate, UITableViewDataSource>;
using WtRows = Rows<CardGame::WtTableView, CardGame::WtTableViewCell, CardGame::WtTableViewDelegate,
                    CardGame::WtTableViewDataSource>;

class TableViewTest : public ::testing::Test {
protected:
    // The echo setting is saved before it is switched off, for TearDown to restore. The screen is
    // upright and as large as the scaler's reference resolution; the test of a screen turn starts
    // from this size.
    void SetUp() override {
        engine::PlayerLoop::ResetForTests();
        m_echo = engine::Debug::echo;
        engine::Debug::echo = false;
        engine::Screen::SetSize(1080, 1920);
        auto* go = engine::GameObject::Create("Canvas");
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::CanvasScaler>()->referenceResolution = {1080, 1920};
        canvas = go->AddComponent<engine::Canvas>();
        canvas->UpdatePlacement();
    }
    void TearDown() override {
        engine::PlayerLoop::ResetForTests();
        engine::Debug::echo = m_echo;
    }

    // The heights, the delegate and the data source must be in place before the frame, because the
    // first reload in that frame already reads them. The table keeps pointing at the fixture's
    // rows, so a test may change the heights later and reload.
    UITableView* MakeTable(float windowHeight, std::vector<float> heights) {
        rows.heights = std::move(heights);
        UITableView* table = UITableView::BuildTemplate(dynamic_cast<engine::RectTransform*>(canvas->transform()),
                                                        {600, windowHeight}, {0, 0});
        table->set_Delegate(&rows);
        table->set_Datasource(&rows);
        Frame();  // starts it: the first reload
        return table;
    }
    static void Frame() { engine::PlayerLoop::Tick(1.0 / 60); }
    // Moves the content as a drag would and lets the scroll view report it.
    template <class T>
    static void ScrollTo(T* table, float y) {
        // Both steps are needed: the content is what moves, and the call makes the table take
        // notice without a frame. The table may then put the content back inside its bounds, so
        // the offset afterwards can differ from y.
        table->Content()->set_anchoredPosition({0, y});
        table->OnScrollChanged({0, y});
    }
    template <class T>
    static std::vector<int> Visible(T* table) {
        std::vector<int> out;
        // A destroyed cell shows as -99, which matches no row. It also differs from -1, the index
        // a cell carries once it has left sight.
        for (const auto& c : table->GetVisibleCells()) out.push_back(c.get() ? c->index : -99);
        return out;
    }
    // In sight exactly the rows overlapping the window at the table's offset, ascending, each once,
    // each at the top of its row.
    template <class T, class R>
    static void ExpectRowsInSight(T* table, const R& rows, const std::string& where) {
        SCOPED_TRACE(where);
        // The offset is taken from the table and not from the y a test asked for, since the table
        // may have held it at a bound.
        const float a = table->offsetY();
        const float window = table->RectTransform()->rect().height;
        std::vector<int> want;
        float top = 0;
        for (int i = 0; i < static_cast<int>(rows.heights.size()); ++i) {
            const float bottom = top + rows.heights[static_cast<size_t>(i)];
            // A row that ends exactly at the offset is out, while one that starts exactly at the
            // window's lower edge is in. With rows of 100, a window of 250 and an offset of 200,
            // row 1 ends at 200 and is out, and rows 2, 3 and 4 are in.
            if (bottom > a && top <= a + window) want.push_back(i);
            top = bottom;
        }
        // An assertion that stops here, because the loop below dereferences the cells. A dead one
        // would have shown as -99 and failed the comparison first.
        ASSERT_EQ(Visible(table), want);
        for (const auto& ref : table->GetVisibleCells()) {
            EXPECT_FLOAT_EQ(ref->rect()->anchoredPosition().y, -table->OffsetAtIndex(ref->index).y) << ref->index;
            EXPECT_EQ(ref->transform()->parent(), table->Content());
        }
    }

    engine::Canvas* canvas = nullptr;
    // The tables hold its address as delegate and data source. As a member of the fixture it is
    // still there when TearDown resets the loop.
    UIRows rows;

private:
    // The echo setting found at SetUp.
    bool m_echo = true;
};

TEST_F(TableViewTest, RowsOfVaryingHeightLayOutAndScrollToTheirIndex) {
    UITableView* table = MakeTable(250, {100, 200, 100});
    EXPECT_FLOAT_EQ(table->Content()->rect().height, 400);
    // At the top offsetY reads 0.1 and not 0, while GetOffset can read 0 or less. The two are not
    // interchangeable.
    EXPECT_FLOAT_EQ(table->offsetY(), 0.1f);
    EXPECT_EQ(Visible(table), (std::vector<int>{0, 1}));
    ExpectRowsInSight(table, rows, "at the top");
    EXPECT_EQ(table->MinIndex(), 0);
    EXPECT_EQ(table->MaxIndex(), 1);

    Vector2 top;
    // Row 2 spans 300 to 400, so 350 falls inside it. The position returned is the row's top,
    // negative because content coordinates run downwards.
    EXPECT_EQ(table->IndexFromOffset(350, top), 2);
    EXPECT_FLOAT_EQ(top.y, -300);
    EXPECT_EQ(table->IndexFromOffset(1000, top), 2);  // beyond the rows: the last, its bottom
    EXPECT_FLOAT_EQ(top.y, -400);

    // The rows add up to 400 and the window shows 250 of them, which leaves 150 to scroll.
    EXPECT_FLOAT_EQ(table->MaxOffset().y, 150);
    // Brings the bottom of the row to the bottom of the window: row 2 ends at 400, and 400 less
    // 250 is 150.
    table->ScrollToIndex(2);
    EXPECT_FLOAT_EQ(table->GetOffset().y, 150);
    table->ScrollToIndex(0);  // its bottom is already above the window's: held at 0
    EXPECT_FLOAT_EQ(table->GetOffset().y, 0);
    table->ScrollToOffset({0, 900});  // capped above, not below
    EXPECT_FLOAT_EQ(table->GetOffset().y, 150);
    table->ScrollToOffset({0, -40});
    EXPECT_FLOAT_EQ(table->GetOffset().y, -40);
}

// The sideways bound is the content's width less the window's, as laid out, whether either
// stretches with its parent or has a width of its own; a scroll down never moves the rows sideways.
TEST_F(TableViewTest, TheSidewaysBoundIsTheContentsWidthLessTheWindowsHoweverEitherIsAnchored) {
    struct Case {
        const char* what;
        bool windowStretches;  // across a 900-wide parent, 100 in from each side: 700 wide
        bool contentStretches; // across the window, 40 wider in all
        float maxX;
    };
    // The fixed window is 600 wide, so the content is 640 or 800 and the bound 40 or 200. The
    // stretched window is 700 wide, so the content is 740 or 800 and the bound 40 or 100.
    const Case cases[] = {
        {"fixed window, stretched content", false, true, 40},
        {"fixed window, fixed content", false, false, 200},
        {"stretched window, stretched content", true, true, 40},
        {"stretched window, fixed content", true, false, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* holder = engine::GameObject::Create("Holder")->AddComponent<engine::RectTransform>();
        holder->SetParent(canvas->transform(), false);
        holder->set_sizeDelta({900, 600});
        rows.heights.assign(10, 100);
        UITableView* table = UITableView::BuildTemplate(holder, {600, 250}, {0, 0});
        if (c.windowStretches) {
            table->RectTransform()->SetAnchors({0, 0.5f}, {1, 0.5f});
            // With anchors at both sides the size is a difference: 900 less 200 gives the 700 of
            // the stretched window.
            table->RectTransform()->set_sizeDelta({-200, 250});
        }
        if (!c.contentStretches) {
            table->Content()->SetAnchors({0.5f, 1}, {0.5f, 1});
            // The height of 0 is provisional. The first reload sets it from the rows, ten of 100,
            // from which the bound of 750 below follows.
            table->Content()->set_sizeDelta({800, 0});
        } else {
            table->Content()->set_sizeDelta({40, 0});
        }
        table->set_Delegate(&rows);
        table->set_Datasource(&rows);
        Frame();
        // Checks the expected number against the rectangles as laid out, so a wrong setup is told
        // apart from a wrong MaxOffset.
        const float laidOut = table->Content()->rect().width - table->RectTransform()->rect().width;
        EXPECT_FLOAT_EQ(laidOut, c.maxX);
        EXPECT_FLOAT_EQ(table->MaxOffset().x, c.maxX);
        EXPECT_FLOAT_EQ(table->MaxOffset().y, 750);
        table->ScrollToIndex(5);
        EXPECT_FLOAT_EQ(table->GetOffset().x, 0);
        // Row 5 ends at 600, and 600 less the window's 250 is 350.
        EXPECT_FLOAT_EQ(table->GetOffset().y, 350);
        // 500 is beyond the sideways bound of all four cases, so x is cut to that bound, while y
        // is within its range and stays.
        table->ScrollToOffset({500, 100});
        EXPECT_FLOAT_EQ(table->GetOffset().x, c.maxX);
        // The table hangs below the holder and goes with it. The frame lets that happen before the
        // next round builds another table on the same rows.
        engine::Destroy(holder->gameObject());
        Frame();
    }
}

TEST_F(TableViewTest, ScrollingEndToEndRecyclesAFewCellsAndKeepsThemInOrder) {
    UITableView* table = MakeTable(1000, std::vector<float>(1000, 100));
    const float max = table->MaxOffset().y;
    ASSERT_FLOAT_EQ(max, 99000);
    int step = 0;
    // Steps of 97 against rows of 100 make the window's edges fall at changing places within a
    // row. The last steps run past the bound of 99000, as a drag beyond the end would.
    for (float y = 0; y <= max + 50; y += 97, ++step) {
        ScrollTo(table, y);
        if (step % 50 == 0) ExpectRowsInSight(table, rows, "down at " + std::to_string(y));
    }
    // Steps of 131 are longer than a row, so at times two rows change at once. The last y is -36,
    // beyond the top, and the table must still show the first rows.
    for (float y = max; y >= -50; y -= 131, ++step) {
        ScrollTo(table, y);
        if (step % 50 == 0) ExpectRowsInSight(table, rows, "up at " + std::to_string(y));
    }
    ExpectRowsInSight(table, rows, "back at the top");
    // A window of 1000 meets at most 11 rows of 100: at the top, rows 0 to 9 fill it and row 10
    // starts on its lower edge. No more cells than that may be made in the whole run.
    EXPECT_LE(rows.made, 11);
    EXPECT_LE(table->GetVisibleCells().size() + table->PooledCount(), 11u);
}

TEST_F(TableViewTest, AScrollFramePassesThroughTheScrollView) {
    UITableView* table = MakeTable(250, std::vector<float>(20, 100));
    // Only the content is moved here. The table hears of it during the frame from the scroll view,
    // unlike in ScrollTo. 430 is within the bound of 1750, so nothing pulls it back.
    table->Content()->set_anchoredPosition({0, 430});
    Frame();
    EXPECT_FLOAT_EQ(table->offsetY(), 430);
    ExpectRowsInSight(table, rows, "after the frame");
}

TEST_F(TableViewTest, AListShorterThanItsWindowStaysAtRowZero) {
    // The rows take 110 of the 250, so there is nothing to scroll and both stay in sight.
    UITableView* table = MakeTable(250, {50, 60});
    EXPECT_EQ(Visible(table), (std::vector<int>{0, 1}));
    ScrollTo(table, -30);
    EXPECT_FLOAT_EQ(table->offsetY(), 0.1f);
    ScrollTo(table, 80);  // held at the bound below the threshold: still from row 0
    ExpectRowsInSight(table, rows, "dragged");
    EXPECT_FLOAT_EQ(table->GetVisibleCells()[0]->rect()->anchoredPosition().y, 0);
}

TEST_F(TableViewTest, ALimitedRangeHoldsTheOffsetAtItsBounds) {
    UITableView* table = MakeTable(250, std::vector<float>(10, 100));
    table->SetLImitedRange(200, 500);
    ScrollTo(table, 120);
    EXPECT_FLOAT_EQ(table->GetOffset().y, 200);
    EXPECT_FLOAT_EQ(table->offsetY(), 200);
    // 700 is below 750, the bound the rows themselves would give, so the 500 can only come from
    // the limited range.
    ScrollTo(table, 700);
    EXPECT_FLOAT_EQ(table->GetOffset().y, 500);
    ExpectRowsInSight(table, rows, "at the bottom bound");
}

TEST_F(TableViewTest, PoolAndReloadGoThroughTheCellEvents) {
    UITableView* table = MakeTable(250, std::vector<float>(10, 100));
    int appeared = 0, disappeared = 0;
    table->eventCellWillAppear.Add([&](UITableViewCell*) { ++appeared; });
    // The event comes after the cell has been reset: its index is already -1, it is disabled and
    // it has no parent. A listener can therefore not learn from the cell which row it showed.
    table->eventCellWillDisappear.Add([&](UITableViewCell* c) {
        ++disappeared;
        EXPECT_EQ(c->index, -1);
        EXPECT_FALSE(c->enabled());
        EXPECT_EQ(c->transform()->parent(), nullptr);
    });
    // The window now spans 310 to 560. Row 3 ends at 400 and is in, row 5 starts at 500 and is in,
    // and row 6 starts at 600 and is out.
    ScrollTo(table, 310);  // rows 0..2 leave sight
    ASSERT_EQ(table->PooledCount(), 0u);  // taken back at once for the rows coming in
    EXPECT_EQ(Visible(table), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(disappeared, 3);

    // An identifier no pooled cell has leaves the pool as it was.
    table->ReloadData();
    const size_t pooled = table->PooledCount();
    EXPECT_EQ(table->DequeueReusableCellWithIdentifier("Other"), nullptr);
    EXPECT_EQ(table->PooledCount(), pooled);

    // The reload took every cell out and asked for the ones in sight again.
    EXPECT_EQ(disappeared, 6);
    rows.asked.clear();
    appeared = 0;
    table->ReloadData();
    // The table asks for the rows in sight in ascending order, each once, and for none beyond
    // them.
    EXPECT_EQ(rows.asked, Visible(table));
    EXPECT_EQ(appeared, static_cast<int>(rows.asked.size()));
    EXPECT_NE(table->CellAtIndex(Visible(table).front()), nullptr);
    // Row 9 exists but is out of sight, so it has no cell and the answer is null.
    EXPECT_EQ(table->CellAtIndex(9), nullptr);
}

TEST_F(TableViewTest, NoRowsShowsNothing) {
    UITableView* table = MakeTable(250, {});
    EXPECT_TRUE(table->GetVisibleCells().empty());
    EXPECT_FLOAT_EQ(table->Content()->rect().height, 0);
    Vector2 pos;
    // With rows present an offset beyond the end gives the last one, but with none there is no row
    // to name and the answer is -1.
    EXPECT_EQ(table->IndexFromOffset(10, pos), -1);
    EXPECT_EQ(table->HeadCellInSight(), nullptr);
}

// A pooled cell has no parent, so destroying the table's object does not reach it through the
// hierarchy. The table has to destroy its pool itself. At a height of 300 only row 0 meets the
// window of 250, which puts two of the three cells in the pool.
TEST_F(TableViewTest, ADestroyedTableTakesItsPooledCellsWithIt) {
    UITableView* table = MakeTable(250, std::vector<float>(10, 100));
    std::vector<engine::Ref<UITableViewCell>> all;
    for (const auto& c : table->GetVisibleCells()) all.push_back(c);
    rows.heights.assign(10, 300);  // taller rows: fewer cells in sight, the rest pooled
    table->ReloadData();
    ASSERT_GT(table->PooledCount(), 0u);
    engine::Destroy(table->gameObject());
    Frame();
    for (const auto& c : all) EXPECT_FALSE(c) << "a cell outlived its table";
}

TEST_F(TableViewTest, ATurnOfTheScreenReloadsShortlyAfter) {
    UITableView* table = MakeTable(250, std::vector<float>(10, 100));
    int disappeared = 0;
    table->eventCellWillDisappear.Add([&](UITableViewCell*) { ++disappeared; });
    engine::Screen::SetSize(1920, 1080);
    Frame();  // the orientation manager sees the turn; the reload waits 0.01 s
    // Taken between the two frames to show that the turn itself reloads nothing. A frame of 1/60 s
    // is longer than the wait, so the second one is enough for the reload.
    const int atTurn = disappeared;
    Frame();
    EXPECT_EQ(atTurn, 0);
    EXPECT_GT(disappeared, 0);
    ExpectRowsInSight(table, rows, "after the turn");
    engine::Destroy(table->gameObject());
    Frame();
    engine::Screen::SetSize(1080, 1920);
    Frame();  // a destroyed table no longer listens
}

TEST_F(TableViewTest, TheTwinLaysOutTheSame) {
    WtRows wt;
    wt.heights = {100, 200, 100};
    // Built by hand, with the content anchored to the top and stretched sideways. The rows then
    // hang from the content's upper edge as in the other table.
    auto* go = engine::GameObject::Create("twin");
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetParent(canvas->transform(), false);
    rt->set_sizeDelta({600, 250});
    auto* contentRt = engine::GameObject::Create("Content")->AddComponent<engine::RectTransform>();
    contentRt->SetParent(rt, false);
    contentRt->SetAnchors({0, 1}, {1, 1});
    contentRt->set_pivot({0.5f, 1});
    contentRt->set_sizeDelta({0, 0});
    go->AddComponent<engine::ScrollRect>()->content = contentRt;
    auto* table = go->AddComponent<CardGame::WtTableView>();
    table->set_Delegate(&wt);
    table->set_Datasource(&wt);
    Frame();
    EXPECT_EQ(Visible(table), (std::vector<int>{0, 1}));
    table->ScrollToIndex(2);
    EXPECT_FLOAT_EQ(table->GetOffset().y, 150);
    // No frame follows the scroll, so the report that the scroll view would make is called by hand
    // before the cells are compared.
    table->OnScrollChanged({});
    ExpectRowsInSight(table, wt, "scrolled to the last row");
}

}  // namespace

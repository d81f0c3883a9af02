// The table is drawn on every frame in which something on it moves: each frame of the opening deal
// and each frame of a drag (only where the dragged card was and is), on the virtual clock, offscreen.
#include <gtest/gtest.h>

#include <cstring>

#include "cardgame/CardUI.h"
#include "cardgame/Pile.h"
#include "cardgame/table/TableFixture.h"
#include "engine/input/Input.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/UISystem.h"

namespace {

using namespace tabletest;

class TableFrameDraw : public TableFixture {
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        Open(540, 960);
        Bind(SpiderTest::RoundFixture::Deal(13));
    }
    bool DrawnFrame()
    {
        Frame();
        return engine::UISystem::S().RenderIfChanged(out, engine::Color::black());
    }
    engine::SoftwareRenderer out{540, 960};
};

TEST_F(TableFrameDraw, TheOpeningDealDrawsEveryFrameOfItsAnimation)
{
    table->ShowGame(true);
    int guard = 0;
    while (!table->m_tableAnimation && guard++ < 30) DrawnFrame();
    ASSERT_TRUE(table->m_tableAnimation) << "the deal did not start";
    int frames = 0;
    while (table->m_tableAnimation && frames < 600) {
        ASSERT_TRUE(DrawnFrame()) << "deal frame " << frames << " was not drawn";
        ++frames;
    }
    EXPECT_GT(frames, 30);
    EXPECT_FALSE(table->m_tableAnimation) << "the deal did not end";
}

TEST_F(TableFrameDraw, ADragAcrossTheTableDrawsEveryFrameOfTheDrag)
{
    table->ShowGame(false);
    Run(0.5);
    for (int i = 0; i < 20; ++i) DrawnFrame();
    CardUI* top = table->GetCardUI(round->table()->tableau.piles[0]->cards.back()->cardID);
    const Box b = ScreenBox(top->transform());
    engine::Vector2 at{b.cx(), (b.y0 + b.y1) / 2};
    engine::Input::PointerDown(at);
    DrawnFrame();  // drawn only if the press shows on the table: the pointer itself is no change
    for (int i = 0; i < 40; ++i) {
        at = at + engine::Vector2{8, -3};
        engine::Input::PointerMove(at);
        ASSERT_TRUE(DrawnFrame()) << "drag frame " << i;
        // Only where the dragged card was and is, and as a whole draw of the frame gives it. The
        // frame the drag starts in lifts the card above the table (another drawing order): whole.
        const engine::Rect area = engine::UISystem::S().drawnArea();
        if (i > 0) {
            EXPECT_LT(area.width * area.height, 0.25f * 540 * 960) << "drag frame " << i;
        }
        engine::SoftwareRenderer whole(540, 960);
        engine::UISystem::S().Render(whole, engine::Color::black());
        EXPECT_EQ(std::memcmp(out.ReadPixels()->data(), whole.ReadPixels()->data(), size_t{540} * 960 * 4), 0) << "drag frame " << i;
    }
    const Box moved = ScreenBox(top->transform());
    EXPECT_GT(moved.x0, b.x0 + 100) << "the card follows the pointer";
    engine::Input::PointerUp(at);
    DrawnFrame();
}

}  // namespace

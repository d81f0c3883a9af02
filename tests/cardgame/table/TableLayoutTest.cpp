// The table laid out in both orientations, both hands and both card sizes: every card on screen,
// the stock, the collection and the columns apart, tall columns squeezed into their container.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "cardgame/Card.h"
#include "cardgame/spider/SpiderTestUtil.h"
#include "cardgame/table/TableFixture.h"

namespace {

using namespace tabletest;
using CardGame::Spider::SpiderTableauPile;

struct ScreenSize {
    const char* name;
    int w, h;
};

const ScreenSize kScreens[] = {{"portrait", 1080, 1920},   {"tall_portrait", 1080, 2340}, {"square_portrait", 1536, 2048},
                               {"landscape", 1920, 1080}, {"wide_landscape", 2340, 1080}, {"tablet_landscape", 1024, 768}};

using LayoutParam = std::tuple<ScreenSize, Setting::Hand, Setting::CardSize>;

class TableLayout : public TableFixture, public ::testing::WithParamInterface<LayoutParam> {
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        DataMgr::S().settings().hand = std::get<1>(GetParam());
        DataMgr::S().settings().cardSize = std::get<2>(GetParam());
        Open(std::get<0>(GetParam()).w, std::get<0>(GetParam()).h);
    }
    bool right() const { return DataMgr::S().settings().hand == Setting::Hand::Right; }

    // Every column, the stock and the collection apart and on screen; the stock on the hand's side.
    void ExpectAreasApart()
    {
        const Box screen = ScreenArea(), stock = StockBox(), collection = CollectionBox();
        EXPECT_TRUE(stock.Inside(screen)) << stock;
        EXPECT_TRUE(collection.Inside(screen)) << collection;
        EXPECT_FALSE(stock.Overlaps(collection)) << stock << " " << collection;
        EXPECT_EQ(stock.cx() > screen.cx(), right()) << stock;
        for (int i = 0; i < 10; ++i) {
            const Box column = ScreenBox(table->m_goTableauPiles[i]->m_rtCardsContainer->transform());
            EXPECT_TRUE(column.Inside(screen)) << "column " << i << " " << column;
            EXPECT_FALSE(column.Overlaps(stock)) << "column " << i << " " << column << " stock " << stock;
            EXPECT_FALSE(column.Overlaps(collection)) << "column " << i << " " << column;
            if (i > 0) {
                const Box left = ScreenBox(table->m_goTableauPiles[i - 1]->m_rtCardsContainer->transform());
                EXPECT_LE(left.x1, column.x0 + 0.5f) << "columns " << i - 1 << " and " << i;
            }
        }
    }
    // Every card of a column inside its column and on screen, top to bottom in model order.
    void ExpectColumnsFit()
    {
        for (int i = 0; i < 10; ++i) {
            SpiderTableauPile* column = table->m_goTableauPiles[i].get();
            const Box area = ScreenBox(column->m_rtCardsContainer->transform());
            float lastTop = 1e9f;
            for (const auto& ref : column->cardUIs()) {
                const Box card = ScreenBox(ref->transform());
                EXPECT_TRUE(card.Inside(area, 1)) << "column " << i << " card " << ref->gameObject()->name() << card
                                                  << " in " << area;
                EXPECT_LT(card.y1, lastTop + 0.01f) << "column " << i;
                lastTop = card.y1;
            }
        }
    }
};

TEST_P(TableLayout, AFreshDealKeepsEveryAreaApartAndEveryCardInItsColumn)
{
    Bind(SpiderTest::RoundFixture::Deal(7, CardGame::Spider::GameMode::FourSuit));
    table->ShowGame(false);
    Run(0.5);
    ExpectAreasApart();
    ExpectColumnsFit();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(table->m_goTableauPiles[i]->cardUIs().size(), round->table()->tableau.piles[i]->cards.size());
}

// 20 face-down cards, 6 covered face-up cards and a run of 12: taller than any column's container.
TEST_P(TableLayout, ATallColumnIsSqueezedIntoItsContainer)
{
    SpiderTest::Position position;
    position
        .Column(0, "#AS #2S #3S #4S #5S #AS #2S #3S #4S #5S #AS #2S #3S #4S #5S #AS #2S #3S #4S #5S"
                   " .9S .3S .QS .2S .7S .JS KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S")
        .RestFaceDownInStock();
    Bind(position.MakeRound());
    table->Reload();
    Frame();
    ExpectColumnsFit();
    SpiderTableauPile* column = table->m_goTableauPiles[0].get();
    ASSERT_EQ(column->cardUIs().size(), 38u);
    // The takeable run stays readable: its spacing never drops below the covered cards'.
    EXPECT_GE(column->faceInterval(), column->kCardFaceMinInterval - 0.01f);
    // The last card ends at the container's bottom edge or above it, and is not squeezed for nothing.
    const Box area = ScreenBox(column->m_rtCardsContainer->transform());
    const Box last = ScreenBox(column->cardUIs().back()->transform());
    EXPECT_GE(last.y0, area.y0 - 1);
    EXPECT_LT(last.y0 - area.y0, area.y1 - area.y0) << "the column sits in its container";
}

TEST_P(TableLayout, TurningTheScreenKeepsEveryAreaApartAndRelaysTheColumns)
{
    Bind(SpiderTest::RoundFixture::Deal(3, CardGame::Spider::GameMode::TwoSuit));
    table->ShowGame(false);
    Run(0.5);
    const ScreenSize s = std::get<0>(GetParam());
    Turn(s.h, s.w);
    Frame(2);
    ExpectAreasApart();
    ExpectColumnsFit();
}

TEST_P(TableLayout, SwitchingTheHandMidGameMovesTheStockAndCollectionAcross)
{
    Bind(SpiderTest::RoundFixture::Deal(4, CardGame::Spider::GameMode::OneSuit));
    table->ShowGame(false);
    Run(0.5);
    DataMgr::S().settings().hand = right() ? Setting::Hand::Left : Setting::Hand::Right;
    table->ReloadSetting(Setting::Type::Hand);
    Frame(2);
    ExpectAreasApart();
    ExpectColumnsFit();
}

INSTANTIATE_TEST_SUITE_P(Screens, TableLayout,
                         ::testing::Combine(::testing::ValuesIn(kScreens),
                                            ::testing::Values(Setting::Hand::Left, Setting::Hand::Right),
                                            ::testing::Values(Setting::CardSize::Medium, Setting::CardSize::Large)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Setting::Hand::Right ? "_right" : "_left") +
                                    (std::get<2>(info.param) == Setting::CardSize::Large ? "_large" : "_medium");
                         });

// ------------------------------------------------------------------------------------------------ pixel scale

struct PixelCase {
    float w, h, rx, ry, scale;
};

class PixelScale : public ::testing::TestWithParam<PixelCase> {};

TEST_P(PixelScale, IsCanvasUnitsPerScreenPixel)
{
    const PixelCase c = GetParam();
    const float s = SpiderTableCanvas::PixelScale(c.w, c.h, {c.rx, c.ry});
    EXPECT_NEAR(s, c.scale, 0.001f);
    EXPECT_TRUE(std::isfinite(s));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PixelScale,
    ::testing::Values(PixelCase{1080, 2340, 1080, 1920, 1},                   // narrower than the reference: width
                      PixelCase{2340, 1080, 1080, 1920, 2.1667f * 1920 / 2340},  // wider: height
                      PixelCase{540, 960, 1080, 1920, 2},                      // the reference aspect, half size
                      PixelCase{0, 1920, 1080, 1920, 1},                       // no screen yet
                      PixelCase{1080, 1920, 0, 0, 1}));                        // no reference

struct TurnCase {
    const char* name;
    int w, h, w2, h2;
    float scale, scale2;  // canvas units per pixel before and after the turn
};

class TablePixelScale : public TableFixture, public ::testing::WithParamInterface<TurnCase> {};

// What a drag adds per pixel must be what the canvas shows per pixel, before and after a turn.
TEST_P(TablePixelScale, MatchesTheCanvasScaleBeforeAndAfterATurn)
{
    const TurnCase c = GetParam();
    Open(c.w, c.h);
    EXPECT_NEAR(MovableButton::kPixelScale, c.scale, 0.002f);
    EXPECT_NEAR(MovableButton::kPixelScale * canvas->scaleFactor(), 1, 0.002f);
    Turn(c.w2, c.h2);
    EXPECT_NEAR(MovableButton::kPixelScale, c.scale2, 0.002f);
    EXPECT_NEAR(MovableButton::kPixelScale * canvas->scaleFactor(), 1, 0.002f);
}

INSTANTIATE_TEST_SUITE_P(Screens, TablePixelScale,
                         // Turned, the table takes its own scale: the width of 1436 units its columns and
                         // side need, or the height of 980 units a column needs where that is tighter
                         // (2340 x 1080: 980 / 1080 = 0.907 units per pixel).
                         ::testing::Values(TurnCase{"phone", 1080, 2340, 2340, 1080, 1, 0.9074f},
                                           TurnCase{"reference", 1080, 1920, 1920, 1080, 1, 0.9074f},
                                           TurnCase{"small", 540, 960, 960, 540, 2, 1.8148f},
                                           TurnCase{"tablet", 1536, 2048, 2048, 1536, 0.9375f, 0.7012f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------------------------------------ filling the window

struct FillCase {
    const char* name;
    int w, h;
    float cardPx;  // a card's width on screen
    bool widthBound;  // the width, not the height, sets the size
};

class TableFill : public TableFixture, public ::testing::WithParamInterface<FillCase> {};

// Landscape fills a desktop window as portrait does: the ten columns across the width at the portrait's
// pitch (a card and 5.6% of it), cards as wide as that allows unless a column's height is the limit.
TEST_P(TableFill, TheColumnsFillTheWindowAtThePortraitPitch)
{
    const FillCase c = GetParam();
    Open(c.w, c.h);
    Bind(SpiderTest::RoundFixture::Deal(7, CardGame::Spider::GameMode::FourSuit));
    table->ShowGame(false);
    Run(0.5);
    const Box screen = ScreenArea();
    const Box card = ScreenBox(table->m_goTableauPiles[0]->cardUIs().front()->transform());
    EXPECT_NEAR(card.x1 - card.x0, c.cardPx, 0.5f);
    Box span = StockBox().Union(CollectionBox());
    for (int i = 0; i < 10; ++i) {
        const Box column = ScreenBox(table->m_goTableauPiles[i]->m_rtCardsContainer->transform());
        EXPECT_TRUE(column.Inside(screen)) << "column " << i << " " << column;
        // The tallest column kept readable: a card over twenty backs and seventeen face-up cards at the
        // tightest spacings, 680 units.
        EXPECT_GE(column.y1 - column.y0, c.cardPx * 6.8f - 1) << "column " << i;
        if (i > 0) {
            const Box left = ScreenBox(table->m_goTableauPiles[i - 1]->m_rtCardsContainer->transform());
            EXPECT_NEAR((column.x0 - left.x0) / c.cardPx, 1.056f, 0.005f) << "columns " << i - 1 << " and " << i;
        }
        span = span.Union(column);
    }
    // Across, the table leaves only its insets: 40 units on one side, 20 on the other.
    if (c.widthBound) EXPECT_GE(span.x1 - span.x0, 0.94f * c.w) << span;
    else EXPECT_NEAR(span.x0, c.w - span.x1, 40 * c.cardPx / 100) << "kept to the middle " << span;
}

INSTANTIATE_TEST_SUITE_P(Screens, TableFill,
                         // Landscape: 1436 units across (40 + 10 x 105.6 + 340), 980 up (240 + 60 + 680).
                         ::testing::Values(FillCase{"desktop", 1920, 1080, 110.2f, false},
                                           FillCase{"small_desktop", 960, 540, 55.1f, false},
                                           FillCase{"wide_desktop", 2520, 1080, 110.2f, false},
                                           FillCase{"four_by_three", 1440, 1080, 100.28f, true},
                                           FillCase{"portrait", 1080, 1920, 100, true},
                                           FillCase{"small_portrait", 540, 960, 50, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

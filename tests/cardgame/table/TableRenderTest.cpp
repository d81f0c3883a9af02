// The table drawn offscreen: a fresh deal in portrait and in landscape, and a late game. The PNGs are
// kept in the test output; a few pixels are checked where the model says a card, a back or nothing is.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cardgame/Card.h"
#include "cardgame/Pile.h"
#include "cardgame/spider/SpiderTestUtil.h"
#include "cardgame/table/TableFixture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"

namespace {

using namespace tabletest;
using CardGame::Spider::GameMode;

struct RenderCase {
    const char* name;
    int w, h;
    Setting::Hand hand;
    Setting::CardSize size;
};

class TableRender : public TableFixture, public ::testing::WithParamInterface<RenderCase> {
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        DataMgr::S().settings().hand = GetParam().hand;
        DataMgr::S().settings().cardSize = GetParam().size;
        Open(GetParam().w, GetParam().h);
        out = std::make_unique<engine::SoftwareRenderer>(GetParam().w, GetParam().h);
    }
    void Draw(const std::string& what)
    {
        Frame();
        engine::UISystem::S().Render(*out, engine::Color::black());
        EXPECT_TRUE(out->SavePNG(enginetest::TestOutputPath("table_" + what + "_" + GetParam().name + ".png")));
    }
    // The pixel at a point of an element, offset in canvas units from its centre.
    engine::Color32 At(engine::Transform* t, engine::Vector2 offset = {}) const
    {
        const int height = engine::Screen::height();
        const Box b = ScreenBox(t);
        const float s = canvas->scaleFactor();
        const int x = static_cast<int>(b.cx() + offset.x * s);
        const int y = static_cast<int>((b.y0 + b.y1) / 2 + offset.y * s);
        return out->GetPixel(x, height - 1 - y);
    }
    // The face's paper is near white; backs, the table and the empty areas are not.
    static bool Paper(engine::Color32 p) { return p.r > 225 && p.g > 225 && p.b > 215; }
    // A back in portrait matches the reference back closely; on the half-scale landscape table its fine
    // pattern shifts the mean, so there it must only be the same blue, far from the green table.
    bool LikeBack(engine::Color32 p, engine::Color32 back) const
    {
        if (canvas->scaleFactor() >= 0.99f) return SameColour(p, back);
        return !Paper(p) && p.b > p.g + 20 && p.b > p.r + 40 && SameColour(p, back, 70);
    }
    static bool SameColour(engine::Color32 a, engine::Color32 b, int tolerance = 6)
    {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
    // What a card view shows where no later card of its column covers it: the mean colour of the strip
    // at its top, 3 to 9 pixels in (the back's fine pattern would make one pixel a lottery on a landscape
    // table, which is drawn at about half scale).
    engine::Color32 Strip(CardUI* card) const
    {
        const float px = 1 / canvas->scaleFactor();
        int r = 0, g = 0, b = 0, n = 0;
        for (float y = 3; y <= 9; y += 1)
            for (float x = -36; x <= 36; x += 4, ++n) {
                const engine::Color32 p = At(card->transform(), {x, CardUI::kHeight / 2 - y * px});
                r += p.r;
                g += p.g;
                b += p.b;
            }
        return {static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n), static_cast<uint8_t>(b / n), 255};
    }

    // The back as drawn: the strip of the first face-down card of any column or stock pile.
    engine::Color32 Back() const
    {
        std::vector<const CardGame::Pile*> piles;
        for (const auto& p : round->table()->tableau.piles) piles.push_back(p.get());
        for (const auto& p : round->table()->hand.piles) piles.push_back(p.get());
        for (const CardGame::Pile* pile : piles)
            for (const CardGame::Card* c : pile->cards)
                if (!c->faceUp) return Strip(table->GetCardUI(c->cardID));
        ADD_FAILURE() << "no face-down card";
        return {};
    }
    // Every column: face-down cards show the back at their strip, the top card shows paper at its centre.
    void ExpectColumnsAsTheModelSays()
    {
        const engine::Color32 back = Back();
        EXPECT_FALSE(Paper(back));
        for (int i = 0; i < 10; ++i) {
            const auto& cards = round->table()->tableau.piles[i]->cards;
            if (cards.empty()) continue;
            for (const CardGame::Card* c : cards) {
                CardUI* view = table->GetCardUI(c->cardID);
                if (!c->faceUp) {
                    EXPECT_TRUE(LikeBack(Strip(view), back)) << "column " << i << " card " << c->cardID;
                }
            }
            // A covered takeable card shows its corner marks and plain paper beside them, no stray picture.
            if (DataMgr::S().settings().cardSize == Setting::CardSize::Medium)
                for (const CardGame::Card* c : cards) {
                    if (!c->faceUp || !c->CanTouch() || c == cards.back()) continue;
                    CardUI* view = table->GetCardUI(c->cardID);
                    for (float x : {0.f, 10.f, 20.f, 30.f})
                        for (float y : {10.f, 30.f, 50.f, 56.f})
                            EXPECT_TRUE(Paper(At(view->transform(), {x, CardUI::kHeight / 2 - y})))
                                << "column " << i << " card " << c->cardID << " at " << x << "," << y;
                }
            // Left of the main suit and below the corner marks the top card is plain paper.
            const CardGame::Card* top = cards.back();
            EXPECT_TRUE(top->faceUp);
            EXPECT_TRUE(Paper(At(table->GetCardUI(top->cardID)->transform(), {-38, -55}))) << "column " << i;
        }
    }

    std::unique_ptr<engine::SoftwareRenderer> out;
};

TEST_P(TableRender, AFreshDealShowsTenColumnsAndTheStockFaceDown)
{
    Bind(SpiderTest::RoundFixture::Deal(11, GameMode::FourSuit));
    table->ShowGame(true);
    Run(8);
    ASSERT_EQ(table->m_tableAnimation, nullptr) << "the deal ended";
    Draw("deal");
    ExpectColumnsAsTheModelSays();
    // The pile the next deal takes lies on top of the stock and shows a back at its top card.
    const auto& stock = round->table()->hand.piles[0]->cards;
    ASSERT_FALSE(stock.empty());
    EXPECT_TRUE(LikeBack(Strip(table->GetCardUI(stock.back()->cardID)), Back()));
}

TEST_P(TableRender, ALateGameShowsTheCollectedSuitsAndTheEmptyColumns)
{
    SpiderTest::Position position(GameMode::FourSuit);
    position.Stock(0, "#AH #2H #3H #4H #5H #6H #7H #8H #9H #TH")
        .Column(0, "KS QS JS TS 9S")
        .Column(1, "#JH .QH 8S 7S")
        .Column(2, "KH")
        .Column(3, "6S 5S 4S")
        .Column(4, "3S")
        .Column(5, "2S AS")
        .CollectRest();
    Bind(position.MakeRound());
    table->ShowGame(false);
    Run(1);
    ASSERT_EQ(table->m_tableAnimation, nullptr);
    Draw("late");
    ExpectColumnsAsTheModelSays();
    // Six collected suits show a face at the top card; the two empty collection piles show none.
    for (int i = 0; i < 8; ++i) {
        const auto& cards = round->table()->collection.piles[i]->cards;
        if (cards.empty()) continue;
        EXPECT_TRUE(Paper(At(table->GetCardUI(cards.back()->cardID)->transform(), {-38, -55}))) << "collection " << i;
    }
    // An empty column shows its area, not a card.
    for (int i = 6; i < 10; ++i)
        EXPECT_FALSE(Paper(At(table->m_goTableauPiles[i]->pileBaseUI()))) << "column " << i;
    // One stock pile left: only its view shows.
    EXPECT_TRUE(table->m_goHandPile[0]->gameObject()->activeSelf());
    for (int i = 1; i < 5; ++i) EXPECT_FALSE(table->m_goHandPile[i]->gameObject()->activeSelf()) << i;
}

// After a turn the background is rebuilt for the new shape and covers every edge; the cards follow.
TEST_P(TableRender, ATurnedTableIsCoveredByItsBackgroundAndKeepsItsCards)
{
    SpiderTest::Position position(GameMode::FourSuit);
    position.Stock(0, "#AH #2H #3H #4H #5H #6H #7H #8H #9H #TH")
        .Column(0, "#KS #QS JS TS 9S")
        .Column(1, "#JH .QH 8S 7S")
        .Column(2, "KH")
        .Column(3, "6S 5S 4S")
        .Column(4, "3S")
        .Column(5, "2S AS")
        .CollectRest();
    Bind(position.MakeRound());
    table->ShowGame(false);
    Run(1);
    Turn(GetParam().h, GetParam().w);
    out = std::make_unique<engine::SoftwareRenderer>(GetParam().h, GetParam().w);
    Frame();
    engine::UISystem::S().Render(*out, engine::Color::black());
    EXPECT_TRUE(out->SavePNG(enginetest::TestOutputPath(std::string("table_turned_") + GetParam().name + ".png")));
    const int w = GetParam().h, h = GetParam().w;
    for (auto [x, y] : {std::pair{2, 2}, std::pair{w - 3, 2}, std::pair{2, h - 3}, std::pair{w - 3, h - 3},
                        std::pair{w / 2, h - 3}, std::pair{w - 3, h / 2}}) {
        const engine::Color32 p = out->GetPixel(x, y);
        EXPECT_GT(p.r + p.g + p.b, 40) << "uncovered at " << x << "," << y;
    }
    ExpectColumnsAsTheModelSays();
}

INSTANTIATE_TEST_SUITE_P(Screens, TableRender,
                         ::testing::Values(RenderCase{"portrait", 1080, 1920, Setting::Hand::Right, Setting::CardSize::Medium},
                                           RenderCase{"landscape", 1920, 1080, Setting::Hand::Right, Setting::CardSize::Medium},
                                           RenderCase{"portrait_left_large", 1080, 2340, Setting::Hand::Left, Setting::CardSize::Large},
                                           RenderCase{"landscape_left_large", 2340, 1080, Setting::Hand::Left, Setting::CardSize::Large}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// A column on the table: the squeeze switch, the spacings the player sees, and the blink of a column
// and of a stock pile.
#include <gtest/gtest.h>

#include <string>

#include "cardgame/Card.h"
#include "cardgame/spider/SpiderTestUtil.h"
#include "cardgame/table/TableFixture.h"
#include "engine/ui/Image.h"

namespace {

using namespace tabletest;
using CardGame::Spider::SpiderTableauPile;

struct SqueezeCase {
    const char* name;
    int w, h;
    Setting::CardSize size;
    const char* column;
    bool keepsSwitch;
    float sb, st, su;  // the spacing seen below each kind of card; 0: no such pair in the column
};

class ColumnSqueeze : public TableFixture, public ::testing::WithParamInterface<SqueezeCase> {};

TEST_P(ColumnSqueeze, TheSwitchTightensTheCoveredCardsOnlyWhileTheRunHasItsFullSpacing)
{
    const SqueezeCase c = GetParam();
    DataMgr::S().settings().cardSize = c.size;
    Open(c.w, c.h);
    SpiderTest::Position position;
    position.Column(0, c.column).RestFaceDownInStock();
    Bind(position.MakeRound());
    table->Reload();
    SpiderTableauPile* column = table->m_goTableauPiles[0].get();
    column->set_forceRelayout(true);
    column->Relayout();
    EXPECT_EQ(column->forceRelayout(), c.keepsSwitch);
    const auto& cards = column->cardUIs();
    for (size_t i = 1; i < cards.size(); ++i) {
        const CardGame::Card* below = cards[i - 1]->cardInfo;
        const float gap =
            cards[i - 1]->rectTransform()->anchoredPosition().y - cards[i]->rectTransform()->anchoredPosition().y;
        const float want = !below->faceUp ? c.sb : below->CanTouch() ? c.st : c.su;
        EXPECT_NEAR(gap, want, 0.05f) << "below card " << i - 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Columns, ColumnSqueeze,
    ::testing::Values(
        // 8 face-up cards, 3 of them takeable, room to spare: the covered ones tighten.
        SqueezeCase{"room_to_spare", 1080, 1920, Setting::CardSize::Medium, "#KS #QS .9S .5S .KS .2S .JS 3S 2S AS",
                    true, 10, 58, 20},
        // Six face-up cards: nothing worth squeezing, the switch clears.
        SqueezeCase{"six_face_up", 1080, 1920, Setting::CardSize::Medium, "#KS #QS .9S .5S .KS 3S 2S AS", false, 20, 58,
                    58},
        // A run of 13 large cards on 30 face-down ones already shrinks in a 1280-unit column: 140 + 12 * 80 +
        // 30 * 20 = 1700 exceeds it by 420, the backs give up 300, the run the other 120. The switch clears.
        SqueezeCase{"run_already_shrunk", 1080, 1920, Setting::CardSize::Large,
                    "#AS #2S #3S #4S #5S #6S #7S #8S #9S #TS #JS #QS #KS #AS #2S #3S #4S #5S #6S #7S #8S #9S #TS #JS #QS"
                    " #KS #AS #2S #3S #4S KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS",
                    false, 10, 80 - 120.f / 12, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------------------------------------ blink

class PileBlink : public TableFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        Open(1080, 1920);
        Bind(SpiderTest::RoundFixture::Deal(2));
        table->Reload();
    }
    // The column's or the stock pile's light and its blink.
    engine::Image* light() const
    {
        return GetParam() ? table->m_goTableauPiles[4]->m_imagePileLight.get() : table->m_goHandPile[4]->m_imagePileLight.get();
    }
    void Blink(float duration, std::function<void()> finished)
    {
        if (GetParam()) table->m_goTableauPiles[4]->DoBlinkAnimation(duration, std::move(finished));
        else table->m_goHandPile[4]->DoBlinkAnimation(duration, std::move(finished));
    }
    void Cancel()
    {
        if (GetParam()) table->m_goTableauPiles[4]->CancelAnimation();
        else table->m_goHandPile[4]->CancelAnimation();
    }
    static void Step(double seconds, int n)
    {
        for (int i = 0; i < n; ++i) engine::PlayerLoop::Tick(seconds);
    }
};

TEST_P(PileBlink, StepsTheLightEveryTenthAndFinishesAfterItsDuration)
{
    int finished = 0;
    Blink(0.6f, [&] { ++finished; });
    EXPECT_TRUE(light()->gameObject()->activeSelf());
    const float want[] = {1, 0.3f, 1, 0.3f, 1};
    for (float a : want) {
        Step(0.01, 10);
        EXPECT_NEAR(light()->alpha(), a, 0.03f);
    }
    EXPECT_EQ(finished, 0);
    Step(0.01, 11);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(light()->gameObject()->activeSelf());
}

TEST_P(PileBlink, CancellingMidwayHidesTheLightAndNeverFinishes)
{
    int finished = 0;
    Blink(0.6f, [&] { ++finished; });
    Step(0.01, 25);
    Cancel();
    EXPECT_FALSE(light()->gameObject()->activeSelf());
    Step(0.01, 100);
    EXPECT_EQ(finished, 0);
    // A new blink after a cancel runs in full.
    Blink(0.3f, [&] { ++finished; });
    Step(0.01, 32);
    EXPECT_EQ(finished, 1);
}

INSTANTIATE_TEST_SUITE_P(Piles, PileBlink, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "column" : "stock"); });

}  // namespace

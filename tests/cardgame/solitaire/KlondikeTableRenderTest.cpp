// The Klondike table drawn offscreen; the PNGs stay in the test output. A few pixels are checked where
// the model says a face, a back or the dimmed table is.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cardgame/Card.h"
#include "cardgame/DataMgr.h"
#include "cardgame/Pile.h"
#include "cardgame/solitaire/KlondikeTableHost.h"
#include "cardgame/solitaire/TableAnimations.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"

namespace {

using namespace CardGame;
using namespace CardGame::Solitaire;
using namespace SolitaireTest;

// Each test puts a dealt round on the fixture's table, steps frames or animations, calls Draw to
// render the UI into a PNG, then probes single pixels through At and judges them with Paper. Draw
// must come before At, because At reads the image that Draw left in out, while the card's position
// is taken from the live view. Moving the table between the two calls would sample the wrong spot.
class KlondikeRender : public KlondikeTableFixture {
protected:
    void Resize(int w, int h)
    {
        engine::Screen::SetSize(w, h);
        Frame();
        Frame();
    }
    engine::SoftwareRenderer& Draw(const std::string& name)
    {
        // The renderer is built anew at the current screen size, so pictures taken after Resize
        // have the new dimensions. The reference returned by the previous Draw dies here.
        out = std::make_unique<engine::SoftwareRenderer>(engine::Screen::width(), engine::Screen::height());
        engine::UISystem::S().Render(*out, engine::Color::black());
        EXPECT_TRUE(out->SavePNG(enginetest::TestOutputPath("klondike_" + name + ".png")));
        return *out;
    }
    // The pixel at the centre of a view, offset in its own units.
    engine::Color32 At(CardUI* v, engine::Vector2 offset = {})
    {
        engine::Vector3 c[4];
        v->rectTransform()->GetWorldCorners(c);
        const engine::Vector2 a = v->rectTransform()->WorldToScreenPoint(c[0]);
        const engine::Vector2 b = v->rectTransform()->WorldToScreenPoint(c[2]);
        // Pixels per card unit, so one offset fits every card size and orientation. If a 100 unit
        // wide card covers 50 pixels, sx is 0.5 and an offset of -38 lands 19 pixels left of the
        // centre.
        const float sx = (b.x - a.x) / v->cardSize().x, sy = (b.y - a.y) / v->cardSize().y;
        const int x = static_cast<int>((a.x + b.x) / 2 + offset.x * sx);
        const int y = static_cast<int>((a.y + b.y) / 2 + offset.y * sy);
        // Screen points count y from the bottom and image rows from the top, hence the flip: at
        // height 960, y 0 reads row 959.
        return out->GetPixel(x, engine::Screen::height() - 1 - y);
    }
    // Near-white counts as bare card face. The limits are strict, so a red of exactly 225 fails.
    static bool Paper(engine::Color32 p) { return p.r > 225 && p.g > 225 && p.b > 215; }

    std::unique_ptr<engine::SoftwareRenderer> out;
};

TEST_F(KlondikeRender, AFreshDealInPortraitAndLandscape)
{
    Open(Deal(5));
    Draw("deal_portrait");
    for (int i = 0; i < 7; ++i) {
        CardUI* top = View(round->table()->tableau.piles[i]->cards.back());
        EXPECT_TRUE(Paper(At(top, {-38, -55}))) << "column " << i << " shows its top card's face";
    }
    // The same spot that reads as paper on a face must not do so on a back, which shows that the
    // probe tells the two apart.
    EXPECT_FALSE(Paper(At(View(round->table()->hand.pile->cards.back()), {-38, -55}))) << "the stock shows a back";
    Resize(1920, 1080);
    // Pixels are compared only once the cards rest in the landscape layout.
    ASSERT_TRUE(RunUntilIdle());
    Draw("deal_landscape");
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(Paper(At(View(round->table()->tableau.piles[i]->cards.back()), {-38, -55}))) << i;
}

TEST_F(KlondikeRender, LeftHandWithLargeCards)
{
    DataMgr::S().settings().hand = Setting::Hand::Left;
    DataMgr::S().settings().cardSize = Setting::CardSize::Large;
    Open(Deal(5));
    table->ReloadSetting(Setting::Type::Hand);
    table->ReloadSetting(Setting::Type::CardSize);
    Frame();
    table->Reload(false);
    Draw("left_large");
    EXPECT_LT(table->m_goHandPile->transform()->position().x, table->m_goFoundationPiles[0]->transform()->position().x);
}

TEST_F(KlondikeRender, ADrawThreeWasteFanned)
{
    Open(Deal(5, GameMode::Draw3Cards));
    ASSERT_TRUE(round->CardClicked(round->table()->hand.pile->cards.back()));
    table->DoRealCardUIStatusChangedAnimation(0.25f, "Undo");
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_EQ(round->table()->waste.pile->cards.size(), 3u);
    Draw("waste_draw3");
    const auto& waste = round->table()->waste.pile->cards;
    EXPECT_TRUE(Paper(At(View(waste.back()), {-38, -55}))) << "the top card shows its face";
    // Starts below any real position, so the first card passes and each later one must lie
    // strictly right of the one before.
    float x = -1e9f;
    for (Card* c : waste) {
        const float cx = View(c)->transform()->position().x;
        EXPECT_GT(cx, x) << "fanned to the right";
        x = cx;
    }
}

TEST_F(KlondikeRender, AHintMidGlideUnderTheMask)
{
    // A deal whose first hint moves a card.
    for (int seed = 1; seed < 40 && !round; ++seed) {
        // Seeds 1 to 39 are tried until Open fills round, which ends the loop. The hint type is
        // read before r is moved away.
        auto r = Deal(seed);
        const ComSolution::Steps* hints = r->nextHintSteps();
        if (!hints || hints->empty()) continue;
        const ComSolutionType type = hints->front()->solutionType;
        if (type != ComSolutionType::Draw && type != ComSolutionType::WasteToHand) Open(std::move(r));
    }
    ASSERT_TRUE(round);
    table->DoHintAnimation(0);
    ASSERT_NE(table->currentAnimation(), nullptr);
    ASSERT_EQ(table->currentAnimation()->tag, "Hint");
    // Stops partway, when the fake has left the real card; were they still overlapping, both
    // probes would hit the same pixels.
    Run(0.4);
    Draw("hint_midglide");
    CardUI* fake = table->GetPileUI(SolitaireRegion::Type::Hint, 0)->cardUIs().front().get();
    EXPECT_TRUE(Paper(At(fake, {-38, -55}))) << "the fake is drawn above the mask";
    EXPECT_FALSE(Paper(At(View(fake->cardInfo), {-38, -55}))) << "the real card stays, dimmed";
    ASSERT_TRUE(RunUntilIdle());
}

TEST_F(KlondikeRender, TheFallAndTheClipHalfway)
{
    for (bool clip : {false, true}) {
        DataMgr::S().SetSpecifiedAnimationIndex(clip ? 1 : 0);
        Open(Deal(5));
        round->TestWinDirectly();
        table->Reload(true);
        table->CheckAutoCompleteAndWin();
        const AnimationTheme* theme = DataMgr::S().GetUsingAnimationTheme();
        // Without a clip resource the length falls back to 3.08, so the fall is drawn at 1.54
        // seconds.
        const double length = clip && theme && theme->resource ? theme->resource->length() : 3.08;
        Run(length / 2);
        ASSERT_NE(table->currentAnimation(), nullptr);
        EXPECT_EQ(table->currentAnimation()->tag, "Win");
        Draw(clip ? "win_clip_halfway" : "win_fall_halfway");
        ASSERT_TRUE(RunUntilIdle(15));
        // Detaches the table from this round before the next pass deals another.
        table->set_gameRound(nullptr);
    }
}

} // namespace

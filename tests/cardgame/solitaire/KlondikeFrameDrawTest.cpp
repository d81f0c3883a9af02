// The Klondike table draws while its deal moves and draws nothing once the deal has landed.
#include <gtest/gtest.h>

#include "cardgame/solitaire/KlondikeTableHost.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/UISystem.h"

namespace {

using namespace SolitaireTest;

class KlondikeFrameDraw : public KlondikeTableFixture {
protected:
    bool DrawnFrame()
    {
        Frame();
        return engine::UISystem::S().RenderIfChanged(out, engine::Color::black());
    }
    engine::SoftwareRenderer out{1080, 1920};
};

TEST_F(KlondikeFrameDraw, TheDealDrawsEveryFrameAndTheTableAtRestDrawsNothing)
{
    round = Deal(7);
    table->set_gameRound(round.get());
    table->ShowGame(true);
    int guard = 0;
    while (Idle() && guard++ < 30) DrawnFrame();
    ASSERT_FALSE(Idle()) << "the deal did not start";
    int frames = 0, drawn = 0;
    while (!Idle() && frames < 600) {
        drawn += DrawnFrame();
        ++frames;
    }
    ASSERT_TRUE(Idle()) << "the deal did not end";
    EXPECT_GT(frames, 30);
    EXPECT_EQ(drawn, frames) << "a frame of the deal was not drawn";
    DrawnFrame();  // the frame that shows where the deal ended
    for (int i = 0; i < 120; ++i)
        EXPECT_FALSE(DrawnFrame()) << "quiet frame " << i << " was drawn";
}

}  // namespace

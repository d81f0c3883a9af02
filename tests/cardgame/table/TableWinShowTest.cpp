// The win shows of the shipped themes, frame by frame on the game's canvas: the default theme lets
// all 104 cards fall and bounce onto the table, the other one's clip carries them about the table and
// back; in every orientation and hand the cards stay on screen, never jump, and the show ends where it
// means to. A few frames of each are kept as PNGs in the test output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "cardgame/PileUI.h"
#include "cardgame/spider/SpiderTestUtil.h"
#include "cardgame/spider/TableAnimationWin.h"
#include "cardgame/spider/TableAnimationWinFall.h"
#include "cardgame/table/TableFixture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"

namespace {

using namespace tabletest;
using CardGame::PileUI;
using CardGame::Spider::GameMode;
using CardGame::Spider::SpiderRegion;

struct WinScreen {
    const char* name;
    int w, h;
    Setting::Hand hand;
};

enum class Show { Fall, Clip };

// Screen-space centre and bounds of a card view, rotated or not.
struct Seen {
    engine::Vector2 centre;
    Box box;
};

Seen Look(CardUI* v)
{
    auto* rt = v->rectTransform();
    engine::Vector3 c[4];
    rt->GetWorldCorners(c);
    Seen s{{0, 0}, {1e9f, 1e9f, -1e9f, -1e9f}};
    for (const auto& w : c) {
        const engine::Vector2 p = rt->WorldToScreenPoint(w);
        s.centre.x += p.x / 4;
        s.centre.y += p.y / 4;
        s.box = {std::min(s.box.x0, p.x), std::min(s.box.y0, p.y), std::max(s.box.x1, p.x), std::max(s.box.y1, p.y)};
    }
    return s;
}

float Distance(engine::Vector2 a, engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

class TableWinShow : public TableFixture, public ::testing::WithParamInterface<std::tuple<WinScreen, Show>> {
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        DataMgr::S().settings().hand = screen().hand;
        // The default theme, or the second one forced, as the theme store and the game page do.
        DataMgr::S().SetSpecifiedAnimationIndex(show() == Show::Fall ? 0 : 1);
        Open(screen().w, screen().h);
        table->animationStartCallback = [this](const std::string& tag) { started.push_back(tag); };
        table->animationFinishedCallback = [this](const std::string& tag) { finished.push_back(tag); };
    }
    void TearDown() override
    {
        // A show cut short by a failed check still runs; the canvas must not call back into a freed round.
        if (table) table->set_gameRound(nullptr);
        DataMgr::S().SetSpecifiedAnimationIndex(0);
        TableFixture::TearDown();
    }
    const WinScreen& screen() const { return std::get<0>(GetParam()); }
    Show show() const { return std::get<1>(GetParam()); }
    std::string Name() const { return std::string(show() == Show::Fall ? "fall_" : "clip_") + screen().name; }
    bool Has(const std::vector<std::string>& tags, const char* tag) const
    {
        return std::find(tags.begin(), tags.end(), tag) != tags.end();
    }
    void Draw(const std::string& what)
    {
        engine::SoftwareRenderer out(screen().w, screen().h);
        engine::UISystem::S().Render(out, engine::Color::black());
        EXPECT_TRUE(out.SavePNG(enginetest::TestOutputPath("win_" + Name() + "_" + what + ".png")));
    }

    std::vector<std::string> started, finished;
};

TEST_P(TableWinShow, TheCardsMoveOnScreenFrameByFrameAndEndWhereTheShowMeans)
{
    Bind(SpiderTest::RoundFixture::Deal(4, GameMode::FourSuit));
    table->ShowGame(false);
    Run(1);
    table->TestWinDirectly();
    for (int f = 0; f < 600 && !Has(started, "Win"); ++f) Frame();
    ASSERT_TRUE(Has(started, "Win"));
    if (show() == Show::Fall)
        ASSERT_NE(dynamic_cast<CardGame::Spider::TableAnimationWinFall*>(table->m_tableAnimation.get()), nullptr);
    else
        ASSERT_NE(dynamic_cast<CardGame::Spider::TableAnimationWin*>(table->m_tableAnimation.get()), nullptr);

    const PileUI::CardList views = table->GetPileUI(SpiderRegion::Type::Animation, 0)->cardUIs();
    ASSERT_EQ(views.size(), 104u);
    std::vector<Seen> start, last;
    for (const auto& v : views) start.push_back(Look(v.get()));
    last = start;
    std::vector<float> farthest(104, 0);
    const Box area = ScreenArea();
    // Canvas units to pixels: a flight of 2 s over a screen's height moves well under 90 units a frame.
    const float unit = canvas->scaleFactor();
    float biggestStep = 0;
    int frames = 0;
    const int keep[] = {20, 50, 90, 130};
    for (; frames < 600; ++frames) {
        Frame();
        // The frame that ends the show starts the flight home: that is the fold's, not the show's.
        if (Has(finished, "Win")) break;
        for (int f : keep)
            if (frames == f) Draw(std::to_string(f));
        for (size_t i = 0; i < views.size(); ++i) {
            CardUI* v = views[i].get();
            ASSERT_TRUE(v->gameObject()->activeInHierarchy()) << i;
            const Seen now = Look(v);
            ASSERT_TRUE(now.box.Inside(area, 2)) << "card " << i << " at frame " << frames << " " << now.box;
            biggestStep = std::max(biggestStep, Distance(now.centre, last[i].centre) / unit);
            farthest[i] = std::max(farthest[i], Distance(now.centre, start[i].centre) / unit);
            last[i] = now;
        }
    }
    ASSERT_TRUE(Has(finished, "Win")) << "the show ends";
    EXPECT_LT(biggestStep, 90) << "no card jumps";
    const float leastMove = *std::min_element(farthest.begin(), farthest.end());
    const float mostMove = *std::max_element(farthest.begin(), farthest.end());
    if (show() == Show::Fall) {
        EXPECT_NEAR((frames + 1) / 60.0, 3.40, 0.1) << "the last card lands at 3.4 s";
        EXPECT_GT(leastMove, 150) << "every card falls";
        // All landed on one floor, at the bottom of the table, below where they were collected (the last
        // card, view 0, lands in the frame that ends the show, so it is still just above it here).
        EXPECT_LT(last[0].box.y0 - last[1].box.y0, 15 * unit);
        for (size_t i = 0; i < views.size(); ++i) {
            if (i > 0) {
                EXPECT_NEAR(last[i].box.y0, last[1].box.y0, 1) << i;
            }
            EXPECT_LT(last[i].centre.y, start[i].centre.y - 150 * unit) << i;
        }
        EXPECT_LT(last[0].box.y0, area.y1 * 0.35f);
    } else {
        EXPECT_GT(leastMove, 60) << "every card is carried";
        EXPECT_GT(mostMove, 250) << "visibly";
        // The clip ends in its rest pose, so the cards fly home from where they were collected.
        for (size_t i = 0; i < views.size(); ++i)
            EXPECT_LT(Distance(last[i].centre, start[i].centre), 1) << i;
    }
    Draw("end");
    // The show hands on to the end-of-game fold.
    for (int f = 0; f < 120 && !Has(finished, "EndWin"); ++f) Frame();
    EXPECT_TRUE(Has(finished, "EndWin"));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, TableWinShow,
    ::testing::Combine(::testing::Values(WinScreen{"portrait", 1080, 1920, Setting::Hand::Right},
                                         WinScreen{"portrait_left", 1080, 2340, Setting::Hand::Left},
                                         WinScreen{"landscape", 1920, 1080, Setting::Hand::Right},
                                         WinScreen{"landscape_left", 2340, 1080, Setting::Hand::Left}),
                       ::testing::Values(Show::Fall, Show::Clip)),
    [](const auto& info) {
        return std::string(std::get<1>(info.param) == Show::Fall ? "Fall_" : "Clip_") + std::get<0>(info.param).name;
    });

}  // namespace

// The table's motion as the player sees it, frame by frame, in both orientations: the opening deal, a
// stock deal, a collected run (both flight styles) and the wand. In every frame each real card view is
// either drawn inside the screen or not drawn at all, and no view jumps: a view at rest stays put, a
// view coming to rest does not speed up into its place, and no flight covers more than a sane distance
// in one frame. A picture of each, mid-flight, goes to the test output.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "cardgame/Card.h"
#include "cardgame/MovableButton.h"
#include "cardgame/Pile.h"
#include "cardgame/spider/Round.h"
#include "cardgame/spider/TableTestHost.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"

using namespace CardGame;
using namespace CardGame::Spider;
using SpiderTest::Position;

namespace {

struct Orientation {
    const char* name;
    int w, h;
};

const Orientation kPortrait{"portrait", 1080, 1920};
const Orientation kLandscape{"landscape", 2340, 1080};

// Screen-pixel state of one view in one frame.
struct Seen {
    bool drawn = false;
    bool moving = false;  // a tween of its own runs on it
    engine::Vector2 at;   // its pivot on screen
};

class TableMotionTest : public SpiderTest::TableFixture, public ::testing::WithParamInterface<Orientation> {
protected:
    // A flight's fastest frame: the longest flight on these screens (about 2400 px) in 0.3 s, eased.
    static constexpr float kFastestStep = 300;

    void SetUp() override
    {
        SpiderTest::TableFixture::SetUp();
        engine::Screen::SetSize(GetParam().w, GetParam().h);
        Run(3 * kDt);  // the orientation manager sees the turn, the table lays itself out
    }

    static bool Drawn(CardUI* v)
    {
        return v->gameObject()->activeInHierarchy() &&
               engine::CanvasGroup::AlphaOf(v->gameObject()) * v->GetCurrentUIStatus().alpha > 0.01f;
    }
    bool Moving(CardUI* v) const { return v->isAnimating() || m_tweened.count(v->transform()) > 0; }

    Seen Look(CardUI* v) const
    {
        Seen s;
        s.drawn = Drawn(v);
        s.moving = Moving(v);
        s.at = v->rectTransform()->WorldToScreenPoint(v->transform()->position());
        return s;
    }

    // Checks one frame against the last; the first failure of a run is kept with its frame and card.
    void Watch(const std::string& what, int frame)
    {
        const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
        // What the playing tweens move, gathered once a frame.
        m_tweened.clear();
        engine::TweenManager::S().Matching([this](const engine::Tween& t) {
            if (t.IsPlaying())
                m_tweened.insert(t.target());
            return false;
        });
        for (int id = 0; id < 104 && m_failure.empty(); ++id) {
            CardUI* v = table->GetCardUI(id);
            const Seen now = Look(v);
            const Seen before = m_last[id];
            std::ostringstream why;
            if (now.drawn) {
                engine::Vector3 c[4];
                v->rectTransform()->GetWorldCorners(c);
                for (const auto& corner : c) {
                    const engine::Vector2 p = v->rectTransform()->WorldToScreenPoint(corner);
                    if (p.x < -1 || p.y < -1 || p.x > w + 1 || p.y > h + 1) {
                        why << "drawn off the screen at (" << p.x << "," << p.y << ")";
                        break;
                    }
                }
            }
            if (why.str().empty() && m_haveLast && now.drawn && before.drawn) {
                const engine::Vector2 step = now.at - before.at;
                const float d = std::hypot(step.x, step.y);
                const float last = m_lastStep[id];
                if (!before.moving && !now.moving && d > 0.5f)
                    why << "jumped " << d << " px while at rest";
                else if (before.moving && !now.moving && d > 2 * last + 4)
                    why << "jumped " << d << " px into its place after a step of " << last;
                else if (d > kFastestStep)
                    why << "flew " << d << " px in one frame";
                m_lastStep[id] = d;
            } else {
                m_lastStep[id] = 0;
            }
            if (!why.str().empty())
                m_failure = what + ", frame " + std::to_string(frame) + ", card " + std::to_string(id) + ": " + why.str();
            m_last[id] = now;
        }
        m_haveLast = true;
    }

    // Steps frame by frame, checking each, until the table is idle; a picture at `pictureAt` seconds.
    void Follow(const std::string& what, double pictureAt, double limit = 8)
    {
        m_haveLast = false;
        Watch(what, 0);
        bool pictured = false;
        int frame = 0;
        for (double t = 0; t < limit; t += kDt) {
            engine::PlayerLoop::Tick(kDt);
            Watch(what, ++frame);
            if (!pictured && t >= pictureAt) {
                Picture(what);
                pictured = true;
            }
            if (t > pictureAt && Idle())
                break;
        }
        EXPECT_TRUE(Idle()) << what << " still runs after " << limit << " s";
        EXPECT_EQ(m_failure, "");
        EXPECT_EQ(MismatchWithModel(), "") << what;
    }

    void Picture(const std::string& what)
    {
        engine::SoftwareRenderer out(engine::Screen::width(), engine::Screen::height());
        engine::UISystem::S().Render(out, engine::Color::black());
        EXPECT_TRUE(out.SavePNG(enginetest::TestOutputPath("motion_" + what + "_" + GetParam().name + ".png")));
        // The table's background reaches every edge of the turned screen too.
        const int w = engine::Screen::width(), h = engine::Screen::height();
        for (auto [x, y] : {std::pair{2, 2}, std::pair{w - 3, 2}, std::pair{2, h - 3}, std::pair{w - 3, h - 3}}) {
            const engine::Color32 p = out.GetPixel(x, y);
            EXPECT_GT(p.r + p.g + p.b, 40) << what << ": no background at " << x << "," << y;
        }
    }

    // A seed of the engine's random source whose next collection flies in the given style (0 the curve,
    // 1 straight), found by asking the source as the collection will.
    static uint32_t SeedForStyle(int style)
    {
        for (uint32_t seed = 1;; ++seed) {
            engine::Random::InitState(seed);
            if ((engine::Random::Range(1, 101) > 30) == (style == 1)) {
                engine::Random::InitState(seed);
                return seed;
            }
        }
    }

    std::set<const engine::Object*> m_tweened;
    std::array<Seen, 104> m_last{};
    std::array<float, 104> m_lastStep{};
    bool m_haveLast = false;
    std::string m_failure;
};

Pile& Col(Round& r, int k)
{
    return *r.table()->tableau.piles[k];
}

TEST_P(TableMotionTest, TheOpeningDealKeepsEveryCardOnScreenOrUnseenAndNothingJumps)
{
    round = Deal(7);
    table->set_gameRound(round.get());
    // Before the first reload no view is drawn: not in the middle of the table, not in a corner.
    for (int id = 0; id < 104; ++id)
        EXPECT_FALSE(Drawn(table->GetCardUI(id))) << "card " << id << " shows before the deal";
    table->ShowGame(true);
    for (int k = 0; k < 10; ++k) {
        engine::PlayerLoop::Tick(kDt);
        for (int id = 0; id < 104; ++id)
            ASSERT_FALSE(Drawn(table->GetCardUI(id))) << "card " << id << " shows before the deal, frame " << k;
    }
    Follow("deal", 0.9);
    // The stock cards beneath the top ones were never drawn during the deal, and are in their piles now.
    for (const auto& pile : round->table()->hand.piles)
        for (Card* c : pile->cards)
            EXPECT_TRUE(Drawn(View(c))) << c->cardID;
}

TEST_P(TableMotionTest, AStockDealKeepsEveryCardOnScreenAndNothingJumps)
{
    Open(Deal(7), false);
    table->OnPileDidClicked(table->GetPileUI(SpiderRegion::Type::Hand, 0));
    ASSERT_FALSE(Idle());
    Follow("stock", 0.35);
}

struct CollectionCase {
    const char* name;
    int style;
};

TEST_P(TableMotionTest, ACollectedRunLandsWhereItFlewInEitherStyle)
{
    for (const CollectionCase c : {CollectionCase{"collection_curve", 0}, CollectionCase{"collection_straight", 1}}) {
        Position pos(GameMode::FourSuit);
        pos.Column(0, "#5D KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S").Column(4, "#7D AS").RestFaceDownInStock();
        Open(pos.MakeRound(), false);
        SeedForStyle(c.style);
        table->OnCardDidClicked(View(Col(*round, 4).cards.back()));
        ASSERT_EQ(startedTags.back(), "Collection");
        Follow(c.name, 0.5);
        EXPECT_EQ(round->table()->collection.piles[0]->cards.size(), 13u) << c.name;
    }
}

TEST_P(TableMotionTest, TheWandsRunStaysOnScreenAndLandsWithoutAJump)
{
    Open(Deal(12), false);
    table->Magic();  // no host effect: the gathering and the collection follow at once
    ASSERT_FALSE(Idle());
    Follow("wand", 0.9);
    EXPECT_EQ(round->table()->collection.piles[0]->cards.size(), 13u);
}

INSTANTIATE_TEST_SUITE_P(Screens, TableMotionTest, ::testing::Values(kPortrait, kLandscape),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

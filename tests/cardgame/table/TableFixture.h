/*
 * Runs a Spider table without a window: the screen size is a plain setting and time moves only
 * when a test ticks the player loop. A test calls Open to build the canvas and find the table,
 * then Bind to give it a round, then Frame, Run or Turn to let it move. ScreenBox and the area
 * helpers turn what the table laid out into Box rectangles that tests compare in screen pixels.
 * Settings, screen size, pixel scale and log echo are shared by the whole process, so TearDown
 * puts them back for the next test.
 */
#pragma once
// A Spider table on the game's canvas at a chosen screen size, bound to a round, for the view tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "cardgame/DataMgr.h"
#include "cardgame/MovableButton.h"
#include "cardgame/spider/SpiderTableCanvas.h"
#include "cardgame/spider/SpiderTestUtil.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "foundation/adapt/AdaptMgr.h"

namespace tabletest {

using CardGame::CardUI;
using CardGame::DataMgr;
using CardGame::Setting;
using CardGame::Spider::Round;
using CardGame::Spider::SpiderTableCanvas;

// A rectangle in screen pixels, origin bottom-left.
struct Box {
    float x0, y0, x1, y1;
    float cx() const { return (x0 + x1) / 2; }
    // Slack widens o, so an edge at -0.4 still counts as inside a screen that starts at 0.
    bool Inside(const Box& o, float slack = 0.5f) const
    {
        return x0 >= o.x0 - slack && y0 >= o.y0 - slack && x1 <= o.x1 + slack && y1 <= o.y1 + slack;
    }
    // Here slack works the other way: neighbours that touch or share up to half a pixel are apart.
    // 0..100 and 99.6..200 do not overlap, as 99.6 is not below 99.5.
    bool Overlaps(const Box& o, float slack = 0.5f) const
    {
        return x0 < o.x1 - slack && o.x0 < x1 - slack && y0 < o.y1 - slack && o.y0 < y1 - slack;
    }
    Box Union(const Box& o) const
    {
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
};

inline std::ostream& operator<<(std::ostream& os, const Box& b)
{
    return os << "[" << b.x0 << "," << b.y0 << " .. " << b.x1 << "," << b.y1 << "]";
}

// Expects a RectTransform. Two opposite corners are enough, and min and max keep the box ordered
// when the element is mirrored.
inline Box ScreenBox(engine::Transform* t)
{
    auto* rt = dynamic_cast<engine::RectTransform*>(t);
    engine::Vector3 c[4];
    rt->GetWorldCorners(c);
    const engine::Vector2 a = rt->WorldToScreenPoint(c[0]), b = rt->WorldToScreenPoint(c[2]);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

class TableFixture : public SpiderTest::RoundFixture {
protected:
    using MovableButton = CardGame::MovableButton;

    void SetUp() override
    {
        m_echo = engine::Debug::echo;
        engine::Debug::echo = false;
        engine::PlayerLoop::ResetForTests();
        RoundFixture::SetUp();
        // Set after the base's SetUp so the defaults stand; a test's own hand or card size goes in
        // after this and before Open.
        DataMgr::S().settings() = Setting{};
    }
    void TearDown() override
    {
        table = nullptr;
        round.reset();
        RoundFixture::TearDown();
        engine::PlayerLoop::ResetForTests();
        DataMgr::S().settings() = Setting{};
        MovableButton::kPixelScale = 1;
        engine::Screen::SetSize(1080, 1920);
        // Restored last, so the teardown steps above run with the echo still off.
        engine::Debug::echo = m_echo;
    }
    // The table on its own canvas, as the game scene builds it.
    void Open(int w, int h)
    {
        engine::Screen::SetSize(w, h);
        AdaptMgr::S();
        engine::GameObject* go = SpiderTableCanvas::BuildSceneCanvas();
        canvas = go->GetComponent<engine::Canvas>();
        table = go->GetComponentInChildren<SpiderTableCanvas>();
        Frame();
    }
    void Bind(std::shared_ptr<Round> r)
    {
        round = std::move(r);
        // The table gets a bare pointer; the round member is what keeps the round alive. Open must
        // have run first, as table is null until then.
        table->set_gameRound(round.get());
    }
    // A screen turn as the window reports it; the orientation manager sees it on the next frame.
    void Turn(int w, int h)
    {
        engine::Screen::SetSize(w, h);
        Frame(3);
    }
    static void Frame(int n = 1)
    {
        for (int i = 0; i < n; ++i) engine::PlayerLoop::Tick(1.0 / 60);
    }
    // Adding 0.5 rounds to the nearest frame: 0.5 s gives 30.5, cut to 30 frames.
    static void Run(double seconds) { Frame(static_cast<int>(seconds * 60 + 0.5)); }

    Box ScreenArea() const
    {
        return {0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    }
    // The stock and the collection as the player sees them: every pile view's rectangle.
    Box StockBox() const
    {
        // Starts from a real pile, since an all-zero box would stretch the union to the screen's
        // corner.
        Box b = ScreenBox(table->m_goHandPile[0]->transform());
        for (auto& p : table->m_goHandPile) b = b.Union(ScreenBox(p->transform()));
        return b;
    }
    Box CollectionBox() const
    {
        Box b = ScreenBox(table->m_goCollectionPiles[0]->transform());
        for (auto& p : table->m_goCollectionPiles) b = b.Union(ScreenBox(p->transform()));
        return b;
    }

    engine::Canvas* canvas = nullptr;
    SpiderTableCanvas* table = nullptr;
    std::shared_ptr<Round> round;

private:
    bool m_echo = true;
};

}  // namespace tabletest

/*
 * Puts a Spider table on a simulated screen and plays it through the engine's frame loop and
 * pointer input, so that a test can compare what the views show with the round's model. SetUp
 * builds the canvas and hooks counters and tag lists to its callbacks, and Open then binds a round
 * and lets the opening finish. Gestures and waits advance the virtual clock in steps of kDt, so no
 * real time passes. The usual order is Open, a gesture, RunUntilIdle, then MismatchWithModel.
 */
#include "cardgame/spider/TableTestHost.h"

#include <cmath>
#include <sstream>

#include "cardgame/Card.h"
#include "cardgame/DataMgr.h"
#include "cardgame/MovableButton.h"
#include "cardgame/Pile.h"
#include "cardgame/PileUI.h"
#include "engine/anim/Tweens.h"
#include "engine/core/PlayerLoop.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace SpiderTest {

void TableFixture::SetUp()
{
    engine::PlayerLoop::ResetForTests();
    RoundFixture::SetUp();
    engine::Screen::SetSize(1080, 1920);
    table = SpiderTableCanvas::BuildSceneCanvas()->GetComponentInChildren<SpiderTableCanvas>();
    ASSERT_NE(table, nullptr);
    table->moveCallback.Add([this] { ++moves; });
    table->invalidOperationCallback.Add([this] { ++invalids; });
    table->hintStopCallback.Add([this] { ++hintStops; });
    table->animationStartCallback = [this](const std::string& tag) { startedTags.push_back(tag); };
    table->animationFinishedCallback = [this](const std::string& tag) { finishedTags.push_back(tag); };
    Run(kDt);
}

void TableFixture::TearDown()
{
    table = nullptr;
    engine::PlayerLoop::ResetForTests();
    RoundFixture::TearDown();
    // The table was given only a raw pointer to the round, so the round is released after the loop
    // reset, not before it.
    round.reset();
    // A rotation test leaves these behind.
    CardGame::DataMgr::S().settings() = CardGame::Setting{};
    CardGame::MovableButton::kPixelScale = 1;
    engine::Screen::SetSize(1080, 1920);
}

void TableFixture::Open(std::shared_ptr<Round> r, bool animated)
{
    round = std::move(r);
    table->set_gameRound(round.get());
    table->ShowGame(animated);
    // Idle() could answer true in a gap before an opening animation has begun, so a fixed 15
    // frames pass before the idle wait.
    Run(0.25);
    RunUntilIdle();
}

void TableFixture::Run(double seconds)
{
    engine::PlayerLoop::RunFor(seconds, kDt);
}

bool TableFixture::Idle() const
{
    if (table->m_tableAnimation)
        return false;
    // Ids 0 to 103 are the two packs of 52 cards; an id without a view counts as still.
    for (int id = 0; id < 104; ++id)
        if (CardUI* v = table->GetCardUI(id); v && v->isAnimating())
            return false;
    return true;
}

bool TableFixture::RunUntilIdle(double limit)
{
    // The check comes before the tick, so an idle table costs no frame; the default 10 s allows
    // about 600 ticks, and the last return covers the final one.
    for (double t = 0; t < limit; t += kDt) {
        if (Idle())
            return true;
        engine::PlayerLoop::Tick(kDt);
    }
    return Idle();
}

std::string TableFixture::MismatchWithModel() const
{
    // Places and parents must be noted before Reload, which moves the views to where the model
    // wants them. The call leaves the table reloaded, so a second call no longer sees the earlier
    // state.
    std::vector<engine::Vector3> before(104);
    std::vector<engine::Transform*> parents(104);
    for (int id = 0; id < 104; ++id) {
        before[id] = table->GetCardUI(id)->transform()->position();
        parents[id] = table->GetCardUI(id)->transform()->parent();
    }
    table->Reload();
    std::ostringstream out;
    for (int id = 0; id < 104 && out.str().empty(); ++id) {
        CardUI* v = table->GetCardUI(id);
        const engine::Vector3 now = v->transform()->position();
        const float d = std::hypot(now.x - before[id].x, now.y - before[id].y);
        // Depth is ignored and rounding tolerated: 0.3 off on both axes is 0.42 and passes, 0.4 on
        // both is 0.57 and is reported.
        if (d > 0.5f)
            out << "card " << id << " stood " << d << " units from its place under "
                << (parents[id] ? parents[id]->gameObject()->name() : "-") << " (" << before[id].x << ","
                << before[id].y << ") vs (" << now.x << "," << now.y << ")";
        else if (parents[id] != v->transform()->parent())
            out << "card " << id << " hung under another parent";
        else if (v->GetCurrentUIStatus().faceUp != v->cardInfo->faceUp)
            out << "card " << id << " showed the wrong face";
    }
    return out.str();
}

namespace {
// The view only lends its rect transform for the conversion; the point need not lie on it.
engine::Vector2 ScreenPoint(engine::Vector3 world, CardUI* any)
{
    return any->rectTransform()->WorldToScreenPoint(world);
}
} // namespace

void TableFixture::DragTo(CardUI* view, engine::Vector3 world)
{
    // Grabbed by its top strip, the part a covered card still shows.
    const engine::Vector3 grab{0, view->cardSize().y * 0.4f, 0};
    const engine::Vector2 from = ScreenPoint(view->transform()->position() + grab, view);
    // The same grip offset is added at both ends, so the card's centre, not the held point,
    // arrives at the target.
    const engine::Vector2 to = ScreenPoint(world + grab, view);
    engine::Input::PointerDown(from);
    engine::PlayerLoop::Tick(kDt);
    // Ten equal moves with a frame after each let the drag start and follow a path; k = 5 is
    // halfway and k = 10 is exactly the release point.
    for (int k = 1; k <= 10; ++k) {
        engine::Input::PointerMove(from + (to - from) * (static_cast<float>(k) / 10.0f));
        engine::PlayerLoop::Tick(kDt);
    }
    engine::Input::PointerUp(to);
    engine::PlayerLoop::Tick(kDt);
}

void TableFixture::Click(CardUI* view)
{
    const engine::Vector2 p = ScreenPoint(view->transform()->position() + engine::Vector3{0, view->cardSize().y * 0.4f, 0}, view);
    // Press and release share one point with no move between them, so nothing here can start a
    // drag.
    engine::Input::PointerDown(p);
    engine::PlayerLoop::Tick(kDt);
    engine::Input::PointerUp(p);
    engine::PlayerLoop::Tick(kDt);
}

} // namespace SpiderTest

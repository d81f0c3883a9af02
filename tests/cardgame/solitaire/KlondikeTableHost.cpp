/*
 * Builds a fresh scene for each test and drives it through the engine's loop. Time moves in Frame
 * alone, which advances `now` and ticks the loop by the same step; the waits and the pointer
 * helpers go through it, so the time they take shows in `now`. Finished animations are recorded
 * with their tag and time, and the views can be compared with the model. The fixture owns the
 * round while the canvas points into it, so a round is unbound before it is freed.
 */
#include "cardgame/solitaire/KlondikeTableHost.h"

#include <cmath>
#include <sstream>

#include "cardgame/Card.h"
#include "cardgame/DataMgr.h"
#include "cardgame/MovableButton.h"
#include "cardgame/Pile.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace SolitaireTest {

void KlondikeTableFixture::SetUp()
{
    engine::PlayerLoop::ResetForTests();
    // The settings live in a singleton, so a value left by another test would carry over.
    CardGame::DataMgr::S().settings() = CardGame::Setting{};
    engine::Screen::SetSize(1080, 1920);
    sceneCanvas = SolitaireTableCanvas::BuildSceneCanvas();
    table = sceneCanvas->GetComponentInChildren<SolitaireTableCanvas>();
    ASSERT_NE(table, nullptr);
    table->moveCallback.Add([this] { ++moves; });
    // Frame advances `now` before the tick, so a finish bears the time at the end of its frame.
    table->animationFinishedCallback = [this](TableAnimation* a) {
        if (a) finished.push_back({a->tag, now});
    };
    // Uses up the canvas's first frame, in which it merely notes the screen size.
    Frame();
}

void KlondikeTableFixture::TearDown()
{
    // Unbound while the table still exists; the loop reset then ends the scene, and the round is
    // freed last.
    if (table) table->set_gameRound(nullptr);
    table = nullptr;
    engine::PlayerLoop::ResetForTests();
    round.reset();
    CardGame::DataMgr::S().settings() = CardGame::Setting{};
    CardGame::DataMgr::S().SetSpecifiedAnimationIndex(0);
    CardGame::MovableButton::kPixelScale = 1;
    engine::Screen::SetSize(1080, 1920);
}

std::unique_ptr<Round> KlondikeTableFixture::Deal(int seed, GameMode mode)
{
    auto r = std::make_unique<Round>();
    r->InitByDatas(Round::DealFromSeed(seed), mode);
    return r;
}

void KlondikeTableFixture::Open(std::unique_ptr<Round> r)
{
    // Frees the round held before, ahead of binding the new one, so a test that opens twice
    // unbinds in between.
    round = std::move(r);
    table->set_gameRound(round.get());
    table->ShowGame(true);
    RunUntilIdle();
}

void KlondikeTableFixture::Frame()
{
    now += kDt;
    engine::PlayerLoop::Tick(kDt);
}

void KlondikeTableFixture::Run(double seconds)
{
    // The half-step start rounds to whole frames: 0.1 s gives 6, 0.12 s (7.2 frames) gives 7.
    for (double t = kDt / 2; t < seconds; t += kDt) Frame();
}

bool KlondikeTableFixture::Idle() const
{
    if (table->currentAnimation()) return false;
    for (int id = 0; id < 52; ++id)
        if (CardUI* v = table->GetCardUI(id); v && v->isAnimating()) return false;
    return true;
}

bool KlondikeTableFixture::RunUntilIdle(double limit)
{
    for (double t = 0; t < limit; t += kDt) {
        // Tested before the first frame, so an idle table costs no time.
        if (Idle()) return true;
        Frame();
    }
    return Idle();
}

double KlondikeTableFixture::FinishedAt(const std::string& tag) const
{
    // Searched from the end, as a tag can finish more than once.
    for (auto it = finished.rbegin(); it != finished.rend(); ++it)
        if (it->tag == tag) return it->at;
    return -1;
}

int KlondikeTableFixture::Finished(const std::string& tag) const
{
    int n = 0;
    for (const Done& d : finished) n += d.tag == tag;
    return n;
}

PileUI* KlondikeTableFixture::PileView(const Pile* pile) const
{
    const SolitaireRegion* region = SolitaireRegion::Of(pile);
    return region ? table->GetPileUI(region->type(), pile->index()) : nullptr;
}

// Notes where the views stand, reloads and compares. The reload moves them to their places, so a
// second call would no longer see the same mismatch.
std::string KlondikeTableFixture::MismatchWithModel()
{
    std::vector<engine::Vector3> before(52);
    std::vector<engine::Transform*> parents(52);
    for (int id = 0; id < 52; ++id) {
        before[id] = table->GetCardUI(id)->transform()->position();
        parents[id] = table->GetCardUI(id)->transform()->parent();
    }
    table->Reload(false);
    std::ostringstream out;
    for (int id = 0; id < 52 && out.str().empty(); ++id) {
        CardUI* v = table->GetCardUI(id);
        const engine::Vector3 p = v->transform()->position();
        const float d = std::hypot(p.x - before[id].x, p.y - before[id].y);
        const Card* card = v->cardInfo;
        PileUI* home = card && card->pile ? PileView(card->pile) : nullptr;
        if (d > 0.5f)
            out << "card " << id << " stood " << d << " from its place";
        else if (parents[id] != v->transform()->parent())
            out << "card " << id << " hung under another parent";
        else if (card && v->GetCurrentUIStatus().faceUp != card->faceUp)
            out << "card " << id << " showed the wrong face";
        else if (home) {
            const auto& list = home->cardUIs();
            // The card's index in the model pile must be its view's index in the pile view.
            int at = 0;
            for (Card* c : card->pile->cards) {
                if (c == card) break;
                ++at;
            }
            if (at >= static_cast<int>(list.size()) || list[static_cast<size_t>(at)].get() != v)
                out << "card " << id << " out of its pile view's order";
        }
    }
    return out.str();
}

namespace {
engine::Vector2 ScreenPoint(engine::RectTransform* any, engine::Vector3 world) { return any->WorldToScreenPoint(world); }
// For a card 200 high this is 80 above the centre, 20 below the top edge.
engine::Vector3 Grab(CardUI* view) { return {0, view->cardSize().y * 0.4f, 0}; }
}  // namespace

void KlondikeTableFixture::Click(CardUI* view)
{
    const engine::Vector2 p = ScreenPoint(view->rectTransform(), view->transform()->position() + Grab(view));
    engine::Input::PointerDown(p);
    Frame();
    engine::Input::PointerUp(p);
    Frame();
}

void KlondikeTableFixture::ClickPile(PileUI* pile)
{
    engine::RectTransform* base = pile->pileBaseUI();
    const engine::Vector2 p = ScreenPoint(base, base->position());
    engine::Input::PointerDown(p);
    Frame();
    engine::Input::PointerUp(p);
    Frame();
}

void KlondikeTableFixture::DragTo(CardUI* view, engine::Vector3 world)
{
    const engine::Vector2 from = ScreenPoint(view->rectTransform(), view->transform()->position() + Grab(view));
    const engine::Vector2 to = ScreenPoint(view->rectTransform(), world + Grab(view));
    engine::Input::PointerDown(from);
    Frame();
    for (int k = 1; k <= 10; ++k) {
        engine::Input::PointerMove(from + (to - from) * (static_cast<float>(k) / 10.0f));
        Frame();
    }
    engine::Input::PointerUp(to);
    Frame();
}

engine::Vector3 KlondikeTableFixture::DropPoint(const Pile* pile) const
{
    PileUI* view = PileView(pile);
    if (!view) return {};
    // From the top down, skipping empty entries.
    for (auto it = view->cardUIs().rbegin(); it != view->cardUIs().rend(); ++it)
        if (CardUI* v = it->get()) return v->transform()->position();
    return view->pileBaseUI()->position();
}

} // namespace SolitaireTest

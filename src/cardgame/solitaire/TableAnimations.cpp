/*
 * Plays the table's one-shot shows: the move of all cards, the deal, two kinds of hint, the error
 * shake, an effect run by the host and the win fall. DoAnimation starts a show on a canvas and
 * takes a callback for its end; Cancel breaks it off. The card moves start from statuses recorded
 * earlier and let the views travel to where they now belong. Timers and view callbacks hold a
 * shared pointer to their show, so it outlives its caller's interest, while Cancel clears the
 * state those late callbacks test.
 */
#include "cardgame/solitaire/TableAnimations.h"

#include <algorithm>

#include "cardgame/Card.h"
#include "cardgame/PileUI.h"
#include "cardgame/solitaire/SolitaireTableCanvas.h"
#include "cardgame/CancelTimer.h"
#include "cardgame/SpeedFactor.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "foundation/core/Timer.h"
#include "foundation/services/GameSound.h"
#include "foundation/services/SFXMgr.h"

namespace CardGame::Solitaire {

namespace {
using Views = std::vector<engine::Ref<CardUI>>;

// The views of the piles, each bottom to top, in the order given.
Views ViewsOf(SolitaireTableCanvas* canvas, bool withStock)
{
    Views out;
    auto add = [&](PileUI* pile) {
        if (pile) out.insert(out.end(), pile->cardUIs().begin(), pile->cardUIs().end());
    };
    add(canvas->GetPileUI(SolitaireRegion::Type::Waste, 0));
    if (withStock) add(canvas->GetPileUI(SolitaireRegion::Type::Hand, 0));
    for (int i = 0; i < 4; ++i) add(canvas->GetPileUI(SolitaireRegion::Type::Foundation, i));
    for (int i = 0; i < 7; ++i) add(canvas->GetPileUI(SolitaireRegion::Type::Tableau, i));
    return out;
}

// The statuses are indexed by card id, not by place in a pile. A missing view, a view without a
// card or an id beyond the list gives nullptr, which callers treat as "does not move".
const CardUI::CardUIStatus* StatusOf(const CardUIStatuses& statuses, const CardUI* view)
{
    const int id = view && view->cardInfo ? view->cardInfo->cardID : -1;
    return id >= 0 && id < static_cast<int>(statuses.size()) ? &statuses[static_cast<size_t>(id)] : nullptr;
}

// Empties the slot before running the callback, so the end is reported at most once, even if the
// callback itself cancels or ends the show.
void Call(TableAnimation::Finished& slot)
{
    TableAnimation::Finished f = std::move(slot);
    slot = nullptr;
    if (f) f();
}
}  // namespace

// ------------------------------------------------------------------------------------------------ all-cards move

TableAnimationRealCardsUIStatusChanged::TableAnimationRealCardsUIStatusChanged(std::string aTag, CardUIStatuses from,
                                                                               float duration)
    : TableAnimation(std::move(aTag)), m_animationDuration(duration), m_uiStatusFrom(std::move(from))
{
}

TableAnimationRealCardsUIStatusChanged::~TableAnimationRealCardsUIStatusChanged() { CancelTimer(m_timerId); }

// Runs only when all 52 cards have a bound view; otherwise it reports the end at once and moves
// nothing. Each view starts from its recorded status, and the show ends when the count of landings
// reaches the number of views.
void TableAnimationRealCardsUIStatusChanged::DoAnimation(SolitaireTableCanvas* tableUI, Finished finished)
{
    m_animationDuration *= SpeedFactor();
    bool bound = tableUI != nullptr;
    for (int id = 0; bound && id < Table::kCardCount; ++id) {
        CardUI* v = tableUI->GetCardUI(id);
        bound = v && v->cardInfo;
    }
    if (!bound) {
        if (finished) finished();
        return;
    }
    m_tableUI = tableUI;
    m_finishedAction = std::move(finished);
    m_cardFinishedCount = 0;
    m_cardUIs = ViewsOf(tableUI, true);
    auto self = std::static_pointer_cast<TableAnimationRealCardsUIStatusChanged>(shared_from_this());
    // The end is posted with a short timer instead of being called directly, because the last
    // landing can happen while DoAnimation is still looping over the views.
    auto finishSoon = [self] {
        self->m_timerId = Tessel::Timer::S()->Post2Scale(
            [self](int) {
                self->m_timerId = -1;
                Call(self->m_finishedAction);
            },
            0.01f);
    };
    // The total is fixed before the first view starts: an unchanged view lands inside the call.
    const size_t total = m_cardUIs.size();
    // Cancel empties m_finishedAction, so landings that arrive after it are not counted and cannot
    // post another end.
    auto landed = [self, total, finishSoon](CardUI*) {
        if (self->m_finishedAction && ++self->m_cardFinishedCount == total) finishSoon();
    };
    if (total == 0) {
        finishSoon();
        return;
    }
    const Views views = m_cardUIs;
    size_t skipped = 0;
    for (const auto& ref : views) {
        CardUI* v = ref.get();
        const CardUI::CardUIStatus* from = StatusOf(m_uiStatusFrom, v);
        if (!from) {
            ++skipped;
            continue;
        }
        v->DoChangeUIStatusAnimation(*from, tableUI->transContainer(), m_animationDuration, landed, 0);
    }
    // Views without a recorded status never fly, yet they are part of the total. Counting them as
    // landed here lets the sum be reached: with 52 views and 2 skipped, 50 flights and these 2
    // calls make 52.
    for (size_t k = 0; k < skipped; ++k) landed(nullptr);
}

// Drops the callback without calling it, so whoever cancels gets no report. Clearing m_tableUI
// makes a second Cancel do nothing.
void TableAnimationRealCardsUIStatusChanged::Cancel()
{
    if (!m_tableUI) return;
    CancelTimer(m_timerId);
    for (auto& ref : m_cardUIs)
        if (CardUI* v = ref.get()) v->CancelAnimation(true);
    m_tableUI = nullptr;
    m_uiStatusFrom.clear();
    m_finishedAction = nullptr;
}

// ------------------------------------------------------------------------------------------------ deal

TableAnimationLicensing::TableAnimationLicensing(std::string aTag, float duration, CardUIStatuses from)
    : TableAnimation(std::move(aTag)), m_animationDuration(duration), m_uiStatusFrom(std::move(from))
{
}

// Sends the cards out one after another, each a step of m_animationDelay later than the one
// before. The stock is left out, so its cards stay in place. Face-up cards take a second stage:
// they land face down and are turned by OnLanded.
void TableAnimationLicensing::DoAnimation(SolitaireTableCanvas* tableUI, Finished finished)
{
    m_finishedAction = std::move(finished);
    const Views views = tableUI ? ViewsOf(tableUI, false) : Views();
    auto self = std::static_pointer_cast<TableAnimationLicensing>(shared_from_this());
    float delay = 0;
    // Both this count and the face-up count below must be final before the first flight starts,
    // since a view can land inside the call and OnLanded compares against them.
    m_flying = views.size();
    for (const auto& ref : views) {
        CardUI* v = ref.get();
        if (v && v->cardInfo && v->cardInfo->faceUp) ++m_upMaxCount;
    }
    for (const auto& ref : views) {
        CardUI* v = ref.get();
        delay += m_animationDelay;
        const CardUI::CardUIStatus* from = StatusOf(m_uiStatusFrom, v);
        if (!v || !from) {
            // Counted as a landing, so a deal with nothing to turn can still reach m_flying.
            OnLanded(nullptr);
            continue;
        }
        v->DoChangeUIStatusAnimation(*from, tableUI->transContainer(), m_animationDuration,
                                     [self](CardUI* landed) { self->OnLanded(landed); }, delay);
    }
    if (views.empty()) Cancel();
}

// Runs once per landed or skipped view. A card that the model has face up starts its turn here,
// and the end is then left to OnTurned.
void TableAnimationLicensing::OnLanded(CardUI* view)
{
    ++m_landed;
    if (view && view->cardInfo && view->cardInfo->faceUp) {
        // Its real status is face down (the canvas saved it so); it turns over where it landed.
        const CardUI::CardUIStatus from = view->GetCurrentUIStatus();
        // The view is turned up just long enough to save that as its real status, then put back
        // face down. The animation then runs from the face-down status to the saved one in the
        // same place, which shows as a turn.
        view->SetFaceUp(true);
        view->SaveCurrentUIStatus();
        view->SetFaceUp(false);
        auto self = std::static_pointer_cast<TableAnimationLicensing>(shared_from_this());
        view->DoChangeUIStatusAnimation(from, view->transform()->parent(), m_animationDuration,
                                        [self](CardUI*) { self->OnTurned(); }, 0);
        return;
    }
    // A deal with nothing to turn ends when its last flight lands.
    if (m_upMaxCount == 0 && m_landed >= m_flying) Cancel();
}

// The last turn ends the deal. With 28 cards in seven columns there are seven face-up tops, so the
// seventh call reports.
void TableAnimationLicensing::OnTurned()
{
    if (++m_curUpCount == m_upMaxCount) Cancel();
}

// Ends the show by reporting it, and serves as the normal end too. It does not stop views already
// in flight; their later calls find the callback slot empty.
void TableAnimationLicensing::Cancel() { Call(m_finishedAction); }

// ------------------------------------------------------------------------------------------------ hints

TableAnimationHint::TableAnimationHint(std::string aTag, int hintStep, bool tableFadeIn, bool tableFadeOut,
                                       float duration)
    : TableAnimation(std::move(aTag)),
      m_animationDuration(duration),
      m_hintStep(hintStep),
      m_tableFadeIn(tableFadeIn),
      m_tableFadeOut(tableFadeOut)
{
}

TableAnimationHint::~TableAnimationHint() { CancelTimer(m_turnOffLightTimerId); }

// Schedules the light to come back on after the delay, although the timer's field speaks of
// turning it off. The canvas is read when the timer fires, so a cancelled show or a destroyed
// canvas is left alone.
void TableAnimationHint::PostTurnOnLight(float delay)
{
    auto self = std::static_pointer_cast<TableAnimationHint>(shared_from_this());
    m_turnOffLightTimerId = Tessel::Timer::S()->Post2Scale(
        [self](int) {
            self->m_turnOffLightTimerId = -1;
            if (SolitaireTableCanvas* canvas = self->m_tableUI.get()) canvas->SwitchLight(true, 0.2f, nullptr);
        },
        delay);
}

void TableAnimationHint::Report() { Call(m_finishedAction); }

TableAnimationHintCard::TableAnimationHintCard(std::string aTag, int hintStep, CardUIStatuses from, bool tableFadeIn,
                                               bool tableFadeOut, float duration)
    : TableAnimationHint(std::move(aTag), hintStep, tableFadeIn, tableFadeOut, duration), m_uiStatusFrom(std::move(from))
{
}

TableAnimationHintCard::~TableAnimationHintCard() { CancelTimer(m_callbackTimerId); }

// Glides the fake cards of the hint pile from their start statuses for d seconds, then lets
// OnGlided fade them out. The end of the glide is timed by a timer and not by the views, so it
// comes even when there are no fake cards.
void TableAnimationHintCard::DoAnimation(SolitaireTableCanvas* tableUI, Finished finished)
{
    if (!tableUI) return;
    m_finishedAction = std::move(finished);
    const float d = m_animationDuration;
    if (PileUI* hint = tableUI->GetPileUI(SolitaireRegion::Type::Hint, 0)) {
        const Views views = hint->cardUIs();
        // Here the statuses go by position in the hint pile, unlike the shows that look them up by
        // card id. The shorter of the two lists sets how many cards glide.
        for (size_t i = 0; i < views.size() && i < m_uiStatusFrom.size(); ++i)
            if (CardUI* v = views[i].get()) v->DoChangeUIStatusAnimation(m_uiStatusFrom[i], tableUI->transContainer(), d, nullptr, 0);
    }
    if (m_tableFadeIn) tableUI->SwitchLight(false, 0.2f, nullptr);
    m_tableUI = tableUI;
    if (m_tableFadeOut) PostTurnOnLight(d);
    auto self = std::static_pointer_cast<TableAnimationHintCard>(shared_from_this());
    m_callbackTimerId = Tessel::Timer::S()->Post2Scale(
        [self](int) {
            self->m_callbackTimerId = -1;
            self->OnGlided();
        },
        d);
}

// Second stage of the card hint: fades the fake cards for 0.2 seconds, then clears them and
// reports. A cleared m_tableUI means the hint was cancelled, and nothing happens.
void TableAnimationHintCard::OnGlided()
{
    SolitaireTableCanvas* canvas = m_tableUI.get();
    if (!canvas) return;
    auto self = std::static_pointer_cast<TableAnimationHintCard>(shared_from_this());
    auto end = [self] {
        if (SolitaireTableCanvas* c = self->m_tableUI.get()) c->ClearFakeCards();
        self->Report();
    };
    PileUI* hint = canvas->GetPileUI(SolitaireRegion::Type::Hint, 0);
    const Views views = hint ? hint->cardUIs() : Views();
    if (views.empty() || !views.front()) {
        end();  // no fake card to wait for
        return;
    }
    // Only the first card carries the end callback. All fades last equally long, and one callback
    // per card would clear and report several times.
    for (size_t i = 0; i < views.size(); ++i)
        if (CardUI* v = views[i].get()) v->DoFadeAnimation(false, 0.2f, i == 0 ? Finished(end) : Finished());
}

// Stops both timers before clearing the fake cards, so neither stage can start again on an emptied
// pile. The light returns with a duration of 0, as no show is left to wait for it, and the
// callback is dropped uncalled.
void TableAnimationHintCard::Cancel()
{
    SolitaireTableCanvas* canvas = m_tableUI.get();
    if (!canvas) return;
    CancelTimer(m_callbackTimerId);
    CancelTimer(m_turnOffLightTimerId);
    if (PileUI* hint = canvas->GetPileUI(SolitaireRegion::Type::Hint, 0)) {
        const Views views = hint->cardUIs();
        for (const auto& r : views)
            if (CardUI* v = r.get(); v && v->gameObject()->activeSelf()) v->CancelAnimation(true);
    }
    canvas->ClearFakeCards();
    canvas->SwitchLight(true, 0, nullptr);
    m_tableUI = nullptr;
    m_uiStatusFrom.clear();
    m_finishedAction = nullptr;
}

TableAnimationHintHandPile::TableAnimationHintHandPile(std::string aTag, int hintStep, bool tableFadeIn,
                                                       bool tableFadeOut, float duration)
    : TableAnimationHint(std::move(aTag), hintStep, tableFadeIn, tableFadeOut, duration)
{
}

// Blinks the stock instead of moving cards, and the end of the blink is the end of the hint.
// Without a stock view it reports straight away.
void TableAnimationHintHandPile::DoAnimation(SolitaireTableCanvas* tableUI, Finished finished)
{
    if (!tableUI) return;
    m_finishedAction = std::move(finished);
    auto* stock = dynamic_cast<SolitaireHandPile*>(tableUI->GetPileUI(SolitaireRegion::Type::Hand, 0));
    if (m_tableFadeIn) tableUI->SwitchLight(false, 0.2f, nullptr);
    // Starts the light's 0.2 second return early enough to finish inside the blink: for a blink of
    // 1 second it starts at 0.79 and is done at 0.99.
    if (m_tableFadeOut) PostTurnOnLight(m_animationDuration - 0.21f);
    m_tableUI = tableUI;
    auto self = std::static_pointer_cast<TableAnimationHintHandPile>(shared_from_this());
    if (stock) stock->DoBlinkAnimation(m_animationDuration, [self] { self->Report(); });
    else Report();
}

// Ends the blink and restores the light at once, without a report. It returns early when no canvas
// is set, so it is harmless before DoAnimation and after an earlier Cancel.
void TableAnimationHintHandPile::Cancel()
{
    SolitaireTableCanvas* canvas = m_tableUI.get();
    if (!canvas) return;
    CancelTimer(m_turnOffLightTimerId);
    if (auto* stock = dynamic_cast<SolitaireHandPile*>(canvas->GetPileUI(SolitaireRegion::Type::Hand, 0)))
        stock->CancelAnimation();
    canvas->SwitchLight(true, 0, nullptr);
    m_tableUI = nullptr;
    m_finishedAction = nullptr;
}

// ------------------------------------------------------------------------------------------------ error shake

TableAnimationUserOperationWrong::TableAnimationUserOperationWrong(std::string aTag, CardUI* card, float duration)
    : TableAnimation(std::move(aTag)), m_cardUI(card), m_animationDuration(duration)
{
}

TableAnimationUserOperationWrong::~TableAnimationUserOperationWrong()
{
    // The set must not stay glued together.
    if (!m_animatedCards.empty()) Cancel();
}

// Shakes the card together with everything lying on it. Only a tableau column adds cards; in other
// regions the set is the one card. A missing card or canvas reports the end at once.
void TableAnimationUserOperationWrong::DoAnimation(SolitaireTableCanvas* tableUI, Finished finished)
{
    CardUI* c = m_cardUI.get();
    if (!c || !c->cardInfo || !tableUI) {
        if (finished) finished();
        return;
    }
    Views set{m_cardUI};
    Pile* pile = c->cardInfo->pile;
    const SolitaireRegion* region = SolitaireRegion::Of(pile);
    if (region && region->type() == SolitaireRegion::Type::Tableau)
        if (PileUI* column = tableUI->GetPileUI(SolitaireRegion::Type::Tableau, pile->index())) {
            // Column views run bottom to top, so every view after the touched one lies on it and
            // joins the set in that order.
            bool above = false;
            for (const auto& r : column->cardUIs()) {
                if (above) set.push_back(r);
                else if (r.get() == c) above = true;
            }
        }
    // Each card becomes the child of the one below it, so shaking the first moves them all. For a
    // set of A, B, C, B hangs on A and C on B.
    for (size_t k = 1; k < set.size(); ++k)
        if (CardUI* v = set[k].get(); v && set[k - 1]) v->SetToParent(set[k - 1]->transform());
    m_animatedCards = set;
    auto self = std::static_pointer_cast<TableAnimationUserOperationWrong>(shared_from_this());
    c->DoShakeAnimation(m_animationDuration, [self, finished] {
        if (finished) finished();
        self->Cancel();
    });
}

// Also runs after a normal shake, to undo the parent chain: the first card's animation is stopped
// and the others return to their real status.
void TableAnimationUserOperationWrong::Cancel()
{
    if (m_animatedCards.empty()) return;
    // The member is emptied before any view is touched, so a nested call through a view's callback
    // returns at the first line.
    const Views set = std::move(m_animatedCards);
    m_animatedCards.clear();
    if (CardUI* c = set.front().get()) c->CancelAnimation(true);
    for (size_t k = 1; k < set.size(); ++k)
        if (CardUI* v = set[k].get()) v->RevertToRealStatus();
    m_cardUI = nullptr;
}

// ------------------------------------------------------------------------------------------------ host effect

TableAnimationExternal::TableAnimationExternal(std::string aTag, Tessel::Args otherInfo)
    : TableAnimation(std::move(aTag)), m_otherInfo(std::move(otherInfo))
{
}

// The host may still hold the callback after the show is gone. It owns the gate but not the show,
// so closing the gate here is enough to silence it.
TableAnimationExternal::~TableAnimationExternal()
{
    if (m_gate) m_gate->open = false;
}

// Offers the effect to the host's delegate by tag. A true result means the host has taken it and
// will call back later; otherwise the end is reported at once.
void TableAnimationExternal::DoAnimation(SolitaireTableCanvas* tableUI, Finished finished)
{
    m_tableUI = tableUI;
    m_gate = std::make_shared<Gate>();
    engine::Ref<SolitaireTableCanvas> canvas(tableUI);
    // The host's callback: once, only while not cancelled and only while the canvas lives.
    auto once = [gate = m_gate, canvas, finished] {
        if (!gate->open || !canvas.get()) return;
        gate->open = false;
        if (finished) finished();
    };
    if (tableUI && tableUI->playExternalAnimationDelegate &&
        tableUI->playExternalAnimationDelegate(tag, once, m_otherInfo))
        return;
    // Does nothing if the delegate has already called back before returning false, because that
    // first call closed the gate.
    once();
}

// The gate closes before the host is told to stop, so a callback made from inside the stop
// delegate reports nothing.
void TableAnimationExternal::Cancel()
{
    if (m_gate) m_gate->open = false;
    SolitaireTableCanvas* canvas = m_tableUI.get();
    if (canvas && canvas->stopExternalAnimationDelegate) canvas->stopExternalAnimationDelegate(tag);
    else m_otherInfo.clear();
    m_tableUI = nullptr;
}

// ------------------------------------------------------------------------------------------------ win fall

TableAnimationWinFall::TableAnimationWinFall(std::string aTag) : TableAnimation(std::move(aTag)) {}

// Drops the cards of the animation pile to the level of the first column's bottom while they drift
// sideways. Position, drift and ground are all in the cards' anchored coordinates, so world points
// are converted by moving the first card there and reading its anchored position back.
void TableAnimationWinFall::DoAnimation(SolitaireTableCanvas* tableUI, Finished finished)
{
    m_finishedAction = std::move(finished);
    SFXMgr::S().Game(GameSound::WinAnimation);
    PileUI* flight = tableUI ? tableUI->GetPileUI(SolitaireRegion::Type::Animation, 0) : nullptr;
    const Views views = flight ? flight->cardUIs() : Views();
    CardUI* first = views.empty() ? nullptr : views.front().get();
    auto* column = tableUI ? dynamic_cast<SolitaireTableauPile*>(tableUI->GetPileUI(SolitaireRegion::Type::Tableau, 0))
                           : nullptr;
    // Without a card to measure with or a column to measure against there is no ground level, so
    // the show ends immediately.
    if (!first || !first->rectTransform() || !column) {
        End();
        return;
    }
    engine::RectTransform* rt0 = first->rectTransform();
    const engine::Vector3 kept = rt0->position();
    rt0->set_position(column->GetBottomCenterWorldPosition());
    // Half a card height above the column's bottom centre.
    const float ground = rt0->anchoredPosition().y + 0.5f * first->cardSize().y;
    // The room across, in the cards' own coordinates: a card drifting out of it turns the other way and
    // stops at the edge, so a pile near either edge (a landscape table, either hand) stays on screen.
    float left = -1e9f, right = 1e9f;
    if (auto* room = dynamic_cast<engine::RectTransform*>(flight->transform())) {
        engine::Vector3 corner[4];
        room->GetWorldCorners(corner);
        const float half = 0.5f * first->cardSize().x;
        // The same probe finds the side limits, each pulled in by half a card width so that a card
        // stops with its edge at the border.
        rt0->set_position({corner[0].x, kept.y, kept.z});
        left = rt0->anchoredPosition().x + half;
        rt0->set_position({corner[2].x, kept.y, kept.z});
        right = rt0->anchoredPosition().x - half;
        // A room narrower than one card would give crossed limits, which std::clamp does not
        // allow; both become the midpoint.
        if (right < left) left = right = (left + right) / 2;
    }
    // The probing must leave no trace, since the first card's own position is read again as the
    // start of its drift.
    rt0->set_position(kept);

    auto self = std::static_pointer_cast<TableAnimationWinFall>(shared_from_this());
    const int count = static_cast<int>(views.size());
    bool lastKept = false;
    for (int c = 0; c <= 12; ++c)
        for (int i = 0; i <= 3; ++i) {
            // Counts down from the end of the pile: c = 0, i = 0 gives 51, and c = 12, i = 3 gives
            // 0. A pile of fewer cards simply skips the positions it does not have.
            const int n = 51 - 4 * c - i;
            if (n >= count) continue;
            engine::RectTransform* rt = views[static_cast<size_t>(n)] ? views[static_cast<size_t>(n)]->rectTransform() : nullptr;
            if (!rt) continue;
            const float x = rt->anchoredPosition().x;
            const float r = engine::Random::value();
            // Position 51 starts at once and position 0 at 0.07 * 12 + 0.08 * 3 = 1.08 seconds, so
            // its fall ends at about 3.08.
            const float delay = 0.07f * static_cast<float>(c) + 0.08f * static_cast<float>(i);
            // The drift shrinks with i and varies by up to 80 either way: 280 to 440 for i = 0, 40
            // to 200 for i = 3.
            const float dx = 360 - 80 * static_cast<float>(i) + (0.5f - r) * 160;
            // With limits -500 and 500, a card at 300 drifting 360 would reach 660, so it goes
            // left to -60 instead. If the left has no room either, it keeps going right and the
            // clamp stops it at the edge.
            const float to = std::clamp(x + dx > right && x - dx >= left ? x - dx : x + dx, left, right);
            m_listTweener.push_back(engine::Tweens::AnchorPosX(rt, to, 2.0f)->SetDelay(delay));
            engine::TweenPtr fall = engine::Tweens::AnchorPosY(rt, ground, 2.0f)->SetEase(engine::Ease::OutBounce)->SetDelay(delay);
            // The view at position 0 starts last, so its landing ends the show.
            if (n == 0) {
                fall->OnComplete([self] { self->End(); });
                lastKept = true;
            }
            m_listTweener.push_back(fall);
        }
    // If position 0 got no fall, no tween would report the end, so it is reported here.
    if (!lastKept) End();
}

void TableAnimationWinFall::End()
{
    // The kept tweens refer back to this show; dropping them breaks the cycle.
    m_listTweener.clear();
    Call(m_finishedAction);
}

// Loops over a copy, because End empties the member list. Unlike the hints, a cancelled win fall
// still reports its end if it has not done so yet.
void TableAnimationWinFall::Cancel()
{
    const auto tweens = m_listTweener;
    for (auto& t : tweens)
        if (t) t->Kill(false);
    End();
}

}  // namespace CardGame::Solitaire

/*
 * Blinks one stock pile and reports the end through ReportFinished. DoAnimation reaches End either
 * by the blink's own callback or by a timer of the same length. Both callbacks hold a shared
 * pointer to the hint, which keeps it alive while one of them is pending. Cancel works on the
 * table stored by DoAnimation and does nothing without one.
 */
#include "cardgame/spider/TableAnimationHintHandPile.h"

#include "cardgame/CancelTimer.h"
#include "cardgame/spider/Round.h"
#include "cardgame/spider/SpiderHandPile.h"
#include "cardgame/spider/SpiderTableCanvas.h"
#include "foundation/core/Timer.h"

namespace CardGame::Spider {

TableAnimationHintHandPile::TableAnimationHintHandPile(std::string aTag, int hintStep, bool tableFadeIn,
                                                       bool tableFadeOut, float animationDuration)
    : TableAnimationHint(std::move(aTag), hintStep, animationDuration),
      m_tableFadeIn(tableFadeIn),
      m_tableFadeOut(tableFadeOut)
{
}

TableAnimationHintHandPile::~TableAnimationHintHandPile()
{
    CancelTimer(m_endTimerId);
}

void TableAnimationHintHandPile::DoAnimation(SpiderTableCanvas* tableUI, Finished finished)
{
    if (!tableUI)
        return;
    m_finishedAction = std::move(finished);
    const float d = m_animationDuration;
    auto self = std::static_pointer_cast<TableAnimationHintHandPile>(shared_from_this());

    // The search runs from index 0 and stops at the first pile with cards: with piles 0 and 1
    // empty, pile 2 blinks. If that pile has no SpiderHandPile view, the timer takes over.
    SpiderHandPile* view = nullptr;
    if (Round* round = tableUI->gameRound(); round && round->table()) {
        const auto& piles = round->table()->hand.piles;
        for (size_t k = 0; k < piles.size() && !view; ++k)
            if (!piles[k]->cards.empty()) {
                view = dynamic_cast<SpiderHandPile*>(tableUI->GetPileUI(SpiderRegion::Type::Hand, static_cast<int>(k)));
                if (!view)
                    break;
            }
    }
    if (view) {
        view->DoBlinkAnimation(d, [self] { self->End(); });
    } else {
        // No stock pile holds cards: nothing blinks and the hint ends after its duration.
        m_endTimerId = Tessel::Timer::S()->Post2Scale(
            [self](int) {
                // Cleared first, so that a later cancel does not aim at a timer that has already
                // fired.
                self->m_endTimerId = -1;
                self->End();
            },
            d);
    }
    if (m_tableFadeIn)
        tableUI->SwitchLight(false, 0.2f, nullptr);
    // With a duration of 1.0 the light is due back from 0.79 on, just before the hint ends.
    if (m_tableFadeOut)
        PostTurnOnLight(d - 0.21f);
    m_tableUI = tableUI;
}

void TableAnimationHintHandPile::End()
{
    ReportFinished();
}

void TableAnimationHintHandPile::Cancel()
{
    SpiderTableCanvas* canvas = m_tableUI.get();
    if (!canvas)
        return;
    CancelTimer(m_turnOffLightTimerId);
    CancelTimer(m_endTimerId);
    // The blinking view is not remembered, so the stock piles 0 to 4 are all told to stop.
    for (int k = 0; k < 5; ++k)
        if (auto* view = dynamic_cast<SpiderHandPile*>(canvas->GetPileUI(SpiderRegion::Type::Hand, k)))
            view->CancelAnimation();
    ForgetAfterCancel(canvas);
}

} // namespace CardGame::Spider

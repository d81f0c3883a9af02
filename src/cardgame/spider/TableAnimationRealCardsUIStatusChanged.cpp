/*
 * Starts one tween for each card view found in the table's piles and reports when all of them have
 * landed. The recorded statuses are looked up by card id, so their order must be that of the ids,
 * not of the piles. Views without a usable status count as landed, which keeps the total equal to
 * the number of collected views. All landing callbacks share the counter and the finish action.
 */
#include "cardgame/spider/TableAnimationRealCardsUIStatusChanged.h"

#include "cardgame/Card.h"
#include "cardgame/PileUI.h"
#include "cardgame/SpeedFactor.h"
#include "cardgame/spider/SpiderTableCanvas.h"

namespace CardGame::Spider {

TableAnimationRealCardsUIStatusChanged::TableAnimationRealCardsUIStatusChanged(std::string aTag,
                                                                               std::vector<CardUI::CardUIStatus> from,
                                                                               float duration)
    : TableAnimation(std::move(aTag)), m_uiStatusFrom(std::move(from)), m_duration(duration)
{
}

void TableAnimationRealCardsUIStatusChanged::DoAnimation(SpiderTableCanvas* tableUI, Finished finished)
{
    m_started = true;
    m_tableUI = tableUI;
    m_finishedAction = std::move(finished);
    // The default 0.25 becomes 0.125 at a speed factor of 0.5.
    const float duration = m_duration * SpeedFactor();

    bool bound = tableUI != nullptr;
    // Ids 0 to 103 must all have a view with a card behind it. If one lacks it, nothing is
    // collected and the end is reported at once.
    for (int id = 0; bound && id < 104; ++id) {
        CardUI* v = tableUI->GetCardUI(id);
        bound = v && v->cardInfo;
    }
    m_cardUIs.clear();
    if (bound) {
        auto collect = [&](SpiderRegion::Type type, int count) {
            for (int i = 0; i < count; ++i)
                if (PileUI* pile = tableUI->GetPileUI(type, i))
                    m_cardUIs.insert(m_cardUIs.end(), pile->cardUIs().begin(), pile->cardUIs().end());
        };
        collect(SpiderRegion::Type::Hand, 5);
        collect(SpiderRegion::Type::Collection, 8);
        collect(SpiderRegion::Type::Tableau, 10);
        collect(SpiderRegion::Type::DealCards, 1);
    }

    engine::Transform* top = bound ? tableUI->transContainer() : nullptr;
    auto self = std::static_pointer_cast<TableAnimationRealCardsUIStatusChanged>(shared_from_this());
    // The callback holds the animation itself, so it stays alive until the tweens have let go of
    // their callbacks.
    auto landed = [self](CardUI*) {
        if (!self->m_finishedAction)
            return;
        if (++self->m_finishedCount < self->m_cardUIs.size())
            return;
        Finished f = std::move(self->m_finishedAction);
        self->m_finishedAction = nullptr;
        f();
    };
    // Unchanged views report inside the call; the total is fixed before the first one starts.
    const auto views = m_cardUIs;
    // Skipped views are reported only after the loop, so they cannot complete the count while
    // tweens are still to be started. With 104 views and 3 skipped, 101 landings and 3 calls below
    // make up the total.
    size_t skipped = 0;
    for (const auto& ref : views) {
        CardUI* v = ref.get();
        const int id = v && v->cardInfo ? v->cardInfo->cardID : -1;
        if (id < 0 || id >= static_cast<int>(m_uiStatusFrom.size())) {
            ++skipped;
            continue;
        }
        v->DoChangeUIStatusAnimation(m_uiStatusFrom[id], top, duration, landed, 0);
    }
    for (size_t k = 0; k < skipped; ++k)
        landed(nullptr);
    // Without views no callback would ever come, so the end is reported here.
    if (views.empty() && m_finishedAction) {
        Finished f = std::move(m_finishedAction);
        m_finishedAction = nullptr;
        f();
    }
}

void TableAnimationRealCardsUIStatusChanged::Cancel()
{
    // A cancel before the start leaves the recorded statuses in place, as a later DoAnimation
    // still needs them.
    if (!m_started)
        return;
    for (auto& ref : m_cardUIs)
        if (CardUI* v = ref.get())
            v->CancelAnimation(true);
    m_tableUI = nullptr;
    m_uiStatusFrom.clear();
    m_finishedAction = nullptr;
}

} // namespace CardGame::Spider

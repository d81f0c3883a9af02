/*
 * Moves a run of card views from where they lie into an evenly spaced stack, one starting after
 * another, and reports once when the last has landed. DoAnimation first places the cards at their
 * goal in the animation pile and saves that pose, then puts them back under their old parents and
 * starts the tweens from the recorded statuses. The landing callbacks share one counter and the
 * finish action; an empty action means the show is over or cancelled.
 */
#include "cardgame/spider/TableAnimationMagic.h"

#include <algorithm>

#include "cardgame/Card.h"
#include "cardgame/Pile.h"
#include "cardgame/PileUI.h"
#include "cardgame/spider/SpiderTableCanvas.h"
#include "cardgame/spider/SpiderTableauPile.h"
#include "engine/ui/RectTransform.h"
#include "foundation/adapt/AdaptMgr.h"
#include "foundation/services/GameSound.h"
#include "foundation/services/SFXMgr.h"

namespace CardGame::Spider {

TableAnimationMagic::TableAnimationMagic(std::string aTag, TableAnimationCollection::Views views)
    : TableAnimation(std::move(aTag)), m_cardUIs(std::move(views))
{
    if (!m_cardUIs)
        m_cardUIs = std::make_shared<std::vector<engine::Ref<CardUI>>>();
}

void TableAnimationMagic::DoAnimation(SpiderTableCanvas* tableUI, Finished finished)
{
    m_tableUI = tableUI;
    m_finishedAction = std::move(finished);
    // The list is reversed in place, and it is shared: whoever holds the same pointer sees the new
    // order too.
    std::reverse(m_cardUIs->begin(), m_cardUIs->end());

    std::vector<CardUI*> views;
    for (auto& r : *m_cardUIs)
        if (CardUI* v = r.get(); v && v->cardInfo)
            views.push_back(v);
    PileUI* flight = tableUI ? tableUI->GetPileUI(SpiderRegion::Type::Animation, 0) : nullptr;
    // With nothing to gather or nowhere to gather it, the end is reported at once so that a
    // waiting caller goes on. Past this point tableUI cannot be null, since flight came from it.
    if (views.empty() || !flight || !flight->pileBaseUI()) {
        Finished f = std::move(m_finishedAction);
        m_finishedAction = nullptr;
        if (f)
            f();
        return;
    }

    // The statuses must be taken before AddCard, which moves the views to the animation pile;
    // their parents and sibling orders are needed again below.
    std::vector<CardUI::CardUIStatus> recorded;
    recorded.reserve(views.size());
    for (CardUI* v : views) {
        recorded.push_back(v->GetCurrentUIStatus());
        flight->AddCard(v);
    }

    // The stack takes the spacing of face-up cards from the front card's column; without such a
    // column it stays 0 and the cards lie on one spot.
    float f = 0;
    if (Pile* pile = views.front()->cardInfo->pile)
        if (auto* column = dynamic_cast<SpiderTableauPile*>(tableUI->GetPileUI(SpiderRegion::Type::Tableau, pile->index())))
            f = column->faceInterval();
    const float x = views.front()->transform()->localPosition().x;
    const AdaptMgr* adapt = AdaptMgr::S();
    const int n = static_cast<int>(views.size());
    float base = -480.0f;
    if (adapt && !adapt->isPortrait()) {
        // 360 units above the bottom edge, as on a landscape table 1920 units tall; a shorter one (a desktop
        // window) keeps the whole run inside it.
        base = -600.0f;
        if (auto* room = dynamic_cast<engine::RectTransform*>(views.front()->transform()->parent())) {
            const float half = 0.5f * room->rect().height, card = 0.5f * views.front()->cardSize().y;
            // With a height of 1080, cards 200 tall and 13 cards 40 apart, lo is -440, hi is -40
            // and the wish is -180, so base is -180. When the run is too long and hi falls below
            // lo, lo wins and the bottom card stays inside.
            const float lo = -half + card, hi = half - card - static_cast<float>(n - 1) * f;
            base = std::max(lo, std::min(-half + 360.0f, hi));
        }
    }
    for (int k = 1; k <= n; ++k) {
        CardUI* v = views[k - 1];
        // The first view lies highest and the last one at base: 13 cards 40 apart from -480 reach
        // from 0 down to -480.
        v->transform()->set_localPosition({x, base + static_cast<float>(n - k) * f, 0});
        v->SaveCurrentUIStatus();
    }
    // Back under the old parents at the stack positions; the old sibling order restored top first.
    for (size_t k = 0; k < views.size(); ++k)
        views[k]->SetToParent(recorded[k].parent.get());
    for (size_t k = views.size(); k-- > 0;)
        views[k]->transform()->SetSiblingIndex(recorded[k].order);

    auto self = std::static_pointer_cast<TableAnimationMagic>(shared_from_this());
    const size_t total = views.size();
    for (size_t k = 0; k < views.size(); ++k) {
        views[k]->DoChangeUIStatusAnimation(recorded[k], flight->pileBaseUI(), kDuration,
                                            [self, total](CardUI*) {
                                                // Reports that arrive after Cancel or after the end
                                                // are ignored here.
                                                if (!self->m_finishedAction)
                                                    return;
                                                if (++self->m_landedCount == 1)
                                                    SFXMgr::S().Game(GameSound::Collection);
                                                if (self->m_landedCount < total)
                                                    return;
                                                // The action is moved out and cleared before the
                                                // call, so it runs once even if the caller comes
                                                // back to this object from inside it.
                                                Finished done = std::move(self->m_finishedAction);
                                                self->m_finishedAction = nullptr;
                                                done();
                                            },
                                            kDelayStep * static_cast<float>(k + 1));
    }
}

void TableAnimationMagic::Cancel()
{
    // Cleared before the views are cancelled, so that a report made during the cancelling does not
    // count as a landing.
    m_finishedAction = nullptr;
    for (auto& r : *m_cardUIs)
        if (CardUI* v = r.get())
            v->CancelAnimation(true);
    m_tableUI = nullptr;
}

} // namespace CardGame::Spider

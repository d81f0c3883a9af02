/*
 * Drops the cards of the animation pile in up to 13 waves of 8, each with a sideways and a falling
 * tween, and ends when the last fall completes. DoAnimation works out one floor height and one
 * direction for all cards, then counts each started fall in m_landing. The completion callbacks
 * count it down and call End at zero. End is also the way out for a cancel and for a table with
 * nothing to drop, so the finish action is reported on each of these paths.
 */
#include "cardgame/spider/TableAnimationWinFall.h"

#include "cardgame/CardUI.h"
#include "cardgame/PileUI.h"
#include "cardgame/spider/SpiderTableCanvas.h"
#include "cardgame/spider/SpiderTableauPile.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Random.h"
#include "foundation/adapt/AdaptMgr.h"
#include "cardgame/DataMgr.h"
#include "foundation/services/GameSound.h"
#include "foundation/services/SFXMgr.h"

namespace CardGame::Spider {

TableAnimationWinFall::TableAnimationWinFall(std::string aTag) : TableAnimation(std::move(aTag)) {}

void TableAnimationWinFall::DoAnimation(SpiderTableCanvas* tableUI, Finished finished)
{
    m_finishedAction = std::move(finished);
    SFXMgr::S().Game(GameSound::WinAnimation);
    PileUI* flight = tableUI ? tableUI->GetPileUI(SpiderRegion::Type::Animation, 0) : nullptr;
    const PileUI::CardList views = flight ? flight->cardUIs() : PileUI::CardList();
    CardUI* first = views.empty() ? nullptr : views.front().get();
    auto* column = tableUI ? dynamic_cast<SpiderTableauPile*>(tableUI->GetPileUI(SpiderRegion::Type::Tableau, 0)) : nullptr;
    if (!first || !first->rectTransform() || !column) {
        End();
        return;
    }

    engine::RectTransform* rt0 = first->rectTransform();
    const engine::Vector2 kept = rt0->anchoredPosition();
    // The first card is moved to the column's bottom point only to read that point in its own
    // anchored coordinates, and is put back two lines below. Adding half a card height lets a card
    // with a centred pivot rest its lower edge there: a point at -700 and a height of 200 give a
    // floor of -600.
    rt0->set_position(column->GetBottomCenterWorldPosition());
    const float floor = rt0->anchoredPosition().y + 0.5f * first->cardSize().y;
    rt0->set_anchoredPosition(kept);

    const AdaptMgr* adapt = AdaptMgr::S();
    const bool portrait = !adapt || adapt->isPortrait();
    const bool rightHand = CardGame::DataMgr::S().settings().hand == Setting::Hand::Right;
    // The cards drift left for a left hand in portrait or a right hand in landscape, and right
    // otherwise. Without an adapter the table counts as portrait.
    const bool leftwards = (!rightHand && portrait) || (rightHand && !portrait);

    auto self = std::static_pointer_cast<TableAnimationWinFall>(shared_from_this());
    const int count = static_cast<int>(views.size());
    for (int w = 0; w < 13; ++w) {
        for (int i = 0; i < 8; ++i) {
            // Runs from 103 at the first step down to 103 - 96 - 7 = 0 at the last. A shorter list
            // skips the high indices but keeps the delays of the others.
            const int n = 103 - 8 * w - i;
            if (n >= count)
                continue;
            CardUI* v = views[n].get();
            engine::RectTransform* rt = v ? v->rectTransform() : nullptr;
            if (!rt)
                continue;
            v->SetMoving(true);
            const float x0 = rt->anchoredPosition().x;
            const float r = engine::Random::value();
            // The random part lies between -60 and 60, so the first card of a wave travels about
            // 440 to 560 and the eighth about 20 to 140. The distance stays positive, so no card
            // drifts the wrong way.
            const float dx = 500.0f - 60.0f * static_cast<float>(i) + (0.5f - r) * 120.0f;
            // The largest delay is 0.84 + 0.56 = 1.4, so with tweens of 2.0 a full show takes 3.4.
            const float delay = 0.07f * static_cast<float>(w) + 0.08f * static_cast<float>(i);
            m_listTweener.push_back(engine::Tweens::AnchorPosX(rt, leftwards ? x0 - dx : x0 + dx, 2.0f)->SetDelay(delay));
            // Every card has the same length of fall and card 0 starts last, so the last landing is card 0's.
            ++m_landing;
            m_listTweener.push_back(engine::Tweens::AnchorPosY(rt, floor, 2.0f)
                                        ->SetEase(engine::Ease::OutBounce)
                                        ->SetDelay(delay)
                                        ->OnComplete([self] {
                                            if (--self->m_landing == 0)
                                                self->End();
                                        }));
        }
    }
    // When no card had a usable transform, no callback will come and the show ends here.
    if (m_landing == 0)
        End();
}

void TableAnimationWinFall::End()
{
    // The kept tweens refer back to this show; dropping them breaks the cycle.
    m_listTweener.clear();
    Finished f = std::move(m_finishedAction);
    m_finishedAction = nullptr;
    if (f)
        f();
}

void TableAnimationWinFall::Cancel()
{
    // A copy is walked, so the loop does not depend on m_listTweener, which End clears.
    // Kill(false) stops a tween without completing it, so the cards stay where they are and End is
    // called once below.
    const auto tweens = m_listTweener;
    for (auto& t : tweens)
        if (t)
            t->Kill(false);
    End();
}

} // namespace CardGame::Spider

#include "cardgame/spider/TableAnimationHintEmptyPile.h"

#include "cardgame/CancelTimer.h"
#include "cardgame/spider/Round.h"
#include "cardgame/spider/SpiderTableCanvas.h"
#include "cardgame/spider/SpiderTableauPile.h"
#include "foundation/core/Timer.h"

namespace CardGame::Spider {

TableAnimationHintEmptyPile::TableAnimationHintEmptyPile(std::string aTag, int hintStep, float animationDuration)
    : TableAnimationHint(std::move(aTag), hintStep, animationDuration)
{
}

TableAnimationHintEmptyPile::~TableAnimationHintEmptyPile()
{
    CancelTimer(m_endTimerId);
}

void TableAnimationHintEmptyPile::DoAnimation(SpiderTableCanvas* tableUI, Finished finished)
{
    if (!tableUI)
        return;
    m_finishedAction = std::move(finished);
    const float d = m_animationDuration;
    auto self = std::static_pointer_cast<TableAnimationHintEmptyPile>(shared_from_this());
    auto ended = [self] {
        // The blinks end together; the end is reported once.
        if (!self->m_finishedAction || --self->m_blinking > 0)
            return;
        self->ReportFinished();
    };
    std::vector<SpiderTableauPile*> empty;
    if (Round* round = tableUI->gameRound(); round && round->table()) {
        const auto& piles = round->table()->tableau.piles;
        for (size_t i = 0; i < piles.size(); ++i)
            if (piles[i]->cards.empty())
                if (auto* view = dynamic_cast<SpiderTableauPile*>(tableUI->GetPileUI(SpiderRegion::Type::Tableau, static_cast<int>(i))))
                    empty.push_back(view);
    }
    m_blinking = static_cast<int>(empty.size());
    for (SpiderTableauPile* view : empty)
        view->DoBlinkAnimation(d, ended);
    tableUI->SwitchLight(false, 0.2f, nullptr);
    PostTurnOnLight(d - 0.21f);
    m_tableUI = tableUI;
    if (empty.empty()) {
        // Nothing to blink: the hint still lasts its duration.
        m_blinking = 1;
        m_endTimerId = Tessel::Timer::S()->Post2Scale(
            [self, ended](int) {
                self->m_endTimerId = -1;
                ended();
            },
            d);
    }
}

void TableAnimationHintEmptyPile::Cancel()
{
    SpiderTableCanvas* canvas = m_tableUI.get();
    if (!canvas)
        return;
    CancelTimer(m_turnOffLightTimerId);
    CancelTimer(m_endTimerId);
    for (int i = 0; i < 10; ++i)
        if (auto* view = dynamic_cast<SpiderTableauPile*>(canvas->GetPileUI(SpiderRegion::Type::Tableau, i)))
            view->CancelAnimation();
    ForgetAfterCancel(canvas);
}

} // namespace CardGame::Spider

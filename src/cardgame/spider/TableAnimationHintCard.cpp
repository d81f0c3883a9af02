#include "cardgame/spider/TableAnimationHintCard.h"

#include "cardgame/PileUI.h"
#include "cardgame/CancelTimer.h"
#include "cardgame/spider/SpiderTableCanvas.h"
#include "engine/core/GameObject.h"
#include "foundation/core/Timer.h"

namespace CardGame::Spider {

TableAnimationHintCard::TableAnimationHintCard(std::string aTag, int hintStep, std::vector<CardUI::CardUIStatus> from,
                                               bool tableFadeIn, bool tableFadeOut, float animationDuration)
    : TableAnimationHint(std::move(aTag), hintStep, animationDuration),
      m_uiStatusFrom(std::move(from)),
      m_tableFadeIn(tableFadeIn),
      m_tableFadeOut(tableFadeOut)
{
}

TableAnimationHintCard::~TableAnimationHintCard()
{
    CancelTimer(m_callbackTimerId);
}

void TableAnimationHintCard::DoAnimation(SpiderTableCanvas* tableUI, Finished finished)
{
    if (!tableUI)
        return;
    m_finishedAction = std::move(finished);
    const float d = m_animationDuration;
    if (PileUI* hint = tableUI->GetPileUI(SpiderRegion::Type::Hint, 0)) {
        const auto& views = hint->cardUIs();
        for (size_t i = 0; i < views.size() && i < m_uiStatusFrom.size(); ++i)
            if (CardUI* v = views[i].get())
                v->DoChangeUIStatusAnimation(m_uiStatusFrom[i], tableUI->transContainer(), d, nullptr, 0);
    }
    if (m_tableFadeIn)
        tableUI->SwitchLight(false, 0.2f, nullptr);
    // A pending timer keeps the animation alive, so one displaced without a cancel still cleans up.
    auto self = std::static_pointer_cast<TableAnimationHintCard>(shared_from_this());
    if (m_tableFadeOut)
        PostTurnOnLight(d + 0.4f);
    m_tableUI = tableUI;
    m_callbackTimerId = Tessel::Timer::S()->Post2Scale(
        [self](int) {
            self->m_callbackTimerId = -1;
            self->OnFlown();
        },
        d);
}

void TableAnimationHintCard::OnFlown()
{
    SpiderTableCanvas* canvas = m_tableUI.get();
    if (!canvas)
        return;
    PileUI* hint = canvas->GetPileUI(SpiderRegion::Type::Hint, 0);
    auto self = std::static_pointer_cast<TableAnimationHintCard>(shared_from_this());
    auto end = [self] {
        if (SpiderTableCanvas* c = self->m_tableUI.get())
            c->ClearFakeCards();
        self->ReportFinished();
    };
    if (!hint || hint->cardUIs().empty() || !hint->cardUIs()[0]) {
        end();  // no fake card to wait for
        return;
    }
    const auto views = hint->cardUIs();
    for (size_t i = 0; i < views.size(); ++i)
        if (CardUI* v = views[i].get())
            v->DoFadeAnimation(false, 0.2f, i == 0 ? Finished(end) : Finished());
}

void TableAnimationHintCard::Cancel()
{
    SpiderTableCanvas* canvas = m_tableUI.get();
    if (!canvas)
        return;
    CancelTimer(m_callbackTimerId);
    CancelTimer(m_turnOffLightTimerId);
    if (PileUI* hint = canvas->GetPileUI(SpiderRegion::Type::Hint, 0)) {
        const auto views = hint->cardUIs();
        for (const auto& r : views)
            if (CardUI* v = r.get(); v && v->gameObject()->activeSelf())
                v->CancelAnimation(true);
    }
    canvas->ClearFakeCards();
    m_uiStatusFrom.clear();
    ForgetAfterCancel(canvas);
}

} // namespace CardGame::Spider

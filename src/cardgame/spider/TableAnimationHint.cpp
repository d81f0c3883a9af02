#include "cardgame/spider/TableAnimationHint.h"

#include "cardgame/CancelTimer.h"
#include "cardgame/spider/SpiderTableCanvas.h"

namespace CardGame::Spider {

TableAnimationHint::TableAnimationHint(std::string aTag, int hintStep, float animationDuration)
    : TableAnimation(std::move(aTag)), m_animationDuration(animationDuration), m_hintStep(hintStep)
{
}

TableAnimationHint::~TableAnimationHint()
{
    CancelTimer(m_turnOffLightTimerId);
}

void TableAnimationHint::PostTurnOnLight(float delay)
{
    // A pending timer keeps the animation alive, so one displaced without a cancel still cleans up.
    auto self = std::static_pointer_cast<TableAnimationHint>(shared_from_this());
    m_turnOffLightTimerId = Tessel::Timer::S()->Post2Scale(
        [self](int) {
            self->m_turnOffLightTimerId = -1;
            if (SpiderTableCanvas* canvas = self->m_tableUI.get())
                canvas->SwitchLight(true, 0.2f, nullptr);
        },
        delay);
}

void TableAnimationHint::ReportFinished()
{
    Finished f = std::move(m_finishedAction);
    m_finishedAction = nullptr;
    if (f)
        f();
}

void TableAnimationHint::ForgetAfterCancel(SpiderTableCanvas* canvas)
{
    canvas->SwitchLight(true, 0, nullptr);
    m_tableUI = nullptr;
    m_finishedAction = nullptr;
}

} // namespace CardGame::Spider

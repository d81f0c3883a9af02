/*
 * Places stock cards in their container and runs the pile's light, which can be stopped before its
 * blink ends.
 */
#include "cardgame/spider/SpiderHandPile.h"

#include "cardgame/BlinkLight.h"
#include "engine/core/GameObject.h"

namespace CardGame::Spider {

void SpiderHandPile::AddCard(CardUI* card) { AddAtOrigin(card, m_rtCardsContainer.get()); }

void SpiderHandPile::DoBlinkAnimation(float duration, std::function<void()> finished)
{
    BlinkLight(m_imagePileLight.get(), duration, std::move(finished), m_animationSeq);
}

void SpiderHandPile::CancelAnimation()
{
    if (auto* light = m_imagePileLight.get()) light->gameObject()->SetActive(false);
    if (m_animationSeq) {
        // Cleared before Kill, so that code run by Kill finds no sequence here.
        auto seq = std::move(m_animationSeq);
        m_animationSeq = nullptr;
        seq->Kill(false);
    }
}

}  // namespace CardGame::Spider

/*
 * Holds card views while they fly, all in one container, and works out the world point one
 * container height below that container.
 */
#include "cardgame/spider/SpiderAnimationPile.h"

#include "cardgame/CardUI.h"

namespace CardGame::Spider {

void SpiderAnimationPile::ShowArea()
{
    if (auto* c = m_rtCardsContainer.get()) {
        c->set_localPosition({0, 0, 0});
        c->set_localRotation(engine::Quaternion::identity());
    }
}

void SpiderAnimationPile::AddCard(CardUI* card)
{
    engine::RectTransform* container = m_rtCardsContainer.get();
    if (!container || !card) return;
    m_cards.emplace_back(card);
    card->transform()->SetParent(container, true);
    card->ReloadCard();
    card->transform()->set_localRotation(engine::Quaternion::identity());
    card->transform()->set_localScale({1, 1, 1});
}

// Shifts the container down by its own height, reads the world position and puts it back: from y
// 50 with height 200 it reads at y -150.
engine::Vector3 SpiderAnimationPile::GetBottomCenterWorldPosition()
{
    engine::RectTransform* c = m_rtCardsContainer.get();
    if (!c) return transform()->position();
    const engine::Vector2 saved = c->anchoredPosition();
    c->set_anchoredPosition({saved.x, saved.y - c->rect().height});
    const engine::Vector3 world = c->position();
    c->set_anchoredPosition(saved);
    return world;
}

}  // namespace CardGame::Spider

/*
 * Puts cards into the pile's container and starts the effect for a collected run.
 */
#include "cardgame/spider/SpiderCollectionPile.h"

#include "cardgame/Card.h"
#include "cardgame/Pile.h"

namespace CardGame::Spider {

void SpiderCollectionPile::AddCard(CardUI* card) { AddAtOrigin(card, m_rtCardsContainer.get()); }

void SpiderCollectionPile::PlayCollectionEffect()
{
    CollectionEffect* effect = m_collectionEffect.get();
    if (!pileInfo || pileInfo->cards.empty() || !effect) return;
    // A run has one suit, so the first card is enough.
    effect->Play(pileInfo->cards.front()->suit);
}

}  // namespace CardGame::Spider

/*
 * Puts added hint card views into the container through AddAtOrigin.
 */
#include "cardgame/spider/SpiderHintPile.h"

namespace CardGame::Spider {

void SpiderHintPile::AddCard(CardUI* card) { AddAtOrigin(card, m_rtCardsContainer.get()); }

}  // namespace CardGame::Spider

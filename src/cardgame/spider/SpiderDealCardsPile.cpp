/*
 * Puts added card views into the pile's container through AddAtOrigin.
 */
#include "cardgame/spider/SpiderDealCardsPile.h"

namespace CardGame::Spider {

void SpiderDealCardsPile::AddCard(CardUI* card) { AddAtOrigin(card, m_rtCardsContainer.get()); }

}  // namespace CardGame::Spider

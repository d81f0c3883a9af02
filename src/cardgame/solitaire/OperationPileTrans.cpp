#include "cardgame/solitaire/OperationPileTrans.h"

#include <stdexcept>

#include "cardgame/Pile.h"

namespace CardGame::Solitaire {

OperationPileTrans::OperationPileTrans(Pile* from, Pile* to, int length, int fromPosition, int toPosition)
    : m_pileFrom(from), m_pileTo(to), m_moveLength(length), m_fromPosition(fromPosition), m_toPosition(toPosition)
{
}

void OperationPileTrans::Move(Pile& from, Pile& to, int length, int fromPosition, int toPosition)
{
    // The shared transfer reads a lone -1 as "the bottom" and a position past the top as "on top";
    // this table has neither, so anything that does not fit is refused here.
    const int fromCount = static_cast<int>(from.cards.size());
    const int toCount = static_cast<int>(to.cards.size());
    const bool topMode = fromPosition == -1 && toPosition == -1;
    const bool fits = length >= 0 && &from != &to &&
                      (topMode ? length <= fromCount
                               : fromPosition >= 0 && toPosition >= 0 && fromPosition + length <= fromCount &&
                                     toPosition <= toCount);
    if (!fits)
        throw std::out_of_range("card transfer: the move does not fit its piles");
    Pile::Transfer(from, to, length, fromPosition, toPosition);
}

void OperationPileTrans::Apply()
{
    Move(*m_pileFrom, *m_pileTo, m_moveLength, m_fromPosition, m_toPosition);
}

void OperationPileTrans::Revert()
{
    Move(*m_pileTo, *m_pileFrom, m_moveLength, m_toPosition, m_fromPosition);
}

} // namespace CardGame::Solitaire

/*
 * Inverts a card's CanTouch flag; undoing is the same toggle, so Apply and Revert must alternate.
 * The log holds just the cardID.
 */
#include "cardgame/spider/OperationActive.h"

#include "cardgame/Card.h"

namespace CardGame::Spider {

void OperationActive::Apply()
{
    m_card->set_CanTouch(!m_card->CanTouch());
}

void OperationActive::Revert()
{
    m_card->set_CanTouch(!m_card->CanTouch());
}

void OperationActive::WriteJson(std::string& out) const
{
    JsonWriter::Int(out, m_card->cardID);
}

void OperationActive::ReadJson(Table& table, JsonReader& in)
{
    m_card = ReadCard(table, in);
}

} // namespace CardGame::Spider

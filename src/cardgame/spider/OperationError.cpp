/*
 * Stores the tapped card as its bare cardID and finds it again through ReadCard.
 */
#include "cardgame/spider/OperationError.h"

#include "cardgame/Card.h"

namespace CardGame::Spider {

void OperationError::WriteJson(std::string& out) const
{
    JsonWriter::Int(out, m_card->cardID);
}

void OperationError::ReadJson(Table& table, JsonReader& in)
{
    m_card = ReadCard(table, in);
}

} // namespace CardGame::Spider

/*
 * Inverts a card's faceUp flag; as Revert is the same inversion, a second Apply without a Revert
 * between restores the old face.
 */
#include "cardgame/spider/OperationFlip.h"

#include "cardgame/Card.h"

namespace CardGame::Spider {

void OperationFlip::Apply()
{
    m_card->faceUp = !m_card->faceUp;
}

void OperationFlip::Revert()
{
    m_card->faceUp = !m_card->faceUp;
}

void OperationFlip::WriteJson(std::string& out) const
{
    JsonWriter::Int(out, m_card->cardID);
}

void OperationFlip::ReadJson(Table& table, JsonReader& in)
{
    m_card = ReadCard(table, in);
}

} // namespace CardGame::Spider

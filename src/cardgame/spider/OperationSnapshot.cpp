/*
 * Swaps the state of the table by loading one of two stored texts, the new one on Apply and the
 * old one on Revert. In the log they form a two-element array of JSON strings, old first.
 */
#include "cardgame/spider/OperationSnapshot.h"

#include "cardgame/DataFormatError.h"
#include "cardgame/spider/Table.h"

namespace CardGame::Spider {

void OperationSnapshot::Apply()
{
    m_table->Deserialize(m_newSnapshot);
}

void OperationSnapshot::Revert()
{
    m_table->Deserialize(m_oldSnapshot);
}

void OperationSnapshot::WriteJson(std::string& out) const
{
    out += '[';
    JsonWriter::String(out, m_oldSnapshot);
    out += ',';
    JsonWriter::String(out, m_newSnapshot);
    out += ']';
}

void OperationSnapshot::ReadJson(Table& table, JsonReader& in)
{
    in.BeginArray();
    if (!in.NextElement())
        throw DataFormatError("undo log: a snapshot operation lacks its texts");
    std::string oldText = in.ReadString();
    if (!in.NextElement())
        throw DataFormatError("undo log: a snapshot operation lacks its new text");
    std::string newText = in.ReadString();
    // This call also consumes the closing bracket, so a well-formed array needs it too.
    if (in.NextElement())
        throw DataFormatError("undo log: a snapshot operation has more than two texts");
    // Assigned only once the array has proved complete; a failed read keeps the former texts.
    m_oldSnapshot = std::move(oldText);
    m_newSnapshot = std::move(newText);
    m_table = &table;
}

} // namespace CardGame::Spider

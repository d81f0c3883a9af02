/*
 * Stores the solution type of an undo-log step as "t" beside the base step's members, and rejects
 * a log whose value is absent or outside 0 to 5.
 */
#include "cardgame/spider/UserStep.h"

#include "cardgame/DataFormatError.h"

namespace CardGame::Spider {

void UserStep::WriteMembers(std::string& out) const
{
    out += ",\"t\":";
    JsonWriter::Int(out, static_cast<int>(solutionType));
}

bool UserStep::ReadMember(std::string_view key, JsonReader& in)
{
    if (key != "t")
        return false;
    m_readType = in.ReadInt();
    return true;
}

void UserStep::ReadJson(Table& table, JsonReader& in)
{
    // Marks "t" as not yet seen, so a step without it fails the range check instead of keeping an
    // earlier value.
    m_readType = -1;
    SpiderStep::ReadJson(table, in);
    if (m_readType < 0 || m_readType > 5)
        throw DataFormatError("undo log: a user step lacks a known solution type");
    solutionType = static_cast<UserSolutionType>(m_readType);
}

} // namespace CardGame::Spider

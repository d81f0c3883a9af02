/*
 * Saves an undo step as one JSON object and reads it back. A subclass's members follow "o" and
 * "s", and a key that ReadMember refuses is skipped. scoreHints and operations are assigned only
 * once both were found and the flags checked, so a rejected step keeps its old values there.
 */
#include "cardgame/spider/SpiderStep.h"

#include "cardgame/DataFormatError.h"
#include "cardgame/spider/SpiderOperation.h"

namespace CardGame::Spider {

void SpiderStep::WriteJson(std::string& out) const
{
    out += "{\"o\":";
    SpiderOperation::WriteList(out, operations);
    out += ",\"s\":";
    JsonWriter::Int(out, scoreHints);
    WriteMembers(out);
    out += '}';
}

void SpiderStep::ReadJson(Table& table, JsonReader& in)
{
    std::vector<std::shared_ptr<Operation>> ops;
    bool haveOps = false;
    bool haveHints = false;
    int hints = 0;
    std::string_view key;
    in.BeginObject();
    while (in.NextKey(key)) {
        if (key == "o") {
            ops = SpiderOperation::ReadList(table, in, false);
            haveOps = true;
        } else if (key == "s") {
            hints = in.ReadInt();
            haveHints = true;
        } else if (!ReadMember(key, in)) {
            in.Skip();
        }
    }
    if (!haveOps || !haveHints)
        throw DataFormatError("undo log: a step lacks \"o\" or \"s\"");
    // Only four flag bits fit: 5 (binary 0101) passes, 16 is refused.
    if (hints < 0 || hints > 15)
        throw DataFormatError("undo log: bad score flags " + std::to_string(hints));
    scoreHints = hints;
    operations = std::move(ops);
}

} // namespace CardGame::Spider

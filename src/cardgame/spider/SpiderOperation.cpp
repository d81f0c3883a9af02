/*
 * Writes the operation lists of the Spider undo log as JSON and reads them back. WriteList puts an
 * operation's value under its numeric type code; ReadList turns the code into an empty operation
 * and lets that object read its own value. The insideGroup flag decides which codes are allowed at
 * each level. Bad codes and card ids raise DataFormatError.
 */
#include "cardgame/spider/SpiderOperation.h"

#include <charconv>
#include <string>

#include "cardgame/DataFormatError.h"
#include "cardgame/spider/OperationActive.h"
#include "cardgame/spider/OperationError.h"
#include "cardgame/spider/OperationFlip.h"
#include "cardgame/spider/OperationGroup.h"
#include "cardgame/spider/OperationMagicAnimation.h"
#include "cardgame/spider/OperationPileTrans.h"
#include "cardgame/spider/OperationSnapshot.h"
#include "cardgame/spider/Table.h"

namespace CardGame::Spider {

void SpiderOperation::WriteList(std::string& out, const std::vector<std::shared_ptr<Operation>>& operations)
{
    out += '[';
    bool first = true;
    for (const auto& op : operations) {
        const auto* so = dynamic_cast<const SpiderOperation*>(op.get());
        if (so == nullptr)
            continue;  // a Spider log holds Spider operations only
        // The flag is cleared only once an operation is written, so a skipped one leaves no stray
        // comma.
        if (!first)
            out += ',';
        first = false;
        out += "{\"";
        JsonWriter::Int(out, static_cast<int>(so->type()));
        out += "\":";
        so->WriteJson(out);
        out += '}';
    }
    out += ']';
}

namespace {

// Returns an empty operation for its own ReadJson to fill, or null for a code not allowed at this
// level. A group inside a group is refused, so groups do not nest.
std::shared_ptr<SpiderOperation> MakeOperation(int code, bool insideGroup)
{
    using T = SpiderOperation::OperationType;
    switch (static_cast<T>(code)) {
    case T::Group:
        if (!insideGroup)
            return std::make_shared<OperationGroup>();
        break;
    case T::Flip:
        return std::make_shared<OperationFlip>();
    case T::Active:
        if (insideGroup)
            return std::make_shared<OperationActive>();
        break;
    case T::PileTrans:
        return std::make_shared<OperationPileTrans>();
    case T::Snapshot:
        return std::make_shared<OperationSnapshot>();
    case T::Error:
        return std::make_shared<OperationError>();
    case T::MagicAnimation:
        if (insideGroup)
            return std::make_shared<OperationMagicAnimation>();
        break;
    // The win animation codes 6 and 7 end up here along with unknown numbers.
    default:
        break;
    }
    return nullptr;
}

int ParseCode(std::string_view key)
{
    int code = 0;
    const char* end = key.data() + key.size();
    auto [p, ec] = std::from_chars(key.data(), end, code);
    // The whole key must be a number: "3x" stops before the end and is rejected, while "-1" passes
    // here and fails in MakeOperation.
    if (key.empty() || ec != std::errc() || p != end)
        throw DataFormatError("undo log: operation code is not a number: \"" + std::string(key) + "\"");
    return code;
}

} // namespace

std::vector<std::shared_ptr<Operation>> SpiderOperation::ReadList(Table& table, JsonReader& in, bool insideGroup)
{
    std::vector<std::shared_ptr<Operation>> operations;
    operations.reserve(4);
    std::string_view key;
    in.BeginArray();
    while (in.NextElement()) {
        in.BeginObject();
        // An object with several members gives one operation per member, in order.
        while (in.NextKey(key)) {
            const int code = ParseCode(key);
            std::shared_ptr<SpiderOperation> op = MakeOperation(code, insideGroup);
            if (!op) {
                throw DataFormatError("undo log: unknown operation code " + std::to_string(code) +
                                      (insideGroup ? " in a group" : " in a step"));
            }
            op->ReadJson(table, in);
            operations.push_back(std::move(op));
        }
    }
    return operations;
}

Card* SpiderOperation::ReadCard(Table& table, JsonReader& in)
{
    // A stored id may not exist on this table, so reading stops here before an operation can hold
    // a null card.
    const int id = in.ReadInt();
    Card* card = table.GetCard(id);
    if (card == nullptr)
        throw DataFormatError("undo log: no card with id " + std::to_string(id));
    return card;
}

} // namespace CardGame::Spider

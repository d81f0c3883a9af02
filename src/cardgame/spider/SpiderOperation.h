#pragma once
#include <memory>
#include <vector>

#include "cardgame/Operation.h"
#include "cardgame/spider/ISerializable.h"

namespace CardGame {
class Card;
}

namespace CardGame::Spider {

// An operation of the Spider undo log. Its JSON is the value under its type code (written as decimal text).
class SpiderOperation : public Operation, public ISerializable {
public:
    enum class OperationType {
        Group = 0,
        Flip = 1,
        Active = 2,
        PileTrans = 3,
        Snapshot = 4,
        Error = 5,
        ShowWinAnimation = 6,
        EndWinAnimation = 7,
        MagicAnimation = 8,
    };

    virtual OperationType type() const = 0;

    // Revert for a log read from storage: checks, just before reverting, that the table holds what the
    // operation expects (lengths and positions), and raises DataFormatError instead of reverting when not.
    virtual void RevertChecked() { Revert(); }

    // The log's list form: an array of one-member objects {"<type code>": value}.
    static void WriteList(std::string& out, const std::vector<std::shared_ptr<Operation>>& operations);
    // Reads that form. A step knows Group, Flip, PileTrans, Snapshot and Error; a group knows Flip, Active,
    // PileTrans, Snapshot, Error and MagicAnimation. Any other code, or a malformed value, raises DataFormatError.
    static std::vector<std::shared_ptr<Operation>> ReadList(Table& table, JsonReader& in, bool insideGroup);

protected:
    // A card by id, raising DataFormatError when the table has none.
    static Card* ReadCard(Table& table, JsonReader& in);
};

} // namespace CardGame::Spider

// The step log, read against the table it belongs to. The input is that table's snapshot, a line break,
// and the log. Reading never changes the table; a log that reads writes back to the same text; undoing
// it step by step, as the resume check does, stops with an error at the first step that does not fit and
// never puts a card in two piles.
#include <stdexcept>

#include "FuzzSupport.h"
#include "cardgame/DataFormatError.h"
#include "cardgame/spider/StepLog.h"
#include "cardgame/spider/Table.h"

using namespace CardGame;
using namespace CardGame::Spider;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input = fuzz::Text(data, size);
    const std::size_t lineBreak = input.find('\n');
    if (lineBreak == std::string_view::npos)
        return 0;
    Table table(std::span<const uint8_t>{}, GameMode::TwoSuit);
    try {
        table.Deserialize(std::string(input.substr(0, lineBreak)));
    } catch (const DataFormatError&) {
        return 0;  // the snapshot's own target covers refused snapshots
    }
    const std::string snapshot = table.Serialize();
    const std::string log(input.substr(lineBreak + 1));

    StepLog::Steps steps;
    try {
        steps = StepLog::Read(table, log);
    } catch (const DataFormatError&) {
        fuzz::Require(table.Serialize() == snapshot, "a refused log changed the table");
        return 0;
    }
    fuzz::Require(table.Serialize() == snapshot, "reading a log changed the table");

    const std::string written = StepLog::Write(steps);
    Table other(std::span<const uint8_t>{}, GameMode::TwoSuit);
    other.Deserialize(snapshot);
    fuzz::Require(StepLog::Write(StepLog::Read(other, written)) == written,
                  "an accepted log does not read back the same: " + written);

    try {
        StepLog::RevertAllChecked(steps);
    } catch (const std::logic_error&) {
        fuzz::RequireCardsInPlace(table);
        return 0;
    } catch (const DataFormatError&) {
        fuzz::RequireCardsInPlace(table);
        return 0;
    }
    fuzz::RequireCardsInPlace(table);
    try {
        StepLog::ReplayAll(steps);
    } catch (const std::logic_error&) {
    }
    fuzz::RequireCardsInPlace(table);
    return 0;
}

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "cardgame/spider/SpiderStep.h"

namespace CardGame::Spider {

class Table;

// The undo stack as the saved game stores it: a JSON array, oldest step first, each step {"<type>": step}.
class StepLog {
public:
    using Steps = std::vector<std::shared_ptr<SpiderStep>>;

    static std::string Write(const Steps& steps);
    // Reads a log against the table its steps will be undone on; "" gives no steps. Raises DataFormatError
    // on text that is not JSON, an unknown step or operation code, a card or pile that does not exist, or a
    // wand move where the game never puts one (CheckWandMoves).
    static Steps Read(Table& table, const std::string& text);
    // Undoes every step, newest first, checking each transfer against the table before undoing it; raises
    // DataFormatError at the first that does not fit (the table is then left half-way).
    static void RevertAllChecked(Steps& steps);
    // Applies every step again, oldest first, after RevertAllChecked.
    static void ReplayAll(Steps& steps);
    // Raises DataFormatError for a wand move where the game never puts one: anywhere but the first group of
    // a wand step (a Magic or Collect user step whose first operation there is a wand move), or a wand
    // group other than thirteen cards lifted from columns or the stock and landed in one collection pile.
    // A wand move leaves its card's pile behind, so a misplaced one would leave a card whose pile does not
    // hold it. Read runs it on every log.
    static void CheckWandMoves(const Steps& steps);
};

} // namespace CardGame::Spider

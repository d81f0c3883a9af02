#pragma once
#include <stdexcept>
#include <string>

namespace CardGame {

// Raised by every reader of stored game data (snapshot, step log, saved game, seed list) when the text is not
// one the game could have written. The reader has changed nothing when it raises it.
class DataFormatError : public std::runtime_error {
public:
    explicit DataFormatError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace CardGame

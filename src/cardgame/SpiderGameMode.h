#pragma once

namespace CardGame::Spider {

// Suit mode of a deal. It lives under the card-table store, which keeps its built-in deals by suit mode;
// the Spider table builds on it.
enum class GameMode { OneSuit = 0, TwoSuit = 1, ThreeSuit = 2, FourSuit = 3 };

} // namespace CardGame::Spider

#pragma once

namespace CardGame::Spider {

// Suit mode of a deal.
enum class GameMode { OneSuit = 0, TwoSuit = 1, ThreeSuit = 2, FourSuit = 3 };

} // namespace CardGame::Spider

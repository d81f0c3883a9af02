#pragma once

namespace CardGame::Solitaire {

// How many cards a tap on the stock turns over.
enum class GameMode { Draw1Card = 0, Draw3Cards = 1 };

} // namespace CardGame::Solitaire

#pragma once

namespace CardGame {

// The duration factor of the player's animation speed: Fast x0.7, Slow x1.4, Normal x1. Only the generic
// move of each table (its TableAnimationRealCardsUIStatusChanged) follows it.
float SpeedFactor();

}  // namespace CardGame

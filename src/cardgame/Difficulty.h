#pragma once

namespace CardGame {

// Difficulty of a built-in deal; only Easy and Standard have seed lists.
enum class Difficulty { Easy = 0, Standard = 1, Hard = 2, Expert = 3 };

} // namespace CardGame

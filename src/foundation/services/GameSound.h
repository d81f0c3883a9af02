#pragma once
// Table sounds. A collected run plays CollectionComb1 + (combo count mod 10).

enum class GameSound : int {
    DealCards = 0,
    Move = 1,
    Error = 2,
    Hint = 3,
    CollectionComb1 = 4,
    CollectionComb2 = 5,
    CollectionComb3 = 6,
    CollectionComb4 = 7,
    CollectionComb5 = 8,
    CollectionComb6 = 9,
    CollectionComb7 = 10,
    CollectionComb8 = 11,
    CollectionComb9 = 12,
    CollectionComb10 = 13,
    WinAnimation = 14,
    DealCards2 = 15,
    Collection = 16,
};

// The collection sound of a combo count: 0 -> CollectionComb1, 9 -> CollectionComb10, 10 -> CollectionComb1.
// A negative count still lands on one of the ten, never on a neighbouring sound.
constexpr GameSound CollectionCombSound(int comboCount) {
    const int step = ((comboCount % 10) + 10) % 10;
    return static_cast<GameSound>(static_cast<int>(GameSound::CollectionComb1) + step);
}

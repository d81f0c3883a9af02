#pragma once

namespace CardGame {
class Card;
class Pile;
}

namespace CardGame::Spider {

// One candidate move: the run from `card` upward onto `pile`; higher priority is better.
struct MatchPileInfo {
    Card* card = nullptr;
    Pile* pile = nullptr;
    int priority = 0;
};

} // namespace CardGame::Spider

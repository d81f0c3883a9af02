#pragma once

namespace CardGame::Solitaire {

// The scoring kinds of the Klondike table. A step's scoreHints is a bit set of them.
class ScoreRule {
public:
    enum OperationType {
        WasteToFoundation = 1,
        WasteToTableau = 2,
        WasteToHand = 4,
        TableauToFoundation = 8,
        TableauUncover = 16,
        FoundationToTableau = 32,
        UseMagic = 64,
        UseShuffle = 128,
    };
};

} // namespace CardGame::Solitaire

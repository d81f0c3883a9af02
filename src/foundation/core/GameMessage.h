#pragma once
// Event keys of the game flow (block 3000).

enum class GameMessage : int {
    BEGIN = 3000,
    StartNewGame = 3001,  // [-1 (int), ignored by the handler]
    ResumeGame = 3002,
};

// Member names for the bus's messages; null for a value that is no member.
constexpr const char* EventKeyName(GameMessage key) {
    switch (key) {
        case GameMessage::BEGIN: return "BEGIN";
        case GameMessage::StartNewGame: return "StartNewGame";
        case GameMessage::ResumeGame: return "ResumeGame";
    }
    return nullptr;
}

#pragma once
// The game's three scenes and the shell's templates, registered once before the first scene loads.
class Scenes {
public:
    static constexpr const char* kFirstScene = "preloading";
    // Idempotent.
    static void Register();
};

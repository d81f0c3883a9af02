#pragma once
// What a Spider round needs of the game that hosts it: saving the game after a move, and which round
// is in play. The game manager's library installs the host at start-up; with none installed the
// round says so once in the log and saves nothing.
namespace CardGame::Spider {

class Round;

class RoundHost {
public:
    virtual ~RoundHost() = default;
    virtual void SaveGame() = 0;
    virtual Round* playingRound() const = 0;

    // The installed host, or null.
    static RoundHost* S();
    static void Set(RoundHost* host);
    // The round in play through the installed host; null without one (said once in the log).
    static Round* PlayingRound();
};

}  // namespace CardGame::Spider

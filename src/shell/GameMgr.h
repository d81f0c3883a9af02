#pragma once
// The game manager: the one owner of the Spider round in play. For now only the part the round needs - the
// round in play and its saved game; choosing, starting, resuming and ending deals come with the manager's
// own work.
#include <memory>
#include <string>

#include "foundation/core/TMonoSingleton.h"

namespace CardGame::Spider {
class Round;
}

class GameMgr : public Tessel::TMonoSingleton<GameMgr> {
public:
    static constexpr const char* kStorgePrefix = "GameMgr";

    GameMgr() = default;

    // "GameMgr_" + name: the manager's preference keys.
    static std::string Key(const std::string& name);

    CardGame::Spider::Round* playingRound() const { return m_currentRound.get(); }

    // Stores the round in play under "GameMgr_Save"; nothing without a round.
    void SaveGame();
    bool HasSave() const;
    void ClearSave();

    // The round in play, or null.
    std::shared_ptr<CardGame::Spider::Round> m_currentRound;
};

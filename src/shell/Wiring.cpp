#include "shell/Wiring.h"

#include "cardgame/spider/RoundHost.h"
#include "rewards/RewardsTemplates.h"
#include "shell/GameMgr.h"

namespace {

// The round asks the game manager of the scene in play, when there is one.
class GameMgrRoundHost : public CardGame::Spider::RoundHost {
public:
    void SaveGame() override {
        if (GameMgr* mgr = GameMgr::S()) mgr->SaveGame();
    }
    CardGame::Spider::Round* playingRound() const override {
        GameMgr* mgr = GameMgr::S();
        return mgr ? mgr->playingRound() : nullptr;
    }
};

void InstallCardGame() {
    static GameMgrRoundHost host;
    CardGame::Spider::RoundHost::Set(&host);
}

// Records and the native fronts below the platform library.
void InstallPlatform() {}

void InstallRewards() { RegisterRewardsTemplates(); }

void InstallTasks() {}

}  // namespace

void Wiring::Install() {
    InstallCardGame();
    InstallPlatform();
    InstallRewards();
    InstallTasks();
}

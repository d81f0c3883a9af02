#include "shell/Wiring.h"

#include <memory>

#include "cardgame/spider/RoundHost.h"
#include "foundation/data/DataMgr.h"
#include "foundation/services/GameDefines.h"
#include "foundation/services/PlatformServices.h"
#include "foundation/ui/UIMgr.h"
#include "platform/ad/ADBreak.h"
#include "platform/ad/AdInfo.h"
#include "platform/analytics/EpData.h"
#include "platform/bridge/PlatformServicesBridge.h"
#include "platform/config/Q5Config.h"
#include "rewards/theme/Theme.h"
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
void InstallPlatform() {
    static PlatformServicesBridge services;
    PlatformServices::Install(&services);
    DataMgr::RegisterRecord(DataMgr::RecordSlot::adInfo, [] { return std::make_unique<AdInfo>(); });
    DataMgr::RegisterRecord(DataMgr::RecordSlot::q5Config, [] { return std::make_unique<Q5Config>(); });
    DataMgr::RegisterRecord(DataMgr::RecordSlot::epData, [] { return std::make_unique<EpData>(); });
    // A template row is added per call; the overlay's goes in once.
    static const bool adBreakRegistered = [] {
        GameDefines::RegisterGlobalControl(UIGlobalControlName::ADBreak, &ADBreak::BuildTemplate);
        return true;
    }();
    (void)adBreakRegistered;
    UIMgr::s_showADBreak = &ADBreak::Show;
    UIMgr::s_hideADBreak = &ADBreak::Hide;
}

void InstallRewards() {
    DataMgr::RegisterRecord(DataMgr::RecordSlot::theme, [] { return std::make_unique<Theme>(); });
}

void InstallTasks() {}

}  // namespace

void Wiring::Install() {
    InstallCardGame();
    InstallPlatform();
    InstallRewards();
    InstallTasks();
}

#include "platform/ad/AdInfo.h"

#include "foundation/storage/PlayerPrefsMgr.h"

namespace {
std::string Key(const char* name) { return std::string(AdInfo::kPrefix) + name; }
}  // namespace

int AdInfo::todayWatchVideoCount() const { return PlayerPrefsMgr::GetInt(Key("todayWatchVideoCount"), 0); }

void AdInfo::set_todayWatchVideoCount(int count) {
    PlayerPrefsMgr::SetInt(Key("todayWatchVideoCount"), count, false);
    PlayerPrefsMgr::Save(false);
}

void AdInfo::OnNewDay() {
    set_todayWatchVideoCount(0);
    PlayerPrefsMgr::SetInt(Key("todayLuckySpinCount"), 0, false);
    PlayerPrefsMgr::SetInt(Key("todayFirstInGameSpin"), 1, false);
    PlayerPrefsMgr::SetInt(Key("todayFlipCardCount"), 0, false);
    PlayerPrefsMgr::SetInt(Key("todayOpenedMoreGame"), 0, false);
    PlayerPrefsMgr::Save(false);
}

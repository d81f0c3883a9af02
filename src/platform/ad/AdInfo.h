#pragma once
// The daily ad and feature counters ("AdInfo_" keys). So far the day's video count and the new-day
// reset of the day's counters.
#include <string>

#include "foundation/data/DataMgr.h"

class AdInfo : public DataMgr::GameData {
public:
    static constexpr const char* kPrefix = "AdInfo_";

    // Rewarded videos watched today; not backed up.
    int todayWatchVideoCount() const;
    void set_todayWatchVideoCount(int count);

    // Videos, lucky spins, flip cards and the more-games visit start again; the first in-game spin
    // of the day is due again.
    void OnNewDay() override;

    // How many times the wand was offered after a failure in the game in play; each new deal resets it.
    int magicWandCount = 0;
};

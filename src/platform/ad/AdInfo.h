#pragma once
// The daily ad and feature counters ("AdInfo_" keys, read on every access, each write followed by
// a deferred save) and a few values kept only while the record lives. Flags are stored as 1 and 0
// and read true only for 1. Only the three first-use flags travel in the cloud backup.
#include <string>

#include "foundation/data/DataMgr.h"

class AdInfo : public DataMgr::GameData {
public:
    static constexpr const char* kPrefix = "AdInfo_";

    // Rewarded videos watched today.
    int todayWatchVideoCount() const;
    void set_todayWatchVideoCount(int count);
    int todayLuckySpinCount() const;
    void set_todayLuckySpinCount(int count);
    // The first in-game lucky spin of the day is still to come.
    bool todayFirstInGameSpin() const;
    void set_todayFirstInGameSpin(bool v);
    int todayFlipCardCount() const;
    void set_todayFlipCardCount(int count);
    // First uses still to come (backed up).
    bool firstOfMagicNormal() const;
    void set_firstOfMagicNormal(bool v);
    bool firstOfMagicDead() const;
    void set_firstOfMagicDead(bool v);
    bool firstOfShuffle() const;
    void set_firstOfShuffle(bool v);
    bool todayOpenedMoreGame() const;
    void set_todayOpenedMoreGame(bool v);

    // In memory only.
    bool isMoreGameCached = false;
    bool isMoreBannerCached = false;
    int magicWandCount = 0;
    // Countdowns that take their first value from the remote settings on their first read.
    int countTimesOfHomeSpinButton();
    void set_countTimesOfHomeSpinButton(int v) { m_countTimesOfHomeSpinButton = v; }
    int countTimesOfGameSpinButton();
    void set_countTimesOfGameSpinButton(int v) { m_countTimesOfGameSpinButton = v; }
    int countTimesOfResultBox();
    void set_countTimesOfResultBox(int v) { m_countTimesOfResultBox = v; }
    // Epoch seconds of the pause screen's last interstitial.
    double lastShowPauseFullSecs = 0;

    // Videos, lucky spins, flip cards and the more-games visit start again; the first in-game spin
    // of the day is due again. First-use flags and in-memory values stay.
    void OnNewDay() override;

private:
    int m_countTimesOfHomeSpinButton = -1;
    int m_countTimesOfGameSpinButton = -1;
    int m_countTimesOfResultBox = -1;
};

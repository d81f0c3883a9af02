#pragma once
// What the ad, sound, task and purchase code may read of the player's records without knowing them.

class CommonDataMgrDelegate {
public:
    virtual ~CommonDataMgrDelegate() = default;
    virtual bool GetIsOpenSound() = 0;
    virtual void SetAverageFps(float fps) = 0;
    virtual int GetTotalPlayCount() = 0;
    virtual int GetTotalWinCount() = 0;
    virtual int GetTodayWatchVideoCount() = 0;
    virtual void SetTodayWatchVideoCount(int count) = 0;
};

#pragma once
// A narrow facade over the records: DataMgr sets itself as the delegate when it is made. Before that
// the properties answer the records' own defaults (sound on, no plays, wins or videos) and ignore writes.
#include "foundation/core/TSingleton.h"
#include "foundation/data/CommonDataMgrDelegate.h"

class CommonDataMgr : public Tessel::TSingleton<CommonDataMgr> {
public:
    CommonDataMgrDelegate* theDelegate = nullptr;

    bool isOpenSound() const { return theDelegate ? theDelegate->GetIsOpenSound() : true; }
    void set_averageFps(float fps) {
        if (theDelegate) theDelegate->SetAverageFps(fps);
    }
    int totalPlayCount() const { return theDelegate ? theDelegate->GetTotalPlayCount() : 0; }
    int totalWinCount() const { return theDelegate ? theDelegate->GetTotalWinCount() : 0; }
    int todayWatchVideoCount() const { return theDelegate ? theDelegate->GetTodayWatchVideoCount() : 0; }
    void set_todayWatchVideoCount(int count) {
        if (theDelegate) theDelegate->SetTodayWatchVideoCount(count);
    }

private:
    friend class Tessel::TSingleton<CommonDataMgr>;
    CommonDataMgr() = default;
};

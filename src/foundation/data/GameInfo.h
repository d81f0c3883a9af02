#pragma once
// Application information ("GameInfo_" keys): the A/B group, share and rating counters, one-time
// flags and the frame-rate report.
#include <optional>
#include <string>

#include "foundation/data/ABVersionTables.h"
#include "foundation/data/DataMgr.h"

class GameInfo : public DataMgr::GameData {
public:
    static constexpr const char* kPrefix = "GameInfo_";
    static constexpr const char* kABVersionKey = "ab_version";

    // The game page clears it on its first start after each data reset.
    bool firstAppLaunch = true;

    bool isSharedToday() const;
    void set_isSharedToday(bool v);
    int showRatePanelCount() const;
    void set_showRatePanelCount(int v);
    bool bStaticsRoll() const;
    void set_bStaticsRoll(bool v);
    bool bSettingRoll() const;
    void set_bSettingRoll(bool v);

    // This installation's A/B group: drawn by weight on the first run, renamed when the remote
    // renaming table says so; kept for the record's life.
    const std::string& abVersion();
    // The frame-rate meter's average: the lowest is kept, and low ones go to statistics, at most
    // three per record life.
    void set_averageFps(float value);

    void OnNewDay() override;

    // A group drawn by weight from `table`, the built-in default table when it is empty.
    static std::string PickABVersion(const ABVersionTables::ABTable& table);

private:
    std::optional<std::string> m_abVersion;
    int m_nMaxPostFPSTime = 3;
};

#pragma once
// A fresh store and fresh records, with the clock and time zone under the test's control.
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "foundation/data/DataMgr.h"
#include "foundation/storage/DateTime.h"
#include "foundation/storage/FreshStore.h"
#include "android/sim/Simulator.h"

struct DataFixture : FreshStore {
    void SetUp() override {
        FreshStore::SetUp();
        android::Simulator::S().deviceIsTablet = false;
        DataMgr::S().m_timer = 1;  // as a freshly made manager
        DataMgr::s_noticeSpyForTests = [this](std::string_view record, std::string_view notice) {
            notices.push_back(std::string(notice) + ":" + std::string(record));
        };
    }
    void TearDown() override {
        DataMgr::s_noticeSpyForTests = nullptr;
        android::Simulator::S().deviceIsTablet = false;
        DataMgr::S().Reset();  // drop records that belong to this test's store
        FreshStore::TearDown();
    }

    // The clock at a local wall-clock reading in the current zone.
    static void SetLocalNow(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) {
        engine::Clock::SetNowForTests(DateTime(y, mo, d, h, mi, s, DateTime::Kind::Local).ToUniversalTime().wallMillis());
    }

    std::vector<std::string> notices;

    static std::vector<std::string> AllNewDay() {
        return {"OnNewDay:player", "OnNewDay:settings", "OnNewDay:gameInfo", "OnNewDay:theme",     "OnNewDay:adInfo",
                "OnNewDay:q5Config", "OnNewDay:record", "OnNewDay:difficulty", "OnNewDay:epData"};
    }
};

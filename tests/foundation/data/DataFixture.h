#pragma once
// A fresh store and fresh records, with the clock and time zone under the test's control.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/PlayerLoop.h"
#include "foundation/data/DataMgr.h"
#include "foundation/storage/DateTime.h"
#include "foundation/storage/FreshStore.h"
#include "foundation/storage/Utils.h"
#include "support/FakePlatformServices.h"

// The store, the clock and the notices; the records are whatever the suite has wired.
struct RecordsFixture : FreshStore {
    void SetUp() override {
        FreshStore::SetUp();
        DataMgr::S().m_timer = 1;  // as a freshly made manager
        DataMgr::s_noticeSpyForTests = [this](std::string_view record, std::string_view notice) {
            notices.push_back(std::string(notice) + ":" + std::string(record));
        };
    }
    void TearDown() override {
        DataMgr::s_noticeSpyForTests = nullptr;
        DataMgr::S().Reset();  // drop records that belong to this test's store
        FreshStore::TearDown();
    }

    // The clock at a local wall-clock reading in the current zone.
    static void SetLocalNow(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) {
        engine::Clock::SetNowForTests(DateTime(y, mo, d, h, mi, s, DateTime::Kind::Local).ToUniversalTime().wallMillis());
    }

    std::vector<std::string> notices;

    // Frames of 1/60 s with the wall clock moving along, DataMgr ticked by its game manager.
    static void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::Clock::AdvanceForTests(1000 / 60);
            engine::PlayerLoop::Tick(1.0 / 60);
            DataMgr::S().Update();
        }
    }
    int NewDayCount() const {
        int n = 0;
        for (const auto& s : notices) n += s == "OnNewDay:player";
        return n;
    }
    static int32_t MidnightStamp() { return Utils::ToStoredSeconds(Utils::ConvertToUnixTimestamp(DateTime::Today())); }

    static std::vector<std::string> AllNewDay() {
        return {"OnNewDay:player", "OnNewDay:settings", "OnNewDay:gameInfo", "OnNewDay:theme",     "OnNewDay:adInfo",
                "OnNewDay:q5Config", "OnNewDay:record", "OnNewDay:difficulty", "OnNewDay:epData"};
    }
};

// The foundation alone: a stand-in for the native fronts, and plain records in the slots of the
// records owned above, so every notice has somewhere to go.
struct DataFixture : RecordsFixture {
    static constexpr std::array kOwnedAbove{DataMgr::RecordSlot::theme, DataMgr::RecordSlot::adInfo,
                                            DataMgr::RecordSlot::q5Config, DataMgr::RecordSlot::epData};
    struct PlainRecord : DataMgr::GameData {};

    void SetUp() override {
        for (size_t i = 0; i < kOwnedAbove.size(); ++i) {
            m_registered[i] = DataMgr::RegisteredRecord(kOwnedAbove[i]);
            DataMgr::RegisterRecord(kOwnedAbove[i], [] { return std::make_unique<PlainRecord>(); });
        }
        RecordsFixture::SetUp();
    }
    void TearDown() override {
        RecordsFixture::TearDown();
        for (size_t i = 0; i < kOwnedAbove.size(); ++i) DataMgr::RegisterRecord(kOwnedAbove[i], m_registered[i]);
    }

    test_support::FakePlatformServices platform;

private:
    std::array<DataMgr::RecordFactory, kOwnedAbove.size()> m_registered;
};

#pragma once
// The reminder tasks and the sign-in over a fresh store, the real task registry, the game's
// translations and the simulated device's notification list, with the clock set by local time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "android/sim/Simulator.h"
#include "engine/core/Clock.h"
#include "engine/loc/Localization.h"
#include "foundation/data/DataMgr.h"
#include "foundation/services/Loc.h"
#include "foundation/storage/DateTime.h"
#include "foundation/storage/FreshStore.h"
#include "foundation/storage/Utils.h"
#include "platform/PnJni.h"
#include "support/Translations.h"
#include "tasks/framework/TasksMgr.h"

namespace push_test {

using test_support::ReadTranslations;

struct PushFixture : FreshStore {
    void SetUp() override {
        FreshStore::SetUp();
        engine::Clock::SetTimeZoneForTests("UTC");
        DataMgr::S().Reset();
        android::Simulator::S().ResetForTests();
        PnJni::sIsPausedByApp = false;
        ASSERT_TRUE(engine::Localization::LoadTable(ReadTranslations()));
        TasksMgr::S().Init();
    }
    void TearDown() override {
        TasksMgr::S().Init();
        DataMgr::S().Reset();
        android::Simulator::S().ResetForTests();
        FreshStore::TearDown();
    }

    // Seconds since 1970 of a local moment in the test's zone.
    static int64_t Local(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) {
        return static_cast<int64_t>(Utils::ConvertToUnixTimestamp(DateTime(y, mo, d, h, mi, s, DateTime::Kind::Local)));
    }
    static void At(int64_t unixSeconds) { engine::Clock::SetNowForTests(unixSeconds * 1000); }
    static void At(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) { At(Local(y, mo, d, h, mi, s)); }

    static const android::Simulator::Notification* Pending(int nid) {
        for (const auto& n : android::Simulator::S().notifications)
            if (n.nid == nid) return &n;
        return nullptr;
    }
    // The due moment of a pending notification in whole seconds, -1 when none is pending.
    static int64_t Due(int nid) {
        const auto* n = Pending(nid);
        return n ? n->dueMillis / 1000 : -1;
    }
    static std::string Body(int nid) {
        const auto* n = Pending(nid);
        return n ? n->body : "";
    }
    static std::string Text(const std::string& term) { return Loc::Get(term); }
};

}  // namespace push_test

/*
 * Puts the process-wide managers into a known state before each test and clears them again
 * afterwards. The registry and the interstitial spy are static hooks that point into the fixture,
 * so they must be gone before it is. Tests act through the manager and read the results from three
 * places: the hook log, the list of interstitials and the native calls turned into text. The
 * built-in deals are shared by the whole process, so they are saved first and put back at the end.
 */
#pragma once
// The game manager on a fresh store, a fixed clock in UTC, a started task framework whose registry
// is a spy plus the daily challenge, and the native call log.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "android/ClassRegistry.h"
#include "android/sim/Simulator.h"
#include "cardgame/DataMgr.h"
#include "cardgame/spider/Round.h"
#include "engine/core/Clock.h"
#include "engine/core/PlayerLoop.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/data/Record.h"
#include "foundation/data/Settings.h"
#include "foundation/storage/DateTime.h"
#include "foundation/storage/FreshStore.h"
#include "foundation/ui/NotificationMgr.h"
#include "platform/ad/ADMgr.h"
#include "platform/bridge/Platform.h"
#include "platform/cloud/TaskBackup.h"
#include "shell/GameMgr.h"
#include "shell/PausePanel.h"
#include "support/LogRecorder.h"
#include "tasks/TaskDailyChallenge.h"
#include "tasks/TaskTestSupport.h"
#include "tasks/framework/TasksMgr.h"

namespace shell_test {

struct GameMgrFixture : FreshStore {
    void SetUp() override {
        // The base goes first, because the steps below already write to the store.
        FreshStore::SetUp();
        Platform::ResetForTests();
        engine::Clock::SetTimeZoneForTests("UTC");
        // Noon leaves hours to the next midnight, so a test that runs the clock for some minutes
        // stays within one day.
        engine::Clock::SetNowForTests(DateTime(2024, 5, 10, 12, 0, 0, DateTime::Kind::Utc).wallMillis());
        // Full copies, as OneSeedPerList and some tests overwrite the shared lists.
        savedNewPlayer = CardGame::DataMgr::S().m_SpiderNewPlayerRounds;
        savedRounds = CardGame::DataMgr::S().m_SpiderRounds;
        // Each call builds new tasks, and the member then points to the newest spy. All of these
        // spies write to the same log.
        TasksMgr::s_registryForTests = [this] {
            spy = std::make_shared<tasks_test::SpyTask>(TaskID::GameAward, 0, TaskAppLaunchPriority::None, true, &log);
            return std::vector<std::shared_ptr<BasicTask>>{spy, std::make_shared<TaskDailyChallenge>(),
                                                           std::make_shared<TaskBackup>()};
        };
        // The device save is settled, so each upload trigger pushes (the simulator logs the call).
        TasksMgr::SetTaskSettingBool(TaskID::Backup, TaskBackup::kIsSelectedSave, true, false, true);
        mgr().ResetGame();
        interstitials.clear();
        // Records what was asked for, so a test can check the ad's id, loading time and size.
        GameMgr::s_interstitialSpyForTests = [this](int id, float loading, bool half) {
            interstitials.push_back({id, loading, half});
        };
        ADMgr::S().m_adIsPresenting = false;
        PausePanel::ForceClose();
        PausePanel::s_openCount = 0;
        // Cleared last, so that calls and hooks caused by the setup itself don't show up in a
        // test.
        Native().ClearCalls();
        log.clear();
    }
    void TearDown() override {
        // The instance may be missing at this point, so it is checked here, unlike in mgr().
        if (GameMgr* m = GameMgr::S()) m->Reset();
        CardGame::DataMgr::S().m_SpiderNewPlayerRounds = savedNewPlayer;
        CardGame::DataMgr::S().m_SpiderRounds = savedRounds;
        GameMgr::s_interstitialSpyForTests = nullptr;
        ADMgr::S().m_adIsPresenting = false;
        // The factory refers to this fixture, so it is removed before Init sets the framework up
        // again.
        TasksMgr::s_registryForTests = nullptr;
        TasksMgr::S().Init();
        DataMgr::S().Reset();
        Platform::ResetForTests();
        // The base goes last, in the reverse order of the setup.
        FreshStore::TearDown();
    }

    // Dereferences without a check, so it may be used only while the manager exists.
    static GameMgr& mgr() { return *GameMgr::S(); }
    static android::ClassRegistry& Native() { return android::ClassRegistry::S(); }
    static Player& player() { return DataMgr::S().player(); }

    static constexpr const char* kCloud = "com.sorvik.velmargameshow.VelmarCloud";

    // The texts of each call of one native method.
    static std::vector<std::vector<std::string>> Calls(const char* cls, const char* method) {
        // One inner list per call, in the order the log returns them, with the arguments in their
        // own order.
        std::vector<std::vector<std::string>> out;
        for (auto& call : Native().CallsTo(cls, method)) {
            std::vector<std::string> texts;
            for (auto& a : call.args)
                texts.push_back(std::holds_alternative<std::string>(a) ? std::get<std::string>(a) : android::ToText(a));
            out.push_back(std::move(texts));
        }
        return out;
    }
    // The analytics events sent, as "name properties".
    static std::vector<std::string> Events() {
        std::vector<std::string> out;
        // Takes the name and the properties by at(), so a call with fewer than two arguments
        // throws instead of reading past the end.
        for (auto& c : Calls("com.velmar.sdk.Ep", "track")) out.push_back(c.at(0) + " " + c.at(1));
        return out;
    }

    static CardGame::DataMgr::BuiltinRound Seed(int seed, const std::string& file, int gameId) {
        CardGame::DataMgr::BuiltinRound r;
        r.randomSeed = seed;
        r.gameFile = file;
        r.gameId = gameId;
        return r;
    }

    // One list of one seed per suit mode and difficulty: seeds 1 (new player), 100 + mode (Easy),
    // 200 + mode (Standard).
    static void OneSeedPerList() {
        // With one seed in a list the pick has no choice, which lets a test name the exact deal:
        // mode 2 gives 102 from index 0 and 202 from index 1.
        auto& store = CardGame::DataMgr::S();
        store.m_SpiderNewPlayerRounds = {Seed(1, "newplayer", 0)};
        for (int mode = 0; mode < 4; ++mode) {
            store.m_SpiderRounds[static_cast<size_t>(mode)][0] = {Seed(100 + mode, "easy", 3)};
            store.m_SpiderRounds[static_cast<size_t>(mode)][1] = {Seed(200 + mode, "standard", 4)};
        }
    }

    // A move the player makes: deal a row from the stock.
    static void Play() { ASSERT_NE(mgr().playingRound()->OnPileClick(), nullptr); }
    // Advances in frames of a third of a second, so 12 seconds take about 36 frames and not
    // hundreds.
    static void RunSeconds(double seconds) { engine::PlayerLoop::RunFor(seconds, 1.0 / 3); }

    struct Interstitial {
        int nADID;
        float loadingDuration;
        bool bHalfScreen;
    };
    // Holds the requests in the order they came; a test clears it before the step it wants to
    // watch.
    std::vector<Interstitial> interstitials;
    // The spy tasks keep a pointer to this list, so it is cleared in place and lives as long as
    // the fixture.
    std::vector<std::string> log;
    std::shared_ptr<tasks_test::SpyTask> spy;
    std::vector<CardGame::DataMgr::BuiltinRound> savedNewPlayer;
    // Takes its type from the member it saves, so the two can't drift apart.
    decltype(CardGame::DataMgr::m_SpiderRounds) savedRounds;
};

}  // namespace shell_test

// The whole game headless on the virtual clock: the three scenes, the game page, moves, a win by calls,
// and a restart that resumes the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "android/ClassRegistry.h"
#include "android/sim/Simulator.h"
#include "cardgame/spider/PlayDriver.h"
#include "cardgame/spider/Round.h"
#include "cardgame/spider/SpiderHandPile.h"
#include "cardgame/spider/SpiderTableCanvas.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/EventSystem.h"
#include "foundation/core/GameMessage.h"
#include "foundation/core/UICommonMessage.h"
#include "foundation/core/UIPageMessage.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/services/GameDefines.h"
#include "foundation/storage/DateTime.h"
#include "foundation/storage/FreshStore.h"
#include "foundation/ui/CommonAlertDialog.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "support/LogRecorder.h"
#include "foundation/ui/PQueue.h"
#include "foundation/ui/UIMgr.h"
#include "platform/attribution/ZuAdjust.h"
#include "platform/bridge/Platform.h"
#include "platform/cloud/KrCloud.h"
#include "platform/statistics/KrSta.h"
#include "shell/AutoCompleteNotification.h"
#include "shell/ButtonDaily.h"
#include "shell/ButtonMode.h"
#include "shell/GameMgr.h"
#include "shell/GameOverNotification.h"
#include "shell/GamePage.h"
#include "shell/GameScene.h"
#include "shell/GameStatusBar.h"
#include "shell/HomeDialog.h"
#include "shell/LevelUpDialog.h"
#include "shell/LoadingScene.h"
#include "shell/ResultDialog.h"
#include "shell/ResultRewardDialog.h"
#include "shell/Scenes.h"
#include "tasks/TaskDailyChallenge.h"
#include "support/FramesUntil.h"
#include "support/FreshProcess.h"
#include "support/Unwritable.h"
#include "tasks/framework/TasksMgr.h"

using CardGame::Spider::Round;
using CardGame::Spider::SpiderTableCanvas;

namespace {

constexpr const char* kSta = "com.sorvik.velmargameshow.VelmarSta";
constexpr const char* kEp = "com.velmar.sdk.Ep";
constexpr double kFrame = 1.0 / 60;

struct StartUpTest : FreshStore {
    void SetUp() override {
        FreshStore::SetUp();
        ResetProcess();
        engine::Debug::echo = false;
    }
    void TearDown() override {
        ResetProcess();
        engine::Debug::echo = true;
        FreshStore::TearDown();
    }

    // What a new process starts without: the once-per-process flags, the records, the scenes.
    static void ResetProcess() { test_support::ResetProcess(); }
    // The process dies (only what is on disk stays) and starts again.
    static void Relaunch() {
        engine::PlayerPrefs::Save();
        ResetProcess();
        Restart();
    }

    static void Launch() { engine::SceneManager::LoadScene(Scenes::kFirstScene); }
    static void RunFrames(int n) {
        for (int i = 0; i < n; ++i) engine::PlayerLoop::Tick(kFrame);
    }
    // Frames until the condition holds; the seconds of virtual time it took, or -1.
    template <class F>
    static double RunUntil(F done, double limit = 10) {
        return test_support::FramesUntil([] { engine::PlayerLoop::Tick(kFrame); }, done, kFrame, limit);
    }
    static std::string Scene() { return engine::SceneManager::activeSceneName(); }
    // A start up to the game page and three frames on it; the alert open there, or null.
    static CommonAlertDialog* LaunchToTheAlert() {
        Launch();
        if (RunUntil([] { return Scene() == "game"; }) <= 0) return nullptr;
        RunFrames(3);
        engine::GameObject* go = UIMgr::S().GetOpenedUIDialogByName(UIDialogName::CommonAlert);
        return go ? go->GetComponent<CommonAlertDialog>() : nullptr;
    }
    static GamePage* Page() {
        engine::GameObject* go = engine::GameObject::Find("Canvas/GamePage");
        return go ? go->GetComponent<GamePage>() : nullptr;
    }
    static SpiderTableCanvas* Table() { return GameMgr::S() ? GameMgr::S()->playingTableUI.get() : nullptr; }

    template <class T>
    static T* OpenDialog(UIDialogName name) {
        engine::GameObject* go = UIMgr::S().GetOpenedUIDialogByName(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Plays the player's part in the win chain (Done on the level up and the result, Close on the
    // chest) until a fresh deal is on a fresh page; false when it does not come in `limit` seconds.
    static bool PlayWinChain(const GamePage* wonPage, double limit = 30) {
        return RunUntil([wonPage] {
            if (auto* level = OpenDialog<LevelUpDialog>(UIDialogName::LevelUpDialog)) level->OnClickDone();
            if (auto* result = OpenDialog<ResultDialog>(UIDialogName::ResultDialog); result && result->m_buttonDone->interactable())
                result->OnClickDone();
            if (auto* chest = OpenDialog<ResultRewardDialog>(UIDialogName::ResultRewardDialog);
                chest && chest->m_buttonClose->gameObject()->activeSelf())
                chest->OnClickClose();
            Round* next = GameMgr::S() ? GameMgr::S()->playingRound() : nullptr;
            return Page() && Page() != wonPage && next && next->status() == Round::Status::Playing && next->moves() == 0;
        }, limit) >= 0;
    }

    // "class.method" of every native call, in order.
    static std::vector<std::string> CallLog() {
        std::vector<std::string> out;
        for (auto& c : android::ClassRegistry::S().calls()) {
            std::string entry = c.method;
            if (c.method == "track" && !c.args.empty() && std::holds_alternative<std::string>(c.args[0]))
                entry += " " + std::get<std::string>(c.args[0]);
            out.push_back(entry);
        }
        return out;
    }
    static int IndexOf(const std::vector<std::string>& log, const std::string& entry) {
        auto it = std::find(log.begin(), log.end(), entry);
        return it == log.end() ? -1 : static_cast<int>(it - log.begin());
    }
    static int Count(const std::vector<std::string>& log, const std::string& entry) {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }

    // Deals a row from the stock as a tap on its top pile does: the first that still holds cards.
    static void TapStock() {
        SpiderTableCanvas* table = Table();
        ASSERT_NE(table, nullptr);
        Round* round = GameMgr::S()->playingRound();
        ASSERT_NE(round, nullptr);
        const int moves = round->moves();
        for (auto& ref : table->m_goHandPile) {
            auto* hand = ref.get();
            ASSERT_NE(hand, nullptr);
            ASSERT_TRUE(hand->pileDidClickedCallback);
            hand->pileDidClickedCallback(hand);
            if (round->moves() != moves) return;
        }
        FAIL() << "no stock pile dealt";
    }
};

TEST_F(StartUpTest, FirstRunWaitsTwoSecondsOnTheLogoThenDealsOnTheGamePage) {
    Launch();
    RunFrames(3);
    ASSERT_EQ(Scene(), "loading");
    engine::GameObject* logo = engine::GameObject::Find("Canvas/Logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_NE(logo->GetComponent<engine::Image>()->sprite(), nullptr) << "titleicon of loadinglogo";
    EXPECT_NE(engine::GameObject::Find("CrashReporter"), nullptr);

    const double loaded = RunUntil([] { return Scene() == "game"; });
    EXPECT_GT(loaded, 1.9);
    EXPECT_LT(loaded, 2.3);
    RunFrames(2);
    ASSERT_NE(Page(), nullptr);
    ASSERT_NE(GameMgr::S()->playingRound(), nullptr);
    EXPECT_FALSE(GameMgr::S()->isResumedRound());
    EXPECT_TRUE(Platform::isInited);
    EXPECT_TRUE(KrCloud::IsStarted());
    EXPECT_TRUE(ZuAdjust::sLaunched);
    EXPECT_FALSE(KrSta::sABVersion.empty()) << "set from the cloud's A/B version";

    // The long statistics start, then the analytics login, then app_launch.
    const auto log = CallLog();
    const int start = IndexOf(log, "startV2"), launch = IndexOf(log, "track app_launch");
    ASSERT_GE(start, 0);
    ASSERT_GT(launch, start);
    EXPECT_EQ(Count(log, "startV2"), 1);
    const auto starts = android::ClassRegistry::S().CallsTo(kSta, "startV2");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(std::get<std::string>(starts[0].args.at(0)), "parlorcardsxv");
    EXPECT_NE(std::get<std::string>(starts[0].args.at(4)).find("\"os_info\""), std::string::npos);
    EXPECT_EQ(android::ClassRegistry::S().CallsTo(kEp, "track").back().args.size(), 2u);

    // The deal animation ends, the bars come up.
    RunFrames(300);
    EXPECT_EQ(GameMgr::S()->playingRound()->status(), Round::Status::Playing);
}

TEST_F(StartUpTest, LaterRunWaitsThreeTenthsAndASecondPassRepeatsOnlyTheEveryPassSteps) {
    engine::PlayerPrefs::SetString("ab_version", "0,0,0");
    Launch();
    const double loaded = RunUntil([] { return Scene() == "game"; });
    EXPECT_GT(loaded, 0.25);
    EXPECT_LT(loaded, 0.6);
    RunFrames(10);
    android::ClassRegistry::S().ClearCalls();

    // A language change goes back to "loading" in the same process.
    engine::SceneManager::LoadScene(LoadingScene::kSceneName);
    EXPECT_GT(RunUntil([] { return Scene() == "loading"; }), -1);
    EXPECT_GT(RunUntil([] { return Scene() == "game"; }), 0.25);
    RunFrames(2);
    const auto log = CallLog();
    EXPECT_EQ(Count(log, "startV2"), 0);
    EXPECT_EQ(Count(log, "initSdk"), 0);
    EXPECT_EQ(Count(log, "track app_launch"), 1);
    EXPECT_NE(Page(), nullptr);
    EXPECT_NE(GameDefines::S(), nullptr);
}

TEST_F(StartUpTest, MovesSoundThroughTheCanvasAndARestartResumesTheSameGameQuietly) {
    Launch();
    ASSERT_GT(RunUntil([] { return Scene() == "game"; }), 0);
    RunFrames(300);  // the deal lands
    engine::GameObject* canvas = engine::GameObject::Find(GameScene::kUICanvasName);
    ASSERT_NE(canvas, nullptr);
    auto* source = canvas->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->isPlaying());

    TapStock();
    EXPECT_TRUE(source->isPlaying()) << "the tap's sound plays through the Canvas source";
    RunFrames(120);
    TapStock();
    RunFrames(120);
    Round* round = GameMgr::S()->playingRound();
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->moves(), 2);
    const auto snapshot = round->table()->Serialize();
    const std::string gameId = GameMgr::S()->GameID();
    ASSERT_TRUE(GameMgr::S()->HasSave());

    Relaunch();
    Launch();
    ASSERT_GT(RunUntil([] { return Scene() == "game"; }), 0);
    RunFrames(2);
    ASSERT_NE(GameMgr::S()->playingRound(), nullptr);
    EXPECT_TRUE(GameMgr::S()->isResumedRound());
    EXPECT_EQ(GameMgr::S()->playingRound()->table()->Serialize(), snapshot);
    EXPECT_EQ(GameMgr::S()->playingRound()->moves(), 2);
    // No deal animation: the bars come up 0.1 s after the start and the popup queue is never served.
    RunFrames(12);
    ASSERT_NE(Page(), nullptr);
    EXPECT_FALSE(TasksMgr::S().willShowAppLaunch());
    ASSERT_NE(Page()->m_homeQueue, nullptr);
    EXPECT_EQ(Page()->m_homeQueue->queue.size(), 2u) << "3 and 4 wait; nothing was served";
}

TEST_F(StartUpTest, ConsentWaitsOnTheLoadingScreen) {
    android::Simulator::S().ads.needConsent = true;
    Launch();
    RunUntil([] { return false; }, 3);
    EXPECT_EQ(Scene(), "loading");
    android::Simulator::S().AnswerConsent(false);
    RunFrames(30);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ad_gdpr", -1), 1);
    EXPECT_EQ(Scene(), "loading") << "refused: no further step";
    RunUntil([] { return !engine::Application::isPlaying(); }, 5);
    EXPECT_FALSE(engine::Application::isPlaying()) << "the native layer ends the application";

    // The next start asks nothing.
    Relaunch();
    android::Simulator::S().ads.needConsent = true;
    Launch();
    EXPECT_GT(RunUntil([] { return Scene() == "game"; }), 0);
}

TEST_F(StartUpTest, ConsentGivenLoadsTheGame) {
    android::Simulator::S().ads.needConsent = true;
    Launch();
    RunUntil([] { return false; }, 3);
    ASSERT_EQ(Scene(), "loading");
    android::Simulator::S().AnswerConsent(true);
    EXPECT_GT(RunUntil([] { return Scene() == "game"; }), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ad_gdpr", -1), 1);
}

TEST_F(StartUpTest, AWinByCallsBooksTheWinAndDealsAFreshGame) {
    Launch();
    ASSERT_GT(RunUntil([] { return Scene() == "game"; }), 0);
    RunFrames(300);
    Round* round = GameMgr::S()->playingRound();
    ASSERT_NE(round, nullptr);
    CardGame::Spider::PlayDriver driver(*round);
    ASSERT_TRUE(driver.Step());
    GameMgr::S()->SaveGame();
    ASSERT_TRUE(GameMgr::S()->HasSave());
    Player& player = DataMgr::S().player();
    const int coins = player.coins(), wins = player.totalWinCount();
    const GamePage* firstPage = Page();

    ASSERT_EQ(driver.Play(), Round::Status::Win);
    // The table reports the round's change to the page as after any move.
    Table()->moveCallback.Invoke();
    EXPECT_EQ(player.totalWinCount(), wins + 1);
    EXPECT_EQ(player.coins(), coins + GameDefines::S()->kWinCoins);
    EXPECT_EQ(player.totalExp(), GameDefines::S()->kWinExp);
    EXPECT_FALSE(GameMgr::S()->HasSave());
    // The headline waits for the table's win show, which a win by calls does not play.
    RunFrames(3);
    EXPECT_TRUE(UIMgr::S().GetOpenedUIDialogByName(UIDialogName::BestScoreDialog));
    Tessel::EventSystem::S().Send(UICommonMessage::TopBarHide, Tessel::Args{});
    EXPECT_TRUE(PlayWinChain(firstPage)) << "a fresh page for the fresh deal";
    EXPECT_EQ(player.undisplayedCoins(), 0);
}

// The developer win plays the table's win show; each dialog of the chain opens when the one before
// it is done, in the order of the chain, and the chain ends with a fresh deal.
TEST_F(StartUpTest, TheWholeWinChainRunsInOrderOnTheVirtualClock) {
    Launch();
    ASSERT_GT(RunUntil([] { return Scene() == "game"; }), 0);
    RunFrames(300);
    std::vector<std::pair<int, int>> shown;  // dialog, dialogs open with it
    const engine::ListenerId id = engine::ListenerId::Token();
    Tessel::EventSystem::S().Register(UIPageMessage::UIDialogDidShow, id, [&](int, const Tessel::Args& args) {
        if (!args.empty())
            if (const auto* name = std::any_cast<UIDialogName>(&args[0]))
                shown.emplace_back(static_cast<int>(*name), UIMgr::S().GetOpenedUIDialogCount());
    });
    Player& player = DataMgr::S().player();
    const int coins = player.coins(), startLevel = player.level();
    const GamePage* wonPage = Page();
    Table()->TestWinDirectly();
    ASSERT_GT(RunUntil([] { return UIMgr::S().GetOpenedUIDialogByName(UIDialogName::BestScoreDialog) != nullptr; }), 0);
    EXPECT_EQ(player.totalWinCount(), 1);
    // It stays while the win show plays and goes when the show ends.
    RunFrames(60);
    EXPECT_TRUE(UIMgr::S().GetOpenedUIDialogByName(UIDialogName::BestScoreDialog));
    EXPECT_TRUE(PlayWinChain(wonPage));
    Tessel::EventSystem::S().UnRegister(UIPageMessage::UIDialogDidShow, id);

    std::vector<int> order;
    for (auto& [name, open] : shown) {
        order.push_back(name);
        // The headline hands on before it goes, so the next one may open while it is still closing.
        EXPECT_LE(open, 2) << "dialog " << name;
    }
    std::vector<int> expected = {static_cast<int>(UIDialogName::BestScoreDialog)};
    if (player.level() != startLevel) expected.push_back(static_cast<int>(UIDialogName::LevelUpDialog));
    expected.push_back(static_cast<int>(UIDialogName::ResultDialog));
    // The first result of a process offers the reward chest when video 42 is ready.
    if (order.size() > expected.size()) expected.push_back(static_cast<int>(UIDialogName::ResultRewardDialog));
    EXPECT_EQ(order, expected);
    EXPECT_EQ(player.coins(), coins + GameDefines::S()->kWinCoins);
    EXPECT_EQ(player.undisplayedCoins(), 0);
}

// The progress button shows the collected share once the bars come up and after each collection,
// tweened over 0.2 s; both corner buttons stop taking taps when the deal auto-completes.
TEST_F(StartUpTest, TheCornerButtonsFollowTheCollectionAndStopDuringAutoComplete) {
    Launch();
    ASSERT_GT(RunUntil([] { return Scene() == "game"; }), 0);
    RunFrames(300);
    ButtonMode* mode = ButtonMode::S();
    ButtonDaily* daily = ButtonDaily::S();
    ASSERT_NE(mode, nullptr);
    ASSERT_NE(daily, nullptr);
    auto onPage = [](engine::Component* c) {
        for (engine::Transform* t = c->transform(); t; t = t->parent())
            if (t == Page()->transform()) return true;
        return false;
    };
    EXPECT_TRUE(onPage(mode));
    EXPECT_TRUE(onPage(daily));
    EXPECT_TRUE(mode->gameObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(mode->m_imageProgressBar->fillAmount(), 0);

    Round* round = GameMgr::S()->playingRound();
    CardGame::Spider::PlayDriver driver(*round);
    while (Table()->collectionPlan() == 0 && driver.Step()) {}
    const float plan = Table()->collectionPlan();
    ASSERT_GT(plan, 0) << "the driver collects a run";
    Page()->AnimationFinishedCallback("Collection");
    RunFrames(6);
    const float midway = mode->m_imageProgressBar->fillAmount();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, plan);
    RunFrames(12);
    EXPECT_FLOAT_EQ(mode->m_imageProgressBar->fillAmount(), plan);

    while (round->status() == Round::Status::Playing && driver.Step()) {}
    ASSERT_EQ(round->status(), Round::Status::Autocompletable);
    EXPECT_FALSE(mode->bDisable);
    ASSERT_TRUE(round->AutoComplete());
    Table()->moveCallback.Invoke();
    EXPECT_TRUE(mode->bDisable);
    EXPECT_TRUE(daily->bDisable);
}

// The in-game menu carries the features' entries in each panel, once each, however often the
// scenes are registered.
TEST_F(StartUpTest, TheMenuCarriesTheDailyFeaturesEntriesInBothPanels) {
    Scenes::Register();
    Launch();
    ASSERT_GT(RunUntil([] { return Scene() == "game"; }), 0);
    RunFrames(300);
    HomeDialog::Show(nullptr, nullptr);
    RunFrames(3);
    engine::GameObject* go = UIMgr::S().GetOpenedUIDialogByName(UIDialogName::HomeDialog);
    ASSERT_NE(go, nullptr);
    auto* menu = go->GetComponent<HomeDialog>();
    auto names = [](engine::RectTransform* row) {
        std::vector<std::string> out;
        for (int i = 0; row && i < row->childCount(); ++i) out.push_back(row->GetChild(i)->gameObject()->name());
        return out;
    };
    const std::vector<std::string> daily{"ButtonChallenge", "ButtonDailyGoal", "ButtonDailySign"};
    const std::vector<std::string> more{"ButtonStarChest", "ButtonTheme", "ButtonMore", "ButtonFBMessenger", "ButtonOnSale", "ButtonTest"};
    EXPECT_EQ(names(menu->m_rtEntryButtons.get()), daily);
    EXPECT_EQ(names(menu->m_rtEntryButtonsLanscape.get()), daily);
    EXPECT_EQ(names(menu->m_rtMoreEntryButtons.get()), more);
    EXPECT_EQ(names(menu->m_rtMoreEntryButtonsLanscape.get()), more);
}

// A store file that cannot be read is kept aside and the game starts afresh; the first page tells the
// player where the old file went, once.
TEST_F(StartUpTest, AnUnreadableStoreIsToldOnceWithWhereItWasKept) {
    engine::PlayerPrefs::CloseForTests();
    const std::string file = engine::Application::persistentDataPath() + "/prefs.db";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a store at all, only some words";
    CommonAlertDialog* alert = LaunchToTheAlert();
    ASSERT_NE(alert, nullptr);
    const std::string text = alert->m_textContent->text();
    EXPECT_NE(text.find("could not be read"), std::string::npos) << text;
    EXPECT_NE(text.find(" as prefs.damaged-"), std::string::npos) << text;
    EXPECT_EQ(text.find("{0}"), std::string::npos);
    alert->onClickDone();
    RunFrames(30);
    ASSERT_NE(GameMgr::S()->playingRound(), nullptr);

    // A later page of the same process, and the next start, say nothing more.
    Tessel::EventSystem::S().Send(GameMessage::StartNewGame, Tessel::Args{-1});
    RunFrames(3);
    EXPECT_EQ(UIMgr::S().GetOpenedUIDialogByName(UIDialogName::CommonAlert), nullptr);
    Relaunch();
    Launch();
    ASSERT_GT(RunUntil([] { return Scene() == "game"; }), 0);
    RunFrames(3);
    EXPECT_EQ(UIMgr::S().GetOpenedUIDialogByName(UIDialogName::CommonAlert), nullptr);
}

// A save the store holds as a number (a hand-made store, an old restore) cannot be resumed: the start
// says so in the log, drops it and deals afresh, as for a damaged save.
TEST_F(StartUpTest, ASaveOfAnotherKindIsToldAndTheStartDealsAfresh) {
    PlayerPrefsMgr::SetInt("GameMgr_Save", 5, true);
    engine::PlayerPrefs::Save();
    Restart();
    test_support::LogRecorder logs;
    Launch();
    ASSERT_GT(RunUntil([] { return Scene() == "game"; }), 0);
    RunFrames(3);
    ASSERT_NE(GameMgr::S()->playingRound(), nullptr);
    EXPECT_FALSE(GameMgr::S()->isResumedRound());
    EXPECT_EQ(GameMgr::S()->playingRound()->moves(), 0);
    EXPECT_TRUE(logs.Has(engine::LogType::Error, "saved game")) << "told like an unreadable save";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("GameMgr_Save"));
}

// A first start where nothing can be written (the disk is full): the game reaches its page and plays on
// a store in memory, tells the player once that progress cannot be saved and where, tries again at
// every flush and writes it all with the first flush that finds room.
TEST_F(StartUpTest, AStoreThatCannotBeWrittenStillPlaysAndIsToldOnceWithTheFolder) {
    namespace fs = std::filesystem;
    const std::string own = engine::Application::persistentDataPath();
    const std::string folder = own + "/full";  // a first start: no store yet
    fs::remove_all(folder);
    fs::create_directory(folder);
    struct OwnFolderAfter {
        std::string own, folder;
        ~OwnFolderAfter() {
            engine::PlayerPrefs::CloseForTests();
            setenv("SPIDER_DATA_DIR", own.c_str(), 1);
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        }
    } restore{own, folder};
    engine::PlayerPrefs::CloseForTests();
    setenv("SPIDER_DATA_DIR", folder.c_str(), 1);
    const auto stored = [&] {
        std::error_code ec;
        return fs::exists(folder + "/prefs.db", ec) && fs::file_size(folder + "/prefs.db", ec) > 0;
    };
    {
        test_support::FullDisk full;
        CommonAlertDialog* alert = LaunchToTheAlert();
        ASSERT_NE(alert, nullptr);
        const std::string text = alert->m_textContent->text();
        EXPECT_NE(text.find("cannot be saved"), std::string::npos) << text;
        EXPECT_NE(text.find(folder), std::string::npos) << text;
        EXPECT_EQ(text.find("{0}"), std::string::npos);
        alert->onClickDone();
        Tessel::EventSystem::S().Send(GameMessage::StartNewGame, Tessel::Args{-1});
        RunFrames(3);
        EXPECT_EQ(UIMgr::S().GetOpenedUIDialogByName(UIDialogName::CommonAlert), nullptr) << "told once";
        RunFrames(300);  // "DealCards" ends
        TapStock();
        RunFrames(150);  // flushes refused meanwhile
        ASSERT_NE(GameMgr::S()->playingRound(), nullptr);
        EXPECT_EQ(GameMgr::S()->playingRound()->moves(), 1);
        EXPECT_TRUE(engine::PlayerPrefs::hasUnsavedChanges());
        EXPECT_FALSE(stored());
    }
    RunFrames(90);  // room again: the next flush writes
    EXPECT_FALSE(engine::PlayerPrefs::hasUnsavedChanges());
    EXPECT_TRUE(stored());

    // The next start finds the game in progress and has nothing to tell.
    ResetProcess();
    Restart();
    Launch();
    ASSERT_GT(RunUntil([] { return Scene() == "game"; }), 0);
    RunFrames(3);
    EXPECT_EQ(UIMgr::S().GetOpenedUIDialogByName(UIDialogName::CommonAlert), nullptr);
    EXPECT_TRUE(GameMgr::S()->isResumedRound());
    ASSERT_NE(GameMgr::S()->playingRound(), nullptr);
    EXPECT_EQ(GameMgr::S()->playingRound()->moves(), 1);
}

// A notice's answer comes once; withdrawn with its animation it answers Close or false, removed at once
// it answers nothing; the page going closes both.
TEST_F(StartUpTest, NoticesAnswerOnceAndGoWithThePage) {
    engine::PlayerPrefs::SetString("ab_version", "0,0,0");
    Launch();
    ASSERT_GT(RunUntil([] { return Scene() == "game"; }), 0);
    RunFrames(10);
    std::vector<std::string> answers;
    auto& ui = UIMgr::S();

    AutoCompleteNotification::Show([&](bool ok) { answers.push_back(ok ? "auto yes" : "auto no"); });
    GameOverNotification::Show([&](GameOverNotification::SpiderType t) { answers.push_back("over " + std::to_string(static_cast<int>(t))); });
    RunFrames(30);
    AutoCompleteNotification::Hide(true);
    AutoCompleteNotification::Hide(true);
    GameOverNotification::Hide(false);
    RunFrames(30);
    EXPECT_EQ(answers, std::vector<std::string>{"auto no"});
    EXPECT_EQ(ui.GetOpenedUINotificationByName(UINotificationName::AutoCompleteNotification), nullptr);
    EXPECT_EQ(ui.GetOpenedUINotificationByName(UINotificationName::GameOverNotification), nullptr);

    answers.clear();
    GameOverNotification::Show([&](GameOverNotification::SpiderType t) { answers.push_back("over " + std::to_string(static_cast<int>(t))); });
    RunFrames(2);
    GameOverNotification::Hide(true);
    RunFrames(30);
    EXPECT_EQ(answers, std::vector<std::string>{"over 2"});

    // A fresh page (a new deal) closes what the old one left open, without an answer.
    answers.clear();
    AutoCompleteNotification::Show([&](bool) { answers.push_back("auto"); });
    RunFrames(2);
    Tessel::EventSystem::S().Send(GameMessage::StartNewGame, Tessel::Args{-1});
    RunFrames(3);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(ui.GetOpenedUINotificationByName(UINotificationName::AutoCompleteNotification), nullptr);
}

// The first page after a loading pass serves 3 then 4 once the deal lands; every later page 10, 4, 11.
TEST_F(StartUpTest, HomeQueueServesTheLaunchFlowsOnTheFirstPageOnly) {
    engine::PlayerPrefs::SetString("ab_version", "0,0,0");
    Launch();
    ASSERT_GT(RunUntil([] { return Scene() == "game"; }), 0);
    RunFrames(2);
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->m_homeQueue->queue.size(), 2u);
    EXPECT_EQ(Page()->m_homeQueue->queue.front().id, GamePage::kAppLaunch);
    RunFrames(300);  // "DealCards" ends
    EXPECT_TRUE(Page()->m_homeQueue->queue.empty());

    Tessel::EventSystem::S().Send(GameMessage::StartNewGame, Tessel::Args{-1});
    RunFrames(2);
    ASSERT_NE(Page(), nullptr);
    std::vector<int> ids;
    for (auto& m : Page()->m_homeQueue->queue) ids.push_back(m.id);
    EXPECT_EQ(ids, (std::vector<int>{GamePage::kBackToHome, GamePage::kNothing, GamePage::kRemainingAppLaunch}));
    RunFrames(300);
    EXPECT_TRUE(Page()->m_homeQueue->queue.empty()) << "each flow reported it had finished";
}

TEST_F(StartUpTest, StatusBarClockShowsMinutesAndSeconds) {
    EXPECT_EQ(GameStatusBar::ClockText(59), "00:59");
    EXPECT_EQ(GameStatusBar::ClockText(60), "01:00");
    EXPECT_EQ(GameStatusBar::ClockText(65), "01:05");
    EXPECT_EQ(GameStatusBar::ClockText(3725), "62:05");
}

// A challenge left before its first move is never saved; the next start deals a graded game
// without it, so a new day cannot attach it to that deal.
TEST_F(StartUpTest, AnUnsavedChallengeDoesNotRideOnTheNextGradedDeal) {
    engine::Clock::SetTimeZoneForTests("UTC");
    engine::Clock::SetNowForTests(DateTime(2024, 3, 7, 12, 0, 0, DateTime::Kind::Utc).wallMillis());
    Launch();
    ASSERT_GT(RunUntil([] { return Scene() == "game"; }), -1);
    RunFrames(2);
    TaskDailyChallenge* task = TaskDailyChallenge::S();
    ASSERT_NE(task, nullptr);
    task->set_playingChallenge(task->currentMonthlyRecord()->selectedDailyRecord()->challenges);
    GameMgr::S()->StartChallengeGame();
    ASSERT_FALSE(PlayerPrefsMgr::GetString("Task_6_playingChallenge").empty());

    engine::Clock::SetNowForTests(DateTime(2024, 3, 8, 12, 0, 0, DateTime::Kind::Utc).wallMillis());
    Relaunch();
    Launch();
    ASSERT_GT(RunUntil([] { return Scene() == "game"; }), -1);
    RunFrames(2);
    task = TaskDailyChallenge::S();
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->playingChallenge(), nullptr);
    EXPECT_EQ(PlayerPrefsMgr::GetString("Task_6_playingChallenge"), "");
    EXPECT_NE(GameMgr::S()->GameID(), "challenge");
    TasksMgr::S().OnGameWin();
    EXPECT_EQ(PlayerPrefsMgr::GetInt("Task_6_Medals_2024_3"), 0);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("Task_6_allTimeMedal"), 0);
}

}  // namespace

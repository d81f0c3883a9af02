/*
 * Plays whole rounds through the game manager and compares what each start, restart, resume, win
 * and give-up leaves in the player, the records, the store, the task hooks and the native call
 * log. Most tests first cut the built-in deals to one seed per list, so the dealt seed shows which
 * list was picked. Counters carry over between the rows of a table, so those tests take a baseline
 * after the start and compare differences. The logs are cleared at the same point, which keeps the
 * start's own calls out of the checks. The last tests leave rounds aside for the frame order, the
 * quit and the return from the background.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "platform/PnJni.h"
#include "foundation/storage/JsonHelper.h"
#include "platform/ad/AdInfo.h"
#include "platform/attribution/SDKAdjust.h"
#include "shell/GameMgrTestSupport.h"

using namespace shell_test;
using CardGame::Spider::GameMode;
using CardGame::Spider::Round;

namespace {
// Calls matches on this full class name; the stage reports of a start and an end are both logged
// under it.
constexpr const char* kSta = "com.sorvik.velmargameshow.VelmarSta";
// Compares whole entries, so a hook must be given with its prefix, as in "0:OnGameStart".
int Count(const std::vector<std::string>& log, const std::string& entry) {
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}
}  // namespace

// The expected tier is worked out here from the wins. Mode 2 with 3 wins is Easy_102_3, with 7
// wins (2 % 3 = 2) Standard_202_7, and with 8 wins (3 % 3 = 0) Easy_102_8.
TEST_F(GameMgrFixture, GradedDealFollowsTheWinsInTheSuitMode) {
    OneSeedPerList();
    for (int mode = 0; mode < 4; ++mode) {
        for (int wins = 0; wins <= 11; ++wins) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " wins " + std::to_string(wins));
            DataMgr::S().settings().set_suit(mode);
            // Writes through the returned reference. Only the record of this suit mode changes;
            // the player's total win count stays at 0.
            DataMgr::S().record().GetTotalRecord(true, mode).winCount = wins;
            Round* round = mgr().StartGradedGame();
            ASSERT_NE(round, nullptr);
            std::string label;
            int seed;
            // The new player list serves mode 0 alone. The other modes begin with easy deals for
            // the same first five wins.
            if (wins < 5 && mode == 0) {
                label = "NewPlayer", seed = 1;
            } else if (wins < 5 || (wins - 5) % 3 == 0) {
                label = "Easy", seed = 100 + mode;
            } else {
                label = "Standard", seed = 200 + mode;
            }
            EXPECT_EQ(mgr().GameID(), label + "_" + std::to_string(seed) + "_" + std::to_string(wins));
            EXPECT_EQ(round->defaultDatas(), CardGame::DataMgr::DealFromSeed(seed));
            EXPECT_EQ(static_cast<int>(round->gameMode()), mode);
            EXPECT_EQ(round->GetUserExtraInfo("game_type").value_or(""), std::to_string(mode + 1) + "suit");
        }
    }
    // Wins 5, 8, 11 are easy; the extra values carry the seed's file and id.
    Round* round = mgr().playingRound();
    // The loop ended on mode 3 with 11 wins, and (11 - 5) % 3 = 0 makes that an easy deal, with
    // the id 3 that OneSeedPerList gave it.
    EXPECT_EQ(round->GetUserExtraInfo("game_mode").value_or(""), "easy");
    EXPECT_EQ(round->GetUserExtraInfo("game_id").value_or(""), "3");
    // The stage follows the player's total wins, not the record's 11: 0 wins give stage 1.
    EXPECT_EQ(round->GetUserExtraInfo("stage_id").value_or(""), "1");
    EXPECT_FALSE(mgr().isResumedRound());
}

TEST_F(GameMgrFixture, EmptySeedListDealsAtRandom) {
    // With no wins stored the start would draw from this list, so emptying it is enough to reach
    // the random deal.
    CardGame::DataMgr::S().m_SpiderNewPlayerRounds.clear();
    Round* round = mgr().StartGradedGame();
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(mgr().GameID(), "random game");
    EXPECT_EQ(round->GetUserExtraInfo("game_id").value_or(""), "-1");
    // The fallback "x" tells a value stored as empty from one that is missing; only the first
    // passes.
    EXPECT_EQ(round->GetUserExtraInfo("game_mode").value_or("x"), "");
    // Two packs of 52 cards.
    EXPECT_EQ(round->defaultDatas().size(), 104u);
}

TEST_F(GameMgrFixture, StartingCountsThePlayTellsTheTasksAndReportsTheStage) {
    OneSeedPerList();
    // The stage is one more than the total wins, so 4 wins report stage 5.
    player().set_totalWinCount(4);
    mgr().StartGradedGame();
    EXPECT_EQ(player().totalAllPlayCount(), 1);
    EXPECT_EQ(Count(log, "0:OnGameStart"), 1);
    // Comparing the whole list also proves that the start reported the stage just once.
    EXPECT_EQ(Calls(kSta, "onPlayLevel"), (std::vector<std::vector<std::string>>{{"5", ""}}));
    EXPECT_EQ(Events(), std::vector<std::string>{"game_start {\"stage_id\":\"5\"}"});
    EXPECT_FALSE(mgr().HasSave());  // nothing is saved before the first move
}

TEST_F(GameMgrFixture, ChallengeIsDealtInOneSuitWhateverTheSetting) {
    // Suit setting 3 would deal in four suits, so the one suit checked below can't come from the
    // setting.
    DataMgr::S().settings().set_suit(3);
    auto challenge = std::make_shared<TaskDailyChallenge::Challenge>();
    challenge->set_day(DateTime(2024, 3, 7, 0, 0, 0, DateTime::Kind::Local));
    TaskDailyChallenge::S()->set_playingChallenge(challenge);
    // Setting the challenge stores it at once, before a round is started.
    EXPECT_FALSE(PlayerPrefsMgr::GetString("Task_6_playingChallenge").empty());
    Round* round = mgr().StartChallengeGame();
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->gameMode(), GameMode::OneSuit);
    EXPECT_EQ(mgr().GameID(), "challenge");
    // Year, month and day are joined without padding: 2024, 3 and 7 give 202437. The same number
    // seeds the deal, so the day alone fixes the cards.
    EXPECT_EQ(round->GetUserExtraInfo("game_id").value_or(""), "202437");
    EXPECT_EQ(round->GetUserExtraInfo("game_mode").value_or(""), "challenge");
    EXPECT_EQ(round->GetUserExtraInfo("game_type").value_or(""), "1suit");
    EXPECT_EQ(round->defaultDatas(), CardGame::DataMgr::DealFromSeed(202437));

    // The restart deals the same challenge again and keeps the label.
    Play();
    Round* again = mgr().RestartChallengeGame();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->defaultDatas(), CardGame::DataMgr::DealFromSeed(202437));
    EXPECT_EQ(again->GetUserExtraInfo("game_id").value_or(""), "202437");
    EXPECT_EQ(mgr().GameID(), "challenge");
}

// An untouched or played round, from the menu or not, after 59 or 60 seconds.
TEST_F(GameMgrFixture, GiveupMatrix) {
    OneSeedPerList();
    struct Row {
        bool played, menu;
        double seconds;
        bool counted, failedHook, ad;
    } rows[] = {
        {false, false, 0, false, false, false}, {false, false, 60.5, false, false, false},
        {false, true, 0, false, false, true},   {true, true, 0, false, true, true},
        {true, true, 60.5, false, true, true},  {true, false, 59.5, true, true, false},
        {true, false, 60.5, true, true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.played) + std::to_string(r.menu) + " " + std::to_string(r.seconds));
        mgr().StartGradedGame();
        if (r.played) Play();
        // The half seconds keep the clock off a whole second, as the frames are a third of a
        // second long.
        RunSeconds(r.seconds);
        // Taken anew for each row, since the counted rows raise these totals for good.
        const int plays = player().totalPlayCount();
        const int losses = DataMgr::S().record().GetTotalRecord(true, 0).playCount;
        // Cleared after the start and the move, so that what is found below comes from the give-up
        // alone.
        interstitials.clear();
        log.clear();
        Native().ClearCalls();

        // The mark is set by hand just before the call, as it would turn up after a choice in the
        // menu.
        mgr().m_isNewGameOrRestart = r.menu;
        mgr().Giveup();
        EXPECT_EQ(player().totalPlayCount() - plays, r.counted ? 1 : 0);
        EXPECT_EQ(DataMgr::S().record().GetTotalRecord(true, 0).playCount - losses, r.counted ? 1 : 0);
        EXPECT_EQ(Count(log, "0:OnGameFailed"), r.failedHook ? 1 : 0);
        // This must be an ASSERT, because the checks below index the first entry.
        ASSERT_EQ(interstitials.size(), r.ad ? 1u : 0u);
        if (r.ad) {
            EXPECT_EQ(interstitials[0].nADID, 8);
            EXPECT_FLOAT_EQ(interstitials[0].loadingDuration, 0.3f);
            EXPECT_FALSE(interstitials[0].bHalfScreen);
        }
        // The finish is reported in every row, even for an untouched round that counts nothing. No
        // row wins, so the stage stays 1.
        EXPECT_EQ(Events(), std::vector<std::string>{"game_finish {\"stage_id\":\"1\",\"is_clear\":false}"});
        const auto ends = Calls(kSta, "onLevelEnd");
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0][1], "false");
        // The cast cuts the fraction: 59.5 is reported as 59 and 60.5 as 60.
        EXPECT_EQ(ends[0][3], "{\"remain_life\":" + std::to_string(static_cast<int>(r.seconds)) + "}");
        // The give-up uses up the mark. Left standing, it would keep the next loss from being
        // counted.
        EXPECT_FALSE(mgr().m_isNewGameOrRestart);
        EXPECT_EQ(mgr().playingRound(), nullptr);
        EXPECT_FALSE(mgr().HasSave());
    }
}

// A restart that finds no round returns null, but it still has to clear the mark; both kinds of
// restart are tried.
TEST_F(GameMgrFixture, MenuRestartWithNothingToRestartDropsTheMenuMark) {
    OneSeedPerList();
    mgr().m_isNewGameOrRestart = true;
    EXPECT_EQ(mgr().RestartRandomGame(), nullptr);
    EXPECT_FALSE(mgr().m_isNewGameOrRestart);
    mgr().m_isNewGameOrRestart = true;
    EXPECT_EQ(mgr().RestartChallengeGame(), nullptr);
    EXPECT_FALSE(mgr().m_isNewGameOrRestart);
    // So the next played round given up still counts.
    mgr().StartGradedGame();
    // A played round given up within the minute and outside the menu: it counts as a play and
    // shows no ad.
    Play();
    mgr().Giveup();
    EXPECT_EQ(player().totalPlayCount(), 1);
    EXPECT_TRUE(interstitials.empty());
}

TEST_F(GameMgrFixture, RestartDealsTheSameDealAndCarriesTheRandomMarks) {
    OneSeedPerList();
    Round* first = mgr().StartGradedGame();
    // Marks the round as a random deal, which the restart copies and the loss count at the end
    // depends on.
    first->SetUserExtraInfo("IsRandom", std::string("1"));
    first->SetUserExtraInfo("ExplicitDifficulty", std::string("0"));
    first->SetUserExtraInfo("RoundInfo", std::string("info"));
    // An id that can't be read as a number comes back as "0" after the restart.
    first->SetUserExtraInfo("game_id", std::string("not a number"));
    // The deal and the label are copied out, because the restart replaces the round they came
    // from.
    const auto deal = first->defaultDatas();
    const std::string label = mgr().GameID();
    Play();
    Round* again = mgr().RestartRandomGame();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->defaultDatas(), deal);
    EXPECT_EQ(again->moves(), 0);
    EXPECT_EQ(again->GetUserExtraInfo("IsRandom").value_or(""), "1");
    EXPECT_EQ(again->GetUserExtraInfo("ExplicitDifficulty").value_or("x"), "0");
    // This mark was not set on the first round; the restart stores it as empty instead of leaving
    // it out.
    EXPECT_EQ(again->GetUserExtraInfo("ImplicitDifficulty").value_or("x"), "");
    EXPECT_EQ(again->GetUserExtraInfo("RoundInfo").value_or(""), "info");
    EXPECT_EQ(again->GetUserExtraInfo("game_id").value_or(""), "0");
    EXPECT_EQ(mgr().GameID(), label);
    // The played round was a random deal's loss.
    EXPECT_EQ(player().totalRandomPlayCount(), 1);
}

// Six wins cover two full backup cycles, with uploads after wins 3 and 6 and none between.
TEST_F(GameMgrFixture, WinBooksEverythingAndEveryThirdWinBacksUp) {
    OneSeedPerList();
    for (int win = 1; win <= 6; ++win) {
        SCOPED_TRACE(win);
        mgr().StartGradedGame();
        Play();
        log.clear();
        Native().ClearCalls();
        // Read after the start, so the differences below are the reward of the win alone.
        const int coins = player().coins(), exp = player().totalExp(), undisplayed = player().undisplayedCoins();
        mgr().Win();
        EXPECT_EQ(player().totalWinCount(), win);
        EXPECT_EQ(player().coins() - coins, 25);
        EXPECT_EQ(player().undisplayedCoins() - undisplayed, 25);
        EXPECT_EQ(player().totalExp() - exp, 10);
        EXPECT_EQ(DataMgr::S().record().GetTotalRecord(true, 0).winCount, win);
        EXPECT_EQ(Count(log, "0:OnGameWin"), 1);
        EXPECT_EQ(Calls(kSta, "onLevelEnd").at(0).at(0), std::to_string(win));  // the stage before the win
        EXPECT_EQ(Events(), std::vector<std::string>{"game_finish {\"stage_id\":\"" + std::to_string(win) +
                                                     "\",\"is_clear\":true}"});
        const auto pushes = Calls(kCloud, "pushDeviceData");
        // An ASSERT on the exact number, so that the first push can be read safely below.
        ASSERT_EQ(pushes.size(), win % 3 == 0 ? 1u : 0u);
        if (!pushes.empty()) {
            EXPECT_EQ(pushes[0].at(0), SDKAdjust::AdjustGetAdid());
            // The fallback -1 makes a document without the key fail. A push sent before the reward
            // was booked would be 25 coins short.
            EXPECT_EQ(JsonHelper::GetInt(JsonHelper::ToObject(pushes[0].at(1)), "Player_coins", -1), player().coins())
                << "the document of the state after the win";
        }
        EXPECT_EQ(mgr().playingRound(), nullptr);
        EXPECT_FALSE(mgr().HasSave());
    }
}

// Counters a long career (or an edited store) left at the top of their range stop there: no
// counter of a start, a loss or a win wraps to the lowest int.
TEST_F(GameMgrFixture, CountersAtTheTopOfTheirRangeStopThere) {
    OneSeedPerList();
    // The rows stand on both sides of the limit. Coins at INT_MAX - 25 plus the reward of 25 land
    // exactly on INT_MAX, while INT_MAX - 24 would pass it by one; experience does the same with
    // its reward of 10. Counters at INT_MAX - 1 take one last step.
    struct Case {
        int counts, coins, exp;        // stored before the round
        int countsAfter, coinsAfter, expAfter;
        const char* stage;             // the stage the round reports
    } cases[] = {
        {INT_MAX - 1, INT_MAX - 25, INT_MAX - 10, INT_MAX, INT_MAX, INT_MAX, "2147483647"},
        {INT_MAX - 1, INT_MAX - 1, INT_MAX - 1, INT_MAX, INT_MAX, INT_MAX, "2147483647"},
        {INT_MAX, INT_MAX - 24, INT_MAX - 9, INT_MAX, INT_MAX, INT_MAX, "2147483647"},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, "2147483647"},
    };
    // Sets each counter that a start, a win or a loss may raise, in the player and in both the
    // all-time and the daily record.
    auto setAll = [](int counts, int coins, int exp) {
        Player& p = player();
        p.set_totalPlayCount(counts);
        p.set_totalWinCount(counts);
        p.set_dailyPlayCount(counts);
        p.set_dailyWinCount(counts);
        p.set_totalRandomPlayCount(counts);
        p.set_totalRandomWinCount(counts);
        p.set_totalAllPlayCount(counts);
        p.set_coins(coins);
        p.set_undisplayedCoins(coins);
        p.set_totalExp(exp);
        Record::TotalRecord& history = DataMgr::S().record().GetTotalRecord(true, 0);
        Record::TotalRecord& daily = DataMgr::S().record().GetTotalRecord(false, 0);
        // Goes over pointers so that the stored records are changed, not copies.
        for (Record::TotalRecord* r : {&history, &daily}) {
            r->winCount = r->playCount = counts;
            r->totalTime = INT_MAX;  // the round's seconds are added to it
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.counts) + " " + std::to_string(c.coins) + " " + std::to_string(c.exp));
        setAll(c.counts, c.coins, c.exp);
        Native().ClearCalls();
        Round* round = mgr().StartGradedGame();
        ASSERT_NE(round, nullptr);
        // Without this mark the random counters would not move, and their limit would go untested.
        round->SetUserExtraInfo("IsRandom", std::string("1"));
        EXPECT_EQ(player().totalAllPlayCount(), c.countsAfter);
        EXPECT_EQ(Calls(kSta, "onPlayLevel").at(0).at(0), c.stage);
        Play();
        // Lets some seconds pass, so that the win has a time to add to a total already at INT_MAX.
        RunSeconds(2);
        // Drops the start's calls; the first onLevelEnd read below is then the win's.
        Native().ClearCalls();
        mgr().Win();
        // A reference, so the checks after the give-up further down read the new values through it
        // too.
        const Player& p = player();
        for (int v : {p.totalPlayCount(), p.totalWinCount(), p.dailyPlayCount(), p.dailyWinCount(),
                      p.totalRandomPlayCount(), p.totalRandomWinCount()})
            EXPECT_EQ(v, c.countsAfter);
        EXPECT_EQ(p.coins(), c.coinsAfter);
        EXPECT_EQ(p.undisplayedCoins(), c.coinsAfter);
        EXPECT_EQ(p.totalExp(), c.expAfter);
        for (bool allTime : {true, false}) {
            const Record::TotalRecord& r = DataMgr::S().record().GetTotalRecord(allTime, 0);
            EXPECT_EQ(r.winCount, c.countsAfter);
            EXPECT_EQ(r.playCount, c.countsAfter);
            EXPECT_EQ(r.totalTime, INT_MAX);
        }
        EXPECT_EQ(Calls(kSta, "onLevelEnd").at(0).at(0), c.stage);

        // A counted loss at the top stops there too.
        setAll(c.counts, c.coins, c.exp);
        // The counters were put back first because the win has already moved them. The new round
        // needs the random mark again, as a fresh deal doesn't have it.
        mgr().StartGradedGame()->SetUserExtraInfo("IsRandom", std::string("1"));
        Play();
        mgr().Giveup();
        for (int v : {p.totalPlayCount(), p.dailyPlayCount(), p.totalRandomPlayCount(),
                      DataMgr::S().record().GetTotalRecord(true, 0).playCount,
                      DataMgr::S().record().GetTotalRecord(false, 0).playCount})
            EXPECT_EQ(v, c.countsAfter);
    }
}

TEST_F(GameMgrFixture, SavedGameSurvivesAProcessRestart) {
    OneSeedPerList();
    mgr().StartGradedGame();
    Play();
    RunSeconds(12);
    Play();  // saves the clock with it
    Round* round = mgr().playingRound();
    // Everything to compare is copied out here, since the round is gone after the reset.
    const std::string snapshot = round->table()->Serialize();
    const int moves = round->moves(), score = round->score(), seconds = round->timePassed();
    ASSERT_TRUE(mgr().HasSave());
    EXPECT_NE(PlayerPrefsMgr::Backup().find("\"GameMgr_Save\""), std::string::npos);

    // The store's next flush takes it to disk; then the process dies and starts again.
    RunSeconds(1.5);
    // The reset comes after the flush above, as only what has reached the disk outlives the
    // restart.
    mgr().Reset();
    Restart();
    DataMgr::S().Reset();
    ASSERT_TRUE(mgr().HasSave());
    mgr().ResetGame();
    Round* resumed = mgr().ResumeGame();
    ASSERT_NE(resumed, nullptr);
    EXPECT_TRUE(mgr().isResumedRound());
    EXPECT_EQ(resumed->table()->Serialize(), snapshot);
    EXPECT_EQ(resumed->moves(), moves);
    EXPECT_EQ(resumed->score(), score);
    // The 1.5 seconds run after the last move are not in the save, so the resumed clock stands
    // where that move left it.
    EXPECT_EQ(resumed->timePassed(), seconds);
    // The label of the deal is not brought back with the round.
    EXPECT_EQ(mgr().GameID(), "");
    EXPECT_EQ(Count(log, "0:OnGameResume"), 1);
    EXPECT_EQ(player().totalAllPlayCount(), 1);  // a resume counts no play
}

TEST_F(GameMgrFixture, UnreadableSaveStartsAGradedDealAndLeavesNoSave) {
    OneSeedPerList();
    mgr().StartGradedGame();
    Play();
    // Half of a real save is used, so the text starts out well formed and breaks off in the
    // middle.
    const std::string text = PlayerPrefsMgr::GetString("GameMgr_Save");
    // Drops the round in memory, so that the resume has to turn to the store.
    mgr().m_currentRound = nullptr;
    test_support::LogRecorder logs;
    PlayerPrefsMgr::SetString("GameMgr_Save", text.substr(0, text.size() / 2), true);
    Round* round = mgr().ResumeGame();
    ASSERT_NE(round, nullptr);
    EXPECT_FALSE(mgr().isResumedRound());
    EXPECT_EQ(round->moves(), 0);
    // The fresh deal has no move yet, so the store stays empty once the damaged text is dropped.
    EXPECT_FALSE(mgr().HasSave());
    EXPECT_EQ(logs.Count(engine::LogType::Error), 1);
    // With nothing saved at all there is nothing to report.
    mgr().m_currentRound = nullptr;
    // The key is gone by now. The resume deals again, and the error count stays at 1.
    ASSERT_NE(mgr().ResumeGame(), nullptr);
    EXPECT_EQ(logs.Count(engine::LogType::Error), 1);

    // A give-up meeting a damaged save counts nothing and drops it.
    mgr().m_currentRound = nullptr;
    PlayerPrefsMgr::SetString("GameMgr_Save", "{\"m_gameMode\":", true);
    const int plays = player().totalPlayCount();
    mgr().Giveup();
    EXPECT_EQ(player().totalPlayCount(), plays);
    EXPECT_FALSE(mgr().HasSave());
    // The same damage met by a restart from the menu: no round comes back, and the mark is cleared
    // as well.
    mgr().m_isNewGameOrRestart = true;
    PlayerPrefsMgr::SetString("GameMgr_Save", "garbage", true);
    EXPECT_EQ(mgr().RestartRandomGame(), nullptr);
    EXPECT_FALSE(mgr().m_isNewGameOrRestart);
}

// A save of another kind than text (a hand-made store, an old restore) is as unplayable as a damaged
// one: the start that meets it says so, drops it and deals afresh.
TEST_F(GameMgrFixture, ASaveOfAnotherKindIsToldLikeAnUnreadableOne) {
    OneSeedPerList();
    // Each entry writes the save's key in a different way; the loop runs it twice, once for the
    // resume and once for the restart.
    const std::vector<std::pair<const char*, std::function<void()>>> kinds{
        {"int", [] { PlayerPrefsMgr::SetInt("GameMgr_Save", 5, true); }},
        {"float", [] { PlayerPrefsMgr::SetFloat("GameMgr_Save", 1.5f, true); }},
        {"empty text", [] { PlayerPrefsMgr::SetString("GameMgr_Save", "", true); }},
    };
    for (const auto& [name, store] : kinds) {
        SCOPED_TRACE(name);
        mgr().m_currentRound = nullptr;
        store();
        EXPECT_TRUE(mgr().HasSave()) << "the start resumes it, so it is heard of";
        // A new recorder for each kind starts from 0, so the two errors counted below belong to
        // this kind alone.
        test_support::LogRecorder logs;
        Round* round = mgr().ResumeGame();
        ASSERT_NE(round, nullptr);
        EXPECT_FALSE(mgr().isResumedRound());
        EXPECT_EQ(round->moves(), 0);
        EXPECT_EQ(logs.Count(engine::LogType::Error), 1);
        // Asks for the key itself, so that a leftover value of any type would show.
        EXPECT_FALSE(PlayerPrefsMgr::HasKey("GameMgr_Save"));

        // A restart or give-up meeting it drops it the same way.
        mgr().m_currentRound = nullptr;
        store();
        EXPECT_EQ(mgr().RestartRandomGame(), nullptr);
        EXPECT_EQ(logs.Count(engine::LogType::Error), 2);
        EXPECT_FALSE(PlayerPrefsMgr::HasKey("GameMgr_Save"));
    }
}

TEST_F(GameMgrFixture, OneFrameTicksRecordsThenTasksThenBanners) {
    std::vector<std::string> order;
    DataMgr::S().m_timer = 1;
    PlayerPrefsMgr::SetInt("DataMgr_PreDay", 1, true);  // a day long past: the records hear of a new day
    DataMgr::s_noticeSpyForTests = [&](std::string_view record, std::string_view) {
        // One tick can bring several notices in a row; they are noted as a single "records".
        if (order.empty() || order.back() != "records") order.push_back("records");
    };
    TasksMgr::S().OnStart();  // the first tick after a start comes at once
    log.clear();
    NotificationMgr::S().set_isRunning(true);
    // The check given here is where the banners' turn becomes visible. It first moves the hooks
    // logged so far into the order, so a task tick that came after the banners would be missing
    // from it. By returning false it keeps the banner from being shown.
    NotificationMgr::S().SetNotification(
        NotificationID::DailyGoals,
        [&] {
            for (auto& l : log) order.push_back(l == "0:OnUpdateTime" ? "tasks" : l);
            log.clear();
            order.push_back("banners");
            return false;
        },
        [](std::function<void()> done) { done(); });
    // Press and release both come before the single Update, which must then see the released key.
    engine::Input::KeyDown(engine::KeyCode::Escape);
    engine::Input::KeyUp(engine::KeyCode::Escape);
    mgr().Update();
    // The spy is static and refers to the local list, so it is removed before the test ends.
    DataMgr::s_noticeSpyForTests = nullptr;
    EXPECT_EQ(order, (std::vector<std::string>{"records", "tasks", "banners"}));
    // The released back key goes to the native activity, as the application's own pause.
    EXPECT_TRUE(PnJni::sIsPausedByApp);
    EXPECT_EQ(std::count_if(Native().calls().begin(), Native().calls().end(),
                            [](const auto& call) { return call.method == "onBackPressed"; }),
              1);
}

namespace {
// Notes whether the banners still ran when it heard of the quit.
struct QuitSpy : BasicTask {
    // The minimum level of 0 keeps a new player's level from shutting the task out.
    QuitSpy() { taskId = TaskID::GameAward; taskMinLevel = 0; }
    void OnAppQuit() override { bannersRunning = NotificationMgr::S().isRunning(); heard = true; }
    bool heard = false, bannersRunning = false;
};
}  // namespace

TEST_F(GameMgrFixture, QuitTellsTheTasksThenStopsTheBanners) {
    auto quitSpy = std::make_shared<QuitSpy>();
    // Replaces the fixture's registry before the start, so that the started tasks consist of this
    // spy.
    TasksMgr::s_registryForTests = [&] { return std::vector<std::shared_ptr<BasicTask>>{quitSpy}; };
    TasksMgr::S().OnStart();
    NotificationMgr::S().set_isRunning(true);
    mgr().OnApplicationQuit();
    EXPECT_TRUE(quitSpy->heard);
    EXPECT_TRUE(quitSpy->bannersRunning);
    EXPECT_FALSE(NotificationMgr::S().isRunning());
}

TEST_F(GameMgrFixture, ComingBackShowsThePauseScreenAndTheChallengeBannerByTimeAway) {
    OneSeedPerList();
    // One win is the least that lets the pause screen open; the loop at the end tries it with
    // none.
    player().set_totalWinCount(1);
    auto challenge = std::make_shared<TaskDailyChallenge::Challenge>();
    challenge->set_day(DateTime(2024, 5, 10, 0, 0, 0, DateTime::Kind::Local));
    TaskDailyChallenge::S()->set_playingChallenge(challenge);
    mgr().StartChallengeGame();
    // The times lie on both sides of each step: the pause screen opens between 0.5 and 1.5 seconds
    // away, the banner joins between 1.5 and 6, and the launch event between 6 and 121. The last
    // row shows that a screen of the app's own holds back the first two but not the launch event.
    struct Row {
        double away;
        bool appsOwnScreen;
        bool pauseScreen, banner, launch;
    } rows[] = {
        {0.5, false, false, false, false}, {1.5, false, true, false, false}, {6, false, true, true, false},
        {121, false, true, true, true},    {121, true, false, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.away) + (r.appsOwnScreen ? " own screen" : ""));
        PausePanel::ForceClose();
        PausePanel::s_openCount = 0;
        NotificationMgr::S().Reset();
        Native().ClearCalls();
        log.clear();
        if (r.appsOwnScreen) {
            android::Simulator::S().OpenNativeScreen("ad");
            PnJni::sIsPausedByApp = true;
        }
        engine::Application::SetPaused(true);
        // The clock moves while the app is paused, which makes the time away exact: 0.5 becomes
        // 500 ms.
        engine::Clock::AdvanceForTests(static_cast<int64_t>(r.away * 1000));
        engine::Application::SetPaused(false);
        EXPECT_EQ(PausePanel::s_openCount, r.pauseScreen ? 1 : 0);
        EXPECT_EQ(NotificationMgr::S().queuedCount(), r.banner ? 1 : 0);
        EXPECT_EQ(Count(Events(), "app_launch {\"is_first_launch\":false}"), r.launch ? 1 : 0);
        // Both hooks come once and in this order in each row, however short the absence.
        EXPECT_EQ(log, (std::vector<std::string>{"0:OnEnterBackground", "0:OnEnterForeground"}));
        if (r.appsOwnScreen) {
            // The return clears the flag, so the next absence is judged afresh.
            EXPECT_FALSE(PnJni::sIsPausedByApp);
        }
    }

    // No pause screen while an ad is on screen, nor before the first win.
    for (int which = 0; which < 2; ++which) {
        // Each pass leaves a single obstacle: first an ad on screen with one win, then no ad and
        // no wins.
        PausePanel::s_openCount = 0;
        ADMgr::S().m_adIsPresenting = which == 0;
        player().set_totalWinCount(which == 0 ? 1 : 0);
        engine::Application::SetPaused(true);
        // Three seconds is long enough for the pause screen in the table above, so the time away
        // can't be what holds it back.
        engine::Clock::AdvanceForTests(3000);
        engine::Application::SetPaused(false);
        EXPECT_EQ(PausePanel::s_openCount, 0) << which;
    }
}


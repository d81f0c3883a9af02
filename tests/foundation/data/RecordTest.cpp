/*
 * Follows finished deals into the three statistics kept for a suit mode: the last round, today and
 * all time. AddNewRecord updates them together and saves them as comma-separated lists in
 * PlayerPrefs, which the tests compare as text. OnNewDay drops today's lists, Reset drops
 * everything, and a record started anew reads back what is stored, provided a list has the right
 * shape.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/data/DataFixture.h"
#include "foundation/data/Record.h"

using engine::PlayerPrefs;

namespace {

struct RecordTest : DataFixture {
    static std::string Stored(const char* list, int suit) {
        // The fallback text tells a key that was deleted or not written from one that holds an
        // empty list.
        return PlayerPrefs::GetString(std::string("Record_") + list + "_" + std::to_string(suit), "<none>");
    }
};


}  // namespace

TEST_F(RecordTest, AWinThenALossThenABetterWin) {
    Record& r = DataMgr::S().record();
    r.AddNewRecord(true, 1, 900, 210, 480);
    // A round list pairs a value with its flag: score, new, moves, new, time, new. The total lists
    // hold best score, fewest moves, best time, wins, games and the summed time.
    EXPECT_EQ(Stored("round", 1), "900,1,210,1,480,1");
    EXPECT_EQ(Stored("daily", 1), "900,210,480,1,1,480");
    EXPECT_EQ(Stored("history", 1), "900,210,480,1,1,480");
    EXPECT_EQ(r.lastRound(), 1);

    r.AddNewRecord(false, 1, 450, 12, 40);
    // A loss clears the round. Moves and time go to 2147483647, the largest int, so that whatever
    // comes next is lower and counts as better.
    EXPECT_EQ(Stored("round", 1), "0,0,2147483647,0,2147483647,0");
    EXPECT_EQ(Stored("daily", 1), "900,210,480,1,2,480") << "bests kept, one more game";
    EXPECT_EQ(Stored("history", 1), "900,210,480,1,2,480");
    EXPECT_FALSE(r.GetTotalRecord(false, 1).scoreNew);

    r.AddNewRecord(true, 1, 800, 190, 500);
    const Record::RoundRecord& round = r.GetRoundRecord(1);
    EXPECT_FALSE(round.scoreNew);
    EXPECT_TRUE(round.movesNew);
    EXPECT_FALSE(round.timeNew);
    const Record::TotalRecord& daily = r.GetTotalRecord(false, 1);
    EXPECT_EQ(daily.score, 900);
    EXPECT_EQ(daily.moves, 190);
    EXPECT_TRUE(daily.movesNew);
    EXPECT_FALSE(daily.scoreNew);
    // The summed time is 480 + 500 = 980: the 40 of the lost game is not in it, though the game
    // itself is counted.
    EXPECT_EQ(Stored("daily", 1), "900,190,480,2,3,980");
    EXPECT_EQ(Stored("history", 1), "900,190,480,2,3,980");
}

TEST_F(RecordTest, OnlyTheScoreFlagIsWorkedOutAgainForAllTime) {
    Record& r = DataMgr::S().record();
    r.AddNewRecord(true, 0, 500, 100, 300);
    // The reference is kept across the calls below, so it relies on AddNewRecord changing the
    // entry in place.
    Record::TotalRecord& history = r.GetTotalRecord(true, 0);
    history.movesNew = true;
    history.timeNew = true;
    // 150 moves and a time of 400 are worse than the first win, so the two flags set by hand would
    // turn false if they were worked out again.
    r.AddNewRecord(true, 0, 600, 150, 400);
    EXPECT_TRUE(history.scoreNew);
    EXPECT_TRUE(history.movesNew) << "left as it was";
    EXPECT_TRUE(history.timeNew);
    r.AddNewRecord(false, 0, 0, 1, 1);
    EXPECT_FALSE(history.scoreNew);
    EXPECT_TRUE(history.movesNew);
}

TEST_F(RecordTest, SuitModesKeepTheirOwnStatistics) {
    Record& r = DataMgr::S().record();
    r.AddNewRecord(true, 3, 700, 300, 900);
    r.AddNewRecord(true, 0, 100, 100, 100);
    EXPECT_EQ(r.GetTotalRecord(true, 3).winCount, 1);
    EXPECT_EQ(r.GetTotalRecord(true, 0).score, 100);
    EXPECT_EQ(Stored("history", 2), "<none>");
    EXPECT_EQ(r.lastRound(), 0);
    EXPECT_THROW(r.GetRoundRecord(4), std::out_of_range);
    EXPECT_THROW(r.GetTotalRecord(true, -1), std::out_of_range);
}

TEST_F(RecordTest, ANewDayDropsTodaysListsAndKeepsAllTime) {
    Record& r = DataMgr::S().record();
    // A different score for each suit would reveal lists that got mixed up.
    for (int suit = 0; suit < 4; ++suit) r.AddNewRecord(true, suit, 100 + suit, 50, 60);
    r.OnNewDay();
    for (int suit = 0; suit < 4; ++suit) {
        EXPECT_EQ(Stored("daily", suit), "<none>") << suit;
        EXPECT_EQ(r.GetTotalRecord(false, suit).SaveToStringList(),
                  (std::vector<std::string>{"0", "2147483647", "2147483647", "0", "0", "0"}));
        EXPECT_EQ(Stored("history", suit), std::to_string(100 + suit) + ",50,60,1,1,60") << suit;
    }
    // Read back from the store by a fresh record, too.
    DataMgr::S().Reset();
    EXPECT_EQ(DataMgr::S().record().GetTotalRecord(false, 2).playCount, 0);
    EXPECT_EQ(DataMgr::S().record().GetTotalRecord(true, 2).playCount, 1);
}

TEST_F(RecordTest, ResetDeletesAllTwelveListsAndTheLastRound) {
    Record& r = DataMgr::S().record();
    for (int suit = 0; suit < 4; ++suit) r.AddNewRecord(true, suit, 1, 2, 3);
    r.Reset();
    for (int suit = 0; suit < 4; ++suit)
        for (const char* list : {"round", "daily", "history"}) {
            EXPECT_EQ(Stored(list, suit), "<none>") << list << suit;
            // Deleting a list has to take its key off the backup map as well.
            EXPECT_EQ(PlayerPrefsMgr::backupKeyMap().count(std::string("Record_") + list + "_" + std::to_string(suit)), 0u);
        }
    EXPECT_FALSE(PlayerPrefs::HasKey("Record_lastRound"));
    EXPECT_EQ(r.GetTotalRecord(true, 1).winCount, 0);
}

TEST_F(RecordTest, StoredListsOfOtherShapesAreIgnored) {
    struct Case {
        const char* stored;
        std::vector<std::string> read;
    };
    // A total list is taken whole or not at all: a wrong number of fields or one that is no number
    // gives the defaults, and the valid 5 and 6 before the "x" are not kept.
    const Case cases[] = {
        {"5,6,7,8,9,10", {"5", "6", "7", "8", "9", "10"}},
        {"5,6,7,8,9", {"0", "2147483647", "2147483647", "0", "0", "0"}},
        {"5,6,7,8,9,10,11", {"0", "2147483647", "2147483647", "0", "0", "0"}},
        {"5,6,x,8,9,10", {"0", "2147483647", "2147483647", "0", "0", "0"}},
        {"", {"0", "2147483647", "2147483647", "0", "0", "0"}},
    };
    for (const Case& c : cases) {
        PlayerPrefs::SetString("Record_history_0", c.stored);
        DataMgr::S().Reset();
        EXPECT_EQ(DataMgr::S().record().GetTotalRecord(true, 0).SaveToStringList(), c.read) << c.stored;
    }
    PlayerPrefs::SetString("Record_round_0", "1,1,2,0,3,2");
    DataMgr::S().Reset();
    const Record::RoundRecord& round = DataMgr::S().record().GetRoundRecord(0);
    EXPECT_TRUE(round.scoreNew);
    EXPECT_FALSE(round.movesNew);
    EXPECT_FALSE(round.timeNew) << "a flag is true only for 1";
}

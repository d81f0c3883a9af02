/*
 * Checks how difficulty rows are read from JSON text, and how wins and losses move a player
 * through a row's levels and fill its progress bar. A row carries the configuration, while the
 * level and the flag for a random next deal live in PlayerPrefs under keys that end in the row's
 * index. A test can therefore prepare a state by writing a key, and a new row object with the same
 * index picks it up. The last test looks at the rows owned by DataMgr and at which of them counts
 * as being unlocked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/data/DataFixture.h"
#include "foundation/data/Difficulty.h"

using engine::PlayerPrefs;
using ED = Difficulty::ExplicitDifficulty;

namespace {

struct DifficultyTest : DataFixture {};

// The exp values are hundredths of the bar: defaultExp 40 starts it at 0.4, winExp adds 0.2 and
// combExp 0.1. Three ids give the levels 0 to 2, so startLevel 1 is the middle one.
ED ThreeLevels(int index = 7) {
    ED d;
    d.index = index;
    d.winExp = 20;
    d.combExp = 10;
    d.defaultExp = 40;
    d.startLevel = 1;
    d.allImplicitDifficultyIds = {11, 12, 13};
    return d;
}

}  // namespace

TEST_F(DifficultyTest, ExplicitTableText) {
    // Bad list entries are dropped one by one: "3, 4,x,5" keeps 3, 4 and 5. In randomConfig an id
    // goes together with its weight, so "bad" and "6:x" add to neither vector and the two stay
    // parallel. A bare number such as 9 is read as a list of one.
    const auto rows = Difficulty::ParseExplicitDifficulties(R"([
        {"index":2,"name":"Casual","winExp":20,"combExp":10,"defaultExp":40,"start":1,
         "implicitDifficultyIds":"3, 4,x,5","randomConfig":"4:1;5:3;bad;6:x;"},
        {"index":3,"implicitDifficultyIds":9},
        {}
    ])");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].index, 2);
    EXPECT_EQ(rows[0].name, "Casual");
    EXPECT_EQ(rows[0].winExp, 20);
    EXPECT_EQ(rows[0].combExp, 10);
    EXPECT_EQ(rows[0].defaultExp, 40);
    EXPECT_EQ(rows[0].startLevel, 1);
    EXPECT_EQ(rows[0].allImplicitDifficultyIds, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(rows[0].randomImplicitDifficultyIds, (std::vector<int>{4, 5}));
    EXPECT_EQ(rows[0].randomImplicitDifficultyWeights, (std::vector<int>{1, 3}));
    EXPECT_EQ(rows[1].allImplicitDifficultyIds, (std::vector<int>{9}));
    EXPECT_TRUE(rows[1].randomImplicitDifficultyIds.empty()) << "no randomConfig";
    EXPECT_EQ(rows[2].count(), 0);
    for (const char* bad : {"", "{}", "[", "x", R"([{"index":1e400}])"})
        EXPECT_TRUE(Difficulty::ParseExplicitDifficulties(bad).empty()) << bad;
}

TEST_F(DifficultyTest, ImplicitTableText) {
    const auto rows = Difficulty::ParseImplicitDifficulties(
        R"([{"id":4,"level":2,"subIndex":1,"gameMode":3,"winDealProbs":55},{"id":5}])");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, 4);
    EXPECT_EQ(rows[0].level, 2);
    EXPECT_EQ(rows[0].subIndex, 1);
    EXPECT_EQ(rows[0].gameModeIndex, 3);
    EXPECT_EQ(rows[0].winDealProbs, 55);
    EXPECT_EQ(rows[1].level, 0);
    EXPECT_TRUE(Difficulty::ParseImplicitDifficulties("{}").empty());
    // One number too large for a double empties the whole table, including the valid row before
    // it.
    EXPECT_TRUE(Difficulty::ParseImplicitDifficulties(R"([{"id":1},{"id":-1e400}])").empty());
}

TEST_F(DifficultyTest, DefaultsComeFromTheRow) {
    const ED d = ThreeLevels();
    EXPECT_FLOAT_EQ(d.progress(), 0.4f);
    EXPECT_EQ(d.level(), 1);
    EXPECT_TRUE(d.lastDealIsWin());
    PlayerPrefs::SetInt("Difficulty_EDLevel_7", 9);
    EXPECT_EQ(d.level(), 2) << "reads are capped at the top level";
}

TEST_F(DifficultyTest, SettingTheLevel) {
    struct Case {
        int before, set;
        int stored;
        int nextRandom;
    };
    // Cases run on the same store without a wipe, so a 0 expected after a case that stored 1 shows
    // that set_level writes the flag both ways. The -1 passed to GetInt below tells a stored 0
    // from a missing key.
    const Case cases[] = {
        {1, 2, 2, 0},   // up to the top
        {2, 3, 2, 1},   // stays at the top: the next deal is random
        {2, 2, 2, 1},
        {2, 5, 4, 0},   // lowered by one only; reads still cap at 2
        {0, -1, 0, 0},
        {1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ED d = ThreeLevels();
        PlayerPrefs::SetInt("Difficulty_EDLevel_7", c.before);
        d.set_level(c.set);
        EXPECT_EQ(PlayerPrefs::GetInt("Difficulty_EDLevel_7"), c.stored) << c.before << " -> " << c.set;
        EXPECT_EQ(PlayerPrefs::GetInt("Difficulty_EDNextDealRandom_7", -1), c.nextRandom) << c.before << " -> " << c.set;
        EXPECT_EQ(PlayerPrefsMgr::backupKeyMap().count("Difficulty_EDNextDealRandom_7"), 1u);
    }
}

TEST_F(DifficultyTest, WinsAndLosses) {
    ED d = ThreeLevels();
    PlayerPrefs::SetInt("Difficulty_EDLevel_7", 2);
    d.Win(false);
    EXPECT_EQ(d.level(), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("Difficulty_EDNextDealRandom_7"), 1);
    EXPECT_FLOAT_EQ(d.progress(), 0.5f) << "after a win: combExp";
    EXPECT_FLOAT_EQ(d.increasedProgress, 0.1f);

    // Losing leaves progress at 0.5, which is why the next win, at winExp, ends at 0.7.
    d.Lose();
    EXPECT_EQ(d.level(), 1);
    EXPECT_FALSE(d.lastDealIsWin());
    d.Win(false);
    EXPECT_EQ(d.level(), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("Difficulty_EDNextDealRandom_7"), 0);
    EXPECT_FLOAT_EQ(d.progress(), 0.7f) << "after a loss: winExp";
    EXPECT_TRUE(d.lastDealIsWin());

    d.Win(true);  // too difficult: a level down, progress still grows
    EXPECT_EQ(d.level(), 1);
    EXPECT_FALSE(d.lastDealIsWin());
    // The gain is 0.2 although the deal before was a win: a win marked too difficult earns winExp,
    // not combExp, and is itself noted as no win.
    EXPECT_FLOAT_EQ(d.progress(), 0.9f);
}

TEST_F(DifficultyTest, ProgressStopsAtOne) {
    ED d = ThreeLevels();
    d.set_progress(0.95f);
    d.Win(false);
    EXPECT_FLOAT_EQ(d.progress(), 1.0f);
    // increasedProgress holds what really went into the bar: 0.95 + 0.1 is cut at 1, leaving 0.05.
    // The tolerance covers float rounding in that difference.
    EXPECT_NEAR(d.increasedProgress, 0.05f, 1e-6);
    d.increasedProgress = 0;
    d.set_lastDealIsWin(false);
    d.Win(false);
    EXPECT_EQ(d.increasedProgress, 0) << "full: nothing added";
    EXPECT_FALSE(d.lastDealIsWin()) << "a full bar stops before the win is noted";
    d.Win(true);
    EXPECT_EQ(d.increasedProgress, 0);
}

TEST_F(DifficultyTest, TheUnlockingDifficulty) {
    Difficulty& diff = DataMgr::S().difficulty();
    auto& rows = diff.explicitDifficulties();
    // rows refers to the record's own vector, so these changes are what the lookup sees. Different
    // indexes keep the progress of the two rows apart.
    rows = {ThreeLevels(1), ThreeLevels(2)};
    EXPECT_EQ(diff.GetUnlockingExplicitDifficulty(), &rows[0]);
    rows[0].set_progress(1);
    EXPECT_EQ(diff.GetUnlockingExplicitDifficulty(), &rows[1]);
    rows[0].increasedProgress = 0.2f;  // the last win filled it
    EXPECT_EQ(diff.GetUnlockingExplicitDifficulty(), &rows[0]);
    rows[0].increasedProgress = 0;
    rows[1].set_progress(1.5f);
    EXPECT_EQ(diff.GetUnlockingExplicitDifficulty(), nullptr);
    rows.clear();
    EXPECT_EQ(diff.GetUnlockingExplicitDifficulty(), nullptr);
}

// The tables authored under assets/bundles/datas/game: well formed, and loaded by the records from
// a bundle packed by the real packer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/core/PlayerLoop.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Difficulty.h"
#include "foundation/data/Player.h"
#include "foundation/storage/BundleFolder.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "foundation/storage/ResMgr.h"

namespace fs = std::filesystem;

namespace {

const fs::path kTables = fs::path(SPIDER_SOURCE_DIR) / "assets/bundles/datas/game";

// Binary mode keeps the bytes as they are on disk, so what gets packed later is the same text that
// is parsed here. A file that cannot be opened gives an empty string and no error; the callers'
// checks on the parsed rows have to catch it.
std::string ReadSource(const char* file) {
    std::ifstream in(kTables / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(AuthoredTablesTest, TheLevelTableRisesStepByStep) {
    std::vector<int> table;
    ASSERT_TRUE(Player::ParseLevelTable(ReadSource("LevelExp.json"), table));
    ASSERT_GE(table.size(), 2u);
    EXPECT_GT(table[0], 0) << "level 1 needs no experience, level 2 some";
    for (size_t i = 1; i < table.size(); ++i) {
        ASSERT_GT(table[i], table[i - 1]) << "row " << i;
        // A step needs two rows and a comparison of steps needs three, so this starts at row 2.
        // Rows 100, 250, 400 pass with steps of 150 and 150; 100, 250, 350 fail, since 100 is less
        // than 150.
        if (i >= 2) {
            EXPECT_GE(table[i] - table[i - 1], table[i - 1] - table[i - 2]) << "steps never shrink, row " << i;
        }
    }
}

TEST(AuthoredTablesTest, ExplicitDifficultiesNameExistingDealClasses) {
    const auto implicitRows = Difficulty::ParseImplicitDifficulties(ReadSource("ImplicitDifficulty.json"));
    const auto explicitRows = Difficulty::ParseExplicitDifficulties(ReadSource("ExplicitDifficulty.json"));
    ASSERT_FALSE(implicitRows.empty());
    ASSERT_FALSE(explicitRows.empty());
    std::set<int> ids;
    // insert().second is false for an id already present, which exposes duplicates. The filled set
    // then serves as the lookup for the ids named by the explicit rows.
    for (const auto& r : implicitRows) EXPECT_TRUE(ids.insert(r.id).second) << "duplicate id " << r.id;
    std::set<int> indexes;
    for (const auto& e : explicitRows) {
        EXPECT_TRUE(indexes.insert(e.index).second) << "duplicate index " << e.index;
        // The count bounds the start level on the next lines: with 5 levels, startLevel may be 0
        // to 4.
        ASSERT_GT(e.count(), 0) << e.name;
        EXPECT_GE(e.startLevel, 0);
        EXPECT_LT(e.startLevel, e.count()) << e.name;
        for (int id : e.allImplicitDifficultyIds) EXPECT_TRUE(ids.count(id)) << e.name << " level class " << id;
        ASSERT_FALSE(e.randomImplicitDifficultyIds.empty()) << e.name;
        // Ids and weights are parallel lists: weight i belongs to id i, so reordering one means
        // reordering the other.
        for (size_t i = 0; i < e.randomImplicitDifficultyIds.size(); ++i) {
            EXPECT_TRUE(ids.count(e.randomImplicitDifficultyIds[i])) << e.name;
            EXPECT_GT(e.randomImplicitDifficultyWeights[i], 0) << e.name;
        }
        EXPECT_GT(e.winExp, 0) << e.name;
        EXPECT_GT(e.combExp, 0) << e.name;
    }
}

namespace {
struct PackedTablesTest : bundletest::BundleFolder {
    void SetUp() override {
        BundleFolder::SetUp();
        ResMgr::S().ResetForTests();  // an earlier test's tables must not stand in for this one's
        engine::PlayerLoop::ResetForTests();
        // Saved values would outlive the records, and the tests below expect a player without any,
        // so the emptied store is saved before a record reads it.
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::Save();
        PlayerPrefsMgr::ResetForTests();
    }
    void TearDown() override {
        // Reset comes before the wipe because it writes the current day and version to the prefs
        // itself; the other way round, those keys would leak into the next test.
        DataMgr::S().Reset();
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::Save();
        PlayerPrefsMgr::ResetForTests();
        BundleFolder::TearDown();
        ResMgr::S().ResetForTests();  // later tests open the game's own bundles again
    }
};
}  // namespace

TEST_F(PackedTablesTest, RecordsLoadTheirTablesFromTheEncryptedBundle) {
    ASSERT_EQ(Pack("datas/game", {{"LevelExp.json", ReadSource("LevelExp.json")},
                                  {"ExplicitDifficulty.json", ReadSource("ExplicitDifficulty.json")},
                                  {"ImplicitDifficulty.json", ReadSource("ImplicitDifficulty.json")}}),
              0);
    std::vector<int> table;
    ASSERT_TRUE(Player::ParseLevelTable(ReadSource("LevelExp.json"), table));
    // Records read their tables when they are made, so the old ones are dropped after packing and
    // player() builds one from the new bundle.
    DataMgr::S().Reset();
    Player& player = DataMgr::S().player();
    // Row 0 is the total needed for level 2, and reaching it exactly is enough: with 100 there, 99
    // is still level 1 and 100 is level 2.
    EXPECT_EQ(player.GetLevelOfExp(table[0] - 1), 1);
    EXPECT_EQ(player.GetLevelOfExp(table[0]), 2);
    const int n = static_cast<int>(table.size());
    // Row i holds the total for level i + 2, so n rows end at level n + 1. Beyond that the last
    // step repeats: rows 100, 250, 450 give 450 for level 4 and 450 + 2 * 200 = 850 for level 6.
    EXPECT_EQ(player.GetLevelNeededTotalExp(n + 1), table.back());
    EXPECT_EQ(player.GetLevelNeededTotalExp(n + 3), table.back() + 2 * (table[n - 1] - table[n - 2]));
    EXPECT_EQ(DataMgr::S().difficulty().explicitDifficulties().size(),
              Difficulty::ParseExplicitDifficulties(ReadSource("ExplicitDifficulty.json")).size());
    EXPECT_EQ(DataMgr::S().difficulty().implicitDifficulties().size(),
              Difficulty::ParseImplicitDifficulties(ReadSource("ImplicitDifficulty.json")).size());
}

TEST_F(PackedTablesTest, DamagedTablesLoadEmptyAndTheStartGoesOn) {
    // 1e400 is too large for a double. One such number discards the whole table: the valid 100 in
    // the first row does not count either, as 5000 experience still gives level 1.
    ASSERT_EQ(Pack("datas/game", {{"LevelExp.json", R"([{"Exp":100},{"Exp":1e400}])"},
                                  {"ExplicitDifficulty.json", R"([{"index":1,"winExp":1e400}])"},
                                  {"ImplicitDifficulty.json", R"([{"id":-1e400}])"}}),
              0);
    DataMgr::S().Reset();
    Player& player = DataMgr::S().player();
    EXPECT_EQ(player.GetLevelOfExp(5000), 1) << "no table";
    EXPECT_EQ(player.oldPlayerState(), -1) << "creation ends without a table";
    EXPECT_EQ(player.firstPlayTime(), -1);
    EXPECT_TRUE(DataMgr::S().difficulty().explicitDifficulties().empty());
    EXPECT_TRUE(DataMgr::S().difficulty().implicitDifficulties().empty());
    EXPECT_EQ(DataMgr::S().difficulty().GetUnlockingExplicitDifficulty(), nullptr);
}

TEST_F(PackedTablesTest, WithoutALevelTableThePlayerIsNotYetTakenForNewOrOld) {
    ASSERT_EQ(Pack("datas/game", {{"ImplicitDifficulty.json", ReadSource("ImplicitDifficulty.json")}}), 0);
    DataMgr::S().Reset();
    EXPECT_EQ(DataMgr::S().player().oldPlayerState(), -1);
    EXPECT_EQ(DataMgr::S().player().firstPlayTime(), -1);
    // Nothing is stored while the question is open, so a later start that does find the table can
    // still decide it.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Player_oldPlayerState"));
}

/*
 * Checks the shipped seed lists twice: as authored text in the source tree, and as the store loads
 * them from the packed bundles. The text is read with the store's own parser, so both views follow
 * the same rules for items.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "cardgame/DataMgr.h"

using CardGame::DataMgr;

namespace {

// The authored lists as they sit in the source tree, before packing.
std::set<int> ReadList(const std::string& name)
{
    const std::string path = std::string(SPIDER_SOURCE_DIR) + "/assets/bundles/datas/spider/" + name;
    std::ifstream in(path, std::ios::binary);
    // A non-fatal check, because the fatal form cannot be used in a function that returns a value.
    // With an unreadable file the text is empty and the size check below fails too.
    EXPECT_TRUE(in) << path;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::set<int> seeds;
    // Counted apart from the set, which drops repeats: the two numbers differ as soon as a seed
    // occurs twice.
    std::size_t items = 0;
    for (const auto& round : DataMgr::ParseSeedList(text)) {
        seeds.insert(round.randomSeed);
        ++items;
    }
    // A repeated seed would be drawn twice as often as the others.
    EXPECT_EQ(seeds.size(), items) << name;
    EXPECT_GE(seeds.size(), 200u) << name;
    return seeds;
}

bool Disjoint(const std::set<int>& a, const std::set<int>& b)
{
    for (int s : a) {
        if (b.count(s))
            return false;
    }
    return true;
}

} // namespace

TEST(SeedListsAsset, EveryModeHasTwoDisjointListsOfDistinctSeeds)
{
    for (const char* mode : {"1suit", "2suits", "3suits", "4suits"}) {
        SCOPED_TRACE(mode);
        // Seeds in both lists would give the same deal under two difficulties.
        const auto easy = ReadList(std::string(mode) + "/Easy.txt");
        const auto standard = ReadList(std::string(mode) + "/Standard.txt");
        EXPECT_TRUE(Disjoint(easy, standard));
    }
}

TEST(SeedListsAsset, NewPlayerListIsApartFromTheOneSuitLists)
{
    const auto newPlayer = ReadList("newplayer/Easy.txt");
    EXPECT_TRUE(Disjoint(newPlayer, ReadList("1suit/Easy.txt")));
    EXPECT_TRUE(Disjoint(newPlayer, ReadList("1suit/Standard.txt")));
}

// The packed, encrypted bundles the build makes are what the store reads at start.
TEST(SeedListsAsset, StoreLoadsEveryListFromThePackedBundles)
{
    // A store of its own, so loading does not fill the shared one other tests use.
    DataMgr store;
    store.LoadSeedLists();
    using CardGame::Difficulty;
    using CardGame::Spider::GameMode;
    for (GameMode mode : {GameMode::OneSuit, GameMode::TwoSuit, GameMode::ThreeSuit, GameMode::FourSuit}) {
        for (Difficulty d : {Difficulty::Easy, Difficulty::Standard}) {
            const auto& list = store.GetBuiltinSpiderRounds(d, mode);
            ASSERT_GE(list.size(), 200u) << static_cast<int>(mode) << "/" << static_cast<int>(d);
            // Ids follow item positions and an unreadable item uses one up, so a last id of size -
            // 1 shows that no item was skipped as bad.
            EXPECT_EQ(list.back().gameId, static_cast<int>(list.size()) - 1);
            EXPECT_EQ(list.back().difficulty, Difficulty::Easy) << "the loader marks every entry Easy";
        }
    }
    EXPECT_GE(store.GetSpiderNewPlayerRounds().size(), 200u);
}

/*
 * Checks how numbered deals come about. A seed starts a subtractive generator, each of the 104
 * cards gets one fractional draw, and the candidate sort of those draws gives the order of the
 * deal. The same seed must therefore give the same deal on each call, down to the order of equal
 * draws. Seeds come from comma-separated lists or from a calendar date.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <string>
#include <vector>

#include "cardgame/CandidateSort.h"
#include "cardgame/DataMgr.h"
#include "cardgame/SubtractiveRandom.h"
#include "support/LogRecorder.h"

using CardGame::DataMgr;
using CardGame::Difficulty;
using CardGame::SubtractiveRandom;

namespace {

// The first n integers of a fresh generator, so each call starts the sequence again.
std::vector<int32_t> Draws(int32_t seed, int n)
{
    SubtractiveRandom r(seed);
    std::vector<int32_t> v;
    for (int i = 0; i < n; ++i)
        v.push_back(r.Next());
    return v;
}

} // namespace

TEST(SubtractiveRandom, GivesTheRuntimesWellKnownFirstDraws)
{
    EXPECT_EQ(Draws(0, 3), (std::vector<int32_t>{1559595546, 1755192844, 1649316166}));
    EXPECT_EQ(Draws(1, 2), (std::vector<int32_t>{534011718, 237820880}));
}

TEST(SubtractiveRandom, FractionalDrawIsTheIntegerScaled)
{
    // Two generators with the same seed advance in step, one read as fractions and one as
    // integers. The scale is 1 / (2^31 - 1).
    SubtractiveRandom a(42);
    SubtractiveRandom b(42);
    for (int i = 0; i < 10; ++i)
        EXPECT_DOUBLE_EQ(a.NextDouble(), b.Next() * (1.0 / 2147483647));
}

TEST(SeededDeal, IsAPermutationAndTheSameOnEveryCall)
{
    for (int32_t seed : {0, 1, 1234, 20240307, INT_MAX}) {
        const auto deal = DataMgr::DealFromSeed(seed);
        ASSERT_EQ(deal.size(), 104u);
        // Sorting a copy and comparing it with 0 to 103 shows that no card is missing or doubled.
        std::vector<int> sorted(deal.begin(), deal.end());
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> ids(104);
        std::iota(ids.begin(), ids.end(), 0);
        EXPECT_EQ(sorted, ids) << seed;
        EXPECT_EQ(DataMgr::DealFromSeed(seed), deal) << seed;
    }
}

TEST(SeededDeal, BuiltinRoundComputesItsDealOnceFromItsSeed)
{
    DataMgr::BuiltinRound round;
    round.randomSeed = 1234;
    // A reference is kept so that the address can be compared below: the second call must hand
    // back the stored deal, not a new one.
    const auto& first = round.datas();
    EXPECT_EQ(first, DataMgr::DealFromSeed(1234));
    EXPECT_EQ(&round.datas(), &first);
}

TEST(SeededDeal, UsesTheSeedsAbsoluteValue)
{
    EXPECT_EQ(DataMgr::DealFromSeed(5), DataMgr::DealFromSeed(-5));
    EXPECT_NE(DataMgr::DealFromSeed(5), DataMgr::DealFromSeed(6));
}

TEST(SeededDeal, ExtremeSeedsWrapAroundAndMatchSeedZerosDeal)
{
    // These seeds overflow 32-bit arithmetic while seeding; only a generator that wraps gives these deals.
    const auto zero = DataMgr::DealFromSeed(0);
    for (int32_t seed : {INT_MIN, INT_MIN + 1, INT_MAX}) {
        EXPECT_EQ(DataMgr::DealFromSeed(seed), zero) << seed;
        // The numbers drawn differ from those of seed 0 although the deals agree, because a deal
        // depends on the order of the draws and not on their values.
        EXPECT_NE(Draws(seed, 3), Draws(0, 3)) << seed;
    }
    // INT_MIN has no positive counterpart in 32 bits, so it cannot simply be negated; it has to
    // draw the same sequence as INT_MAX.
    EXPECT_EQ(Draws(INT_MIN, 5), Draws(INT_MAX, 5));
}

TEST(SeededDeal, EqualDrawsKeepTheCandidateSortsTieOrder)
{
    // Seed 2091274 draws the same number for cards 4 and 66; the sort puts 66 first, a stable sort would not.
    SubtractiveRandom r(2091274);
    std::vector<double> draws;
    for (int i = 0; i < 104; ++i)
        draws.push_back(r.NextDouble());
    // Exact comparison is right here, since equal integers scaled by the same factor give equal
    // fractions. If the tie were gone, the checks below would say nothing about tie order.
    ASSERT_EQ(draws[4], draws[66]);
    const auto deal = DataMgr::DealFromSeed(2091274);
    EXPECT_EQ(deal[65], 66);
    EXPECT_EQ(deal[66], 4);
}

TEST(SeededDeal, IsTheCandidateSortOfTheFractionalDraws)
{
    // The deal as the store describes it, built from the generator and the candidate sort directly.
    struct Draw {
        int id;
        double number;
    };
    for (int32_t seed : {0, 7, 99, 2091274, -123456, INT_MAX}) {
        SubtractiveRandom r(seed);
        std::vector<Draw> draws;
        for (int id = 0; id < 104; ++id)
            draws.push_back({id, r.NextDouble()});
        // Ascending by draw: the smallest number comes first. The capacity of 128 is part of the
        // rule, since it sets the sort's depth limit and could change the order of ties.
        CardGame::CandidateSort(draws, 128, [](const Draw& a, const Draw& b) {
            return a.number > b.number ? 1 : (a.number < b.number ? -1 : 0);
        });
        std::vector<uint8_t> expected;
        for (const Draw& d : draws)
            expected.push_back(static_cast<uint8_t>(d.id));
        EXPECT_EQ(DataMgr::DealFromSeed(seed), expected) << seed;
    }
}

TEST(SeedList, SkipsEmptyItemsAndNumbersTheRest)
{
    // Empty items, between two commas or after the last one, do not use up a game id: 12 gets 0
    // and 34 gets 1.
    const auto rounds = DataMgr::ParseSeedList("12,,34,");
    ASSERT_EQ(rounds.size(), 2u);
    EXPECT_EQ(rounds[0].randomSeed, 12);
    EXPECT_EQ(rounds[0].gameId, 0);
    EXPECT_EQ(rounds[1].randomSeed, 34);
    EXPECT_EQ(rounds[1].gameId, 1);
    for (const auto& r : rounds) {
        EXPECT_EQ(r.difficulty, Difficulty::Easy);
        EXPECT_EQ(r.steps, 0);
    }
    // Spaces and line ends around a number are ignored, and either sign is accepted.
    const auto spaced = DataMgr::ParseSeedList(" 7 ,\n-3\r\n,+9");
    ASSERT_EQ(spaced.size(), 3u);
    EXPECT_EQ(spaced[0].randomSeed, 7);
    EXPECT_EQ(spaced[1].randomSeed, -3);
    EXPECT_EQ(spaced[2].randomSeed, 9);
    EXPECT_TRUE(DataMgr::ParseSeedList("").empty());
}

TEST(SeedList, SkipsAndLogsAnItemThatIsNotAThirtyTwoBitNumberAndKeepsTheRest)
{
    // Covers text, fractions, blanks, two numbers in one item, one step beyond each end of the
    // 32-bit range, a doubled sign and hexadecimal.
    for (const char* bad : {"x", "1.5", " ", "1 2", "2147483648", "-2147483649", "--1", "0x10"}) {
        SCOPED_TRACE(bad);
        // A new recorder for each item, so the count of one warning belongs to that item.
        test_support::LogRecorder log;
        const auto rounds = DataMgr::ParseSeedList(std::string("11,") + bad + ",22");
        ASSERT_EQ(rounds.size(), 2u);
        EXPECT_EQ(rounds[0].randomSeed, 11);
        EXPECT_EQ(rounds[1].randomSeed, 22);
        // The game ids stay the positions of the items, so the deals after the bad one keep theirs.
        EXPECT_EQ(rounds[0].gameId, 0);
        // Unlike an empty item, the bad one uses up id 1, so 22 keeps id 2.
        EXPECT_EQ(rounds[1].gameId, 2);
        EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    }
    EXPECT_EQ(DataMgr::ParseSeedList("-2147483648")[0].randomSeed, INT_MIN);
}

TEST(ChallengeRound, SeedIsTheUnpaddedDateDigits)
{
    DataMgr& mgr = DataMgr::S();
    // The digits of year, month and day are joined without leading zeros: 2024, 3 and 7 give
    // 202437.
    EXPECT_EQ(mgr.GetSpiderChallangeRound(2024, 3, 7).randomSeed, 202437);
    EXPECT_EQ(mgr.GetSpiderChallangeRound(2024, 12, 25).randomSeed, 20241225);
    // January 12 and November 2 give the same digits, hence the same deal.
    const auto jan12 = mgr.GetSpiderChallangeRound(2024, 1, 12);
    const auto nov2 = mgr.GetSpiderChallangeRound(2024, 11, 2);
    EXPECT_EQ(jan12.randomSeed, 2024112);
    EXPECT_EQ(jan12.datas(), nov2.datas());
}

TEST(BuiltinRounds, ListsExistOnlyForEasyAndStandard)
{
    DataMgr& mgr = DataMgr::S();
    for (auto mode : {CardGame::Spider::GameMode::OneSuit, CardGame::Spider::GameMode::FourSuit}) {
        EXPECT_TRUE(mgr.GetBuiltinSpiderRounds(Difficulty::Hard, mode).empty());
        EXPECT_TRUE(mgr.GetBuiltinSpiderRounds(Difficulty::Expert, mode).empty());
    }
    // Fills the list the getter returns for Standard with two suits. The store is shared by the
    // whole test process, so the list is emptied again at the end.
    mgr.m_SpiderRounds[1][1] = DataMgr::ParseSeedList("5,6");
    EXPECT_EQ(mgr.GetBuiltinSpiderRounds(Difficulty::Standard, CardGame::Spider::GameMode::TwoSuit).size(), 2u);
    mgr.m_SpiderRounds[1][1].clear();
}

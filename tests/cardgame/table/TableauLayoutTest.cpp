// The column layout: the compression stages, and that no column ever gets a NaN or a negative spacing.
#include <gtest/gtest.h>

#include <cmath>

#include "cardgame/spider/SpiderTableauPile.h"
#include "engine/core/PlayerLoop.h"

using CardGame::Spider::SpiderTableauPile;

namespace {

struct Case {
    const char* what;
    float H, F, C;
    int D, T, U;
    float sb, st, su;
};

class TableauLayoutTest : public ::testing::TestWithParam<Case> {};

TEST_P(TableauLayoutTest, SpacingsMatchTheStage)
{
    const Case& c = GetParam();
    SpiderTableauPile pile;
    const auto s = pile.ComputeSpacings(c.H, c.F, c.C, c.D, c.T, c.U);
    EXPECT_NEAR(s.sb, c.sb, 0.01f) << c.what;
    EXPECT_NEAR(s.st, c.st, 0.01f) << c.what;
    EXPECT_NEAR(s.su, c.su, 0.01f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Stages, TableauLayoutTest,
    ::testing::Values(
        Case{"room to spare", 200, 58, 1000, 5, 1, 0, 20, 58, 58},
        Case{"stage c: takeable cards shrink", 200, 58, 800, 5, 13, 0, 10, 58 - 146.f / 12, 20},
        // N = 200 + 58*5 + 20*5 = 590, E = 90, L = 50; a: 50 + (58 - 29)*3 = 137 >= 90.
        Case{"stage a: same ratio", 200, 58, 500, 5, 3, 3, 20 - 20 * 90.f / (58 * 3 + 100), 58,
             58 - 58 * 90.f / (58 * 3 + 100)},
        // E = 190: a needs 137 (no); b: 50 + 38*3 = 164 (no); c: 50 + 38*5 = 240.
        Case{"stage c with covered cards", 200, 58, 400, 5, 3, 3, 10, 58 - (190 - 50 - 114) / 2.f, 20},
        // E = 672, L = 100; a, b, c fall short; r = (672 - 100 - 342) / (100 + 180).
        Case{"stage d", 200, 58, 250, 10, 5, 5, 10 - 10 * (230 / 280.f), 20 - 20 * (230 / 280.f), 20 - 20 * (230 / 280.f)}));

INSTANTIATE_TEST_SUITE_P(
    NeverDividesByZero, TableauLayoutTest,
    ::testing::Values(
        // A lone face-up card in a container shorter than one card: nothing to squeeze, spacings stay finite.
        Case{"lone face-up card, short container", 140, 58, 100, 0, 1, 0, 10, 20, 20},
        // Face-down cards only, far too short: G is 0, not -1, and the spacings stop at 0, never below.
        Case{"no face-up card", 140, 58, 100, 4, 0, 0, 0, 0, 0},
        Case{"zero-height container, empty counts", 140, 58, 0, 0, 0, 0, 10, 20, 20}));

TEST(TableauLayoutNaN, NoSpacingIsNaNOrNegative)
{
    SpiderTableauPile pile;
    const float Cs[] = {0.f, 1.f, 100.f, 5000.f, std::nanf(""), -50.f};
    for (float C : Cs)
        for (int D = 0; D <= 6; D += 3)
            for (int T = 0; T <= 13; T += 13)
                for (int U = 0; U <= 4; U += 4) {
                    const auto s = pile.ComputeSpacings(140, 58, C, D, T, U);
                    for (float v : {s.sb, s.st, s.su}) {
                        EXPECT_TRUE(std::isfinite(v)) << C << " " << D << " " << T << " " << U;
                        EXPECT_GE(v, 0.f);
                    }
                }
}

}  // namespace

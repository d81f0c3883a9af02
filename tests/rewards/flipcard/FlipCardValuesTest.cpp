// The coins of the five slots by the day's claimed flip cards, restored counts out of range among them.
#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "rewards/flipcard/UIFlipCardDialog.h"

namespace {

using Slots = std::array<int, 5>;

TEST(FlipCardValuesTest, TheSlotsFollowTheDaysClaimedFlipCardsModuloThree) {
    const Slots first = {125, 25, 75, 50, 100}, second = {75, 25, 50, 25, 50}, third = {75, 25, 25, 25, 50};
    const struct { int claimed; Slots slots; } cases[] = {
        {0, first}, {1, second}, {2, third}, {3, first}, {4, second}, {5, third}, {6, first},
        // A restore can write any number: below 0 reads as none claimed.
        {-1, first}, {-2, first}, {INT_MIN, first}, {INT_MAX, second}};
    for (const auto& c : cases) EXPECT_EQ(UIFlipCardDialog::RewardsOf(c.claimed), c.slots) << c.claimed;
}

}  // namespace

/*
 * Checks a callable list of listeners: calls run in the order of adding, the last result is
 * returned, and the handle from Add removes one listener.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cardgame/Actions.h"

using CardGame::ActionTemplate;

TEST(ActionTemplate, CallsEveryListenerAndAnswersWithTheLastOnesResult)
{
    ActionTemplate<int, int> bonus;
    EXPECT_FALSE(bonus) << "no listener yet";
    std::vector<std::string> calls;
    bonus.Add([&](int s) {
        calls.push_back("first " + std::to_string(s));
        return s * 2;
    });
    const auto second = bonus.Add([&](int s) {
        calls.push_back("second " + std::to_string(s));
        return s + 1;
    });
    ASSERT_TRUE(bonus);
    // The first listener returns 20, but the second one's 10 + 1 is the answer.
    EXPECT_EQ(bonus(10), 11);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 10", "second 10"}));

    // Removed by identity, the earlier listener answers again.
    EXPECT_TRUE(bonus.Remove(second));
    EXPECT_EQ(bonus(10), 20);

    // Assigning a function makes it the only listener.
    bonus = [](int s) { return -s; };
    // Cleared so that any entry afterwards would betray a replaced listener still being called.
    calls.clear();
    EXPECT_EQ(bonus(4), -4);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(bonus.size(), 1u);
}

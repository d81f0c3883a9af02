// The remote A/B tables as the remote-settings record reads and parses them.
#include <gtest/gtest.h>

#include "platform/config/Q5Config.h"

TEST(Q5ConfigTest, ABTables) {
    using T = Q5Config::ABTable;
    struct Case {
        const char* text;
        T table;
    };
    const Case cases[] = {
        {"[1.1.0.0:1,1.1.0.1:1]", T{{"1.1.0.0", 1}, {"1.1.0.1", 1}}},
        {"[a:3,b:x,c,d:1:2,:4,e: 7 ]", T{{"a", 3}, {"e", 7}}},
        {"[]", T{}},
        {"", T{}},
        {"[", T{}},
        {"(a:1)", T{{"a", 1}}},  // only the first and last characters are cut
    };
    for (const Case& c : cases) EXPECT_EQ(Q5Config::ParseABVersionOriginal(c.text), c.table) << c.text;
    EXPECT_EQ(Q5Config().GetABVersionOriginal(), (T{{"1.1.0.0", 1}, {"1.1.0.1", 1}}));

    EXPECT_FALSE(Q5Config::ParseABVersionChange("[]"));
    EXPECT_FALSE(Q5Config::ParseABVersionChange("[1.1.0.0:1.1.0.2]"));  // 19 characters
    const auto change = Q5Config::ParseABVersionChange("[1.1.0.0:1.1.0.2,1.1.0.1:1.1.0.3,bad]");
    ASSERT_TRUE(change);
    EXPECT_EQ(*change, (Q5Config::ABChangeTable{{"1.1.0.0", "1.1.0.2"}, {"1.1.0.1", "1.1.0.3"}}));
    EXPECT_FALSE(Q5Config().GetABVersionChange());
}

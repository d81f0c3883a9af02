// The counters' add: exact inside the range, stopping at the end it would pass.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "foundation/core/Saturating.h"

namespace {

// Adds pairs of ints around both ends of the range and compares the result with a table. Operands
// of opposite sign cannot overflow, so INT_MAX + INT_MIN must give exactly -1.
TEST(SaturatingAddTest, StopsAtTheEndItWouldPass) {
    struct Case {
        int a, b, sum;
    } cases[] = {
        {0, 0, 0},
        {25, 10, 35},
        {-5, 3, -2},
        {INT_MAX - 1, 1, INT_MAX},
        {INT_MAX - 1, 2, INT_MAX},
        {INT_MAX, 1, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX},
        {INT_MAX - 10, 25, INT_MAX},
        {INT_MAX, -1, INT_MAX - 1},
        {INT_MAX, INT_MIN, -1},
        {INT_MIN + 1, -1, INT_MIN},
        {INT_MIN, -1, INT_MIN},
        {INT_MIN, INT_MIN, INT_MIN},
        {INT_MIN, 1, INT_MIN + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " + " + std::to_string(c.b));
        EXPECT_EQ(Tessel::SaturatingAdd(c.a, c.b), c.sum);
        // Swapped operands must give the same sum, so each row also covers its mirror image.
        EXPECT_EQ(Tessel::SaturatingAdd(c.b, c.a), c.sum);
    }
    // Signed overflow is not allowed in a constant expression, so this compiles only if the add
    // avoids it.
    static_assert(Tessel::SaturatingAdd(INT_MAX, 1) == INT_MAX);
}

}  // namespace

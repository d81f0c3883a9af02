#pragma once
// Gains on stored counters (coins, experience, play and win counts, medals): a sum past either end of the
// 32-bit range stops at that end, so a counter at its limit stays there instead of wrapping to the other
// side. Arithmetic that must wrap as C# `int` does uses Wrapping.h instead.
#include <cstdint>
#include <limits>

namespace Tessel {

inline constexpr int32_t SaturatingAdd(int32_t a, int32_t b)
{
    const int64_t sum = int64_t{a} + int64_t{b};
    if (sum > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

} // namespace Tessel

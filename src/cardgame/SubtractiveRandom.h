#pragma once
#include <array>
#include <cstdint>

namespace CardGame {

// Knuth's subtractive generator in the exact variant of the C# runtime's seeded Random, so that a built-in
// seed gives the same deal on every device. Every step wraps like C# `int`.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(int32_t seed);

    // A number in [0, 2147483647).
    int32_t Next();
    // Next() scaled into [0, 1).
    double NextDouble();

private:
    static constexpr int32_t MBIG = 2147483647;
    static constexpr int32_t MSEED = 161803398;

    std::array<int32_t, 56> m_seedArray{};
    int m_inext = 0;
    int m_inextp = 21;
};

} // namespace CardGame

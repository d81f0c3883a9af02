#pragma once
// The engine's random numbers.
#include <cstdint>

namespace engine {

class Random {
public:
    // From min inclusive to max exclusive; min when max <= min.
    static int Range(int min, int max);
    // From min to max, both ends included.
    static float Range(float min, float max);
    // In [0, 1], both ends included.
    static float value();
    static void InitState(uint32_t seed);
};

}  // namespace engine

/*
 * Draws its numbers from one shared generator, seeded by the system at first use; InitState
 * reseeds it for a repeatable sequence.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <limits>
#include <random>

namespace engine {

namespace {
std::mt19937& Gen() {
    static std::mt19937 g{std::random_device{}()};
    return g;
}
}  // namespace

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both its ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(Gen());
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // 24 random bits over [0, 2^24] inclusive, so both ends can come out.
    const uint32_t r = std::uniform_int_distribution<uint32_t>(0, 1u << 24)(Gen());
    return min + (max - min) * (static_cast<float>(r) / static_cast<float>(1u << 24));
}

float Random::value() { return Range(0.f, 1.f); }

void Random::InitState(uint32_t seed) { Gen().seed(seed); }

}  // namespace engine

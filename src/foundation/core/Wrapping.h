#pragma once
// 32-bit arithmetic that wraps on overflow, as C# `int` does. Done through uint32_t so the result is defined
// (and UBSan stays quiet); the conversion back to int32_t is modular since C++20.
#include <cstdint>

namespace Tessel {

inline constexpr int32_t WrapAdd(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

inline constexpr int32_t WrapSub(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

inline constexpr int32_t WrapNeg(int32_t a)
{
    return static_cast<int32_t>(0u - static_cast<uint32_t>(a));
}

inline constexpr int32_t WrapMul(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

} // namespace Tessel

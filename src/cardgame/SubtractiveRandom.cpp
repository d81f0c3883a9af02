/*
 * Fills a table from the seed, mixes it four times, then draws each number as the difference of
 * two entries and writes it back. Slot 0 stays unused, so indices wrap from 55 to 1. The order of
 * draws is part of the result.
 */
#include "cardgame/SubtractiveRandom.h"

#include "foundation/core/Wrapping.h"

namespace CardGame {

using Tessel::WrapAdd;
using Tessel::WrapSub;

SubtractiveRandom::SubtractiveRandom(int32_t seed)
{
    // INT32_MIN cannot be negated without overflow. Seeds 5 and -5 give the same sequence.
    const int32_t sub = (seed == INT32_MIN) ? INT32_MAX : (seed < 0 ? -seed : seed);
    int32_t mj = WrapSub(MSEED, sub);
    m_seedArray[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the slots 21, 42, 8 and so on cover 1 to 54 once each.
        const int ii = (21 * i) % 55;
        m_seedArray[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0)
            mk = WrapAdd(mk, MBIG);
        mj = m_seedArray[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            int32_t v = WrapSub(m_seedArray[i], m_seedArray[1 + (i + 30) % 55]);
            if (v < 0)
                v = WrapAdd(v, MBIG);
            m_seedArray[i] = v;
        }
    }
    m_inext = 0;
    m_inextp = 21;
}

int32_t SubtractiveRandom::Next()
{
    if (++m_inext >= 56)
        m_inext = 1;
    if (++m_inextp >= 56)
        m_inextp = 1;
    int32_t r = WrapSub(m_seedArray[m_inext], m_seedArray[m_inextp]);
    // MBIG itself is outside the range, and would make NextDouble return 1.
    if (r == MBIG)
        --r;
    if (r < 0)
        r = WrapAdd(r, MBIG);
    m_seedArray[m_inext] = r;
    return r;
}

double SubtractiveRandom::NextDouble()
{
    return Next() * (1.0 / MBIG);
}

} // namespace CardGame

/*
 * Reads the animation speed setting on each call and turns it into a duration factor: a 0.5 s move
 * takes 0.7 s on Slow.
 */
#include "cardgame/SpeedFactor.h"

#include "cardgame/DataMgr.h"

namespace CardGame {

float SpeedFactor()
{
    switch (DataMgr::S().settings().animationSpeed) {
    case Setting::AnimationSpeed::Slow:
        return 1.4f;
    case Setting::AnimationSpeed::Fast:
        return 0.7f;
    default:
        return 1.0f;
    }
}

}  // namespace CardGame

#pragma once
#include <functional>

#include "engine/anim/Sequence.h"
#include "engine/ui/Image.h"

namespace CardGame {

// The blink of a pile's hint light, the same on both tables: six alpha steps of the light, then the light is
// hidden. Kills the blink held in `slot` first; the new one is kept there and the slot cleared at its end, so
// the slot must outlive the blink (a member of the pile that owns the light). Null without a light.
engine::SequencePtr BlinkLight(engine::Image* light, float duration, std::function<void()> finished,
                               engine::SequencePtr& slot);

}  // namespace CardGame

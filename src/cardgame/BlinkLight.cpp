/*
 * Fades a light through six steps in one sequence stored in the caller's slot. Each call first
 * clears the slot of an earlier blink, so one light is not driven by two sequences.
 */
#include "cardgame/BlinkLight.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"

namespace CardGame {

engine::SequencePtr BlinkLight(engine::Image* light, float duration, std::function<void()> finished,
                               engine::SequencePtr& slot)
{
    if (slot) {
        auto old = std::move(slot);
        slot = nullptr;
        old->Kill(false);
    }
    if (!light) return nullptr;
    light->gameObject()->SetActive(true);
    light->set_alpha(0);
    auto seq = engine::Tweens::NewSequence();
    seq->SetTarget(light->gameObject());
    // The steps share the duration evenly, so 1.2 seconds gives 0.2 per fade.
    for (float a : {1.f, 0.3f, 1.f, 0.3f, 1.f, 0.f}) seq->Append(engine::Tweens::Fade(light, a, duration / 6));
    engine::Ref<engine::Image> lightRef(light);
    engine::SequencePtr* where = &slot;
    // The slot is a member of the pile that owns the light, so it outlives the sequence.
    seq->OnComplete([lightRef, where, finished] {
        if (auto* l = lightRef.get()) l->gameObject()->SetActive(false);
        *where = nullptr;
        // Runs after the slot is cleared, so it may start another blink there.
        if (finished) finished();
    });
    slot = seq;
    return seq;
}

}  // namespace CardGame

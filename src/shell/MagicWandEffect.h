#pragma once
// The magic wand over the table: it swings in at the wand's card, strikes (the table then lands the
// wand's move) and goes. Opened by the table's host for the "Magic" animation.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
class MagicWandBehaviour;

class MagicWandEffect : public engine::Component {
public:
    // Seconds into the wand's clip of its strike and of its end.
    static constexpr float kKnockSeconds = 0.6f;
    static constexpr float kOverSeconds = 1.0f;

    static void Show(engine::Vector3 worldPosition, std::function<void()> finishedCallback);

    engine::Vector3 m_position;
    // Called once, at the strike.
    std::function<void()> m_finishedCallback;
    engine::Ref<engine::GameObject> m_goEffect;
    engine::Ref<MagicWandBehaviour> m_magicWand;

    void Start() override;

    static engine::GameObject* BuildTemplate();

private:
    void OnKnock();
};

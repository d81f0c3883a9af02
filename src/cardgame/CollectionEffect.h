#pragma once
#include <vector>

#include "cardgame/Card.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"

namespace CardGame {

// A burst on a collection pile in the colour of the collected suit.
class CollectionEffect : public engine::Component {
public:
    // Indexed by suit number; a particle "material" is its colour here.
    std::vector<engine::Color> m_materials;
    engine::Ref<engine::ParticleSystem> m_particleSystem;

    void Play(Card::Suit suit);
    void Update() override;

private:
    bool m_startNextFrame = false;
};

}  // namespace CardGame

/*
 * Activates the object and tints its particles at once, but leaves starting them to the next
 * Update through a flag, so several Play calls before it start one burst.
 */
#include "cardgame/CollectionEffect.h"

#include "engine/core/GameObject.h"

namespace CardGame {

void CollectionEffect::Play(Card::Suit suit)
{
    gameObject()->SetActive(true);
    const auto i = static_cast<size_t>(ToInt(suit));
    if (engine::ParticleSystem* ps = m_particleSystem.get(); ps && i < m_materials.size()) ps->startColor = m_materials[i];
    m_startNextFrame = true;
}

void CollectionEffect::Update()
{
    if (!m_startNextFrame) return;
    m_startNextFrame = false;
    if (engine::ParticleSystem* ps = m_particleSystem.get()) ps->Play();
}

}  // namespace CardGame

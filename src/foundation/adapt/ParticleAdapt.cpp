/*
 * Carries a particle system's shape scale, particle size, lifetime, emission rate and forces to
 * and from a stored config. Both methods handle the same seven fields and do nothing without a
 * config or a particle system.
 */
#include "foundation/adapt/ParticleAdapt.h"

namespace ScreenAdapt {

void ParticleAdapt::ApplyConfig(std::shared_ptr<ParticleConfig> config) {
    engine::ParticleSystem* ps = mComponent();
    if (!config || !ps) return;
    ps->shapeScale = config->shapScale;
    ps->minParticleSize = config->minParticleSize;
    ps->startLifetime = config->startLifetime;
    ps->emissionRateOverTime = config->emissionRateOverTime;
    ps->forceOverLifetimeX = config->forceOverLifetimeX;
    ps->forceOverLifetimeY = config->forceOverLifetimeY;
    ps->forceOverLifetimeZ = config->forceOverLifetimeZ;
}

// Assigns in a different order from ApplyConfig, which has no effect here; compare the two by
// field name when adding one.
void ParticleAdapt::CopyProperty(std::shared_ptr<ParticleConfig> config) {
    engine::ParticleSystem* ps = mComponent();
    if (!config || !ps) return;
    config->shapScale = ps->shapeScale;
    config->minParticleSize = ps->minParticleSize;
    config->startLifetime = ps->startLifetime;
    config->forceOverLifetimeX = ps->forceOverLifetimeX;
    config->forceOverLifetimeY = ps->forceOverLifetimeY;
    config->forceOverLifetimeZ = ps->forceOverLifetimeZ;
    config->emissionRateOverTime = ps->emissionRateOverTime;
}

}  // namespace ScreenAdapt

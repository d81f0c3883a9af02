#pragma once
// A particle system's shape scale, minimum size, lifetime, emission and forces per orientation.
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Math.h"
#include "foundation/adapt/AdaptBase.h"

namespace ScreenAdapt {

struct ParticleConfig {
    engine::Vector3 shapScale;
    float minParticleSize = 0;
    engine::MinMax startLifetime;
    engine::MinMax forceOverLifetimeX;
    engine::MinMax forceOverLifetimeY;
    engine::MinMax forceOverLifetimeZ;
    engine::MinMax emissionRateOverTime;
};

// The stand-in's particle system draws itself, so it is its own renderer.
class ParticleAdapt : public AdaptBase<ParticleConfig, engine::ParticleSystem> {
public:
    void ApplyConfig(std::shared_ptr<ParticleConfig> config) override;
    void CopyProperty(std::shared_ptr<ParticleConfig> config) override;
};

}  // namespace ScreenAdapt

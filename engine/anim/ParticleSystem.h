#pragma once
// A small particle emitter drawn on its canvas: particles born at a rate or in bursts inside a
// circle or box, flying out with a speed, pulled by gravity and a constant force, turning,
// growing or shrinking and fading from a start to an end colour over their lifetime.
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct MinMax {
    float min = 0, max = 0;
    MinMax() = default;
    MinMax(float v) : min(v), max(v) {}
    MinMax(float a, float b) : min(a), max(b) {}
};

class ParticleSystem : public Graphic {
public:
    enum class Shape { Circle, Box, Cone };
    struct Burst {
        float time;
        int count;
    };

    float duration = 1;
    bool loop = true;
    bool playOnAwake = true;
    int maxParticles = 200;
    MinMax startLifetime{1};
    MinMax startSpeed{200};
    MinMax startSize{40};
    MinMax startRotation{0};
    MinMax angularVelocity{0};  // degrees per second
    float endSizeFactor = 1;    // size at death relative to birth
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    // A constant, or a rate drawn between the two each step.
    MinMax emissionRateOverTime{10};
    std::vector<Burst> bursts;
    Shape shape = Shape::Circle;
    float radius = 0;          // circle and cone
    float coneAngle = 25;      // degrees either side of up
    Vector2 boxSize{0, 0};
    Vector3 shapeScale{1, 1, 1};
    Vector2 gravity{0, 0};     // canvas units per second squared
    // Per axis a constant, or a force drawn between the two for each particle at its birth.
    MinMax forceOverLifetimeX{0}, forceOverLifetimeY{0}, forceOverLifetimeZ{0};
    float minParticleSize = 0;
    bool useUnscaledTime = false;
    std::shared_ptr<Sprite> sprite;

    void Play();
    void Stop(bool clear = false);
    void Clear() { m_particles.clear(); SetVerticesDirty(); }
    void Emit(int count);
    bool isPlaying() const { return m_playing; }
    bool isEmitting() const { return m_playing && (loop || m_time < duration); }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    // Advances the simulation (the frame loop does it every frame).
    void Simulate(float dt);

    void Awake() override;
    void Update() override;

protected:
    void PopulateMesh(Mesh& mesh, const Rect& r, Color32 c) override;
    bool NeedsRebuild() const override { return !m_particles.empty() || m_hadParticles; }

private:
    struct Particle {
        Vector2 pos, vel, force;
        float age, life, size, rotation, spin;
    };
    void Spawn();
    float Range(const MinMax& m);
    float Draw(const MinMax& m);
    std::vector<Particle> m_particles;
    float m_time = 0, m_emitCarry = 0;
    size_t m_nextBurst = 0;
    bool m_playing = false;
    bool m_hadParticles = false;
    uint32_t m_seed = 12345;
};

}  // namespace engine

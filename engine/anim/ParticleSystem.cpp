/*
 * Moves a list of particles and turns each into a quad. Simulate, run by Update, first ages
 * particles and removes the dead, then emits by rate and by burst through Spawn; PopulateMesh
 * reads the same list to build the mesh. Random values come from one seed per emitter with a fixed
 * start, so the order of the draws decides how an effect looks.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

namespace {
constexpr float kDeg = 3.14159265358979f / 180.f;
}

// Advances the seed even when min equals max. The top 24 bits give u from 0 up to but not
// including 1, so {0, 360} with u = 0.25 yields 90.
float ParticleSystem::Range(const MinMax& m) {
    m_seed = m_seed * 1664525u + 1013904223u;
    const float u = (m_seed >> 8) / 16777216.f;
    return m.min + (m.max - m.min) * u;
}

// A constant takes no draw, so emitters of constants keep the sequence they always had.
float ParticleSystem::Draw(const MinMax& m) { return m.min == m.max ? m.min : Range(m); }

void ParticleSystem::Awake() {
    raycastTarget = false;
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    if (m_playing) return;
    m_playing = true;
    m_time = 0;
    m_emitCarry = 0;
    // The index only moves forward until a loop wraps and stops at the first burst not yet due, so
    // bursts must be sorted by time.
    m_nextBurst = 0;
}

void ParticleSystem::Stop(bool clear) {
    m_playing = false;
    if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    if (static_cast<int>(m_particles.size()) >= maxParticles) return;
    Particle p;
    // Drawn for box and cone too, though only the circle uses it; moving it into that case would
    // shift every later draw.
    const float a = Range({0, 360}) * kDeg;
    switch (shape) {
        case Shape::Circle: {
            // The square root spreads births evenly over the area: a draw of 0.25 gives half the
            // radius, which encloses a quarter of the circle.
            const float r = radius * std::sqrt(Range({0, 1}));
            p.pos = {std::cos(a) * r * shapeScale.x, std::sin(a) * r * shapeScale.y};
            p.vel = Vector2{std::cos(a), std::sin(a)} * Range(startSpeed);
            break;
        }
        case Shape::Box:
            p.pos = {Range({-0.5f, 0.5f}) * boxSize.x * shapeScale.x, Range({-0.5f, 0.5f}) * boxSize.y * shapeScale.y};
            p.vel = Vector2{0, 1} * Range(startSpeed);
            break;
        case Shape::Cone: {
            const float dir = (90 + Range({-coneAngle, coneAngle})) * kDeg;
            p.pos = {Range({-1, 1}) * radius * shapeScale.x, 0};
            p.vel = Vector2{std::cos(dir), std::sin(dir)} * Range(startSpeed);
            break;
        }
    }
    p.age = 0;
    // The lower bound keeps the division by life in PopulateMesh away from zero.
    p.life = std::max(0.01f, Range(startLifetime));
    p.size = std::max(minParticleSize, Range(startSize));
    p.rotation = Range(startRotation);
    p.spin = Range(angularVelocity);
    p.force = {Draw(forceOverLifetimeX), Draw(forceOverLifetimeY)};
    m_particles.push_back(p);
    VisibleState::Changed();
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    for (auto& p : m_particles) {
        p.age += dt;
        p.vel = p.vel + (gravity + p.force) * dt;
        p.pos = p.pos + p.vel * dt;
        p.rotation += p.spin * dt;
    }
    m_particles.erase(std::remove_if(m_particles.begin(), m_particles.end(), [](const Particle& p) { return p.age >= p.life; }),
                      m_particles.end());
    if (m_playing) {
        const float before = m_time;
        m_time += dt;
        const bool emitting = loop || before < duration;
        if (emitting) {
            // The fraction carries over between steps: at rate 10 and dt 0.016 each step adds
            // 0.16, and the seventh reaches 1.12, emits one and keeps 0.12.
            m_emitCarry += Draw(emissionRateOverTime) * dt;
            const int n = static_cast<int>(m_emitCarry);
            m_emitCarry -= n;
            Emit(n);
        }
        while (m_nextBurst < bursts.size() && bursts[m_nextBurst].time <= m_time) Emit(bursts[m_nextBurst++].count);
        // The wrap keeps the overshoot: with duration 1, a time of 1.02 becomes 0.02, and a burst
        // at 0 fires again within this same step.
        if (loop && m_time >= duration && duration > 0) {
            m_time = std::fmod(m_time, duration);
            m_nextBurst = 0;
            while (m_nextBurst < bursts.size() && bursts[m_nextBurst].time <= m_time) Emit(bursts[m_nextBurst++].count);
        }
        if (!loop && m_time >= duration && m_particles.empty()) m_playing = false;
    }
    // Living particles move every frame, and the last ones leave a frame without them.
    if (!m_particles.empty() || m_hadParticles) VisibleState::Changed();
}

void ParticleSystem::PopulateMesh(Mesh& mesh, const Rect&, Color32 tint) {
    // Remembers whether this mesh shows particles, so NeedsRebuild asks for one more build after
    // the last one dies.
    m_hadParticles = !m_particles.empty();
    mesh.Use(sprite ? sprite->texture() : Texture2D::white());
    const Vector2 uv0 = sprite ? sprite->UV(0, sprite->rect().height) : Vector2{0, 1};
    const Vector2 uv1 = sprite ? sprite->UV(sprite->rect().width, 0) : Vector2{1, 0};
    const Color base = tint.ToColor();
    for (const Particle& p : m_particles) {
        const float k = p.age / p.life;
        const Color c = Color::Lerp(startColor, endColor, k);
        const Color32 col = Color32::From({c.r * base.r, c.g * base.g, c.b * base.b, c.a * base.a});
        const float h = p.size * Lerp(1, endSizeFactor, k) / 2;
        const float cs = std::cos(p.rotation * kDeg) * h, sn = std::sin(p.rotation * kDeg) * h;
        auto v = [&](float x, float y, float u, float w) {
            return UIVertex{{p.pos.x + x * cs - y * sn, p.pos.y + x * sn + y * cs}, {u, w}, col};
        };
        mesh.AddQuad(v(-1, -1, uv0.x, uv0.y), v(-1, 1, uv0.x, uv1.y), v(1, 1, uv1.x, uv1.y), v(1, -1, uv1.x, uv0.y));
    }
}

}  // namespace engine

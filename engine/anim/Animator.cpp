/*
 * Plays one state of a controller at a time. Play, OnEnable and a met transition all go through
 * Enter, which poses the object at once; Update then steps the time, fires the events passed,
 * samples the clip and last looks for a transition. Event methods can call back into Play, so Step
 * compares the state after firing and drops the rest of its work if it changed. m_state points
 * into the controller, so the two must be replaced together.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void Animator::set_runtimeAnimatorController(std::shared_ptr<AnimatorController> c) {
    // Keep playing the same state (by name) under the new controller.
    const std::string current = m_state ? m_state->name : std::string();
    const float t = m_time;
    // This may free the old controller and the state m_state points to, so the name was copied
    // first and both pointers are cleared.
    m_controller = std::move(c);
    m_state = nullptr;
    m_clip = nullptr;
    if (!m_controller) return;
    for (auto& p : m_controller->parameters())
        if (!m_params.count(p.name)) m_params[p.name] = p.defaultValue;
    if (const auto* s = current.empty() ? nullptr : m_controller->FindState(current)) {
        m_state = s;
        m_clip = m_controller->ClipOf(*s);
        m_time = t;
    }
}

bool Animator::HasState(const std::string& state) const { return m_controller && m_controller->FindState(state); }

float Animator::Param(const std::string& name) const {
    auto it = m_params.find(name);
    // An unknown name reads as 0, so an If on it fails and an IfNot passes.
    return it == m_params.end() ? 0.f : it->second;
}

void Animator::Play(const std::string& state, int, float normalizedTime) {
    const auto* s = m_controller ? m_controller->FindState(state) : nullptr;
    if (!s) {
        Debug::LogWarning("Animator.Play: no state named " + state + " on " + gameObject()->name());
        return;
    }
    Enter(s, normalizedTime);
}

void Animator::Enter(const AnimatorController::State* s, float normalizedTime) {
    m_state = s;
    m_clip = m_controller->ClipOf(*s);
    const float len = m_clip ? m_clip->length() : 0;
    m_time = normalizedTime * len;
    // Lets the next step fire an event lying exactly at the start time.
    m_fresh = true;
    if (m_clip) m_clip->SampleAnimation(gameObject(), m_time);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    if (!m_state) return info;
    info.name = m_state->name;
    info.length = m_clip ? m_clip->length() : 0;
    info.loop = m_clip && m_clip->loop;
    // Not wrapped for a loop: 2.5 s into a 1 s clip reads 2.5. Without a length it reads 1, as if
    // finished.
    info.normalizedTime = info.length > 0 ? m_time / info.length : 1;
    return info;
}

void Animator::OnEnable() {
    if (!m_controller || m_controller->states().empty()) return;
    const auto* s = m_controller->defaultState.empty() ? &m_controller->states().front() : m_controller->FindState(m_controller->defaultState);
    if (s) Enter(s, 0);
}

void Animator::Update() { Step(updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    for (const AnimationEvent& e : clip.events()) {
        // The start is left out after the first step, so an event at 0.1 fires in the frame 0 to
        // 0.1 and not again in 0.1 to 0.2.
        const bool inside = m_fresh ? (e.time >= from && e.time <= to) : (e.time > from && e.time <= to);
        if (!inside) continue;
        bool any = false;
        auto comps = gameObject()->components();
        for (auto& c : comps)
            if (!c->isDestroyed() && c->HasMethod(e.functionName)) any = c->CallMethod(e.functionName, e.stringParameter) || any;
        if (!any) Debug::LogError("AnimationEvent '" + e.functionName + "' on " + gameObject()->name() + " has no receiver");
        if (!m_state || isDestroyed()) return;  // an event may play another state
    }
}

void Animator::Step(float dt) {
    if (!m_state || !m_clip || !isActiveAndEnabled()) return;
    const AnimatorController::State* state = m_state;
    // Held here so the clip outlives an event that switches the state or the controller.
    ClipPtr clip = m_clip;
    const float len = clip->length();
    const float from = m_time;
    float to = m_time + dt * speed * state->speed;
    if (len <= 0) {
        clip->SampleAnimation(gameObject(), 0);
        // An event at 0 fires once: the range 0 to 0 takes it in only while m_fresh is set.
        FireEvents(*clip, 0, 0);
        m_fresh = false;
        CheckTransitions();
        return;
    }
    if (clip->loop) {
        // Events of every pass of the loop crossed this frame.
        float a = from;
        // With a length of 1, a step from 0.9 to 2.2 fires 0.9 to 1, then 0 to 1, then 0 to 0.2.
        while (to - a > 0 && m_state == state) {
            const float loopStart = std::floor(a / len) * len;
            const float loopEnd = loopStart + len;
            FireEvents(*clip, a - loopStart, std::min(to, loopEnd) - loopStart);
            m_fresh = false;
            if (to < loopEnd) break;
            a = loopEnd;
            m_fresh = true;  // an event at time 0 belongs to the next pass
        }
        m_fresh = false;
        // The new state has its own m_time by now, which must not be overwritten.
        if (m_state != state) return;
        // Left to grow past the length, so an exit time of 2.5 waits for two and a half passes.
        m_time = to;
        clip->SampleAnimation(gameObject(), std::fmod(to, len));
    } else {
        // At the end the range becomes empty, so the last pose holds and no event repeats while
        // transitions are still checked.
        to = std::min(to, len);
        FireEvents(*clip, from, to);
        m_fresh = false;
        if (m_state != state) return;
        m_time = to;
        clip->SampleAnimation(gameObject(), to);
    }
    CheckTransitions();
}

void Animator::CheckTransitions() {
    if (!m_state) return;
    const float len = m_clip ? m_clip->length() : 0;
    const float nt = len > 0 ? m_time / len : 1;
    // List order is priority: the first transition that passes is taken and the rest are not
    // looked at.
    for (const auto& tr : m_state->transitions) {
        if (tr.exitTime >= 0 && nt < tr.exitTime) continue;
        bool ok = true;
        for (const auto& c : tr.conditions) {
            const float v = Param(c.parameter);
            using M = AnimatorController::Condition::Mode;
            switch (c.mode) {
                case M::If: ok = ok && v != 0; break;
                case M::IfNot: ok = ok && v == 0; break;
                case M::Greater: ok = ok && v > c.threshold; break;
                case M::Less: ok = ok && v < c.threshold; break;
                case M::Equals: ok = ok && v == c.threshold; break;
                case M::NotEqual: ok = ok && v != c.threshold; break;
            }
        }
        if (!ok) continue;
        // With neither exit time nor condition nothing could hold it back, so it is never taken.
        if (tr.exitTime < 0 && tr.conditions.empty()) continue;
        // Triggers are used up by the transition they fire.
        for (const auto& c : tr.conditions)
            for (auto& p : m_controller->parameters())
                if (p.name == c.parameter && p.type == AnimatorController::ParameterType::Trigger) m_params[p.name] = 0;
        if (const auto* next = m_controller->FindState(tr.to)) Enter(next, 0);
        return;
    }
}

}  // namespace engine

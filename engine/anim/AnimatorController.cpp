/*
 * Looks states up by name, the first match winning, and lets an override controller work on its
 * own copy of the base's states, taken once at construction, with replacement clips looked up
 * whenever ClipOf is called.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

namespace engine {

// The reference holds until the next AddState, which may move the vector's storage.
AnimatorController::State& AnimatorController::AddState(const std::string& name, ClipPtr clip) {
    m_states.push_back({name, std::move(clip), 1, {}});
    return m_states.back();
}

void AnimatorController::AddParameter(const std::string& name, ParameterType type, float defaultValue) {
    m_parameters.push_back({name, type, defaultValue});
}

const AnimatorController::State* AnimatorController::FindState(const std::string& name) const {
    for (auto& s : m_states)
        if (s.name == name) return &s;
    return nullptr;
}

std::vector<ClipPtr> AnimatorController::animationClips() const {
    std::vector<ClipPtr> out;
    for (auto& s : m_states) {
        ClipPtr c = ClipOf(s);
        if (c && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    return out;
}

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<AnimatorController> base) : m_base(std::move(base)) {
    if (!m_base) return;
    m_states = m_base->states();
    m_parameters = m_base->parameters();
    defaultState = m_base->defaultState;
    // States keep the clips the base would play (a base that is itself an override included).
    for (auto& s : m_states) s.clip = m_base->ClipOf(s);
}

// The key is the name of the clip the base would play: if the base already swaps "run" for
// "run_b", only an override of "run_b" has an effect here.
ClipPtr AnimatorOverrideController::ClipOf(const State& s) const {
    if (s.clip) {
        auto it = m_overrides.find(s.clip->name());
        if (it != m_overrides.end()) return it->second;
    }
    return s.clip;
}

}  // namespace engine

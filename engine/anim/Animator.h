#pragma once
// Plays a controller's states on its object: the clip's pose every frame, its events (a named
// method of a component on this object, with the event's text), and the transitions. Disabling
// the animator stops it where it is; enabling it again starts the default state.
#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;  // loops count up past 1
    float length = 0;          // seconds of the clip
    bool loop = false;
    bool IsName(const std::string& n) const { return n == name; }
};

class Animator : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return m_controller; }
    void set_runtimeAnimatorController(std::shared_ptr<AnimatorController> c);
    float speed = 1;
    UpdateMode updateMode = UpdateMode::Normal;

    // From normalized time 0 unless given; unknown state names are logged and ignored.
    void Play(const std::string& state, int layer = -1, float normalizedTime = 0);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool HasState(const std::string& state) const;

    void SetBool(const std::string& name, bool v) { m_params[name] = v ? 1.f : 0.f; }
    bool GetBool(const std::string& name) const { return Param(name) != 0; }
    void SetFloat(const std::string& name, float v) { m_params[name] = v; }
    float GetFloat(const std::string& name) const { return Param(name); }
    void SetInteger(const std::string& name, int v) { m_params[name] = static_cast<float>(v); }
    int GetInteger(const std::string& name) const { return static_cast<int>(Param(name)); }
    void SetTrigger(const std::string& name) { m_params[name] = 1; }
    void ResetTrigger(const std::string& name) { m_params[name] = 0; }

    // Advances by dt seconds now (the frame loop does it with the frame's time).
    void Step(float dt);

    void OnEnable() override;
    void Update() override;

private:
    float Param(const std::string& name) const;
    void Enter(const AnimatorController::State* s, float normalizedTime);
    void FireEvents(const AnimationClip& clip, float from, float to);
    void CheckTransitions();

    std::shared_ptr<AnimatorController> m_controller;
    const AnimatorController::State* m_state = nullptr;
    ClipPtr m_clip;
    float m_time = 0;  // seconds into the state
    bool m_fresh = true;
    std::map<std::string, float> m_params;
};

}  // namespace engine

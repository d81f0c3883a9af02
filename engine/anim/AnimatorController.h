#pragma once
// The states an animator plays, by name, each with a clip, and the transitions between them on
// parameters or at the end of a clip. An override controller shares a controller's states and
// replaces some of its clips by clip name.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimatorController {
public:
    enum class ParameterType { Float, Int, Bool, Trigger };
    struct Parameter {
        std::string name;
        ParameterType type;
        float defaultValue = 0;
    };
    struct Condition {
        enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
        std::string parameter;
        Mode mode = Mode::If;
        float threshold = 0;
    };
    struct Transition {
        std::string to;
        float exitTime = -1;  // normalized time; < 0: no exit time
        std::vector<Condition> conditions;
    };
    struct State {
        std::string name;
        ClipPtr clip;
        float speed = 1;
        std::vector<Transition> transitions;
    };

    virtual ~AnimatorController() = default;

    State& AddState(const std::string& name, ClipPtr clip);
    void AddParameter(const std::string& name, ParameterType type, float defaultValue = 0);
    const State* FindState(const std::string& name) const;
    std::string defaultState;  // empty: the first state
    const std::vector<State>& states() const { return m_states; }
    const std::vector<Parameter>& parameters() const { return m_parameters; }
    // The clip a state plays (an override may replace it).
    virtual ClipPtr ClipOf(const State& s) const { return s.clip; }
    // Every distinct clip the states play.
    std::vector<ClipPtr> animationClips() const;

protected:
    std::vector<State> m_states;
    std::vector<Parameter> m_parameters;
};

class AnimatorOverrideController : public AnimatorController {
public:
    explicit AnimatorOverrideController(std::shared_ptr<AnimatorController> base);
    // Plays `clip` wherever the base plays the clip named `originalName`.
    void Override(const std::string& originalName, ClipPtr clip) { m_overrides[originalName] = std::move(clip); }
    ClipPtr ClipOf(const State& s) const override;
    const std::shared_ptr<AnimatorController>& baseController() const { return m_base; }

private:
    std::shared_ptr<AnimatorController> m_base;
    std::map<std::string, ClipPtr> m_overrides;
};

}  // namespace engine

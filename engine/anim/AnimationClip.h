#pragma once
// A recorded animation: curves of properties of an object and its children (by path), events
// that call a named method at a time, a length, and whether it loops. Made in code by the
// template builders, since there is no editor.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

enum class ClipProperty {
    LocalPositionX, LocalPositionY, LocalPositionZ, AnchoredX, AnchoredY, SizeX, SizeY,
    ScaleX, ScaleY, ScaleZ, EulerX, EulerY, EulerZ,
    ColorR, ColorG, ColorB, ColorA,  // the object's graphic
    GroupAlpha,                      // the object's CanvasGroup
    FillAmount,                      // the object's image
    Active,                          // >= 0.5 is active
};

struct Keyframe {
    float time;
    float value;
};

struct AnimationCurve {
    std::string path;  // "" for the animated object itself, else "Child/Grandchild"
    ClipProperty property;
    std::vector<Keyframe> keys;  // by time; values between keys are interpolated smoothly
    bool stepped = false;        // hold each value until the next key
    float Evaluate(float time) const;
};

struct AnimationEvent {
    float time;
    std::string functionName;
    std::string stringParameter;
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name) : m_name(std::move(name)) {}
    const std::string& name() const { return m_name; }
    // The set length, else the last key or event time.
    float length() const;
    void set_length(float l) { m_length = l; }
    bool loop = false;

    AnimationClip& Curve(const std::string& path, ClipProperty p, std::vector<Keyframe> keys, bool stepped = false);
    AnimationClip& Event(float time, const std::string& function, const std::string& parameter = {});
    const std::vector<AnimationCurve>& curves() const { return m_curves; }
    const std::vector<AnimationEvent>& events() const { return m_events; }

    // Puts the object in the pose of the clip at a time (seconds).
    void SampleAnimation(GameObject* root, float time) const;

private:
    std::string m_name;
    float m_length = -1;
    std::vector<AnimationCurve> m_curves;
    std::vector<AnimationEvent> m_events;
};

using ClipPtr = std::shared_ptr<AnimationClip>;

}  // namespace engine

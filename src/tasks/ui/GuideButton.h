#pragma once
// Marks a control (a button or a toggle) as a guide target with a tag, and registers it with the
// guide task while it is enabled. It can show a free pointing finger on itself that blocks nothing
// else; a tap on the target ends it.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
class Transform;
}  // namespace engine

class GuideButton : public engine::Component {
public:
    enum class AniType : int { LOOP = 0, ONCE = 1 };
    using ClickCallback = std::function<void()>;

    // The modal guide's darkening for this target. Components run 0 to 1: the default alpha 180 is
    // clamped to fully opaque; targets we place set a see-through colour.
    engine::Color maskColor{0, 0, 0, 180};
    // What the targets we place use: a dim the player sees through (the default above is opaque).
    static constexpr engine::Color kSeeThroughMask{0, 0, 0, 0.6f};
    // Wait before a free or modal guide shows.
    float delay = 0;
    // The modal guide pulses the target.
    bool animated = true;
    engine::Vector2 fingerOffset{0, 0};
    std::string guideTag;
    AniType m_type = AniType::LOOP;
    // Punched by the one-shot cycle, when set.
    engine::Ref<engine::Transform> m_trAniNode;
    // Repeat interval of the one-shot cycle.
    float m_delay = 6;
    ClickCallback m_clickCallback;
    engine::Ref<engine::GameObject> m_tfGuideEffect;

    // Keeps the callback and starts the free finger.
    void ShowFreeGuide(ClickCallback clickCallback);
    // Stops the target's routines and its tap listener; with bClean also removes the free finger.
    void Cancel(bool bClean);
    void PauseFreeGuide() { Cancel(true); }
    void ForceRegist();

    // A tap on the target: the button's click or the toggle's change. Empty when the object has
    // neither control. With `first` it runs before the listeners already there.
    engine::ListenerId AddTapListener(std::function<void()> onTap, bool first = false);
    void RemoveTapListener(const engine::ListenerId& id);
    // The target's control and image switched on (after the modal guide lifted it).
    void EnableControl();

    void OnEnable() override;
    void OnDisable() override;

    // The effect template of the free finger (UIEffectName::GuideEffect): its first child is the
    // skeletal finger with "finger_an" and "finger_out".
    static engine::GameObject* BuildEffectTemplate();

private:
    engine::Routine FreeGuideRoutine();
    engine::Routine OnceCycle(float firstDelay);
    void OnFreeGuideTap();
    engine::SkeletonAnimation* Finger() const;

    engine::ListenerId m_tapListener;
    bool m_listening = false;
};

#pragma once
// The modal guide (dialog 36): darkens the screen, lifts the target above the darkening, points at
// it with the finger and waits for the tap. While the target is not registered yet the dialog
// waits for it, covering the screen without darkening it.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "tasks/TaskGuide.h"

namespace engine {
class GameObject;
class Image;
class LayoutGroup;
class SkeletonAnimation;
class ToggleGroup;
class Transform;
class Tween;
}  // namespace engine

class GuideButton;

class GuideDialog : public engine::Component {
public:
    using ClickCallback = std::function<void()>;

    static constexpr float kRetryInterval = 0.1f;
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseHalf = 0.5f;

    // Opens dialog 36 (no sound) and guides to the first registered target of the tag that
    // `method` accepts.
    static void Show(const std::string& guideButtonTag, ClickCallback clickCallback, TaskGuide::FindeMethod method);

    engine::Ref<engine::SkeletonAnimation> m_spineFinger;
    engine::Ref<GuideButton> m_guideButton;
    engine::Ref<engine::Transform> m_targetParent;
    engine::Vector3 m_vecOrgScale = engine::Vector3::one();
    int m_nTargetSiblingIndex = 0;
    std::shared_ptr<engine::Tween> m_actions;
    ClickCallback m_clickCallback;

    void Awake() override;
    void OnDestroy() override;

    // Template: a full-screen see-through image (the darkening) and the finger, hidden.
    static engine::GameObject* BuildTemplate();

private:
    void StartGuide(const std::string& tag, ClickCallback clickCallback, TaskGuide::FindeMethod method);
    engine::Routine GuideRoutine(std::string tag, TaskGuide::FindeMethod method);
    void Lift(GuideButton* target);
    void PutBack();
    void OnTargetTap();

    engine::Image* Darkening() const;
    engine::Vector3 m_fingerTemplatePos;
    engine::Ref<engine::LayoutGroup> m_pausedLayout;
    engine::Ref<engine::ToggleGroup> m_pausedToggleGroup;
    engine::ListenerId m_tapListener;
    // A rectangle's layout under its parent: a stretched one would span the whole dialog once lifted.
    struct RectPlace {
        engine::Vector2 anchorMin, anchorMax, sizeDelta, anchoredPosition;
    };
    std::optional<RectPlace> m_targetRectPlace;
};

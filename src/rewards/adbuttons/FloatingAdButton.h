#pragma once
// What the three floating ad buttons share: a slot in a layout group that opens to its full size and
// closes to width 0 while its content scales in or out, the layout refresh while that runs, and the
// tap of the content's button.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Button;
class RectTransform;
}  // namespace engine

class FloatingAdButton : public engine::Component {
public:
    static constexpr float kAppearAnimDuration = 0.3f;
    static constexpr engine::Vector2 kHomeSize{200, 220};
    static constexpr engine::Vector2 kGameSize{180, 180};

    engine::Ref<engine::RectTransform> m_buttonContent;
    engine::Ref<engine::Animator> m_animator;
    int m_adId = 0;
    int m_adFillCallbackId = 0;
    engine::Vector2 m_originalSizeDelta{180, 180};
    bool m_isActive = false;
    bool m_isDoingAppearAnimation = false;

    // Whether the content is shown.
    bool contentShown() const;

    void Appear(bool animated);
    void Disappear(bool animated);

    void Update() override;
    void OnApplicationPause(bool paused) override;

protected:
    // "Home" or "Game" followed by the button's name, e.g. "HomeButtonSpin".
    virtual std::string tweenPrefix() const = 0;
    virtual void OnAppeared() {}
    virtual void OnDisappeared() {}
    // A closed button is one whose content is hidden (the watch-video button) or whose slot has
    // no width (the other two).
    virtual bool IsCollapsed() const;
    // The flip-card button also hides its own object.
    virtual bool hidesOwnObject() const { return false; }
    virtual void OnContentClicked() {}

    engine::Button* contentButton() const;
    // The slot's 180 x 180 content: the button's picture, tapped as one button.
    void BuildPictureContent(engine::RectTransform* slot, const std::string& sprite);
    void BindContent();
    void UnbindContent();
    void RefreshLayout();
    void KillTweens();
    std::string AppearId() const { return tweenPrefix() + "Appear"; }
    std::string DisappearId() const { return tweenPrefix() + "Disppear"; }

private:
    void OnClickContent() { OnContentClicked(); }
};

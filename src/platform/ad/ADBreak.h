#pragma once
// The ad-break overlay, a global control over everything while an ad is fetched and shown: it
// dims the screen and shows a loading picture and text; after a short lock it stops game time and
// sounds and lets the player tap it away. Hiding always gives time and sounds back.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class ADBreak : public engine::Component {
public:
    static void Show(float lockDuration, std::function<void()> manualCancelCallback);
    static void Hide();
    // Starts the showing routine again on an open overlay.
    static void ShowDelayOneFrame();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The covering button's listener (tappable only after the lock).
    void OnClick();

    static engine::GameObject* BuildTemplate();

    float m_oldTimeScale = 1;
    float m_lockDuration = 0;
    std::function<void()> m_manualCancelCallback;
    int m_nTimer = -1;
    engine::Ref<engine::Image> m_imageMask;
    engine::Ref<engine::Image> m_imageLoading;
    engine::Ref<engine::Text> m_textLoading;

private:
    void StartShowing();
    engine::Routine Showing();
    void CancelLockTimer();
    void OnLockEnded();
    engine::Button* button() const;
};

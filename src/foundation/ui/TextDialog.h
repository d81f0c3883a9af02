#pragma once
// A speech bubble (dialog 35) that types its text, sits at the top or the bottom of the screen, can
// dim the whole screen, blinks a "next" arrow once the text is complete and hands the player's taps
// back to its caller: the first tap skips the typing, the next goes on. Its frame's animator plays
// appear, switch (collapse then appear) and close; the clips' events reach the bubble through the
// frame.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class UITextTypeWriter;

// Relays the frame's animation events.
class TextDialogFrame : public engine::Component {
public:
    std::function<void()> frameEventAppearFinished;
    std::function<void()> frameEventDisappearFinished;
    std::function<void()> frameEventCollapseFinished;

    TextDialogFrame();
    void FrameEventAppearFinished();
    void FrameEventDisappearFinished();
    void FrameEventCollapseFinished();
};

class TextDialog : public engine::Component {
public:
    enum class Position { Top = 0, Bottom = 1 };
    using Action = std::function<void()>;

    static void ShowText(const std::string& text, Action next, Action textDone, Action close, Position aPosition,
                         bool aMaskAll, bool aShowArrow);
    // The flag changes nothing: the bubble always closes with its animation.
    static void Close(bool quitWithAnimation);

    Action nextCallback, textDoneCallback, closeCallback;
    Position position = Position::Top;
    bool maskAll = false;
    bool showArrow = false;
    std::string content;

    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::Button> m_mainPanelButton;
    engine::Ref<engine::RectTransform> m_rtContainer;
    engine::Ref<TextDialogFrame> m_textDialogFrame;
    engine::Ref<engine::Image> m_imageJt;
    bool m_isFirst = true;

    static constexpr const char* kNextArrowAnimationId = "NextArrowAnimationId";
    // The frame's distance from the container's edge.
    static constexpr float kEdgeOffset = 140;
    // A tap that skipped the typing leaves the bubble deaf this long.
    static constexpr float kSkipDeafTime = 0.1f;

    void OnClickMainPanel();

    void Awake() override;
    void Start() override;

    static engine::GameObject* BuildTemplate();

private:
    UITextTypeWriter* writer() const;
    void Present();
    void OnAppearFinished();
    void OnDisappearFinished();
    void OnCollapseFinished();
    void OnTextDone();
    void SetButtonInteractable(bool on);
    void StopArrow();
    engine::Routine EnableButtonLater();
};

#pragma once
// What the two notices over the table share: a panel that slides up from below the screen's bottom
// edge (and below the banner and the top inset, so it is hidden on every screen) and back down.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

class TableNotice : public engine::Component {
public:
    static constexpr float kInSeconds = 0.4f;
    static constexpr float kOutSeconds = 0.2f;

    engine::Ref<engine::RectTransform> m_mainContainer;
    engine::Vector2 m_startPosition, m_endPosition;

    // The hidden offset below the shown place: panel height, banner height and top inset.
    static float HiddenOffset(float panelHeight);

protected:
    // Notes the shown place, puts the panel at the hidden one and slides it in.
    void SlideIn();
    // Slides the panel back; `done` runs when it is out.
    void SlideOut(std::function<void()> done);
    // A notice template: an inactive root filling the canvas, with a panel at the bottom holding a
    // message and its buttons.
    static engine::GameObject* BuildPanel(const std::string& name, const std::string& message,
                                          engine::RectTransform** panel);
};

#pragma once
// The full-screen input blocker, a global control. Nested users share it through the open count;
// the callback belongs to the last Show and is gone after any Hide.
#include <functional>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class ControlBlock : public engine::Component {
public:
    static void Show(std::function<void()> clickCallback);
    static void Hide();

    void Start() override;
    // The button's listener.
    void OnClick();

    // A transparent full-screen button that swallows every tap.
    static engine::GameObject* BuildTemplate();

private:
    std::function<void()> m_clickedCallback;
};

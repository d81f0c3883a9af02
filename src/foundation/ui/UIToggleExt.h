#pragma once
// Shows one of two contents by a toggle's value; bound to the toggle's value-changed event.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class UIToggleExt : public engine::Component {
public:
    engine::Ref<engine::GameObject> uncheckedContent;
    engine::Ref<engine::GameObject> checkedContent;

    void OnValueChanged(bool b);
};

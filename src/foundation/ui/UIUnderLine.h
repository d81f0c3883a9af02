#pragma once
// Underlines the text on its object with a child text of underscores as wide as the text.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class UIUnderLine : public engine::Component {
public:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Text> linkText;
};

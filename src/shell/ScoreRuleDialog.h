#pragma once
// How Spider is scored: a fixed page whose text lives in its template. Opened by dialog name.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class ScoreRuleDialog : public engine::Component {
public:
    engine::Ref<engine::Button> m_buttonClose;

    void Start() override;
    void OnClickClose();

    static engine::GameObject* BuildTemplate();
};

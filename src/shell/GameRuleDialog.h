#pragma once
// The rules of Spider: a fixed page whose text lives in its template. Opened by dialog name.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class GameRuleDialog : public engine::Component {
public:
    engine::Ref<engine::Button> m_buttonClose;
    engine::Ref<engine::GameObject> m_goMaskArea, m_goBbanner;  // template parts nothing reads
    int m_nTimer = -1;  // no timer is ever started under it

    void Start() override;
    void OnDestroy() override;
    void OnClickClose();

    static engine::GameObject* BuildTemplate();
};

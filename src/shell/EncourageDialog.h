#pragma once
// An encouragement toast in two variants; it closes itself after its clip. No flow opens it yet.
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

class EncourageDialog : public engine::Component {
public:
    static void Show(bool bIsFirst);

    engine::Ref<engine::Button> m_btnTap;
    engine::Ref<engine::Transform> m_trAni;
    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::GameObject> m_goTextPicFirst;
    engine::Ref<engine::GameObject> m_goTextPic;
    engine::ClipPtr m_aniClip;
    bool m_bIsFirst = true;

    EncourageDialog();
    void Start() override;
    void OnDestroy() override;

    static engine::GameObject* BuildTemplate();
};

#pragma once
// A button with two skins, green and blue, switched by template events. No code switches them.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
struct Vector2;
}  // namespace engine

class ButtonPrefab : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_goGreenNode;
    engine::Ref<engine::GameObject> m_goBlueNode;

    void ShowGreenButton() { Show(true); }
    void ShowBlueButton() { Show(false); }

    static ButtonPrefab* Build(engine::Transform* parent, engine::Vector2 pos);

private:
    void Show(bool green);
};

// A resume button that no flow offers: it hides itself when it starts.
class ButtonResume : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_textResumeTime;  // not used by code

    void Start() override;

    static ButtonResume* Build(engine::Transform* parent, engine::Vector2 pos);
};

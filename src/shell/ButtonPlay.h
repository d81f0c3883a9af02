#pragma once
// A play button: starts the next graded deal; its star is where a flown star leaves and lands.
// No flow places it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

class ButtonPlay : public engine::Component {
public:
    static ButtonPlay* S() { return s_instance.get(); }

    engine::Ref<engine::Image> m_imageStar;
    engine::Ref<engine::Transform> m_trAniNode;  // not used by code
    float m_delay = 2;                           // not used by code

    engine::Vector3 GetPositionOfStar() const;
    // The star grows from nothing to its size in 0.25 s.
    void ShowStarAnimated();
    void HideStar();

    void Awake() override;
    void OnDestroy() override;

    static ButtonPlay* Build(engine::Transform* parent, engine::Vector2 pos);

private:
    void OnClick();
    static inline engine::Ref<ButtonPlay> s_instance;
};

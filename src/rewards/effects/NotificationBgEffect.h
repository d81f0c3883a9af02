#pragma once
// An icon with a text, or a given object, on a background that grows, waits and flies along a curve
// to a destination, shrinking away; then the effect destroys itself and the object moved into it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace engine

class NotificationBgEffect : public engine::Component {
public:
    // The icon-and-text form; an all-zero colour keeps the icon's own. Null without a template.
    static NotificationBgEffect* Show(const std::string& str, std::shared_ptr<engine::Sprite> sprite, engine::Vector3 startPos,
                                      engine::Vector3 endPos, std::function<void()> callBack, engine::Color color);
    // The given-object form: the object moves into the effect and dies with it.
    static NotificationBgEffect* Show(engine::Transform* tr, bool isShowBg, engine::Vector3 startPos, engine::Vector3 endPos,
                                      std::function<void()> callBack);

    static constexpr int kTextSize = 70;

    std::string m_num;
    std::shared_ptr<engine::Sprite> m_sprite;
    engine::Color m_color{0, 0, 0, 0};
    engine::Vector3 m_startPos;
    engine::Vector3 m_endPos;
    std::function<void()> m_callBack;
    engine::Ref<engine::Text> m_textNum;
    engine::Ref<engine::Image> m_imageTarget;
    engine::Ref<engine::Transform> m_trBgk;
    engine::Ref<engine::GameObject> m_goBgk;
    engine::Ref<engine::RectTransform> m_rtBg;
    std::vector<engine::Vector3> m_pathPos;
    float m_offsetY = 120;
    engine::SequencePtr m_seq;

    void OnDestroy() override;

    static engine::GameObject* BuildTemplate();

private:
    static NotificationBgEffect* Open();
    void StartAnimation();
    void Finish();
};

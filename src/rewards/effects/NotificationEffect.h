#pragma once
// A number over a picture: a copy of the picture with the number either rises and fades over it
// ("in") or gathers above it and flies off to it ("out"). Each call makes its own effect, which goes
// still when its sequence ends.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class NotificationEffect : public engine::Component {
public:
    // Null when the effect has no template.
    static NotificationEffect* Show(bool isIn, const std::string& num, engine::Image* targetImage, float scaleW,
                                    std::function<void()> callBack = {});

    bool m_isIn = true;
    std::string m_Num;
    engine::Ref<engine::Image> m_target;
    std::function<void()> m_callBack;
    engine::Ref<engine::Text> m_textNum;
    engine::Ref<engine::Image> m_imageTarget;
    std::vector<engine::Vector3> m_pathPos;
    float m_scale = 0;
    float m_moveY = 50;
    float m_offsetY = 120;
    float m_scaleW = 0;
    engine::SequencePtr m_seq;

    // The copy's scale: the whole times the copy's width fits in scaleW; 0 for a copy of no width.
    static float ScaleFor(float scaleW, float width);

    void OnDestroy() override;

    static engine::GameObject* BuildTemplate();

private:
    void StartEffect();
    void InAnimation();
    void OutAnimation();
    void Finish();
};

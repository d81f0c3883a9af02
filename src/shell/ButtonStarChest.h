#pragma once
// The star-chest entry: the bar of stars towards the next chest, its star as the target of flying
// stars; a tap opens a full chest or warns that stars are missing.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine

class ButtonStarChest : public engine::Component {
public:
    static constexpr float kFillDuration = 0.3f;

    // The button on screen, or null.
    static ButtonStarChest* S() { return s_instance.get(); }

    engine::Ref<engine::GameObject> m_goCollectingInfo;
    engine::Ref<engine::GameObject> m_goFullInfo;
    engine::Ref<engine::GameObject> m_goChest;
    engine::Ref<engine::Slider> m_silderProgress;
    engine::Ref<engine::Text> m_textStarInfo;
    engine::Ref<engine::Image> m_imageStar;
    engine::Color m_colorNormal, m_colorFull;

    // After a flown star: the bar fills to the shown stars plus `stars`, then the callback runs; with
    // no star waiting to be shown the callback runs at once.
    void AddStars(std::function<void()> finishedCallback, int stars);
    engine::Vector3 GetPositionOfStar() const;
    void ReloadProgress();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static ButtonStarChest* Build(engine::Transform* parent, engine::Vector2 pos);

    // n of t as a bar fill; a target of 0 or less shows an empty bar.
    static float Fill(int n, int t) { return t > 0 ? static_cast<float>(n) / static_cast<float>(t) : 0.f; }

private:
    void OnClick();
    static inline engine::Ref<ButtonStarChest> s_instance;
};

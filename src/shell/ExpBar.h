#pragma once
// The level text, the experience slider and the trophy of the current level. It shows the
// player's total at once, animates gains (one level crossing included) and flies experience
// tokens into the trophy.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Slider;
class Sprite;
class Text;
class Transform;
}  // namespace engine
class ButtonTrophy;

class ExpBar : public engine::Component {
public:
    engine::Ref<engine::Slider> m_sliderExp;
    engine::Ref<engine::Text> m_textLevel;
    std::shared_ptr<engine::Sprite> m_sprExp;
    engine::Ref<ButtonTrophy> m_buttonTrophy;
    bool m_isFly = true;

    int displayedExp() const { return m_currentDisplayedExp; }
    int displayedLevel() const { return m_currentDisplayedLevel; }
    float displayedProgress() const { return m_currentExpProgress; }

    // The player's total experience, at once.
    void ShowExp();
    // A gain of `exp` from the displayed state, over `duration` seconds.
    void IncreaseExpAnimated(int exp, float duration, std::function<void()> finishedCallback);
    // Tokens from a world point into the trophy; the gain runs while they land.
    void ExpTokensFly(int exp, engine::Vector3 startPositon, std::function<void()> finishedCallback);

    void OnEnable() override;
    void OnDestroy() override;

    static ExpBar* Build(engine::Transform* parent, engine::Vector2 size, engine::Vector2 pos);

private:
    // Progress within the level of a total: the experience gained in it over what it spans.
    static float ProgressOf(int totalExp);
    void SetLevelText(int level);
    void SetSlider(float v);
    float SliderValue() const;
    void TweenSlider(float to, float duration, std::function<void()> onComplete);

    int m_currentDisplayedExp = 0;
    int m_currentDisplayedLevel = 0;
    float m_currentExpProgress = 0;
};

#pragma once
// The unlock progress of the next difficulty on the result dialog: shows the bar before the win,
// then fills it by the win's gain; a difficulty fully unlocked turns the icon to the next one or,
// from the third on, pays 100 coins.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Slider;
class Sprite;
class Text;
class Transform;
}  // namespace engine

class BrainProgress : public engine::Component {
public:
    static constexpr int kRewardCoins = 100;
    static constexpr int kLastTurningIndex = 2;  // from this difficulty on a full bar pays coins

    engine::Ref<engine::Image> m_imageBrainLevel;
    std::vector<std::shared_ptr<engine::Sprite>> m_spriteBrainLevel;
    engine::Ref<engine::Slider> m_sliderBrainProgress;
    engine::Ref<engine::Text> m_textBrainProgress;
    int m_usedIndex = 0;
    float m_targetProgress = 0;
    int m_headIndex = 0;

    void Prepare();
    // Seconds the show lasts.
    float Show(float delay);

    void OnDestroy() override;
    static BrainProgress* Build(engine::Transform* parent, float width);

private:
    void WriteText(float value);
    void SetSprite(int index);
    void OnFilled();
};

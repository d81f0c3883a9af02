#pragma once
// The medal bar the calendar and the win dialog share: a slider over the month's days, the count
// texts and the trophy marks at 10 and 20 medals.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
class Slider;
class Text;
}  // namespace engine

class ChallengeMedalBar {
public:
    // The slider stands at `shown`; the marks are lit by the trophy count of `medals`.
    static void Draw(engine::Slider* slider, engine::Text* num, engine::Text* max,
                     const std::vector<engine::Ref<engine::RectTransform>>& marks, int shown, int medals, int days);
    static void Build(engine::RectTransform* parent, engine::Vector2 pos, engine::Ref<engine::Slider>& slider,
                      engine::Ref<engine::Text>& num, engine::Ref<engine::Text>& max,
                      std::vector<engine::Ref<engine::RectTransform>>& marks);
    static constexpr engine::Color kMarkLit{1, 1, 1, 1};
    static constexpr engine::Color kMarkGrey{0.55f, 0.55f, 0.58f, 1};
};

#pragma once
// The chest picture of the chest popup: the closed chest, the open one and its lid for the chest's
// level, and the coins it pays.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

class DailyGoalsChestBehaviour : public engine::Component {
public:
    static constexpr int kLevels = 3;

    // 1 to 3.
    int chestLevel = 1;
    // The base amount; the chest pays level times it.
    int reward = 0;

    engine::Ref<engine::Image> m_imageBox, m_imageBoxOpen, m_imageBoxClose;
    engine::Ref<engine::Text> m_textPicReward;
    // Closed chest of levels 1 to 3, then open chest of levels 1 to 3, then lid of levels 1 to 3.
    std::vector<std::shared_ptr<engine::Sprite>> m_resBoxs;

    void Start() override { Refresh(); }
    // Shows the pictures and the pay of the current level.
    void Refresh();
};

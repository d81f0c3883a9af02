/*
 * Fills in the chest's three pictures and its amount from the level and the base reward.
 */
#include "tasks/ui/DailyGoalsChestBehaviour.h"

#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void DailyGoalsChestBehaviour::Refresh() {
    if (chestLevel < 1 || chestLevel > kLevels) return;
    auto sprite = [this](int index) {
        return index < static_cast<int>(m_resBoxs.size()) ? m_resBoxs[index] : nullptr;
    };
    // Level 2 takes sprites 1, 4 and 7, and with a base of 50 shows "+100".
    if (engine::Image* i = m_imageBox.get()) i->set_sprite(sprite(chestLevel - 1));
    if (engine::Image* i = m_imageBoxOpen.get()) i->set_sprite(sprite(chestLevel + 2));
    if (engine::Image* i = m_imageBoxClose.get()) i->set_sprite(sprite(chestLevel + 5));
    if (engine::Text* t = m_textPicReward.get()) t->set_text("+" + std::to_string(reward * chestLevel));
}

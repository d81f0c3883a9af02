/*
 * Shows the first `life` objects and hides the rest; a drop from 3 to 1 floats a single "-1" over
 * index 1, and a count outside 0 to the row's size changes nothing.
 */
#include "shell/LifeBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "rewards/effects/NotificationEffect.h"

void LifeBar::DisplayLife(int life) {
    if (life < 0 || life > static_cast<int>(m_goLifes.size())) return;
    if (m_lastLife >= 0 && life < m_lastLife) {
        engine::GameObject* lost = m_goLifes[static_cast<size_t>(life)].get();
        NotificationEffect::Show(true, "-1", lost ? lost->GetComponent<engine::Image>() : nullptr, 160);
    }
    m_lastLife = life;
    for (size_t i = 0; i < m_goLifes.size(); ++i)
        if (engine::GameObject* go = m_goLifes[i].get()) go->SetActive(static_cast<int>(i) < life);
}

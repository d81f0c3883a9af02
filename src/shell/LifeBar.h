#pragma once
// A row of lives; a lost life floats a "-1" over it. Nothing shows lives yet.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class LifeBar : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> m_goLifes;
    int m_lastLife = -1;

    void DisplayLife(int life);
};

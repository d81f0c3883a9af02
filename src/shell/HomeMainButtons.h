#pragma once
// Four button references a home-screen template may set; nothing reads them.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

class HomeMainButtons : public engine::Component {
public:
    engine::Ref<engine::Button> m_buttonPlay, m_buttonChallenge, m_buttonResume, m_buttonStarbox;
};

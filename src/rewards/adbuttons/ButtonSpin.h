#pragma once
// The floating lucky-spin button. So far only what its hosts read and place; its offer, checks and
// animations come with the floating buttons' own work.
#include "engine/core/Component.h"

class ButtonSpin : public engine::Component {
public:
    enum class Position : int { Home = 0, Game = 1 };
    Position position = Position::Game;
    // True while the button's content is shown; never yet.
    bool isShow = false;
};

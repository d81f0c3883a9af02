#pragma once
// The floating watch-a-video-for-coins button. So far only what its hosts read and place; its offer
// comes with the floating buttons' own work.
#include "engine/core/Component.h"

class ButtonWatchVideo : public engine::Component {
public:
    enum class Position : int { Home = 0, Game = 1 };
    Position position = Position::Game;
    // True while the button's content is shown; never yet.
    bool isShow = false;
};

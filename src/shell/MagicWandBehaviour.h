#pragma once
// On the wand's animated object: its clip's two events, the strike ("OnMagicWandKnock") and the end
// ("OnMagicWandOver"), reach whoever set the callbacks.
#include <functional>

#include "engine/core/Component.h"

class MagicWandBehaviour : public engine::Component {
public:
    std::function<void()> knockOnCallback;
    std::function<void()> destoryCallback;

    MagicWandBehaviour();
    void OnMagicWandKnock();
    void OnMagicWandOver();
};

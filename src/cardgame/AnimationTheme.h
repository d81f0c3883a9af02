#pragma once
#include <memory>

#include "cardgame/CardTheme.h"

namespace engine {
class AnimationClip;
}  // namespace engine

namespace CardGame {

class AnimationTheme : public Theme {
public:
    SpritePtr thumbnail;
    std::shared_ptr<engine::AnimationClip> resource;  // null: the falling win show
};

}  // namespace CardGame

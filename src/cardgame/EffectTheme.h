#pragma once
#include <string>

#include "cardgame/CardTheme.h"
#include "foundation/ui/UITemplate.h"

namespace CardGame {

class EffectTheme : public Theme {
public:
    SpritePtr thumbnail;
    UITemplate resource;  // empty: no table effect
    std::string abName;        // carried, not used
    std::string resourceName;  // carried, not used
};

}  // namespace CardGame

#pragma once
// Small pieces the game page's templates are made of: rectangles, read-outs and labelled buttons.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class HudBuilder {
public:
    static engine::RectTransform* Rect(engine::GameObject* parent, const std::string& name, engine::Vector2 anchorMin,
                                       engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 size,
                                       engine::Vector2 position);
    // A white, centred text filling the anchors' span; it does not catch clicks.
    static engine::Text* Label(engine::GameObject* parent, const std::string& name, engine::Vector2 anchorMin,
                               engine::Vector2 anchorMax, int fontSize);
    // A rounded dark button with a text, centred at `position` from the parent's bottom centre.
    static engine::Button* LabelButton(engine::GameObject* parent, const std::string& name, const std::string& text,
                                       engine::Vector2 size, engine::Vector2 position);
    // A tool button: the picture "art/ui/<icon>.png" above a text, on no face of its own (the whole
    // rectangle still takes the tap), centred at `position` from the parent's bottom centre.
    static engine::Button* IconButton(engine::GameObject* parent, const std::string& name, const std::string& text,
                                      const std::string& icon, engine::Vector2 size, engine::Vector2 position);
};

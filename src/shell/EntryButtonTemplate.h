#pragma once
// The shape every round entry button of the menu shares: a picture that takes the tap, its icon,
// and an optional red "new" dot named "ImageNewTag".
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace EntryButtonTemplate {

constexpr float kSize = 180;

// The button's root (inactive until its page wakes it is the caller's business), with the face and
// icon pictures of art/ui/<icon>.png.
engine::Button* Root(engine::Transform* parent, const std::string& name, engine::Vector2 pos, const std::string& icon);
// The "new" dot at the top-right corner.
engine::RectTransform* NewTag(engine::Transform* button);
// A caption under the icon.
engine::Text* Caption(engine::Transform* button, const std::string& text, int fontSize = 30);

}  // namespace EntryButtonTemplate

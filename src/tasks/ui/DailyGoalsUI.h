#pragma once
// What the goals' views share: their templates' registration and the few pieces their builders
// draw alike.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace DailyGoalsUI {

// Registers the goals dialog, the chest popup and the banner; calling it again changes nothing.
void Register();

// A picture of the generated art ("art/" + path) that takes no taps.
engine::Image* Picture(const std::string& name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 pos,
                       const std::string& path);

}  // namespace DailyGoalsUI

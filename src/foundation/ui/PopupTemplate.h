#pragma once
// The pieces every popup template starts from, so dialogs and indicators drawn above the pages build alike.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

// The template's root: inactive until instantiated, stretched over its parent, on its own canvas in the
// popup sorting layer.
engine::RectTransform* PopupTemplateRoot(const std::string& name);
// A child of the template with its size and anchored position (reference-resolution units).
engine::RectTransform* TemplateRect(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                    engine::Vector2 pos);

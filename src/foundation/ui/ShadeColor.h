#pragma once
// A vertical colour gradient for an interface graphic: each vertex takes the blend from the
// bottom colour to the top colour by its height, shifted by _colorScale.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Mesh.h"

class ShadeColor : public engine::Component {
public:
    engine::Color _topColor = engine::Color::white();
    engine::Color _buttomColor = engine::Color::white();
    float _colorScale = 0;

    // The effect on a triangle list of the graphic's mesh.
    void ModifyVertices(std::vector<engine::UIVertex>& vertices) const;
};

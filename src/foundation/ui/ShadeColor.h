#pragma once
// A vertical colour gradient for an interface graphic: each vertex takes the blend from the
// bottom colour to the top colour by its height, shifted by _colorScale. The graphic on the same
// object (an image, a text) applies it whenever it builds its mesh.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Mesh.h"

class ShadeColor : public engine::BaseMeshEffect {
public:
    engine::Color _topColor = engine::Color::white();
    engine::Color _buttomColor = engine::Color::white();
    float _colorScale = 0;

    // The whole mesh, all its parts, as one triangle list: a text's gradient spans the text.
    void ModifyMesh(engine::Mesh& mesh) override;
    // The effect on a triangle list of the graphic's mesh.
    void ModifyVertices(std::vector<engine::UIVertex>& vertices) const;
};

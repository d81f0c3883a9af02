/*
 * ModifyMesh copies the vertices of all parts into one list, has ModifyVertices colour it by
 * height, and copies them back.
 */
#include "foundation/ui/ShadeColor.h"

#include <algorithm>

#include "engine/render/Texture2D.h"

void ShadeColor::ModifyMesh(engine::Mesh& mesh) {
    std::vector<engine::UIVertex> list;
    for (const auto& part : mesh.parts()) list.insert(list.end(), part.vertices.begin(), part.vertices.end());
    ModifyVertices(list);
    // Relies on ModifyVertices keeping the count and order of the list.
    auto at = list.begin();
    for (auto& part : mesh.parts())
        for (auto& v : part.vertices) v = *at++;
}

void ShadeColor::ModifyVertices(std::vector<engine::UIVertex>& vertices) const {
    if (!isActiveAndEnabled() || vertices.empty()) return;
    float minY = vertices.front().position.y, maxY = minY;
    for (const auto& v : vertices) {
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    const float span = maxY - minY;
    for (auto& v : vertices) {
        // For heights 10 to 30, a vertex at 20 gets 0.5, and _colorScale 0.25 makes it 0.75; a
        // flat mesh uses 0 to avoid dividing by zero.
        const float t = span == 0 ? 0 : (v.position.y - minY) / span;
        v.color = engine::Color32::From(engine::Color::Lerp(_buttomColor, _topColor, engine::Clamp01(t + _colorScale)));
    }
}

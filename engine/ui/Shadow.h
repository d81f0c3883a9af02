#pragma once
// Text and image effects that draw copies of the graphic's mesh behind it: Shadow one copy moved
// by effectDistance, Outline four (one to each diagonal). The copies take effectColor, its alpha
// multiplied by the vertex's own, so a fading graphic fades its shadow along.
#include "engine/core/Math.h"
#include "engine/ui/BaseMeshEffect.h"

namespace engine {

class Shadow : public BaseMeshEffect {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};

    void set_effectColor(Color c);
    void ModifyMesh(Mesh& mesh) override;

protected:
    // Appends behind the mesh one copy per offset.
    void AddCopies(Mesh& mesh, const Vector2* offsets, int count) const;
};

class Outline : public Shadow {
public:
    void ModifyMesh(Mesh& mesh) override;
};

}  // namespace engine

#pragma once
// A component that reworks the mesh its object's graphic has just built (a gradient, an outline):
// every Image, Text or other graphic hands its fresh mesh to each active effect on its object, in
// component order. Turning an effect on or off rebuilds the mesh; an effect whose settings change
// while it is on asks for that itself (graphic()->SetVerticesDirty()).
#include "engine/core/Component.h"
#include "engine/ui/Mesh.h"

namespace engine {

class Graphic;

class BaseMeshEffect : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;

    Graphic* graphic() const;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

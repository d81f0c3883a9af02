/*
 * Marks the object's graphic dirty when the effect goes on or off; an object without a Graphic is
 * left alone.
 */
#include "engine/ui/BaseMeshEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* BaseMeshEffect::graphic() const { return GetComponent<Graphic>(); }

void BaseMeshEffect::OnEnable() {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void BaseMeshEffect::OnDisable() {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

}  // namespace engine

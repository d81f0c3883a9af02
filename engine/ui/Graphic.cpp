/*
 * Caches each graphic's mesh and rebuilds it on request in GetMesh: PopulateMesh fills it, then
 * the enabled mesh effects alter it in component order. Setters only mark it dirty, so several
 * changes before a draw cost one rebuild.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::set_color(const Color& c) {
    if (c == m_color) return;
    m_color = c;
    SetVerticesDirty();
}

RectTransform* Graphic::rectTransform() const {
    Transform* t = transform();
    return t && t->isRectTransform() ? static_cast<RectTransform*>(t) : nullptr;
}

Canvas* Graphic::canvas() const {
    auto* rt = rectTransform();
    return rt ? rt->canvas() : nullptr;
}

const Mesh& Graphic::GetMesh() {
    auto* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect{};
    // Comparing the whole rectangle also catches a moved origin, as when the pivot changes, since
    // vertices are stored in local space.
    if (m_dirty || !(r == m_meshRect) || NeedsRebuild()) {
        m_mesh.Clear();
        PopulateMesh(m_mesh, r, Color32::From(m_color));
        if (GameObject* go = gameObject())
            for (const auto& c : go->components())
                if (auto* effect = dynamic_cast<BaseMeshEffect*>(c.get()); effect && effect->isActiveAndEnabled())
                    effect->ModifyMesh(m_mesh);
        m_meshRect = r;
        m_dirty = false;
    }
    return m_mesh;
}

// The default look is a plain rectangle; subclasses override this.
void Graphic::PopulateMesh(Mesh& mesh, const Rect& r, Color32 c) {
    mesh.Use(Texture2D::white());
    mesh.AddRect(r.xMin(), r.yMin(), r.xMax(), r.yMax(), {0, 1}, {1, 0}, c);
}

}  // namespace engine

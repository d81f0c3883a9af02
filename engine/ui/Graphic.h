#pragma once
// Base of everything drawn on a canvas: a colour, whether it catches the pointer, and the mesh
// it builds in its rectangle. The mesh is rebuilt only when the graphic says it changed or its
// rectangle's size did.
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/ui/Mesh.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    const Color& color() const { return m_color; }
    virtual void set_color(const Color& c);
    // Alpha of color, kept for tweens that fade only.
    float alpha() const { return m_color.a; }
    void set_alpha(float a) { Color c = m_color; c.a = a; set_color(c); }

    bool raycastTarget = true;

    // Multiplies the colour when drawn: the pressed / disabled look of a selectable.
    const Color& tint() const { return m_tint; }
    void set_tint(const Color& c) {
        if (c == m_tint) return;
        m_tint = c;
        VisibleState::Changed();
    }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // The mesh for the current rectangle, rebuilt when needed and passed through the mesh effects
    // on this object (BaseMeshEffect).
    const Mesh& GetMesh();
    void SetVerticesDirty() {
        m_dirty = true;
        VisibleState::Changed();
    }
    // Extra test for hits inside the rectangle (local point); true by default.
    virtual bool IsRaycastLocationValid(const Vector2& localPoint) const { return true; }

    void OnEnable() override { m_dirty = true; }

protected:
    // Builds the mesh for rectangle r (local space) with colour c.
    virtual void PopulateMesh(Mesh& mesh, const Rect& r, Color32 c);
    // Lets a graphic ask for a rebuild when something outside its fields changed (a text's scale).
    virtual bool NeedsRebuild() const { return false; }

private:
    Color m_color = Color::white();
    Color m_tint = Color::white();
    Mesh m_mesh;
    Rect m_meshRect;
    bool m_dirty = true;
};

}  // namespace engine

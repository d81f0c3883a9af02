#pragma once
// A sprite drawn in the element's rectangle: stretched (simple), nine-sliced, or filled part way
// horizontally, vertically or radially. Without a sprite it is a plain rectangle of its colour.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: Left 0, Right 1. Vertical: Bottom 0, Top 1. Radial360: Bottom 0, Right 1, Top 2, Left 3.
    enum Origin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
    enum RadialOrigin { RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    void set_sprite(std::shared_ptr<Sprite> s);
    Type type() const { return m_type; }
    void set_type(Type t) { m_type = t; SetVerticesDirty(); }
    FillMethod fillMethod() const { return m_fillMethod; }
    void set_fillMethod(FillMethod m) { m_fillMethod = m; SetVerticesDirty(); }
    int fillOrigin() const { return m_fillOrigin; }
    void set_fillOrigin(int o) { m_fillOrigin = o; SetVerticesDirty(); }
    float fillAmount() const { return m_fillAmount; }
    void set_fillAmount(float a);
    bool fillClockwise() const { return m_fillClockwise; }
    void set_fillClockwise(bool c) { m_fillClockwise = c; SetVerticesDirty(); }
    bool preserveAspect() const { return m_preserveAspect; }
    void set_preserveAspect(bool p) { m_preserveAspect = p; SetVerticesDirty(); }
    bool fillCenter() const { return m_fillCenter; }
    void set_fillCenter(bool f) { m_fillCenter = f; SetVerticesDirty(); }
    // Border size of a sliced image is divided by this.
    float pixelsPerUnitMultiplier() const { return m_ppuMultiplier; }
    void set_pixelsPerUnitMultiplier(float m) { m_ppuMultiplier = m > 0 ? m : 1; SetVerticesDirty(); }

    // Makes the rectangle the sprite's size in canvas units.
    void SetNativeSize();

protected:
    void PopulateMesh(Mesh& mesh, const Rect& r, Color32 c) override;

private:
    void Simple(Mesh& mesh, Rect r, Color32 c) const;
    void Sliced(Mesh& mesh, const Rect& r, Color32 c) const;
    void Filled(Mesh& mesh, const Rect& r, Color32 c) const;
    // Texture coordinate of a point given as a fraction of the sprite (0..1, y up).
    Vector2 SpriteUV(float fx, float fy) const;

    std::shared_ptr<Sprite> m_sprite;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Radial360;
    int m_fillOrigin = 0;
    float m_fillAmount = 1;
    bool m_fillClockwise = true;
    bool m_preserveAspect = false;
    bool m_fillCenter = true;
    float m_ppuMultiplier = 1;
};

}  // namespace engine

#pragma once
// A sprite drawn in world space, around its transform: the sprite's pivot sits on the object, one
// world unit spans pixelsPerUnit sprite pixels. Drawn through the main camera among the camera
// canvases by sorting layer, then sorting order; on a tie after them, in the order enabled.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    void set_sprite(std::shared_ptr<Sprite> s) { m_sprite = std::move(s); VisibleState::Changed(); }
    // Multiplies the sprite's pixels.
    const Color& color() const { return m_color; }
    void set_color(const Color& c) { if (!(c == m_color)) { m_color = c; VisibleState::Changed(); } }
    // Mirror the picture about the object's position.
    bool flipX() const { return m_flipX; }
    void set_flipX(bool f) { m_flipX = f; VisibleState::Changed(); }
    bool flipY() const { return m_flipY; }
    void set_flipY(bool f) { m_flipY = f; VisibleState::Changed(); }

    const std::string& sortingLayerName() const { return m_sortingLayerName; }
    void set_sortingLayerName(const std::string& name) {
        m_sortingLayerName = name.empty() ? "Default" : name;
        VisibleState::Changed();
    }
    int sortingLayerID() const;
    int sortingOrder = 0;

    // Enabled renderers, in the order they were enabled.
    static const std::vector<SpriteRenderer*>& allRenderers() { return s_renderers; }
    // Its two triangles; `toScreen` maps the object's local space to screen pixels (y up) on a
    // screen `screenHeight` pixels tall. Nothing without a sprite.
    void AppendTo(DrawList& out, const Matrix4x4& toScreen, float screenHeight, bool clipped, const Rect& clip) const;

    ~SpriteRenderer() override { OnDisable(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Sprite> m_sprite;
    Color m_color = Color::white();
    bool m_flipX = false, m_flipY = false;
    std::string m_sortingLayerName = "Default";
    static inline std::vector<SpriteRenderer*> s_renderers;
};

}  // namespace engine

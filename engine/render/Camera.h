#pragma once
// An orthographic camera looking down -z at the x-y plane. A camera canvas sets how many screen
// pixels one world unit covers (100 canvas units per world unit), so the canvas fills the view.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/render/Matrix4x4.h"

namespace engine {

class Camera : public Component {
public:
    // The enabled camera tagged "MainCamera", else the first enabled camera; null when none.
    static Camera* main();
    static const std::vector<Camera*>& allCameras() { return s_cameras; }

    float pixelsPerUnit = 100;
    Color backgroundColor{0.1f, 0.1f, 0.1f, 1};
    int depth = 0;
    // The viewport: the part of the screen drawn into, in fractions of it from the bottom-left. The
    // view keeps its world height across the viewport's height; what falls outside it is cut off.
    Rect rect{0, 0, 1, 1};

    // The viewport in screen pixels from the bottom-left.
    Rect pixelRect() const;
    // Half the view height in world units.
    float orthographicSize() const;
    // Sets the pixels per unit that give this half height on the present screen.
    void set_orthographicSize(float size);
    // Screen points are pixels from the bottom-left; z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Matrix4x4 worldToScreenMatrix() const;

    ~Camera() override { OnDisable(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<Camera*> s_cameras;
};

}  // namespace engine

#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace engine {

Camera* Camera::main() {
    for (Camera* c : s_cameras)
        if (c->gameObject()->tag() == "MainCamera") return c;
    return s_cameras.empty() ? nullptr : s_cameras.front();
}

float Camera::orthographicSize() const { return Screen::height() / (2.f * pixelsPerUnit); }

Matrix4x4 Camera::worldToScreenMatrix() const {
    const Vector3 p = transform()->position();
    // Screen x = (wx - px) * ppu + W/2, y likewise; z keeps the depth in front of the camera.
    Matrix4x4 m = Matrix4x4::Scale2D(pixelsPerUnit, pixelsPerUnit, Screen::width() / 2.f - p.x * pixelsPerUnit,
                                     Screen::height() / 2.f - p.y * pixelsPerUnit);
    m.m[2][3] = -p.z;
    return m;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return worldToScreenMatrix().MultiplyPoint(world); }

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const {
    const Vector3 p = transform()->position();
    return {(s.x - Screen::width() / 2.f) / pixelsPerUnit + p.x, (s.y - Screen::height() / 2.f) / pixelsPerUnit + p.y,
            s.z + p.z};
}

void Camera::OnEnable() {
    if (std::find(s_cameras.begin(), s_cameras.end(), this) == s_cameras.end()) s_cameras.push_back(this);
}

void Camera::OnDisable() { s_cameras.erase(std::remove(s_cameras.begin(), s_cameras.end(), this), s_cameras.end()); }

}  // namespace engine

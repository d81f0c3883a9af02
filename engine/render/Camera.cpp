/*
 * Keeps the list of enabled cameras and converts between world units and screen pixels. OnEnable
 * and OnDisable maintain the list that main() searches. Both directions of the conversion use the
 * same scale, pixelsPerUnit times the viewport's height fraction, about the viewport's centre, so
 * a change to one must be made in the other.
 */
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

void Camera::set_orthographicSize(float size) {
    // On a screen 1080 high, a half height of 5.4 gives 1080 / 10.8 = 100 pixels per unit.
    if (size > 0) pixelsPerUnit = Screen::height() / (2.f * size);
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

Matrix4x4 Camera::worldToScreenMatrix() const {
    const Vector3 p = transform()->position();
    const Rect view = pixelRect();
    const float k = pixelsPerUnit * rect.height;
    // Screen x = (wx - px) * k + the viewport's centre, y likewise; z keeps the depth in front of the camera.
    Matrix4x4 m = Matrix4x4::Scale2D(k, k, view.center().x - p.x * k, view.center().y - p.y * k);
    m.m[2][3] = -p.z;
    return m;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return worldToScreenMatrix().MultiplyPoint(world); }

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const {
    const Vector3 p = transform()->position();
    const Vector2 c = pixelRect().center();
    const float k = pixelsPerUnit * rect.height;
    // A zero scale has no inverse; the camera's own position is returned.
    if (k == 0) return p;
    return {(s.x - c.x) / k + p.x, (s.y - c.y) / k + p.y, s.z + p.z};
}

void Camera::OnEnable() {
    if (std::find(s_cameras.begin(), s_cameras.end(), this) == s_cameras.end()) s_cameras.push_back(this);
}

void Camera::OnDisable() { s_cameras.erase(std::remove(s_cameras.begin(), s_cameras.end(), this), s_cameras.end()); }

}  // namespace engine

/*
 * Converts between Euler angles in degrees and quaternions, and rotates vectors. Euler and
 * eulerAngles rely on the same product order, so they must change together.
 */
#include "engine/core/Math.h"

namespace engine {

namespace {
constexpr float kDeg2Rad = 3.14159265358979f / 180.f;
constexpr float kRad2Deg = 180.f / 3.14159265358979f;
// Turns -90 into 270, and values from 359.9995 up into 0, so a tiny negative rounding error does
// not read as nearly a full turn.
float Normalize360(float a) {
    a = std::fmod(a, 360.f);
    if (a < 0) a += 360.f;
    if (a >= 359.9995f) a = 0;
    return a;
}
}  // namespace

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    const float cx = std::cos(ex * kDeg2Rad / 2), sx = std::sin(ex * kDeg2Rad / 2);
    const float cy = std::cos(ey * kDeg2Rad / 2), sy = std::sin(ey * kDeg2Rad / 2);
    const float cz = std::cos(ez * kDeg2Rad / 2), sz = std::sin(ez * kDeg2Rad / 2);
    const Quaternion qx{sx, 0, 0, cx}, qy{0, sy, 0, cy}, qz{0, 0, sz, cz};
    return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler() above (y * x * z order).
    const float sinx = 2 * (w * x - y * z);
    float ex;
    float ey, ez;
    // Here y and z turn about the same axis, so z becomes 0 and y takes up both: Euler(90, 30, 10)
    // reads back as about (90, 20, 0).
    if (std::fabs(sinx) >= 0.99999f) {
        ex = std::copysign(90.f, sinx);
        ey = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z)) * kRad2Deg;
        ez = 0;
    } else {
        ex = std::asin(sinx) * kRad2Deg;
        ey = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y)) * kRad2Deg;
        ez = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z)) * kRad2Deg;
    }
    return {Normalize360(ex), Normalize360(ey), Normalize360(ez)};
}

Vector3 Quaternion::operator*(const Vector3& v) const {
    const Quaternion p{v.x, v.y, v.z, 0};
    const Quaternion r = (*this) * p * Inverse();
    return {r.x, r.y, r.z};
}

}  // namespace engine

/*
 * Provides vectors, a colour, a quaternion and interpolation helpers as plain values: apart from
 * +=, the arithmetic returns a new value and leaves its operands alone. Nothing is clamped,
 * normalised or checked for a zero divisor on the way, so callers keep factors in range and
 * quaternions at unit length. Equality compares components exactly, with no tolerance for
 * rounding.
 */
#pragma once
// Small value types shared by the engine and the game.
#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vector2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vector2 can be passed where a Vector3 is expected, with z = 0; xy() goes back
    // and drops z.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0) {}
    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector2 xy() const { return {x, y}; }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    // A factor outside 0 to 1 extrapolates: from 0 to 10 on an axis, 1.5 gives 15.
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

struct Color {
    // A default colour is opaque white, whereas clear() is black with zero alpha.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // Alpha is blended like the other channels, so fading from white to clear() also darkens the
    // colour.
    static Color Lerp(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

// Rotation as a unit quaternion; Euler angles in degrees, applied z, x, y as the engine convention has it.
struct Quaternion {
    // The default is the identity rotation; with w = 0 as well it would not be a rotation at all.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(float ex, float ey, float ez);
    static Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }
    Vector3 eulerAngles() const;
    // The product is not commutative: a * b applied to a vector rotates by b first and then by a.
    Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    Vector3 operator*(const Vector3& v) const;
    // This is the conjugate, which equals the inverse only at unit length.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    bool operator==(const Quaternion&) const = default;
};

// NaN fails both comparisons and is returned unchanged.
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// Not limited to the range a to b: Lerp(10, 20, 0.25) is 12.5 and Lerp(10, 20, 2) is 30. Pass t
// through Clamp01 first where overshoot is unwanted.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace engine

#pragma once
// A 4x4 affine matrix (column vectors, last row 0 0 0 1): the local-to-world placement of a
// transform, composed once per frame while the UI is walked.
#include "engine/core/Math.h"

namespace engine {

struct Matrix4x4 {
    // m[row][col]
    float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(const Vector3& t, const Quaternion& q, const Vector3& s) {
        const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
        const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        Matrix4x4 r;
        r.m[0][0] = (1 - 2 * (yy + zz)) * s.x; r.m[0][1] = 2 * (xy - wz) * s.y;       r.m[0][2] = 2 * (xz + wy) * s.z;
        r.m[1][0] = 2 * (xy + wz) * s.x;       r.m[1][1] = (1 - 2 * (xx + zz)) * s.y; r.m[1][2] = 2 * (yz - wx) * s.z;
        r.m[2][0] = 2 * (xz - wy) * s.x;       r.m[2][1] = 2 * (yz + wx) * s.y;       r.m[2][2] = (1 - 2 * (xx + yy)) * s.z;
        r.m[0][3] = t.x; r.m[1][3] = t.y; r.m[2][3] = t.z;
        return r;
    }
    static Matrix4x4 Scale2D(float sx, float sy, float tx, float ty) {
        Matrix4x4 r;
        r.m[0][0] = sx; r.m[1][1] = sy; r.m[0][3] = tx; r.m[1][3] = ty;
        return r;
    }
    Matrix4x4 operator*(const Matrix4x4& o) const {
        Matrix4x4 r;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 4; ++j) {
                float v = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
                if (j == 3) v += m[i][3];
                r.m[i][j] = v;
            }
        }
        return r;
    }
    Vector3 MultiplyPoint(const Vector3& p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
    }
    // Only x and y of a point on the z = 0 plane: what an orthographic view sees.
    Vector2 MultiplyPoint2D(float x, float y) const {
        return {m[0][0] * x + m[0][1] * y + m[0][3], m[1][0] * x + m[1][1] * y + m[1][3]};
    }
};

}  // namespace engine

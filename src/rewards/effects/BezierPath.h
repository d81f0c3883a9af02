#pragma once
// The flights' curve: ten points of a cubic Bezier curve at t = 0.1, 0.2, ..., 1.0, for a linear path
// tween through them (the start point itself is where the tween begins).
#include <vector>

#include "engine/core/Math.h"
#include "foundation/storage/Utils.h"

namespace BezierPath {

inline std::vector<engine::Vector3> Points(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                                           const engine::Vector3& p3) {
    std::vector<engine::Vector3> points;
    points.reserve(10);
    for (int i = 1; i <= 10; ++i) points.push_back(Utils::CalculateBezierPoint(static_cast<float>(i) / 10, p0, p1, p2, p3));
    return points;
}

}  // namespace BezierPath

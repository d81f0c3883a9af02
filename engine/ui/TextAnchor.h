#pragma once
// Where content sits in a rectangle: texts and the children of layout groups.
namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// 0, 0.5 or 1 along x (left to right) and y (top to bottom).
inline float AnchorX(TextAnchor a) { return (static_cast<int>(a) % 3) * 0.5f; }
inline float AnchorY(TextAnchor a) { return (static_cast<int>(a) / 3) * 0.5f; }

}  // namespace engine

#pragma once
// The tween library's entry points: tweens of transforms, rectangles, graphics and groups, of
// any value through a setter, paths, punches and shakes, sequences, and kill / complete by id or
// target. Durations are seconds; tweens run on scaled time unless SetUpdate(true).
#include <functional>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/core/Math.h"

namespace engine {

class Transform;
class RectTransform;
class Graphic;
class CanvasGroup;

enum class RotateMode { Fast, FastBeyond360 };  // shortest way, or the literal angles (0 to 360 spins once)
enum class PathType { Linear, CatmullRom };
enum class PathMode { Full3D, TopDown2D, Sidescroller2D };

class Tweens {
public:
    static inline Ease defaultEase = Ease::OutQuad;
    // Multiplies every tween's time (scaled and real alike).
    static inline float timeScale = 1;

    // Transforms (world and local), one axis or all.
    static TweenPtr Move(Transform* t, Vector3 to, float duration);
    static TweenPtr MoveX(Transform* t, float to, float duration);
    static TweenPtr MoveY(Transform* t, float to, float duration);
    static TweenPtr LocalMove(Transform* t, Vector3 to, float duration);
    static TweenPtr LocalMoveX(Transform* t, float to, float duration);
    static TweenPtr LocalMoveY(Transform* t, float to, float duration);
    static TweenPtr Scale(Transform* t, Vector3 to, float duration);
    static TweenPtr Scale(Transform* t, float to, float duration);
    static TweenPtr ScaleX(Transform* t, float to, float duration);
    static TweenPtr ScaleY(Transform* t, float to, float duration);
    static TweenPtr Rotate(Transform* t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
    static TweenPtr LocalRotate(Transform* t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
    static TweenPtr RotateQuaternion(Transform* t, Quaternion to, float duration);
    static TweenPtr LocalRotateQuaternion(Transform* t, Quaternion to, float duration);

    // Rectangles.
    static TweenPtr AnchorPos(RectTransform* r, Vector2 to, float duration);
    static TweenPtr AnchorPosX(RectTransform* r, float to, float duration);
    static TweenPtr AnchorPosY(RectTransform* r, float to, float duration);
    static TweenPtr Size(RectTransform* r, Vector2 to, float duration);

    // Graphics and groups.
    static TweenPtr Fade(Graphic* g, float to, float duration);
    static TweenPtr Fade(CanvasGroup* g, float to, float duration);
    static TweenPtr ColorTo(Graphic* g, Color to, float duration);

    // Any value: from the getter's value at start to `to`, written through the setter.
    static TweenPtr To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
    static TweenPtr To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to, float duration);
    static TweenPtr To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float duration);
    static TweenPtr To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration);
    // A float from one value to another, each step given to the setter.
    static TweenPtr Float(float from, float to, float duration, std::function<void(float)> set);

    // Through waypoints, starting where the transform is; resolution samples each curved segment.
    static TweenPtr Path(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
                         PathMode mode = PathMode::Full3D, int resolution = 10);
    static TweenPtr LocalPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
                              PathMode mode = PathMode::Full3D, int resolution = 10);

    // Springs out by `punch` and back, vibrato swings, each back swing scaled by elasticity (0..1).
    static TweenPtr PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static TweenPtr PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static TweenPtr PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    // Random jolts up to strength, `vibrato` of them, fading out; ends where it began.
    static TweenPtr ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10, bool fadeOut = true);
    static TweenPtr ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10, bool fadeOut = true);
    static TweenPtr ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10, bool fadeOut = true);
    static TweenPtr ShakeAnchorPos(RectTransform* r, float duration, Vector2 strength, int vibrato = 10, bool fadeOut = true);

    static SequencePtr NewSequence();

    // By id or target (tweens not inside a sequence); the count of tweens affected.
    static int Kill(const TweenId& id, bool complete = false);
    static int KillTarget(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const TweenId& id);
    static int Pause(const TweenId& id);
    static int Play(const TweenId& id);
    static bool IsTweening(const TweenId& id);
    static bool IsTweening(const Object* target);
    static int TotalActiveTweens();
};

}  // namespace engine

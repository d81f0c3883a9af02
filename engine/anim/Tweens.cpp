/*
 * Builds the ready-made tweens and the calls that find running ones by id or target. A factory
 * wraps one property of an object in a getter and a setter, hands them to one of four private
 * Tween subclasses (value, quaternion, path, offset) and registers the result with TweenManager,
 * which runs it from the frame loop. The getter is called in Startup, so a tween leaves from the
 * value the property has when it begins, not when it was made; after that, Apply turns eased
 * progress into a value and writes it through the setter. The bulk operations take a list of
 * matching tweens from the manager first and then act on that list.
 */
#include "engine/anim/Tweens.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/anim/TweenManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// ValueTween<T> needs LerpV, Add, Sub and Mul for its T, so a new value type must bring all four
// overloads. t is not clamped: an ease that reaches 1.1 takes 0 to 10 up to 11, which is how
// overshooting eases show.
inline float LerpV(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 LerpV(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
inline Vector3 LerpV(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
inline Color LerpV(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline float Add(float a, float b) { return a + b; }
inline Vector2 Add(const Vector2& a, const Vector2& b) { return a + b; }
inline Vector3 Add(const Vector3& a, const Vector3& b) { return a + b; }
// Channels are not clamped here either, so a relative colour may leave the 0 to 1 range before it
// reaches the setter.
inline Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline float Sub(float a, float b) { return a - b; }
inline Vector2 Sub(const Vector2& a, const Vector2& b) { return a - b; }
inline Vector3 Sub(const Vector3& a, const Vector3& b) { return a - b; }
inline Color Sub(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline float Mul(float a, float k) { return a * k; }
inline Vector2 Mul(const Vector2& a, float k) { return a * k; }
inline Vector3 Mul(const Vector3& a, float k) { return a * k; }
inline Color Mul(const Color& a, float k) { return {a.r * k, a.g * k, a.b * k, a.a * k}; }

// Turns from a to b at a constant angular rate by weighting both with sines of the angle between
// them. For th = 90 degrees and t = 0.5 both weights are sin 45 / sin 90, about 0.707.
Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; flipping b when the dot product is negative takes the
    // shorter arc.
    if (d < 0) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
    float ka, kb;
    // Near-equal inputs make sin(th) approach 0, and rounding can push d above 1, where acos has
    // no result. Plain linear weights avoid both, and the normalisation below repairs the length.
    if (d > 0.9995f) { ka = 1 - t; kb = t; }
    else {
        const float th = std::acos(d), s = std::sin(th);
        ka = std::sin((1 - t) * th) / s;
        kb = std::sin(t * th) / s;
    }
    Quaternion q{a.x * ka + b.x * kb, a.y * ka + b.y * kb, a.z * ka + b.z * kb, a.w * ka + b.w * kb};
    const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return n > 0 ? Quaternion{q.x / n, q.y / n, q.z / n, q.w / n} : b;
}

// A value read at start and driven towards an end value through a setter.
template <class T>
class ValueTween : public Tween {
public:
    // Nothing is read yet; m_to keeps the caller's argument until Startup knows the current value.
    // A negative duration becomes 0.
    ValueTween(std::function<T()> get, std::function<void(T)> set, T to, float duration)
        : m_get(std::move(get)), m_set(std::move(set)), m_to(to) {
        m_duration = std::max(0.f, duration);
    }
    // Adjusts start and end once captured (shortest rotation, one axis only...).
    std::function<void(T& start, T& end)> adjust;

protected:
    void Startup() override {
        // With a current value of 10 and m_to = 5, relative gives 10 to 15, and relative with
        // m_from gives 15 to 10. The swap has to follow the relative step, because the sum needs
        // the current value.
        m_start = m_get();
        m_end = m_relative ? Add(m_start, m_to) : m_to;
        if (m_from) std::swap(m_start, m_end);
        // Runs last, so it sees the final direction; with m_from, the end it may change is the
        // captured current value.
        if (adjust) adjust(m_start, m_end);
    }
    // A loop index above 0 shifts the result by that many whole changes. From 0 to 10, loop 2 at e
    // = 0.5 gives 5 + 20 = 25.
    void Apply(float e, int loop) override {
        T v = LerpV(m_start, m_end, e);
        if (loop > 0) v = Add(v, Mul(Sub(m_end, m_start), static_cast<float>(loop)));
        m_set(v);
    }

private:
    std::function<T()> m_get;
    std::function<void(T)> m_set;
    T m_to, m_start{}, m_end{};
};

// Rotations need their own class because the per-component LerpV and Add of ValueTween do not
// combine rotations.
class QuaternionTween : public Tween {
public:
    QuaternionTween(std::function<Quaternion()> get, std::function<void(Quaternion)> set, Quaternion to, float duration)
        : m_get(std::move(get)), m_set(std::move(set)), m_to(to) {
        m_duration = std::max(0.f, duration);
    }

protected:
    void Startup() override {
        m_start = m_get();
        // A relative rotation is composed by multiplication, with the start on the left; the order
        // matters, as quaternion products do not commute.
        m_end = m_relative ? m_start * m_to : m_to;
        if (m_from) std::swap(m_start, m_end);
    }
    // The loop index is ignored, so each loop covers the same arc.
    void Apply(float e, int) override { m_set(Slerp(m_start, m_end, e)); }

private:
    std::function<Quaternion()> m_get;
    std::function<void(Quaternion)> m_set;
    Quaternion m_to, m_start, m_end;
};

// Along a polyline or a Catmull-Rom curve through the waypoints, at an even speed.
class PathTween : public Tween {
public:
    PathTween(std::function<Vector3()> get, std::function<void(Vector3)> set, std::vector<Vector3> pts, float duration,
              PathType type, PathMode mode, int resolution)
        : m_get(std::move(get)), m_set(std::move(set)), m_waypoints(std::move(pts)), m_type(type), m_mode(mode),
          m_resolution(std::max(1, resolution)) {
        m_duration = std::max(0.f, duration);
    }

protected:
    // Builds the point list from the current position plus the waypoints, then turns it into
    // samples and running distances for Apply. With no waypoints there is one sample and a total
    // length of 0.
    void Startup() override {
        const Vector3 start = m_get();
        std::vector<Vector3> pts{start};
        for (auto& p : m_waypoints) pts.push_back(m_relative ? start + p : p);
        // The 2D modes hold one axis at its starting value (y here, z below), whatever the
        // waypoints say.
        if (m_mode == PathMode::TopDown2D) for (auto& p : pts) p.y = start.y;
        if (m_mode == PathMode::Sidescroller2D) for (auto& p : pts) p.z = start.z;
        // Reversing after the points are resolved makes the path run from the last waypoint back
        // to the position the object had at the start.
        if (m_from) std::reverse(pts.begin(), pts.end());
        // Sample the path once; time then maps to distance along the samples.
        m_samples.clear();
        m_lengths.clear();
        const size_t n = pts.size();
        // Past the last point the last one is repeated, which gives the final curve segment its
        // missing outer neighbour; p0 does the same at the front.
        auto at = [&](size_t i) { return pts[std::min(i, n - 1)]; };
        m_samples.push_back(pts[0]);
        for (size_t s = 0; s + 1 < n; ++s) {
            // A straight segment needs just its end point. Three waypoints give three segments, so
            // a curve at resolution 10 has 1 + 3 * 10 = 31 samples.
            const int steps = m_type == PathType::CatmullRom ? m_resolution : 1;
            for (int k = 1; k <= steps; ++k) {
                const float t = static_cast<float>(k) / steps;
                if (m_type == PathType::Linear) { m_samples.push_back(LerpV(pts[s], pts[s + 1], t)); continue; }
                const Vector3 p0 = s == 0 ? pts[0] : pts[s - 1], p1 = pts[s], p2 = at(s + 1), p3 = at(s + 2);
                const float t2 = t * t, t3 = t2 * t;
                // The Catmull-Rom polynomial between p1 and p2, with p0 and p3 shaping the
                // tangents. At t = 1 it reduces to p2, so the curve passes through each waypoint
                // and the next segment joins without a gap.
                m_samples.push_back((p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f);
            }
        }
        float total = 0;
        m_lengths.push_back(0);
        for (size_t i = 1; i < m_samples.size(); ++i) {
            total += (m_samples[i] - m_samples[i - 1]).magnitude();
            m_lengths.push_back(total);
        }
    }
    void Apply(float e, int) override {
        // A path without length, such as one whose points coincide, would divide nothing useful by
        // distance, so its last sample is written instead.
        if (m_samples.size() < 2 || m_lengths.back() <= 0) { if (!m_samples.empty()) m_set(m_samples.back()); return; }
        const float d = e * m_lengths.back();
        // Finds the first sample farther along than d. With lengths 0, 3, 10 and e = 0.5, d is 5,
        // i is 2 and k is (5 - 3) / 7, about 0.29 of the way from sample 1 to sample 2.
        size_t i = std::upper_bound(m_lengths.begin(), m_lengths.end(), d) - m_lengths.begin();
        // At e = 1 upper_bound returns the end, and for a negative d it returns 0; the clamp keeps
        // both i - 1 and i valid. Together with the clamp on k, an overshooting ease stops at the
        // path's ends.
        i = std::clamp<size_t>(i, 1, m_samples.size() - 1);
        const float seg = m_lengths[i] - m_lengths[i - 1];
        const float k = seg > 0 ? (d - m_lengths[i - 1]) / seg : 1;
        m_set(LerpV(m_samples[i - 1], m_samples[i], std::clamp(k, 0.f, 1.f)));
    }

private:
    std::function<Vector3()> m_get;
    std::function<void(Vector3)> m_set;
    std::vector<Vector3> m_waypoints;
    PathType m_type;
    PathMode m_mode;
    int m_resolution;
    // m_samples and m_lengths have equal size. m_lengths[i] is the distance travelled up to sample
    // i; it starts at 0 and never falls, as the binary search in Apply requires.
    std::vector<Vector3> m_samples;
    std::vector<float> m_lengths;
};

// Offsets around the start value that die away to nothing at the end: punches and shakes.
class OffsetTween : public Tween {
public:
    using OffsetFn = std::function<Vector3(float t)>;
    OffsetTween(std::function<Vector3()> get, std::function<void(Vector3)> set, float duration, OffsetFn offset)
        : m_get(std::move(get)), m_set(std::move(set)), m_offset(std::move(offset)) {
        m_duration = std::max(0.f, duration);
    }

protected:
    void Startup() override { m_start = m_get(); }
    // The last step writes the captured start value itself, so no rounding left in the offset
    // function can displace the object. Offsets are added to m_start rather than to the current
    // value, so they do not pile up from frame to frame.
    void Apply(float e, int) override { m_set(e >= 1 ? m_start : m_start + m_offset(e)); }

private:
    std::function<Vector3()> m_get;
    std::function<void(Vector3)> m_set;
    OffsetTween::OffsetFn m_offset;
    Vector3 m_start;
};

// A sine of vibrato half-swings under a linear fade, with the backward swings scaled by elasticity
// (0: none, 1: as strong as the forward ones). With vibrato 4 and elasticity 0.5, t = 0.125 gives
// 0.875 of the punch and t = 0.375 gives -1 * 0.5 * 0.625 = -0.3125 of it.
OffsetTween::OffsetFn Punch(Vector3 punch, int vibrato, float elasticity) {
    const float swings = static_cast<float>(std::max(1, vibrato));
    return [=](float t) {
        const float s = std::sin(t * swings * kPi);
        return punch * ((1 - t) * (s < 0 ? s * Clamp01(elasticity) : s));
    };
}

OffsetTween::OffsetFn Shake(Vector3 strength, int vibrato, bool fadeOut) {
    // Knots of random offsets, fixed when the shake is made, joined by straight lines.
    static uint32_t seed = 0x9e3779b9u;
    // Two intervals at least, so that one random knot lies between the two ends.
    const int n = std::max(2, vibrato);
    std::vector<Vector3> knots(n + 1);
    // Dropping the low 8 bits leaves 24, which a float holds exactly; dividing by 2^23 and
    // subtracting 1 gives a range from -1 up to, but not including, 1. A shifted value of 12582912
    // gives 0.5.
    auto rnd = [&] { seed = seed * 1664525u + 1013904223u; return (seed >> 8) / 8388608.f - 1; };
    // The first and last knots are skipped and keep their default value.
    for (int i = 1; i < n; ++i) knots[i] = {strength.x * rnd(), strength.y * rnd(), strength.z * rnd()};
    // The closure owns a copy of the knots, so replaying the tween repeats the same shake. With n
    // = 10 and t = 0.25, f is 2.5: halfway between knots 2 and 3, times 0.75 if fading.
    return [=](float t) {
        const float f = t * n;
        // At t = 1 f equals n; the limit keeps i + 1 on the last knot.
        const int i = std::min(n - 1, static_cast<int>(f));
        const Vector3 v = LerpV(knots[i], knots[i + 1], f - i);
        return fadeOut ? v * (1 - t) : v;
    };
}

template <class T>
TweenPtr Make(std::shared_ptr<T> t, const Object* target) {
    // The manager works with shared pointers, so a caller may drop the returned one. The target
    // ties the tween to an object, both for KillTarget and for ending it when that object is
    // destroyed.
    TweenManager::S().Add(t);
    t->SetTarget(target);
    return t;
}

template <class T>
TweenPtr Value(std::function<T()> get, std::function<void(T)> set, T to, float d, const Object* target) {
    return Make(std::make_shared<ValueTween<T>>(std::move(get), std::move(set), to, d), target);
}

// Shortest way: each end angle within 180 degrees of its start.
void ShortestAngles(Vector3& s, Vector3& e) {
    auto fix = [](float a, float& b) {
        float d = std::fmod(b - a, 360.f);
        if (d > 180) d -= 360;
        if (d < -180) d += 360;
        b = a + d;
    };
    fix(s.x, e.x);
    fix(s.y, e.y);
    fix(s.z, e.z);
}

TweenPtr RotateTween(Transform* t, Vector3 euler, float d, RotateMode mode, bool local) {
    // The two lambdas have different types, so each is wrapped in std::function to give the
    // conditional a common type.
    auto get = local ? std::function<Vector3()>([t] { return t->localEulerAngles(); })
                     : std::function<Vector3()>([t] { return t->eulerAngles(); });
    auto set = local ? std::function<void(Vector3)>([t](Vector3 v) { t->set_localEulerAngles(v); })
                     : std::function<void(Vector3)>([t](Vector3 v) { t->set_eulerAngles(v); });
    auto tw = std::make_shared<ValueTween<Vector3>>(get, set, euler, d);
    // In other modes the Euler angles are interpolated as given, so 0 to 720 makes two full turns.
    if (mode == RotateMode::Fast) tw->adjust = ShortestAngles;
    return Make(tw, t);
}

// Matching returns its own list of shared pointers, so callbacks run by f can start or kill tweens
// without disturbing this loop. A tween killed by an earlier one's callback is still visited and
// counted.
int ForMatching(const std::function<bool(const Tween&)>& pred, const std::function<void(Tween&)>& f) {
    auto list = TweenManager::S().Matching(pred);
    for (auto& t : list) f(*t);
    return static_cast<int>(list.size());
}

}  // namespace

TweenPtr Tweens::Move(Transform* t, Vector3 to, float d) {
    return Value<Vector3>([t] { return t->position(); }, [t](Vector3 v) { t->set_position(v); }, to, d, t);
}
// Single-axis tweens read the whole vector again on each step and replace one component, so MoveX
// and MoveY can run together on one transform. A Move beside them would overwrite both.
TweenPtr Tweens::MoveX(Transform* t, float to, float d) {
    return Value<float>([t] { return t->position().x; }, [t](float v) { Vector3 p = t->position(); p.x = v; t->set_position(p); }, to, d, t);
}
TweenPtr Tweens::MoveY(Transform* t, float to, float d) {
    return Value<float>([t] { return t->position().y; }, [t](float v) { Vector3 p = t->position(); p.y = v; t->set_position(p); }, to, d, t);
}
TweenPtr Tweens::LocalMove(Transform* t, Vector3 to, float d) {
    return Value<Vector3>([t] { return t->localPosition(); }, [t](Vector3 v) { t->set_localPosition(v); }, to, d, t);
}
TweenPtr Tweens::LocalMoveX(Transform* t, float to, float d) {
    return Value<float>([t] { return t->localPosition().x; },
                        [t](float v) { Vector3 p = t->localPosition(); p.x = v; t->set_localPosition(p); }, to, d, t);
}
TweenPtr Tweens::LocalMoveY(Transform* t, float to, float d) {
    return Value<float>([t] { return t->localPosition().y; },
                        [t](float v) { Vector3 p = t->localPosition(); p.y = v; t->set_localPosition(p); }, to, d, t);
}
TweenPtr Tweens::Scale(Transform* t, Vector3 to, float d) {
    return Value<Vector3>([t] { return t->localScale(); }, [t](Vector3 v) { t->set_localScale(v); }, to, d, t);
}
TweenPtr Tweens::Scale(Transform* t, float to, float d) { return Scale(t, Vector3{to, to, to}, d); }
TweenPtr Tweens::ScaleX(Transform* t, float to, float d) {
    return Value<float>([t] { return t->localScale().x; },
                        [t](float v) { Vector3 s = t->localScale(); s.x = v; t->set_localScale(s); }, to, d, t);
}
TweenPtr Tweens::ScaleY(Transform* t, float to, float d) {
    return Value<float>([t] { return t->localScale().y; },
                        [t](float v) { Vector3 s = t->localScale(); s.y = v; t->set_localScale(s); }, to, d, t);
}
// Interpolates Euler angles, whereas RotateQuaternion below follows the shorter arc directly and
// so cannot make more than half a turn.
TweenPtr Tweens::Rotate(Transform* t, Vector3 e, float d, RotateMode m) { return RotateTween(t, e, d, m, false); }
TweenPtr Tweens::LocalRotate(Transform* t, Vector3 e, float d, RotateMode m) { return RotateTween(t, e, d, m, true); }
TweenPtr Tweens::RotateQuaternion(Transform* t, Quaternion to, float d) {
    return Make(std::make_shared<QuaternionTween>([t] { return t->rotation(); }, [t](Quaternion q) { t->set_rotation(q); }, to, d), t);
}
TweenPtr Tweens::LocalRotateQuaternion(Transform* t, Quaternion to, float d) {
    return Make(std::make_shared<QuaternionTween>([t] { return t->localRotation(); },
                                                  [t](Quaternion q) { t->set_localRotation(q); }, to, d), t);
}

TweenPtr Tweens::AnchorPos(RectTransform* r, Vector2 to, float d) {
    return Value<Vector2>([r] { return r->anchoredPosition(); }, [r](Vector2 v) { r->set_anchoredPosition(v); }, to, d, r);
}
// Reads y afresh at each step, so it can run beside AnchorPosY.
TweenPtr Tweens::AnchorPosX(RectTransform* r, float to, float d) {
    return Value<float>([r] { return r->anchoredPosition().x; },
                        [r](float v) { r->set_anchoredPosition({v, r->anchoredPosition().y}); }, to, d, r);
}
TweenPtr Tweens::AnchorPosY(RectTransform* r, float to, float d) {
    return Value<float>([r] { return r->anchoredPosition().y; },
                        [r](float v) { r->set_anchoredPosition({r->anchoredPosition().x, v}); }, to, d, r);
}
TweenPtr Tweens::Size(RectTransform* r, Vector2 to, float d) {
    return Value<Vector2>([r] { return r->sizeDelta(); }, [r](Vector2 v) { r->set_sizeDelta(v); }, to, d, r);
}

// The target is the component passed in, here the Graphic; KillTarget with its RectTransform will
// not find this tween.
TweenPtr Tweens::Fade(Graphic* g, float to, float d) {
    return Value<float>([g] { return g->color().a; }, [g](float v) { g->set_alpha(v); }, to, d, g);
}
TweenPtr Tweens::Fade(CanvasGroup* g, float to, float d) {
    return Value<float>([g] { return g->alpha; }, [g](float v) { g->alpha = v; }, to, d, g);
}
// Writes alpha along with the other channels, so it competes with a Fade on the same Graphic.
TweenPtr Tweens::ColorTo(Graphic* g, Color to, float d) {
    return Value<Color>([g] { return g->color(); }, [g](Color c) { g->set_color(c); }, to, d, g);
}

// The To overloads and Float set no target, so nothing links them to an object's lifetime. When
// the callbacks capture an Object, chain SetTarget on the result.
TweenPtr Tweens::To(std::function<float()> get, std::function<void(float)> set, float to, float d) {
    return Value<float>(std::move(get), std::move(set), to, d, nullptr);
}
TweenPtr Tweens::To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to, float d) {
    return Value<Vector2>(std::move(get), std::move(set), to, d, nullptr);
}
TweenPtr Tweens::To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float d) {
    return Value<Vector3>(std::move(get), std::move(set), to, d, nullptr);
}
TweenPtr Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color to, float d) {
    return Value<Color>(std::move(get), std::move(set), to, d, nullptr);
}
// The getter returns the constant from, so Startup captures it like any current value; with
// SetRelative the end is from + to.
TweenPtr Tweens::Float(float from, float to, float d, std::function<void(float)> set) {
    return Value<float>([from] { return from; }, std::move(set), to, d, nullptr);
}

// Waypoints are world positions, or offsets from the starting position when the tween is relative.
// LocalPath does the same in the parent's space.
TweenPtr Tweens::Path(Transform* t, std::vector<Vector3> pts, float d, PathType type, PathMode mode, int res) {
    return Make(std::make_shared<PathTween>([t] { return t->position(); }, [t](Vector3 v) { t->set_position(v); }, std::move(pts), d,
                                            type, mode, res), t);
}
TweenPtr Tweens::LocalPath(Transform* t, std::vector<Vector3> pts, float d, PathType type, PathMode mode, int res) {
    return Make(std::make_shared<PathTween>([t] { return t->localPosition(); }, [t](Vector3 v) { t->set_localPosition(v); },
                                            std::move(pts), d, type, mode, res), t);
}

// OutQuad runs progress fast at first and slowly later, so a punch swings quickly and then
// settles. The punch is in local space, like the scale and rotation versions below.
TweenPtr Tweens::PunchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Make(std::make_shared<OffsetTween>([t] { return t->localPosition(); }, [t](Vector3 v) { t->set_localPosition(v); }, d,
                                              Punch(punch, vibrato, elasticity)), t)->SetEase(Ease::OutQuad);
}
TweenPtr Tweens::PunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Make(std::make_shared<OffsetTween>([t] { return t->localScale(); }, [t](Vector3 v) { t->set_localScale(v); }, d,
                                              Punch(punch, vibrato, elasticity)), t)->SetEase(Ease::OutQuad);
}
TweenPtr Tweens::PunchRotation(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Make(std::make_shared<OffsetTween>([t] { return t->localEulerAngles(); }, [t](Vector3 v) { t->set_localEulerAngles(v); }, d,
                                              Punch(punch, vibrato, elasticity)), t)->SetEase(Ease::OutQuad);
}
// Linear easing keeps the knots evenly spaced in time, so the shake's rhythm stays constant while
// fadeOut lowers its strength.
TweenPtr Tweens::ShakePosition(Transform* t, float d, Vector3 strength, int vibrato, bool fadeOut) {
    return Make(std::make_shared<OffsetTween>([t] { return t->localPosition(); }, [t](Vector3 v) { t->set_localPosition(v); }, d,
                                              Shake(strength, vibrato, fadeOut)), t)->SetEase(Ease::Linear);
}
TweenPtr Tweens::ShakeScale(Transform* t, float d, Vector3 strength, int vibrato, bool fadeOut) {
    return Make(std::make_shared<OffsetTween>([t] { return t->localScale(); }, [t](Vector3 v) { t->set_localScale(v); }, d,
                                              Shake(strength, vibrato, fadeOut)), t)->SetEase(Ease::Linear);
}
TweenPtr Tweens::ShakeRotation(Transform* t, float d, Vector3 strength, int vibrato, bool fadeOut) {
    return Make(std::make_shared<OffsetTween>([t] { return t->localEulerAngles(); }, [t](Vector3 v) { t->set_localEulerAngles(v); }, d,
                                              Shake(strength, vibrato, fadeOut)), t)->SetEase(Ease::Linear);
}
// OffsetTween works on Vector3, so the 2D position is widened on reading and cut back with xy() on
// writing; z gets no strength.
TweenPtr Tweens::ShakeAnchorPos(RectTransform* r, float d, Vector2 strength, int vibrato, bool fadeOut) {
    return Make(std::make_shared<OffsetTween>([r] { return Vector3(r->anchoredPosition()); },
                                              [r](Vector3 v) { r->set_anchoredPosition(v.xy()); }, d,
                                              Shake({strength.x, strength.y, 0}, vibrato, fadeOut)), r)->SetEase(Ease::Linear);
}

// A sequence bypasses Make, as it animates no single object and must be returned as a SequencePtr.
// Linear is set explicitly so that its own progress does not bend the timing of its children,
// which have their own eases.
SequencePtr Tweens::NewSequence() {
    auto s = std::make_shared<Sequence>();
    TweenManager::S().Add(s);
    s->SetEase(Ease::Linear);
    return s;
}

int Tweens::Kill(const TweenId& id, bool complete) {
    // Two empty ids compare equal, so without this check an empty id would kill every tween that
    // was given none. Complete, Pause, Play and IsTweening make the same test inside their
    // predicates.
    if (id.empty()) return 0;
    return ForMatching([&](const Tween& t) { return t.id() == id; }, [&](Tween& t) { t.Kill(complete); });
}
int Tweens::KillTarget(const Object* target, bool complete) {
    // Tweens without a target hold null, so a null argument would otherwise match them all.
    if (!target) return 0;
    return ForMatching([&](const Tween& t) { return t.target() == target; }, [&](Tween& t) { t.Kill(complete); });
}
// The list is taken before the first kill, so tweens started by an OnComplete or OnKill callback
// meanwhile are not in it.
int Tweens::KillAll(bool complete) {
    return ForMatching([](const Tween&) { return true; }, [&](Tween& t) { t.Kill(complete); });
}
int Tweens::Complete(const TweenId& id) {
    return ForMatching([&](const Tween& t) { return !id.empty() && t.id() == id; }, [](Tween& t) { t.Complete(); });
}
int Tweens::Pause(const TweenId& id) {
    return ForMatching([&](const Tween& t) { return !id.empty() && t.id() == id; }, [](Tween& t) { t.Pause(); });
}
int Tweens::Play(const TweenId& id) {
    return ForMatching([&](const Tween& t) { return !id.empty() && t.id() == id; }, [](Tween& t) { t.Play(); });
}
// Needs IsPlaying as well as a matching id: a paused tween, or a completed one kept by auto-kill
// off, does not count.
bool Tweens::IsTweening(const TweenId& id) {
    return !TweenManager::S().Matching([&](const Tween& t) { return !id.empty() && t.id() == id && t.IsPlaying(); }).empty();
}
bool Tweens::IsTweening(const Object* target) {
    return !TweenManager::S().Matching([&](const Tween& t) { return target && t.target() == target && t.IsPlaying(); }).empty();
}
int Tweens::TotalActiveTweens() { return static_cast<int>(TweenManager::S().activeCount()); }

}  // namespace engine

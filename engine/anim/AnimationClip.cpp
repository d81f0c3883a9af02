/*
 * Turns keyframed curves into poses: each curve is evaluated at a given time and the number
 * written to one property of an object found by path. Curve and Event build the clip and keep keys
 * and events sorted by time, which Evaluate and length depend on. The clip keeps no playing
 * position and fires no events itself; the caller passes the time, already wrapped if the clip
 * loops.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // First key later than t. The two clamps above rule out both ends of the list, so it is a real
    // key and has one before it.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    if (stepped) return a.value;
    const float span = b.time - a.time;
    float u = span > 0 ? (t - a.time) / span : 1;
    // With keys (0, 0) and (1, 10), t = 0.25 gives u = 0.15625 and a value of 1.5625, where a
    // straight line would give 2.5.
    u = u * u * (3 - 2 * u);  // ease in and out between keys
    return a.value + (b.value - a.value) * u;
}

float AnimationClip::length() const {
    // Negative means not set, so a length of 0 counts as set. Otherwise keys ending at 0.5 and an
    // event at 0.8 give 0.8.
    if (m_length >= 0) return m_length;
    float l = 0;
    for (auto& c : m_curves)
        if (!c.keys.empty()) l = std::max(l, c.keys.back().time);
    for (auto& e : m_events) l = std::max(l, e.time);
    return l;
}

AnimationClip& AnimationClip::Curve(const std::string& path, ClipProperty p, std::vector<Keyframe> keys, bool stepped) {
    // Keys of equal time end up in no promised order, as this sort is not stable.
    std::sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    m_curves.push_back({path, p, std::move(keys), stepped});
    return *this;
}

AnimationClip& AnimationClip::Event(float time, const std::string& function, const std::string& parameter) {
    m_events.push_back({time, function, parameter});
    // Stable, so events of the same time stay in the order they were added.
    std::stable_sort(m_events.begin(), m_events.end(), [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return *this;
}

void AnimationClip::SampleAnimation(GameObject* root, float time) const {
    if (!root) return;
    for (const AnimationCurve& c : m_curves) {
        Transform* t = c.path.empty() ? root->transform() : root->transform()->Find(c.path);
        if (!t) continue;
        const float v = c.Evaluate(time);
        auto* rt = dynamic_cast<RectTransform*>(t);
        // Read afresh for every curve, so a Y curve keeps what an X curve on the same object has
        // just written.
        Vector3 p = t->localPosition(), s = t->localScale(), e = t->localEulerAngles();
        switch (c.property) {
            case ClipProperty::LocalPositionX: p.x = v; t->set_localPosition(p); break;
            case ClipProperty::LocalPositionY: p.y = v; t->set_localPosition(p); break;
            case ClipProperty::LocalPositionZ: p.z = v; t->set_localPosition(p); break;
            case ClipProperty::AnchoredX: if (rt) rt->set_anchoredPosition({v, rt->anchoredPosition().y}); break;
            case ClipProperty::AnchoredY: if (rt) rt->set_anchoredPosition({rt->anchoredPosition().x, v}); break;
            case ClipProperty::SizeX: if (rt) rt->set_sizeDelta({v, rt->sizeDelta().y}); break;
            case ClipProperty::SizeY: if (rt) rt->set_sizeDelta({rt->sizeDelta().x, v}); break;
            case ClipProperty::ScaleX: s.x = v; t->set_localScale(s); break;
            case ClipProperty::ScaleY: s.y = v; t->set_localScale(s); break;
            case ClipProperty::ScaleZ: s.z = v; t->set_localScale(s); break;
            case ClipProperty::EulerX: e.x = v; t->set_localEulerAngles(e); break;
            case ClipProperty::EulerY: e.y = v; t->set_localEulerAngles(e); break;
            case ClipProperty::EulerZ: e.z = v; t->set_localEulerAngles(e); break;
            case ClipProperty::ColorR: case ClipProperty::ColorG: case ClipProperty::ColorB: case ClipProperty::ColorA:
                if (auto* g = t->gameObject()->GetComponent<Graphic>()) {
                    // The conditional below yields the channel itself, not a copy, so v lands in
                    // col and the other three channels keep their values.
                    Color col = g->color();
                    (c.property == ClipProperty::ColorR ? col.r : c.property == ClipProperty::ColorG ? col.g
                     : c.property == ClipProperty::ColorB ? col.b : col.a) = v;
                    g->set_color(col);
                }
                break;
            case ClipProperty::GroupAlpha:
                if (auto* g = t->gameObject()->GetComponent<CanvasGroup>()) g->alpha = v;
                break;
            case ClipProperty::FillAmount:
                if (auto* img = t->gameObject()->GetComponent<Image>()) img->set_fillAmount(v);
                break;
            // Unless the curve is stepped, keys of 0 at 0 s and 1 at 1 s switch the object on at
            // 0.5 s.
            case ClipProperty::Active: t->gameObject()->SetActive(v >= 0.5f); break;
        }
    }
}

}  // namespace engine

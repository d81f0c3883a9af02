/*
 * Keeps the list of enabled canvases and fits each root canvas to the screen. OnEnable registers a
 * canvas and places it at once; ForceUpdateCanvases repeats the placement for the whole list.
 * UpdatePlacement takes the scale from an enabled scaler first, because size, position and camera
 * zoom all derive from it. Nested and world-space canvases are left where they are.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/UISystem.h"

namespace engine {

void Canvas::set_sortingLayerName(const std::string& name) {
    m_sortingLayerName = name.empty() ? "Default" : name;
    VisibleState::Changed();
}
int Canvas::sortingLayerID() const { return SortingLayer::IndexOf(m_sortingLayerName); }

// A nested canvas answers with its root's factor, so its own m_scaleFactor counts only while it is
// a root.
float Canvas::scaleFactor() const {
    if (!isRootCanvas()) {
        Canvas* r = rootCanvas();
        return r && r != this ? r->scaleFactor() : m_scaleFactor;
    }
    return m_scaleFactor;
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

// Walks to the top without stopping, so the outermost enabled canvas wins; disabled ones in
// between are skipped.
Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return const_cast<Canvas*>(root);
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Canvas::UpdatePlacement() {
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const int w = Screen::width(), h = Screen::height();
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        set_scaleFactor(scaler->ComputeScaleFactor(w, h));
    const float sf = m_scaleFactor > 0 ? m_scaleFactor : 1;
    // The setters are called only on a difference, so an unchanged screen does not touch the
    // layout values each time.
    if (!(rt->anchorMin() == Vector2::zero()) || !(rt->anchorMax() == Vector2::zero())) rt->SetAnchors({0, 0}, {0, 0});
    if (!(rt->pivot() == Vector2{0.5f, 0.5f})) rt->set_pivot({0.5f, 0.5f});
    // Size is in canvas units: a 1080 pixel wide screen at factor 0.5 gives a width of 2160.
    const Vector2 size{w / sf, h / sf};
    if (!(rt->sizeDelta() == size)) rt->set_sizeDelta(size);
    rt->set_rotation(Quaternion::identity());
    if (usesCamera()) {
        Camera* cam = worldCamera.get();
        // Zoom and canvas scale work as a pair: at factor 2 and 100 units, the camera shows 200
        // pixels per world unit and a canvas unit is 0.01 world units, hence 2 pixels.
        cam->pixelsPerUnit = sf * referencePixelsPerUnit;
        const Vector3 cp = cam->transform()->position();
        rt->set_position({cp.x, cp.y, cp.z + planeDistance});
        const float s = 1.f / referencePixelsPerUnit;
        rt->set_localScale({s, s, s});
    } else {
        rt->set_position({w / 2.f, h / 2.f, 0});
        rt->set_localScale({sf, sf, sf});
    }
}

void Canvas::ForceUpdateCanvases() {
    // Iterates over a copy, so a change to s_canvases during placement cannot invalidate the loop.
    auto list = s_canvases;
    for (Canvas* c : list)
        if (!c->isDestroyed()) c->UpdatePlacement();
}

Canvas::~Canvas() { OnDisable(); }

void Canvas::Awake() {
    if (!dynamic_cast<RectTransform*>(transform())) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    UISystem::S();     // layout at the end of each frame
    EventSystem::S();  // pointer events each frame
    // The search keeps a canvas from being listed twice if it is enabled again.
    if (std::find(s_canvases.begin(), s_canvases.end(), this) == s_canvases.end()) s_canvases.push_back(this);
    UpdatePlacement();
}

void Canvas::OnDisable() { s_canvases.erase(std::remove(s_canvases.begin(), s_canvases.end(), this), s_canvases.end()); }

}  // namespace engine

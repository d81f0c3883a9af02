/*
 * Keeps a canvas scaler in step with the orientation. Awake stores the reference resolution first,
 * then registers and applies once; each later announcement derives from that stored value.
 */
#include "foundation/adapt/OrientatableCanvas.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/adapt/AdaptMgr.h"

void OrientatableCanvas::Awake() {
    m_canvasScaler = GetComponent<engine::CanvasScaler>();
    if (engine::CanvasScaler* scaler = m_canvasScaler.get()) m_defaultCanvasReferenceResolution = scaler->referenceResolution;
    AdaptMgr* mgr = AdaptMgr::S();
    if (!mgr) return;
    m_listening = mgr;
    mgr->onCanvasOrientationChanged.Add(this, &OrientatableCanvas::OnOrientationChangeCallback);
    OnOrientationChangeCallback(mgr->isPortrait());
}

void OrientatableCanvas::OnOrientationChangeCallback(bool isPortrait) {
    engine::CanvasScaler* scaler = m_canvasScaler.get();
    if (!scaler) return;
    const engine::Vector2 d = m_defaultCanvasReferenceResolution;
    // Turns the stored default and not the scaler's current value, so repeated calls cannot swap
    // it twice.
    const engine::Vector2 ref = isPortrait ? d : engine::Vector2{d.y, d.x};
    scaler->referenceResolution = ref;
    const float screenAspect = static_cast<float>(engine::Screen::width()) / engine::Screen::height();
    // Reference 1920x1080 is about 1.78 wide; a 2400x1080 screen, about 2.22, gives 1 (height),
    // and 2048x1536, about 1.33, gives 0 (width).
    scaler->matchWidthOrHeight = screenAspect > ref.x / ref.y ? 1.f : 0.f;
    engine::Canvas::ForceUpdateCanvases();
}

void OrientatableCanvas::OnDestroy() {
    if (AdaptMgr* mgr = m_listening.get()) mgr->onCanvasOrientationChanged.Remove(this, &OrientatableCanvas::OnOrientationChangeCallback);
}

/*
 * Shifts or resizes one element by the safe-area insets, converted to canvas units. Start saves
 * the untouched layout and then fixes it; Move adds up each shift so that it can be taken back
 * later. A flip undoes and refixes at once, while a plain resize restores the saved layout and
 * refixes after a delay.
 */
#include "foundation/adapt/FixIphoneX.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/adapt/AdaptMgr.h"
#include "foundation/adapt/AdaptNative.h"
#include "foundation/storage/Utils.h"

namespace {
// Whole units toward zero; a length of no canvas (infinite scale) or none at all is 0.
float Whole(float v) { return std::isfinite(v) ? std::trunc(v) : 0.f; }
}  // namespace

// Registers the name that Invoke and CancelInvoke use for the delayed fix.
FixIphoneX::FixIphoneX() {
    RegisterMethod("Fix", [this](const std::string&) { Fix(); });
}

// Gives the area in canvas units with y counted from the top, so yMin is the top inset. The larger
// side inset is used on both sides: at scale 2, a 2400 pixel wide screen with 100 pixels cut off
// on the left has L = 50 and R = 0, which gives x = 50 and width 1150 - 50 = 1100, leaving 50 on
// the right as well.
engine::Rect FixIphoneX::safeArea() {
    const engine::Rect s = engine::Screen::safeArea();
    const float W = static_cast<float>(engine::Screen::width()), H = static_cast<float>(engine::Screen::height());
    const float k = Utils::GetCanvasScaleY();
    const float b = static_cast<float>(AdaptNative::SafeAreaBottom());
    const float L = s.x / k, R = (W - s.width - s.x) / k, T = (H - s.height - s.y) / k;
    return {std::max(L, R), T, s.width / k - std::fabs(L - R), (s.height - b) / k};
}

void FixIphoneX::Awake() {
    trans = dynamic_cast<engine::RectTransform*>(transform());
    AdaptMgr* mgr = AdaptMgr::S();
    if (!mgr) return;
    m_listening = mgr;
    mgr->onIphoneXOrientationChanged.Add(this, &FixIphoneX::OnOrientationChanged);
}

void FixIphoneX::Start() {
    // Has to precede Fix, otherwise the shifted layout would be saved as the default.
    SaveDef();
    Fix();
}

void FixIphoneX::OnDestroy() {
    CancelInvoke("Fix");
    if (AdaptMgr* mgr = m_listening.get()) mgr->onIphoneXOrientationChanged.Remove(this, &FixIphoneX::OnOrientationChanged);
}

void FixIphoneX::SaveDef() {
    if (!trans) return;
    m_defAnchoredPosition = trans->anchoredPosition();
    m_defOffsetMin = trans->offsetMin();
    m_defOffsetMax = trans->offsetMax();
    m_saved = true;
}

// Adds to the current values and to the running totals that UnDoFix subtracts, so shifts made past
// this method would not be undone.
void FixIphoneX::Move(engine::Vector2 anchored, engine::Vector2 offsetMin, engine::Vector2 offsetMax) {
    if (anchored.x != 0 || anchored.y != 0) trans->set_anchoredPosition(trans->anchoredPosition() + anchored);
    if (offsetMin.x != 0 || offsetMin.y != 0) trans->set_offsetMin(trans->offsetMin() + offsetMin);
    if (offsetMax.x != 0 || offsetMax.y != 0) trans->set_offsetMax(trans->offsetMax() + offsetMax);
    m_appliedAnchored = m_appliedAnchored + anchored;
    m_appliedOffsetMin = m_appliedOffsetMin + offsetMin;
    m_appliedOffsetMax = m_appliedOffsetMax + offsetMax;
}

void FixIphoneX::Relayout() { engine::LayoutGroup::ForceRebuildLayoutImmediate(trans.get()); }

void FixIphoneX::Fix() {
    if (!trans) return;
    const engine::Rect r = safeArea();
    const engine::Vector2 canvas = Utils::GetCanvasSize();
    const float T = Whole(r.yMin()), Bm = Whole(canvas.y - r.yMax()), Lm = Whole(r.xMin()), Rm = Whole(canvas.x - r.xMax());
    // offsetMin moves the left and bottom edges, offsetMax the right and top ones. With T = 44,
    // Full and TopFull pull the top edge down by 44, while TopFill pushes it up by 44 to cover the
    // inset.
    switch (m_fixType) {
        case FixType::Bottom: Move({0, Bm}, {}, {}); break;
        case FixType::Top: Move({0, -T}, {}, {}); break;
        case FixType::Full: Move({}, {0, Bm}, {0, -T}); break;
        case FixType::TopFill: Move({}, {}, {0, T}); break;
        case FixType::TopFull: Move({}, {}, {0, -T}); break;
        case FixType::Left: Move({Lm, 0}, {}, {}); break;
        case FixType::Right: Move({-Rm, 0}, {}, {}); break;
        case FixType::LeftFill: Move({}, {-Lm, 0}, {}); break;
        case FixType::RightFill: Move({}, {}, {Rm, 0}); break;
        case FixType::AllFull: Move({}, {Lm, Bm}, {-Rm, -T}); break;
    }
    lastSafetyArea = r;
    Relayout();
}

// Subtracts what was applied instead of restoring the saved layout, so changes made to the element
// since then survive; SaveDef then takes the result as the new default.
void FixIphoneX::UnDoFix() {
    if (!trans || !m_saved) return;
    Move(engine::Vector2{} - m_appliedAnchored, engine::Vector2{} - m_appliedOffsetMin, engine::Vector2{} - m_appliedOffsetMax);
    m_appliedAnchored = m_appliedOffsetMin = m_appliedOffsetMax = {};
    Relayout();
    SaveDef();
}

// Writes the saved layout back as it was, dropping any change made since, and zeroes the totals so
// that a later undo does not subtract them again.
void FixIphoneX::UnDoFixRatio() {
    if (!trans || !m_saved) return;
    trans->set_anchoredPosition(m_defAnchoredPosition);
    trans->set_offsetMax(m_defOffsetMax);
    trans->set_offsetMin(m_defOffsetMin);
    m_appliedAnchored = m_appliedOffsetMin = m_appliedOffsetMax = {};
}

void FixIphoneX::OnOrientationChanged(bool resolutionRatio) {
    // A drag raises a size event every frame: only the last one's re-fix may stay pending.
    CancelInvoke("Fix");
    // A fix before the save would make Start record an already shifted layout.
    if (!m_saved) return;  // the first frame saves and fixes
    if (resolutionRatio) {
        UnDoFixRatio();
        Invoke("Fix", kRefixDelay);
    } else {
        UnDoFix();
        Fix();
    }
}
